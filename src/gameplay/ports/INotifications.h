#pragma once
// What the lower subsystems call of the reminder notifications. The base
// schedules nothing, reports the player as not opted in and the system
// permission as not granted, and answers every request at once as if nothing
// had been done.

#include <functional>

namespace engine {
class Component;
}

namespace zelto::inline gameplay {

class INotifications {
public:
    virtual ~INotifications() = default;
    // Removes every notification the system shows for the game.
    virtual void ClearNotifications() {}
    // When the player allows notifications, schedules the reminders anew.
    virtual void RescheduleNotificationsAsRequired() {}
    virtual void UnscheduleNotifications() {}
    // Whether the system grants the notification permission.
    virtual bool GetSystemEnabled() { return false; }
    // Stores the player's opt-in (AppSettings::SetNotificationsEnabled).
    virtual void SetUserEnabled(bool /*value*/) {}
    // Whether reminders are on: the player opted in and the permission is decided.
    virtual bool GetUserEnabled() { return false; }
    // Asks the player to allow reminders when this run has not asked yet and
    // the daily count calls for it; `callback` (may be empty) runs once either
    // way. `referrer` hosts any timed routine the request needs.
    virtual void RequestNotificationsIfRequired(engine::Component* /*referrer*/, std::function<void()> callback) {
        if (callback) callback();
    }
    // Switches reminders on or off; `callback` (may be empty) receives whether
    // anything was done, so that the caller's button refreshes.
    virtual void SetEnabled(bool /*isEnabled*/, engine::Component* /*referrer*/, std::function<void(bool)> callback) {
        if (callback) callback(false);
    }
};

}  // namespace zelto::inline gameplay
