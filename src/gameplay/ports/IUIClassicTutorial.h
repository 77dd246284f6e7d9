#pragma once
// The tutorial overlay of the game screen. The base shows nothing.

#include "engine/core/Math.h"

namespace zelto::inline gameplay {

class IUIClassicTutorial {
public:
    virtual ~IUIClassicTutorial() = default;
    // Shows the overlay and its tooltips for that puzzle after its own delay.
    virtual void Show(int /*levelIndex*/) {}
    virtual void Hide() {}
    virtual void HideTooltip() {}
    virtual void HideHintFinger() {}
    // An animated finger moving from `source` to `target` (world positions).
    virtual void ShowHintFinger(engine::Vector3 /*source*/, engine::Vector3 /*target*/) {}
    virtual void ShowNextTooltip(float /*delay*/) {}
};

}  // namespace zelto::inline gameplay
