#pragma once
// Fires onTapComplete after `tapCount` quick taps on its object, each within
// `tapExpiry` seconds (unscaled) of the one before; a slower tap starts the
// count again at 1. Under the debug switch ONE_TAP_SOLVE every tap fires. It
// counts only in admin mode: a player without it taps in vain.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventData.h"

namespace zelto::inline ui {

class TapCounter : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    float tapExpiry = 0.3f;
    int tapCount = 10;
    // Bound by the scene.
    std::function<void()> onTapComplete;
    float lastTapTime = -1.0e9f;
    int currentTapCount = 0;

    void OnPointerClick(engine::ui::PointerEventData& e) override;
    // One tap at unscaled time `now`.
    void Tap(float now);
};

}  // namespace zelto::inline ui
