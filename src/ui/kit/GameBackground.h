#pragma once
// The object templates of the board's animated backgrounds: a root with this
// component whose `effects` child holds the sprite renderers and particle
// systems. Two are built in code, "GameBackgroundLight" (pale blobs drifting
// on slow loops and motes rising) and "GameBackgroundDark" (deep glows and
// twinkling specks), both sized for the board camera's 60-unit-high view and
// drawn on the background layer, in front of the gradient and behind the
// pieces.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zelto::inline ui {

class GameBackground : public engine::Component {
public:
    static constexpr const char* LIGHT = "GameBackgroundLight";
    static constexpr const char* DARK = "GameBackgroundDark";

    // Designer-set: the child holding the effects.
    engine::GameObject* effects = nullptr;

    // The template of that asset name; an empty prefab for any other name.
    static engine::Prefab Template(const std::string& name);
};

}  // namespace zelto::inline ui
