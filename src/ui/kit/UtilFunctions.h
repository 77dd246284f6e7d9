#pragma once
// Rectangle helpers for the UI.

#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace zelto::inline ui {

class UtilFunctions {
public:
    // The rectangle in world space: its bottom-left world corner, and its
    // size times the object's world scale.
    static engine::Rect GetWorldRect(const engine::ui::RectTransform& rectangle);
};

}  // namespace zelto::inline ui
