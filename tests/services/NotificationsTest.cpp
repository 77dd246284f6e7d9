#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/AppSettings.h"
#include "config/ChapterConfig.h"
#include "config/GameTime.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Json.h"
#include "platform/clock/DeviceClock.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "services/notifications/Notifications.h"
#include "services/notifications/NotificationsService.h"
#include "shell/startup/MainController.h"
#include "support/ContentRoots.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "utility/Services.h"

using namespace zelto;

using engine::LogLevel;
using platform::DeviceClock;
using platform::LocalNotifications;
using platform::NotificationPermission;
using zelto::services::Notifications;

namespace {

using namespace std::chrono_literals;

// What the plan reads of the player.
struct PlanPlayerData : IPlayerData {
    ClassicMode classic{0, 1, 1};
    int level = 2;
    int dailyCount = 1;
    bool completedAll = false;
    std::optional<TimeSpan> throttleLeft;
    std::map<std::string, int> eventProgress;

    ClassicMode GetClassicData() const override { return classic; }
    int GetLevelProgress() const override { return level; }
    int GetDailyPuzzleCompleteCount() const override { return dailyCount; }
    bool HasCompletedAllAvailable() const override { return completedAll; }
    std::optional<TimeSpan> GetNextChapterThrottleExpiry() const override { return throttleLeft; }
    int GetSpecialEventProgress(const std::string& packId) const override {
        const auto it = eventProgress.find(packId);
        return it == eventProgress.end() ? 0 : it->second;
    }
};

// The texts the reminders use, each naming its key.
const char* kCopy =
    "id,note,en\n"
    "GAMEPLAY_LANGUAGE,,en\n"
    "special_event_generic_body,,event body\n"
    "special_event_ending_soon,,ending soon\n"
    "special_event_ending_soon_body,,last day: {0}\n"
    "notification_reminder_classic_title,,classic level {0}\n"
    "notification_reminder_daily_title,,daily\n"
    "notification_reminder_coins_title,,coins\n"
    "notification_reminder_coins_body,,coins body\n"
    "notification_unlock_classic_title,,unlock {0}\n"
    "notification_unlock_classic_body,,unlock body {0}\n";

// A pack file whose phrases are cut into one piece per word.
std::string PackFile(const std::vector<std::pair<std::string, std::vector<std::string>>>& puzzles) {
    using engine::json::OrderedJson;
    OrderedJson list = OrderedJson::array();
    for (const auto& [prefix, phrases] : puzzles) {
        OrderedJson phraseList = OrderedJson::array();
        for (std::size_t p = 0; p < phrases.size(); ++p) {
            const std::string& phrase = phrases[p];
            OrderedJson pieces = OrderedJson::array();
            int column = 0;
            std::size_t start = 0;
            while (start < phrase.size()) {
                std::size_t end = phrase.find(' ', start);
                if (end == std::string::npos) end = phrase.size();
                OrderedJson tiles = OrderedJson::array();
                for (std::size_t i = start; i < end; ++i)
                    tiles.push_back({{"value", std::string(1, phrase[i])},
                                     {"localCoords", {{"col", static_cast<int>(i - start)}, {"row", 0}}}});
                pieces.push_back({{"answerCoords", {{"col", column}, {"row", 0}}},
                                  {"tiles", tiles},
                                  {"portionIndex", 0},
                                  {"phraseSpawnIndex", static_cast<int>(p)},
                                  {"phraseSolveIndex", static_cast<int>(p)}});
                column += static_cast<int>(end - start) + 1;
                start = end + 1;
            }
            phraseList.push_back({{"phrase", phrase}, {"pieces", pieces}});
        }
        list.push_back({{"prefix", prefix}, {"phrases", phraseList}});
    }
    return engine::json::Dump(OrderedJson{{"puzzles", list}});
}

// The test content (tests/data/content) with playable packs: classic_1 (2
// puzzles, "Animals" second), the March daily pack daily_01_03 (puzzle n is
// "Day n+1"), and the event pack special_spring (3 phrases).
class NotificationsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        embedded = testsupport::InstallContentRoots(temp.Path()).embedded;
        platform::Preferences::Reload();
        testsupport::WriteFile(embedded / "copy.csv", kCopy);
        testsupport::WriteFile(embedded / "packs/classic_1.json",
                               PackFile({{"Birds", {"A JAY"}}, {"Animals", {"A CAT", "A DOG", "AN OWL"}}}));
        std::vector<std::pair<std::string, std::vector<std::string>>> days;
        for (int day = 1; day <= 31; ++day) days.push_back({"Day " + std::to_string(day), {"DAY", "MARCH"}});
        testsupport::WriteFile(embedded / "packs/daily_01_03.json", PackFile(days));
        // No events unless a test writes some.
        testsupport::WriteFile(embedded / "specialEvents/specialEvents.json", "[]");
        auto fake = std::make_unique<PlanPlayerData>();
        player = fake.get();
        Services::Install<IPlayerData>(std::move(fake));
        zelto::services::InstallNotifications();
        AppSettings::Reset();
        SetDate(2025, 3, 7);
        UseFreshDevice();
        LoadContent();
    }
    void TearDown() override {
        platform::DeviceNotifications::Install(nullptr);
        Services::Reset();
        Translation::Reset();
        PackRepository::Reset();
        SpecialEventRepository::Reset();
        SpecialEventsManager::Reset();
        PackCache::SetPackSerializer(nullptr);
        PackServerConfig::Unload();
        ChapterConfig::Unload();
        AppConfig::Unload();
        AppSettings::Reset();
        GameTime::ResetDate();
        DeviceClock::UseDevice();
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }

    void LoadContent() {
        Translation::Init("en");
        ASSERT_TRUE(PackRepository::Load());
        SpecialEventRepository::Load();
        SpecialEventsManager::Load();
    }
    // The device clock at 10:00 of the date (UTC, which is also local here).
    static void SetDate(int y, unsigned m, unsigned d) {
        DeviceClock::SetFake(DeviceClock::UtcTime{std::chrono::sys_days{std::chrono::year{y} / m / d} + 10h});
        GameTime::ResetDate();
    }
    // A new run of the platform's notifications on the same data folder (the
    // last one's changes written first); `wipe`: with its file deleted.
    void UseFreshDevice(bool wipe = false) {
        platform::DeviceNotifications::Install(nullptr);
        if (wipe) std::filesystem::remove(LocalNotifications::File());
        auto local = std::make_unique<LocalNotifications>();
        device = local.get();
        platform::DeviceNotifications::Install(std::move(local));
    }
    // One event a week through 2025, each on the spring pack.
    void WriteWeeklyEvents() {
        std::string events = "[";
        for (int week = 1; week <= 52; ++week) {
            if (week > 1) events += ",";
            events += R"({"id": "e)" + std::to_string(week) +
                      R"(", "packId": "special_spring", "cycleId": "2025", "week": )" + std::to_string(week) +
                      R"(, "themeId": "garden", "tokenSetId": "flowers", "title": "E", "description": "",)"
                      R"( "notification": "event )" +
                      std::to_string(week) + R"("})";
        }
        testsupport::WriteFile(embedded / "specialEvents/specialEvents.json", events + "]");
        SpecialEventRepository::Reset();
        SpecialEventsManager::Reset();
        SpecialEventRepository::Load();
        SpecialEventsManager::Load();
    }
    void Permit(NotificationPermission permission) { device->SetPermission(permission); }

    // Titles of the plan's entries by day, for days that are whole.
    static std::map<int, std::string> ByDay(const std::vector<Notifications::Notification>& plan) {
        std::map<int, std::string> days;
        for (const auto& n : plan)
            days[static_cast<int>(n.daysFromNow)] += (days.count(int(n.daysFromNow)) ? "+" : "") + n.title;
        return days;
    }
    static int CountTitled(const std::vector<Notifications::Notification>& plan, const std::string& prefix) {
        return static_cast<int>(
            std::count_if(plan.begin(), plan.end(), [&](const auto& n) { return n.title.rfind(prefix, 0) == 0; }));
    }

    testsupport::TempDir temp;
    std::filesystem::path embedded;
    PlanPlayerData* player = nullptr;
    LocalNotifications* device = nullptr;
};

