#pragma once
namespace zelto::inline shell {

// The kinds of haptic feedback a sound event can carry.

enum class HapticsEvent : int {
    None = 0,
    Selection = 101,
    NotificationSuccess = 201,
    NotificationWarning = 202,
    NotificationError = 203,
    ImpactLight = 301,
    ImpactMedium = 302,
    ImpactHeavy = 303,
};

}  // namespace zelto::inline shell
