#pragma once
// The small kit the platform stand-ins draw their own screens with (the local
// advert, the store-review card): an overlay canvas in front of every layer
// the game uses, rounded panels, centred labels. These screens are the
// device's, so they keep the device's look rather than the game's theme.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}

namespace platform::deviceui {

// Sorting of the device's overlay canvases: a layer of their own, added in
// front of the game's layers (which keep it in front when reordered).
inline constexpr const char* kSortingLayer = "DeviceOverlay";

// The device's colours.
const engine::Color& Screen();
const engine::Color& Card();
const engine::Color& Ink();
const engine::Color& Muted();
const engine::Color& Button();

// Makes `root` an overlay canvas (with scaler and raycaster) at `order` on
// the device layer.
void MakeOverlay(engine::GameObject* root, int order);
// Puts the canvas on `root` in front of every layer set up since it was made.
void BringToFront(engine::GameObject* root);

// A child of `parent` anchored (and pivoted) at `anchor`.
engine::ui::RectTransform* Place(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size);
// A child of `parent` covering it.
engine::ui::RectTransform* Stretch(const std::string& name, engine::GameObject* parent);
// A rounded card of `colour` on `go`.
engine::ui::Image* Rounded(engine::GameObject* go, float radius, engine::Color colour);
// A centred label covering `parent`.
engine::ui::Label* Text(engine::GameObject* parent, const std::string& text, float size, bool bold,
                        engine::Color colour);

}  // namespace platform::deviceui