// ---------------------------------------------------------------- the plan

TEST_F(NotificationsTest, OddAndEvenDaysPlaceClassicDailyAndCoinReminders) {
    struct Case {
        unsigned day;
        std::map<int, std::string> firstDays;
    };
    // The March pack ends on the 31st: daily days that land in April have no
    // pack and are left out, the rest are still planned.
    const std::map<int, std::string> shared = {
        {3, "coins"},  {4, "daily"},  {5, "daily"},  {6, "coins"},  {7, "daily"},  {8, "daily"}, {9, "coins"},
        {10, "daily"}, {11, "daily"}, {12, "coins"}, {13, "daily"}, {14, "daily"}, {20, "daily"}};
    const Case cases[] = {
        {7, {{1, "daily"}, {2, "classic level 2"}}},
        {8, {{1, "classic level 2"}, {2, "daily"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("March " + std::to_string(c.day));
        SetDate(2025, 3, c.day);
        std::map<int, std::string> expected = shared;
        expected.insert(c.firstDays.begin(), c.firstDays.end());
        EXPECT_EQ(ByDay(Notifications::BuildPlan()), expected);
    }
    SetDate(2025, 3, 7);
    const auto plan = Notifications::BuildPlan();
    // Puzzle 1 of chapter 1 at phrase 1: the clue heading and the hint of "A DOG".
    ASSERT_EQ(plan[0].title, "classic level 2");
    EXPECT_EQ(plan[0].text, "Animals\nA  D - -");
    // Day 1 from the 7th is the 8th: puzzle 7 ("Day 8"), phrase 0.
    ASSERT_EQ(plan[1].title, "daily");
    EXPECT_EQ(plan[1].text.substr(0, 6), "Day 8\n");
}

TEST_F(NotificationsTest, AFirstPuzzleOfAChapterOrAMissingPackGivesNoClassicReminder) {
    for (auto classic : {IPlayerData::ClassicMode(1, 0, 0), IPlayerData::ClassicMode(7, 2, 0)}) {
        player->classic = classic;
        const auto plan = Notifications::BuildPlan();
        EXPECT_EQ(CountTitled(plan, "classic"), 0);
        // No other classic day is tried: day 2 stays free.
        EXPECT_EQ(ByDay(plan).count(2), 0u);
    }
}

TEST_F(NotificationsTest, EventsFillTheListUntilTwentyOneEntries) {
    WriteWeeklyEvents();
    // The current week's event not complete: its ending-soon entry, then ten
    // coming events; complete: eleven coming events.
    const int eventEntries[] = {21, 22};
    for (int complete = 0; complete < 2; ++complete) {
        SCOPED_TRACE(complete ? "complete" : "not complete");
        player->eventProgress["special_spring"] = complete ? 3 : 0;
        const auto plan = Notifications::BuildPlan();
        const int events = CountTitled(plan, "event ") + CountTitled(plan, "ending soon");
        EXPECT_EQ(events, eventEntries[complete]);
        // Event entries take their days; the other reminders skip them.
        std::map<int, int> perDay;
        for (const auto& n : plan) ++perDay[static_cast<int>(n.daysFromNow)];
        for (const auto& n : plan) {
            if (n.title == "coins" || n.title == "daily" || n.title.rfind("classic", 0) == 0) {
                EXPECT_EQ(perDay[static_cast<int>(n.daysFromNow)], 1) << n.title << " on day " << n.daysFromNow;
            }
        }
    }
    // 2025-03-07 is a Friday: this week's event ends tomorrow, its last day
    // is today, the next one starts tomorrow.
    player->eventProgress["special_spring"] = 0;
    const auto plan = Notifications::BuildPlan();
    EXPECT_EQ(plan[0].title, "ending soon");
    EXPECT_EQ(plan[0].daysFromNow, 0.0);
    EXPECT_EQ(plan[1].daysFromNow, 1.0);
    EXPECT_EQ(plan[1].text, "event body");
    EXPECT_EQ(plan[2].daysFromNow, 7.0);
    EXPECT_EQ(plan[2].text, "last day: " + plan[1].title);
}

TEST_F(NotificationsTest, TheChapterUnlockFiresWhenTheLockOpens) {
    player->completedAll = true;
    player->classic = {3, 0, 0};
    player->throttleLeft = std::chrono::duration_cast<TimeSpan>(36h);
    auto plan = Notifications::BuildPlan();
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.back().title, "unlock 3");
    EXPECT_EQ(plan.back().text, "unlock body 3");
    EXPECT_DOUBLE_EQ(plan.back().daysFromNow, 1.5);

    player->classic = {ChapterConfig::Get().chapterNumberCap + 1, 0, 0};
    EXPECT_EQ(CountTitled(Notifications::BuildPlan(), "unlock"), 0) << "past the last chapter";
    player->classic = {3, 0, 0};
    player->throttleLeft.reset();
    EXPECT_EQ(CountTitled(Notifications::BuildPlan(), "unlock"), 0) << "no lock running";

    // A lock that a damaged save puts centuries ahead is planned but not posted.
    player->throttleLeft = std::chrono::duration_cast<TimeSpan>(std::chrono::hours{24 * 365 * 300});
    testsupport::LogCapture log;
    Notifications::ScheduleNotifications();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "too far ahead"));
    EXPECT_FALSE(device->Scheduled().empty());
    for (const auto& n : device->Scheduled()) EXPECT_NE(n.title, "unlock 3");
}

