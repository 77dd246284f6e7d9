/*
 * Sets the deadline to now plus what the player's timers return; without player data or timers the
 * old deadline stays.
 */
#include "ui/kit/UIWelcomeBundleTimer.h"

#include "playerdata/AppTimers.h"
#include "playerdata/PlayerData.h"

namespace zelto::inline ui {

void UIWelcomeBundleTimer::UpdateDeadline() {
    PlayerData* data = PlayerData::Current();
    if (AppTimers* timers = data ? data->appTimers() : nullptr)
        deadlineDate = GameTime::Now() + timers->ExpiryOfWelcomeBundle();
}

}  // namespace zelto::inline ui
