#pragma once
// Clips what the UI below it draws (and where it can be hit) to its
// rectangle: the screen-aligned bounds of its RectTransform's corners.
// Masks inside masks clip to the overlap of both.

#include "engine/scene/Component.h"

namespace engine::ui {

class Mask : public Component {};

}  // namespace engine::ui