TEST_F(NotificationsTest, ThePostedPlanIsReadBackFromTheFile) {
    player->completedAll = true;
    player->throttleLeft = std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds{500});
    Permit(NotificationPermission::Granted);
    AppSettings::SetNotificationsEnabled(true);
    Notifications::RescheduleNotificationsAsRequired();

    UseFreshDevice();
    ASSERT_TRUE(device->Channel());
    EXPECT_EQ(device->Channel()->id, "phrases_default_channel");
    const auto& scheduled = device->Scheduled();
    ASSERT_EQ(scheduled.size(), 15u) << "the unlock 0.5 s away rounds down to 0 s and is not posted";
    const auto coins =
        std::find_if(scheduled.begin(), scheduled.end(), [](const auto& n) { return n.title == "coins"; });
    ASSERT_NE(coins, scheduled.end());
    EXPECT_EQ(coins->seconds, 259200);
    EXPECT_EQ(coins->fireTime, DeviceClock::LocalNow() + 259200s);
    EXPECT_EQ(coins->smallIcon, "ic_stat_notification");
    EXPECT_EQ(coins->largeIcon, "ic_stat_notification");
    EXPECT_EQ(coins->channel, "phrases_default_channel");

    // Each schedule replaces the plan whole.
    Notifications::ScheduleNotifications(60);
    EXPECT_EQ(device->Scheduled().size(), 15u);
    EXPECT_EQ(device->Scheduled().front().seconds, 120) << "the classic reminder on day 2";
}

