/*
 * Keeps the player's switches in the preferences and tells listeners when one changes. Getters
 * read the stored value on each call, so there is no cached copy to keep in step; the sound,
 * music, haptics, hints and notification setters share WriteSwitch. The asked-in-session flag and
 * admin mode live in memory only and end with the process.
 */
#include "config/AppSettings.h"

#include <optional>

#include "config/DebugFlags.h"
#include "platform/prefs/Preferences.h"

namespace zelto::inline config {

namespace {

// These strings are the keys of data already saved on players' devices; renaming one orphans the
// saved value and brings back the default.
constexpr const char* kHasSeenSplash = "Settings_HasSeenSplash";
constexpr const char* kSound = "Settings_SFX_Enabled";
constexpr const char* kMusic = "Settings_Music_Enabled";
constexpr const char* kHaptics = "Settings_Haptics_Enabled";
constexpr const char* kHints = "Settings_Hints_Enabled";
constexpr const char* kNotificationsAsked = "Settings_Notifications_Asked";
constexpr const char* kNotifications = "Settings_Notifications";
constexpr const char* kLocale = "Settings_Locale";

bool gAskedInSession = false;
// Empty means not overridden, so isAdminMode falls back to the debug flag.
std::optional<bool> gAdminMode;

// Only a stored 1 counts as on; a 2 would read as off, whereas HasSeenSplash accepts anything but
// 0.
bool ReadSwitch(const char* key, int defaultValue) {
    return platform::Preferences::GetInt(key, defaultValue) == 1;
}

// The default must be the one the switch's getter uses, or the comparison is made against the
// wrong current value. Turning sound on while nothing is stored matches the default 1, so nothing
// is written or raised.
void WriteSwitch(const char* key, int defaultValue, bool enabled, const engine::Event<bool>& changed) {
    if (ReadSwitch(key, defaultValue) == enabled) return;
    // Storing comes before raising so that a listener calling the getter sees the new value.
    platform::Preferences::SetInt(key, enabled ? 1 : 0);
    changed.Raise(enabled);
}

}  // namespace

bool AppSettings::HasSeenSplash() {
    return platform::Preferences::GetInt(kHasSeenSplash, 0) != 0;
}
void AppSettings::SetHasSeenSplash() {
    platform::Preferences::SetInt(kHasSeenSplash, 1);
}

bool AppSettings::GetSoundEnabled() {
    return ReadSwitch(kSound, 1);
}
void AppSettings::SetSoundEnabled(bool enabled) {
    WriteSwitch(kSound, 1, enabled, onSoundEnabledChanged);
}
bool AppSettings::GetMusicEnabled() {
    return ReadSwitch(kMusic, 1);
}
void AppSettings::SetMusicEnabled(bool enabled) {
    WriteSwitch(kMusic, 1, enabled, onMusicEnabledChanged);
}
bool AppSettings::GetHapticsEnabled() {
    return ReadSwitch(kHaptics, 1);
}
void AppSettings::SetHapticsEnabled(bool enabled) {
    WriteSwitch(kHaptics, 1, enabled, onHapticsEnabledChanged);
}
bool AppSettings::GetHintsEnabled() {
    return ReadSwitch(kHints, 1);
}
void AppSettings::SetHintsEnabled(bool enabled) {
    WriteSwitch(kHints, 1, enabled, onHintsEnabledChanged);
}

bool AppSettings::GetNotificationsEnabled() {
    return ReadSwitch(kNotifications, 0);
}
void AppSettings::SetNotificationsEnabled(bool enabled) {
    WriteSwitch(kNotifications, 0, enabled, onNotificationsEnabledChanged);
}

int AppSettings::AskedForNotificationsCount() {
    return platform::Preferences::GetInt(kNotificationsAsked, 0);
}

void AppSettings::AskedForNotifications() {
    gAskedInSession = true;
    platform::Preferences::SetInt(kNotificationsAsked, AskedForNotificationsCount() + 1);
}

bool AppSettings::HasAskedForNotificationsInSession() {
    return gAskedInSession;
}

std::string AppSettings::GetLocale() {
    return "en";
}

void AppSettings::SetLocale(const std::string& locale) {
    if (locale != GetLocale()) platform::Preferences::SetString(kLocale, locale);
}

bool AppSettings::isAdminMode() {
    return gAdminMode.value_or(DebugFlags::ADMIN_ON);
}

void AppSettings::EnableAdminMode(bool enabled) {
    if (isAdminMode() == enabled) return;
    gAdminMode = enabled;
    onAdminModeChanged.Raise(enabled);
}

// All keys are deleted and the flag is cleared before the first event, so no listener sees a
// half-reset state. The events are raised even for switches whose value did not change. Admin mode
// is left as it is.
void AppSettings::Reset() {
    for (const char* key : {kSound, kMusic, kHaptics, kHints, kNotificationsAsked, kNotifications, kLocale}) {
        platform::Preferences::DeleteKey(key);
    }
    gAskedInSession = false;
    onSoundEnabledChanged.Raise(GetSoundEnabled());
    onMusicEnabledChanged.Raise(GetMusicEnabled());
    onHapticsEnabledChanged.Raise(GetHapticsEnabled());
    onHintsEnabledChanged.Raise(GetHintsEnabled());
}

}  // namespace zelto::inline config
