/*
 * Rebuilds the deadline from the wait still left; without player data or its timers the previous
 * deadline stands.
 */
#include "ui/kit/UIFreeCoinTimer.h"

#include "playerdata/AppTimers.h"
#include "playerdata/PlayerData.h"

namespace zelto::inline ui {

void UIFreeCoinTimer::UpdateDeadline() {
    PlayerData* data = PlayerData::Current();
    if (AppTimers* timers = data ? data->appTimers() : nullptr)
        deadlineDate = GameTime::Now() + timers->NextFreeCoins();
}

}  // namespace zelto::inline ui
