/*
 * Checks the stored settings against the preferences behind them. The fixture points storage at a
 * temporary directory, and a table of the on/off switches lets the tests run the same steps on
 * each: read the default, set, look at the raw key, reload. Events are recorded in lists or
 * counters, so both a missing and a surplus raise fail the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/AppSettings.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace zelto;

using platform::Preferences;

namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path must change before the reload, or the preferences would be read from the
        // previous location.
        platform::Storage::SetDataPath(dir_.Path());
        Preferences::Reload();
    }
    void TearDown() override {
        // Admin mode is not stored, so the reload below would not clear it and it would leak into
        // the next test.
        AppSettings::EnableAdminMode(false);
        platform::Storage::ResetToDefaults();
        Preferences::Reload();
    }

    testsupport::TempDir dir_;
};

struct Switch {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    engine::Event<bool>* changed;
    bool byDefault;
};

// The order matters: the reset test expects events in the order of the first four rows.
// Notifications come last and are the only switch that is off by default.
const Switch kSwitches[] = {
    {"Settings_SFX_Enabled", AppSettings::GetSoundEnabled, AppSettings::SetSoundEnabled,
     &AppSettings::onSoundEnabledChanged, true},
    {"Settings_Music_Enabled", AppSettings::GetMusicEnabled, AppSettings::SetMusicEnabled,
     &AppSettings::onMusicEnabledChanged, true},
    {"Settings_Haptics_Enabled", AppSettings::GetHapticsEnabled, AppSettings::SetHapticsEnabled,
     &AppSettings::onHapticsEnabledChanged, true},
    {"Settings_Hints_Enabled", AppSettings::GetHintsEnabled, AppSettings::SetHintsEnabled,
     &AppSettings::onHintsEnabledChanged, true},
    {"Settings_Notifications", AppSettings::GetNotificationsEnabled, AppSettings::SetNotificationsEnabled,
     &AppSettings::onNotificationsEnabledChanged, false},
};

}  // namespace

TEST_F(AppSettingsTest, SwitchesRoundTripAndRaiseOnlyOnChange) {
    for (const auto& s : kSwitches) {
        SCOPED_TRACE(s.key);
        std::vector<bool> raised;
        auto sub = s.changed->Subscribe([&](bool v) { raised.push_back(v); });
        EXPECT_EQ(s.get(), s.byDefault);

        s.set(s.byDefault);  // the current value: nothing stored, nothing raised
        EXPECT_FALSE(Preferences::HasKey(s.key));
        EXPECT_TRUE(raised.empty());

        s.set(!s.byDefault);
        // The second identical call must raise nothing, so the list holds one entry.
        s.set(!s.byDefault);
        EXPECT_EQ(raised, std::vector<bool>{!s.byDefault});
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Preferences::GetInt(s.key, -1), s.byDefault ? 0 : 1);

        Preferences::Reload();  // persisted
        EXPECT_EQ(s.get(), !s.byDefault);
        s.set(s.byDefault);
        EXPECT_EQ(raised, (std::vector<bool>{!s.byDefault, s.byDefault}));

        // A switch is on only for a stored 1.
        Preferences::SetInt(s.key, 2);
        EXPECT_FALSE(s.get());
    }
}

TEST_F(AppSettingsTest, SplashAndNotificationRequestCounts) {
    EXPECT_FALSE(AppSettings::HasSeenSplash());
    AppSettings::SetHasSeenSplash();
    EXPECT_TRUE(AppSettings::HasSeenSplash());
    EXPECT_EQ(Preferences::GetInt("Settings_HasSeenSplash"), 1);

    EXPECT_EQ(AppSettings::AskedForNotificationsCount(), 0);
    EXPECT_FALSE(AppSettings::HasAskedForNotificationsInSession());
    AppSettings::AskedForNotifications();
    AppSettings::AskedForNotifications();
    EXPECT_EQ(AppSettings::AskedForNotificationsCount(), 2);
    EXPECT_TRUE(AppSettings::HasAskedForNotificationsInSession());
}

TEST_F(AppSettingsTest, ResetKeepsTheSplashAndRaisesTheFourSwitchesInOrder) {
    // The switches are moved off their defaults before subscribing, so the list below holds only
    // what Reset raises.
    for (const auto& s : kSwitches) s.set(!s.byDefault);
    AppSettings::SetHasSeenSplash();
    AppSettings::AskedForNotifications();
    AppSettings::SetLocale("fr");

    std::vector<std::string> raised;
    engine::SubscriptionBag subs;
    for (const auto& s : kSwitches) {
        subs += s.changed->Subscribe(
            [&raised, &s](bool v) { raised.push_back(std::string(s.key) + "=" + (v ? "1" : "0")); });
    }
    subs += AppSettings::onAdminModeChanged.Subscribe([&](bool) { raised.push_back("admin"); });

    AppSettings::Reset();
    // Notifications also go back to off, as the loop below checks, yet raise no event, and neither
    // does admin mode.
    EXPECT_EQ(raised, (std::vector<std::string>{"Settings_SFX_Enabled=1", "Settings_Music_Enabled=1",
                                                "Settings_Haptics_Enabled=1", "Settings_Hints_Enabled=1"}));
    for (const auto& s : kSwitches) {
        EXPECT_EQ(s.get(), s.byDefault) << s.key;
        // The key is removed, not rewritten with the default.
        EXPECT_FALSE(Preferences::HasKey(s.key)) << s.key;
    }
    EXPECT_EQ(AppSettings::AskedForNotificationsCount(), 0);
    EXPECT_FALSE(AppSettings::HasAskedForNotificationsInSession());
    EXPECT_FALSE(Preferences::HasKey("Settings_Locale"));
    EXPECT_TRUE(AppSettings::HasSeenSplash());
}

TEST_F(AppSettingsTest, LocaleIsAlwaysEnglishAndAdminModeLivesInMemory) {
    AppSettings::SetLocale("en");
    EXPECT_FALSE(Preferences::HasKey("Settings_Locale"));
    AppSettings::SetLocale("he");
    EXPECT_EQ(Preferences::GetString("Settings_Locale"), "he");
    EXPECT_EQ(AppSettings::GetLocale(), "en");

    int raised = 0;
    // On adds 1 and off adds 10: one raise of each gives 11, while a raise for the repeated enable
    // would give 12.
    auto sub = AppSettings::onAdminModeChanged.Subscribe([&](bool on) { raised += on ? 1 : 10; });
    EXPECT_FALSE(AppSettings::isAdminMode());
    AppSettings::EnableAdminMode(true);
    AppSettings::EnableAdminMode(true);
    EXPECT_TRUE(AppSettings::isAdminMode());
    AppSettings::EnableAdminMode(false);
    EXPECT_EQ(raised, 11);
    // Leaving out the first letter matches both Admin and admin.
    EXPECT_EQ(testsupport::ReadFile(Preferences::FilePath()).find("dmin"), std::string::npos);
}
