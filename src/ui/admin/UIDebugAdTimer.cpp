/*
 * Sets the deadline to now plus the wait AppTimers reports, or to now when there is no player data
 * or no timers.
 */
#include "ui/admin/UIDebugAdTimer.h"

#include "playerdata/AppTimers.h"
#include "playerdata/PlayerData.h"

namespace zelto::inline ui {

void UIDebugAdTimer::UpdateDeadline() {
    PlayerData* data = PlayerData::Current();
    const AppTimers* timers = data ? data->appTimers() : nullptr;
    deadlineDate = GameTime::Now() + (timers ? timers->NextInterstitial() : TimeSpan::zero());
}

}  // namespace zelto::inline ui
