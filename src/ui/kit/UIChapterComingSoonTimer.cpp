/*
 * Turns the remaining time reported by the player data into an absolute deadline. A standard
 * exception is logged and goes no further, so the base's deadline routine keeps running.
 */
#include "ui/kit/UIChapterComingSoonTimer.h"

#include <exception>

#include "engine/core/Log.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline ui {

void UIChapterComingSoonTimer::UpdateDeadline() {
    try {
        if (const auto left = Services::Get<IPlayerData>().GetNextChapterThrottleExpiry())
            deadlineDate = GameTime::Now() + *left;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UIChapterComingSoonTimer::UpdateDeadline() ") + e.what());
    }
}

}  // namespace zelto::inline ui