// The order of the platform calls of one schedule.
class RecordingDevice : public platform::INotificationService {
public:
    std::vector<std::string> calls;
    NotificationPermission PermissionStatus() const override { return NotificationPermission::Granted; }
    bool HasPermission() const override { return true; }
    void RequestPermission(PermissionCallback) override { calls.push_back("request"); }
    bool CanOpenSettings() const override { return false; }
    void OpenSettings() override { calls.push_back("settings"); }
    void RegisterChannel(const platform::NotificationChannel& channel) override {
        calls.push_back("channel " + channel.id);
    }
    std::optional<std::int64_t> Schedule(const platform::LocalNotification&) override {
        if (calls.back() != "schedule") calls.push_back("schedule");
        return 1;
    }
    void CancelAllScheduled() override { calls.push_back("cancel"); }
    void CancelAllDisplayed() override { calls.push_back("clear"); }
};

TEST_F(NotificationsTest, TheChannelIsRegisteredBeforeTheOldPlanIsCancelled) {
    auto recording = std::make_unique<RecordingDevice>();
    RecordingDevice* calls = recording.get();
    platform::DeviceNotifications::Install(std::move(recording));
    Notifications::ScheduleNotifications();
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"channel phrases_default_channel", "cancel", "schedule"}));
    Notifications::ShowSettings();
    EXPECT_EQ(calls->calls.back(), "schedule") << "settings that cannot be opened are not";
}

// ---------------------------------------------------------------- asking and switching

class NotificationsRequestTest : public NotificationsTest {
protected:
    void SetUp() override {
        NotificationsTest::SetUp();
        engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
        zelto::ui::UIGlobal::Create(nullptr, zelto::ui::PopupStyle::Light());
        engine.Step();
        dialog = zelto::ui::UIGlobal::NotificationRequestDialog();
        ASSERT_NE(dialog, nullptr);
    }
    zelto::ui::UIPopup_Dialog* dialog = nullptr;
};

TEST_F(NotificationsRequestTest, TheRequestOpensAtZeroThreeAndTensOncePerRun) {
    struct Case {
        int dailyCount;
        bool asks;
    };
    const Case cases[] = {{0, true},  {3, true},  {10, true}, {20, true},
                          {1, false}, {2, false}, {4, false}, {11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dailyCount);
        AppSettings::Reset();
        player->dailyCount = c.dailyCount;
        int continued = 0;
        Notifications::RequestNotificationsIfRequired(nullptr, [&] { ++continued; });
        EXPECT_EQ(dialog->isOpen(), c.asks);
        if (c.asks) {
            EXPECT_EQ(continued, 0) << "the caller goes on after the answer";
            dialog->OnClick_Cancel();
            engine.Step();
        }
        EXPECT_EQ(continued, 1);
        // Asked once in this run at most.
        Notifications::RequestNotificationsIfRequired(nullptr, [&] { ++continued; });
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_EQ(continued, 2);
    }
    // Opted in with a decided permission: never asked.
    AppSettings::Reset();
    player->dailyCount = 10;
    Permit(NotificationPermission::Granted);
    AppSettings::SetNotificationsEnabled(true);
    EXPECT_FALSE(Notifications::ShouldRequestNotifications());
}

