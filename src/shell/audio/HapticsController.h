#pragma once
// The haptics component of the main scene. This platform has no haptics
// service, so Vibrate does nothing; the component follows the haptics setting
// while it is the instance, ready for a device that has one.

#include "engine/core/Event.h"
#include "shell/audio/HapticsEvent.h"
#include "utility/SingletonBehaviour.h"

namespace zelto::inline shell {

class HapticsController : public SingletonBehaviour<HapticsController> {
public:
    // False on a device whose model names a tablet ("ipad"); otherwise whether
    // the platform's haptics service reports support. A desktop has none.
    static bool isSupported();
    // Plays the feedback of a sound event's haptic kind (nothing here).
    static void Vibrate(HapticsEvent hapticsEvent);

protected:
    void SingletonAwake() override;
    void SingletonDestroy() override;

private:
    void OnHapticsEnabledChanged(bool enabled);

    engine::Subscription hapticsEnabledChanged_;
};

}  // namespace zelto::inline shell
