/*
 * Checks the local notification service against a fake device clock, a temporary data folder and
 * the JSON file in which the service keeps its state. The fixture points storage, preferences and
 * the clock at test values before a service is built, since a service reads its file when it
 * starts. Tests then change a service, step the engine and compare what the service answers with
 * what the file holds. Most changes reach the file one frame later, so the place of each engine
 * step decides what a check can see. Several tests build a second service over the same file to
 * show that the state outlives the first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/Json.h"
#include "platform/clock/DeviceClock.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using engine::LogLevel;
using platform::DeviceClock;
using platform::LocalNotification;
using platform::LocalNotifications;
using platform::NotificationPermission;

namespace {

using namespace std::chrono_literals;

// 2025-03-07 09:30:00 UTC, one hour east of Greenwich.
const DeviceClock::UtcTime kStart{std::chrono::sys_days{std::chrono::year{2025} / 3 / 7} + 9h + 30min};

class LocalNotificationsTest : public testsupport::EngineFixture {
protected:
    LocalNotificationsTest() {
        // The path is set before the reload, so the preferences are looked up in this test's own
        // folder and not in the one used before.
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        DeviceClock::SetFake(kStart, 1h);
    }
    // Runs while the temporary folder still exists, because members are destroyed after the
    // destructor body. Clock, storage and preferences are shared by the whole process, so a test
    // that left them changed would alter the next one.
    ~LocalNotificationsTest() override {
        DeviceClock::UseDevice();
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }

    static LocalNotification Reminder(const std::string& title, std::int64_t seconds) {
        LocalNotification n;
        n.channel = "reminders";
        n.title = title;
        n.text = "text of " + title;
        n.smallIcon = n.largeIcon = "icon";
        n.seconds = seconds;
        // The fire time is the fake local time plus the delay, fixed when the reminder is built. A
        // reminder made before the clock is advanced therefore falls due earlier than one made
        // after it with the same delay.
        n.fireTime = DeviceClock::LocalNow() + std::chrono::seconds{seconds};
        return n;
    }
    static void Register(LocalNotifications& service) {
        platform::NotificationChannel channel;
        channel.id = "reminders";
        service.RegisterChannel(channel);
    }
    // Steps the engine and the device clock together, one second a step.
    void Advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves first, so the engine's frame already sees the new second. The other
            // way round, an entry due at second 2 would still look early in the second step.
            DeviceClock::AdvanceFake(1s);
            engine.RunFor(1.0f);
        }
    }
    // Reads the file anew at each call, so it shows what has been written and not what a service
    // holds in memory.
    engine::json::Json FileJson() const {
        return engine::json::Json::parse(testsupport::ReadFile(LocalNotifications::File()));
    }

    testsupport::TempDir dir;
};

TEST_F(LocalNotificationsTest, ARequestAnswersNextFrameWithTheConfiguredAnswer) {
    struct Case {
        const char* preference;  // null: not set
        NotificationPermission expected;
        bool warns;
    };
    // An unset preference counts as granted. A word that is neither answer, such as "maybe", is
    // also granted but leaves a warning in the log.
    const Case cases[] = {
        {nullptr, NotificationPermission::Granted, false},
        {"granted", NotificationPermission::Granted, false},
        {"denied", NotificationPermission::Denied, false},
        {"maybe", NotificationPermission::Granted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference ? c.preference : "(unset)");
        // Each case needs a service that has not decided yet. The file of the case before would
        // hand its decision to the new service, and the status would no longer be Undetermined.
        std::filesystem::remove(LocalNotifications::File());
        platform::Preferences::DeleteKey(LocalNotifications::kAnswerPreference);
        if (c.preference) platform::Preferences::SetString(LocalNotifications::kAnswerPreference, c.preference);
        testsupport::LogCapture log;
        LocalNotifications service;
        EXPECT_EQ(service.PermissionStatus(), NotificationPermission::Undetermined);
        // Empty until the callback runs, which tells "no answer yet" apart from each real answer.
        std::optional<NotificationPermission> answer;
        service.RequestPermission([&](NotificationPermission p) { answer = p; });
        EXPECT_FALSE(answer) << "never inside the call";
        engine.Step();
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "NOTIFICATIONS_LOCAL_ANSWER"), c.warns);
        // The answer arrives in the first step and the file follows in the second, hence two steps
        // before the file is read.
        engine.Step();
        EXPECT_EQ(FileJson()["permission"], platform::ToString(c.expected)) << "written at the next frame";

        // A decided permission is not asked again: the answer stays.
        platform::Preferences::SetString(LocalNotifications::kAnswerPreference,
                                         c.expected == NotificationPermission::Granted ? "denied" : "granted");
        // The preference now says the opposite of the decision, so asking it again would show.
        // This service takes the decision from the file and must repeat it: after "denied" the
        // preference reads "granted", yet the answer stays Denied.
        LocalNotifications again;
        answer.reset();
        again.RequestPermission([&](NotificationPermission p) { answer = p; });
        engine.Step();
        EXPECT_EQ(answer, c.expected);
    }
}

TEST_F(LocalNotificationsTest, DueEntriesMoveToShownOnceASecondAndClearingEmptiesThem) {
    LocalNotifications service;
    EXPECT_FALSE(service.Schedule(Reminder("early", 2))) << "no channel registered yet";
    Register(service);
    // The delays are 2 and 5 seconds. After 1 second nothing is shown, after 1 + 1 = 2 only "soon"
    // is, and after 2 + 3 = 5 both are and the scheduled list is empty.
    ASSERT_TRUE(service.Schedule(Reminder("soon", 2)));
    ASSERT_TRUE(service.Schedule(Reminder("later", 5)));

    Advance(1);
    EXPECT_TRUE(service.Shown().empty());
    Advance(1);
    ASSERT_EQ(service.Shown().size(), 1u);
    EXPECT_EQ(service.Shown()[0].title, "soon");
    EXPECT_EQ(service.Scheduled().size(), 1u);
    Advance(3);
    EXPECT_EQ(service.Shown().size(), 2u);
    EXPECT_TRUE(service.Scheduled().empty());

    service.CancelAllDisplayed();
    EXPECT_TRUE(service.Shown().empty());
    // Clearing empties the list in memory at once, but the file needs this frame to follow.
    engine.Step();
    EXPECT_TRUE(FileJson()["shown"].empty());
}

TEST_F(LocalNotificationsTest, EverythingIsReadBackFromTheFile) {
    {
        // No frame runs inside this block, so the changes must have reached the file by the time
        // the service is destroyed.
        LocalNotifications service;
        service.SetPermission(NotificationPermission::Restricted);
        Register(service);
        service.Schedule(Reminder("kept", 3600));
        service.OpenSettings();
    }
    const auto json = FileJson();
    ASSERT_EQ(json["scheduled"].size(), 1u);
    // The clock starts at 09:30 UTC with an offset of one hour, so local time is 10:30, and 3600
    // seconds later it is 11:30.
    EXPECT_EQ(json["scheduled"][0]["fireTime"], "2025-03-07 11:30:00") << "device-clock local time";
    EXPECT_EQ(json["scheduled"][0]["seconds"], 3600);

    LocalNotifications again;
    EXPECT_EQ(again.PermissionStatus(), NotificationPermission::Restricted);
    ASSERT_TRUE(again.Channel());
    EXPECT_EQ(again.Channel()->id, "reminders");
    ASSERT_EQ(again.Scheduled().size(), 1u);
    EXPECT_EQ(again.Scheduled()[0].title, "kept");
    // The fake clock has not moved since the reminder was made, so now plus one hour is still its
    // fire time.
    EXPECT_EQ(again.Scheduled()[0].fireTime, DeviceClock::LocalNow() + 1h);
    EXPECT_EQ(again.SettingsOpenedCount(), 1);
    // An entry whose fire time the device clock cannot hold is left out.
    auto edited = FileJson();
    // The copy differs from the good entry in its fire time alone, so that must be the reason it
    // is dropped while its neighbour stays.
    edited["scheduled"].push_back(edited["scheduled"][0]);
    edited["scheduled"][1]["fireTime"] = "2999-01-01 00:00:00";
    testsupport::WriteFile(LocalNotifications::File(), edited.dump());
    {
        // Capturing starts before the service is built, because the file is read and the warning
        // logged in its constructor.
        testsupport::LogCapture log;
        LocalNotifications edit;
        EXPECT_EQ(edit.Scheduled().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "left out"));
    }
    // The first id came from the file. A counter that began anew with each service could give the
    // same id to this entry.
    const auto next = again.Schedule(Reminder("next", 10));
    ASSERT_TRUE(next);
    EXPECT_NE(*next, again.Scheduled()[0].id) << "ids are not given twice";
    again.CancelAllScheduled();
    EXPECT_TRUE(again.Scheduled().empty());
}

TEST_F(LocalNotificationsTest, ChangesOfAFrameAreWrittenOnceAndAtQuit) {
    LocalNotifications service;
    Register(service);
    // Lets the registered channel be written first, so the time stamp taken next belongs to a
    // finished write.
    engine.Step();
    const auto written = std::filesystem::last_write_time(LocalNotifications::File());
    for (int i = 0; i < 20; ++i) service.Schedule(Reminder("r" + std::to_string(i), 60 + i));
    EXPECT_EQ(std::filesystem::last_write_time(LocalNotifications::File()), written) << "not inside the frame";
    // All twenty entries are in memory by now, while the file still shows the state of the step
    // before.
    EXPECT_TRUE(FileJson()["scheduled"].empty());
    engine.Step();
    EXPECT_EQ(FileJson()["scheduled"].size(), 20u);

    service.CancelAllScheduled();
    // No step comes between the cancelling and the shutdown, so only the shutdown can bring the
    // empty list to the file.
    engine.Shutdown();
    EXPECT_TRUE(FileJson()["scheduled"].empty()) << "a quit writes what the last frame changed";
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsMovedAsideAndStartedAnew) {
    // Three ways to be unreadable: text that is not JSON, valid JSON with an unknown permission
    // word, and valid JSON that is a list instead of an object.
    for (const char* text : {"{not json", R"({"permission": "sometimes"})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        testsupport::WriteFile(LocalNotifications::File(), text);
        testsupport::LogCapture log;
        LocalNotifications service;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"));
        EXPECT_EQ(service.PermissionStatus(), NotificationPermission::Undetermined);
        auto aside = LocalNotifications::File();
        aside += ".bad";
        // The name of the moved file is the same in each round, so a later bad file has to replace
        // the one set aside before.
        EXPECT_EQ(testsupport::ReadFile(aside), text);
        // Gives the service something to write, which shows that a new, readable file takes the
        // place of the bad one.
        Register(service);
        engine.Step();
        EXPECT_EQ(FileJson()["channel"]["id"], "reminders");
    }
}

}  // namespace
