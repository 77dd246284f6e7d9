#pragma once
// Counts down to the end of the day's coin promotion: one second past the
// coming midnight of game time.

#include "ui/kit/UICountdownTimer.h"

namespace zelto::inline ui {

class UICoinPromoTimer : public UICountdownTimer {
public:
    void UpdateDeadline() override;
    void SetDisplayFormat() override { displayFormat = DisplayFormat::MEDIUM; }
};

}  // namespace zelto::inline ui