TEST_F(NotificationsRequestTest, TheDialogsAnswerDecidesAndTheCallerAlwaysGoesOn) {
    struct Case {
        const char* name;
        bool confirm;
        const char* platformAnswer;
        bool enabled;
        int settingsOpened;
    };
    const Case cases[] = {
        {"dismissed", false, "granted", false, 0},
        {"allowed and granted", true, "granted", true, 0},
        {"allowed and denied", true, "denied", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFreshDevice(true);
        AppSettings::Reset();
        platform::Preferences::SetString(LocalNotifications::kAnswerPreference, c.platformAnswer);
        const int asked = AppSettings::AskedForNotificationsCount();
        int continued = 0;
        Notifications::RequestNotifications(nullptr, [&] { ++continued; });
        ASSERT_TRUE(dialog->isOpen());
        c.confirm ? dialog->OnClick_Confirm() : dialog->OnClick_Cancel();
        engine.RunFor(0.1f);
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(AppSettings::AskedForNotificationsCount(), asked + 1);
        EXPECT_TRUE(AppSettings::HasAskedForNotificationsInSession());
        EXPECT_EQ(Notifications::GetUserEnabled(), c.enabled);
        EXPECT_EQ(device->Scheduled().empty(), !c.enabled);
        EXPECT_EQ(device->SettingsOpenedCount(), c.settingsOpened);
    }
}

TEST_F(NotificationsRequestTest, SwitchingFollowsThePermission) {
    struct Case {
        const char* name;
        NotificationPermission permission;
        bool optedIn;
        bool switchTo;
        std::optional<bool> answer;  // none: the callback did not run
        bool optedInAfter;
        bool scheduled;
        int settingsOpened;
    };
    using P = NotificationPermission;
    const Case cases[] = {
        {"on while on", P::Granted, true, true, false, true, true, 0},
        {"off while off", P::Granted, false, false, false, false, false, 0},
        {"on, granted", P::Granted, false, true, true, true, true, 0},
        {"on, undetermined, answered granted", P::Undetermined, false, true, true, true, true, 0},
        {"on, denied", P::Denied, false, true, true, false, false, 1},
        {"on, restricted", P::Restricted, false, true, true, false, false, 0},
        {"off while on", P::Granted, true, false, true, false, false, 0},
        // Opted in but never decided counts as off.
        {"on, undetermined, opted in", P::Undetermined, true, true, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFreshDevice(true);
        Permit(c.permission);
        AppSettings::SetNotificationsEnabled(c.optedIn);
        if (c.optedIn && c.permission == P::Granted) Notifications::ScheduleNotifications();
        std::optional<bool> answer;
        int calls = 0;
        Notifications::SetEnabled(c.switchTo, nullptr, [&](bool done) {
            answer = done;
            ++calls;
        });
        engine.RunFor(0.1f);
        EXPECT_EQ(answer, c.answer);
        EXPECT_LE(calls, 1);
        EXPECT_EQ(AppSettings::GetNotificationsEnabled(), c.optedInAfter);
        EXPECT_EQ(!device->Scheduled().empty(), c.scheduled);
        EXPECT_EQ(device->SettingsOpenedCount(), c.settingsOpened);
    }
}

TEST_F(NotificationsRequestTest, ShownRemindersAreClearedWhenTheGameRegainsFocus) {
    Permit(NotificationPermission::Granted);
    Notifications::ScheduleNotifications(1);
    DeviceClock::AdvanceFake(std::chrono::hours{24 * 30});
    engine.RunFor(1.1f);
    ASSERT_FALSE(device->Shown().empty());
    EXPECT_TRUE(device->Scheduled().empty());
    testsupport::LogCapture log;
    ApplicationFocus::OnFocus(false);
    EXPECT_FALSE(device->Shown().empty()) << "losing focus keeps them";
    ApplicationFocus::OnFocus(true);
    EXPECT_TRUE(device->Shown().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ClearNotifications()"));
}

}  // namespace
