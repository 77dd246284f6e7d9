/*
 * Ties a subscription to the haptics setting to the singleton's life; support reports false and
 * feedback calls do nothing.
 */
#include "shell/audio/HapticsController.h"

#include "config/AppSettings.h"

namespace zelto::inline shell {

bool HapticsController::isSupported() {
    return false;
}

void HapticsController::Vibrate(HapticsEvent /*hapticsEvent*/) {}

void HapticsController::SingletonAwake() {
    hapticsEnabledChanged_ =
        AppSettings::onHapticsEnabledChanged.Subscribe([this](bool enabled) { OnHapticsEnabledChanged(enabled); });
}

void HapticsController::SingletonDestroy() {
    // The callback holds a bare this, so it must be dropped before the object goes.
    hapticsEnabledChanged_.Reset();
}

void HapticsController::OnHapticsEnabledChanged(bool /*enabled*/) {}

}  // namespace zelto::inline shell
