/*
 * Counts clicks in unscaled time, so slowing or pausing game time does not alter the allowed gap.
 */
#include "ui/admin/TapCounter.h"

#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "engine/core/Time.h"

namespace zelto::inline ui {

void TapCounter::OnPointerClick(engine::ui::PointerEventData&) {
    Tap(engine::Time::unscaledTime());
}

void TapCounter::Tap(float now) {
    if (!AppSettings::isAdminMode()) return;
    if (!DebugFlags::ONE_TAP_SOLVE) {
        // With the default expiry, taps at 5.0, 5.2 and 5.6 s count 1, 2, 1.
        currentTapCount = now - lastTapTime > tapExpiry ? 1 : currentTapCount + 1;
        lastTapTime = now;
        if (currentTapCount < tapCount) return;
    }
    currentTapCount = 0;
    if (onTapComplete) onTapComplete();
}

}  // namespace zelto::inline ui
