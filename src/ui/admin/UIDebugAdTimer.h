#pragma once
// The coin header's countdown to the next interstitial that may show (under
// the debug switch SHOW_DEBUG_AD_TIMER), in the short format.

#include "ui/kit/UICountdownTimer.h"

namespace zelto::inline ui {

class UIDebugAdTimer : public UICountdownTimer {
public:
    void UpdateDeadline() override;
    void SetDisplayFormat() override { displayFormat = DisplayFormat::SHORT; }
};

}  // namespace zelto::inline ui
