#pragma once
// Clips what the UI below it draws (and where it can be hit) to its
// rectangle: the screen-aligned bounds of its RectTransform's corners.
// Masks inside masks clip to the overlap of both. A graphic on the mask's
// own object is the mask's shape; it clips to its rectangle, and with
// showMaskGraphic off it is not drawn (it still takes taps).

#include "engine/scene/Component.h"

namespace engine::ui {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
