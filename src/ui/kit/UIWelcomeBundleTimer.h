#pragma once
// Counts down to the end of the welcome offer, in hours.

#include "ui/kit/UICountdownTimer.h"

namespace zelto::inline ui {

class UIWelcomeBundleTimer : public UICountdownTimer {
public:
    void UpdateDeadline() override;
    void SetDisplayFormat() override { displayFormat = DisplayFormat::LONG_URGENT; }
};

}  // namespace zelto::inline ui
