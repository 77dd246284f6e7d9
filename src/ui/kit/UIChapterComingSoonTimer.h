#pragma once
// Counts down to the moment the next chapter unlocks by itself, in hours.
// Without a throttled chapter, or when the query fails, the deadline stays.

#include "ui/kit/UICountdownTimer.h"

namespace zelto::inline ui {

class UIChapterComingSoonTimer : public UICountdownTimer {
public:
    void UpdateDeadline() override;
    void SetDisplayFormat() override { displayFormat = DisplayFormat::LONG_URGENT; }
};

}  // namespace zelto::inline ui
