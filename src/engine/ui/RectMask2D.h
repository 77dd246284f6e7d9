#pragma once
// Clips what the UI below it draws, and where it can be hit, to its
// rectangle less `padding` (canvas units inward from each edge; negative
// values reach outward): the screen-aligned bounds of those corners. Unlike
// Mask it needs no graphic and never hides its own. Nested clips overlap.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class RectMask2D : public Component {
public:
    RectOffset padding;
};

}  // namespace engine::ui
