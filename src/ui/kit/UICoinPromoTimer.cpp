/*
 * At any time on the 5th the deadline is 00:00:01 on the 6th.
 */
#include "ui/kit/UICoinPromoTimer.h"

#include <chrono>

namespace zelto::inline ui {

void UICoinPromoTimer::UpdateDeadline() {
    deadlineDate = GameTime::Date(GameTime::Now()) + std::chrono::days{1} + std::chrono::seconds{1};
}

}  // namespace zelto::inline ui
