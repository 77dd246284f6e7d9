#pragma once
// What the lower subsystems call of the reminder notifications. The base
// schedules nothing and reports the system permission as not granted.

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
};
