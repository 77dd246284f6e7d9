#include "ui/kit/UICoinPromoTimer.h"

#include <chrono>

namespace zelto::ui {

void UICoinPromoTimer::UpdateDeadline() {
    deadlineDate = GameTime::Date(GameTime::Now()) + std::chrono::days{1} + std::chrono::seconds{1};
}

}  // namespace zelto::ui
