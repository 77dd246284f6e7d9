#pragma once
// Counts down to the next free coins (from the last collection, or from the
// first launch for a player who never collected any).

#include "ui/kit/UICountdownTimer.h"

namespace zelto::inline ui {

class UIFreeCoinTimer : public UICountdownTimer {
public:
    void UpdateDeadline() override;
    void SetDisplayFormat() override { displayFormat = DisplayFormat::SHORT; }
};

}  // namespace zelto::inline ui
