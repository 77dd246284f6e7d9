#pragma once
// A flying token: the copy of a collected token that drops from the
// presentation spot into its slot of the token set. Its picture fades and
// scales along the configured drop curves; a puff and a shine show from the
// start of the drop, and the view stays where it landed until its owner
// switches it off. Views are pooled by their TokenSpawner.

#include "config/AppConfig.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline ui {

class TokenSpawner;

class TokenView : public engine::Component {
public:
    // The drop settings, taken when a drop starts.
    AppConfig::TokenConfig config;
    engine::Weak<engine::ui::Image> tokenRenderer;
    engine::Weak<TokenSpawner> spawner;
    engine::Weak<engine::GameObject> cloud;
    engine::Weak<engine::GameObject> shine;
    engine::Vector3 placeStart;
    engine::Vector3 placeTarget;

    // A view under `parent`: the token picture over a soft glow (the shine)
    // and a puff ring (the cloud), `style.tokenSize` square.
    static TokenView* Create(engine::GameObject* parent, const ResultsStyle& style);

    // Starts the drop from `start` to `target` (world points) and answers the
    // running routine's handle.
    engine::RoutineHandle Place(engine::Vector3 start, engine::Vector3 target);

private:
    engine::Routine DoPlace();
};

}  // namespace zelto::inline ui
