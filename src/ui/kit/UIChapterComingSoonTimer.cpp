#include "ui/kit/UIChapterComingSoonTimer.h"

#include <exception>

#include "engine/core/Log.h"
#include "shell/services/Services.h"

namespace zelto::ui {

void UIChapterComingSoonTimer::UpdateDeadline() {
    try {
        if (const auto left = Services::PlayerData().GetNextChapterThrottleExpiry())
            deadlineDate = GameTime::Now() + *left;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UIChapterComingSoonTimer::UpdateDeadline() ") + e.what());
    }
}

}  // namespace zelto::ui
