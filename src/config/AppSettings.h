#pragma once
// The player's settings, kept in the player preferences under "Settings_"
// keys, with an event per switch raised when it changes. Booleans are stored
// as 1 (true) or 0 (false). Main thread only.

#include <string>

#include "engine/core/Event.h"

namespace zelto::inline config {

class AppSettings {
public:
    // "Settings_HasSeenSplash": not 0 once the splash was seen.
    static bool HasSeenSplash();
    static void SetHasSeenSplash();

    // Switches that are on unless the player turned them off. Each setter does
    // nothing when the value is the current one; otherwise it stores the value
    // and raises the switch's event with it.
    static bool GetSoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool GetMusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool GetHapticsEnabled();
    static void SetHapticsEnabled(bool enabled);
    static bool GetHintsEnabled();
    static void SetHintsEnabled(bool enabled);

    // The reminder opt-in, off until the player allows reminders.
    static bool GetNotificationsEnabled();
    static void SetNotificationsEnabled(bool enabled);
    // How often the player was asked to allow reminders.
    static int AskedForNotificationsCount();
    // Adds one to that count and marks this run as having asked.
    static void AskedForNotifications();
    static bool HasAskedForNotificationsInSession();

    // Always "en": the game offers no choice of language.
    static std::string GetLocale();
    // Stores "Settings_Locale" when it differs from GetLocale().
    static void SetLocale(const std::string& locale);

    // In memory for the run; starts as DebugFlags::ADMIN_ON.
    static bool isAdminMode();
    static void EnableAdminMode(bool enabled);

    // Deletes every setting but the splash-seen one, clears the asked-in-session
    // flag and raises the sound, music, haptics and hints events, in that order,
    // with the values read afresh.
    static void Reset();

    static inline engine::Event<bool> onSoundEnabledChanged;
    static inline engine::Event<bool> onMusicEnabledChanged;
    static inline engine::Event<bool> onHapticsEnabledChanged;
    static inline engine::Event<bool> onHintsEnabledChanged;
    static inline engine::Event<bool> onNotificationsEnabledChanged;
    static inline engine::Event<bool> onAdminModeChanged;
};

}  // namespace zelto::inline config
