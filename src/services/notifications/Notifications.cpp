/*
 * Plans reminders for the days ahead and keeps them in step with the player's setting and the
 * system permission, two separate states that GetUserEnabled combines. BuildPlan collects entries
 * from special events, puzzles, coins and the chapter lock; ScheduleNotifications cancels the
 * previous schedule and posts the new plan through notify. A request runs from
 * RequestNotifications through SetEnabled and CheckThenScheduleNotifications to
 * RequestAuthorization, and callbacks carry the answer back.
 */
#include "services/notifications/Notifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "config/AppSettings.h"
#include "config/ChapterConfig.h"
#include "content/DailyPuzzleRepository.h"
#include "content/PackRepository.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "content/ZLXPackData.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/clock/DeviceClock.h"
#include "platform/notifications/LocalNotifications.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "utility/Services.h"

namespace zelto::inline services {
namespace {

using platform::NotificationPermission;

platform::INotificationService& Device() {
    return platform::DeviceNotifications::Get();
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// Whole days from today's midnight to the date part of `date`.
int DaysFromToday(DateTime date) {
    using namespace std::chrono;
    // Compares midnights, not times of day: at 23:50, a date at 00:10 the next morning is 1 day
    // away. Past dates give negative numbers, which are later held to 0 and not posted.
    return static_cast<int>(floor<days>(GameTime::Date(date) - GameTime::Today()).count());
}

// The model of one puzzle of a loaded game pack at a phrase; none when the
// pack is missing, of another kind, or lacks the puzzle.
std::unique_ptr<ZLXGameModel> ParsePuzzle(int packIndex, int puzzleIndex, int phraseIndex) {
    // The cast of an empty pointer is again empty, so the one check below covers both a missing
    // pack and a pack of another kind.
    auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(packIndex));
    if (!pack) return nullptr;
    const auto view = pack->ToPuzzlePack();
    return ZLXGameModel::Parse(view.get(), puzzleIndex, phraseIndex);
}

// "prefix\nhint" of the model's puzzle at a phrase.
std::string PuzzleBody(const ZLXGameModel& model, int phraseIndex) {
    return model.puzzleModel->prefix + "\n" + model.puzzleModel->GetPhraseHint(phraseIndex);
}

// The reminder days of the plan (see ScheduleNotifications).
constexpr int kClassicDays[] = {3, 6, 9, 12};
// Leaves out 3, 6, 9 and 12, the days of the coin reminders; day 1 or 2 is added in BuildPlan.
constexpr int kDailyDays[] = {4, 5, 7, 8, 10, 11, 13, 14, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};
constexpr int kCoinDays[] = {3, 6, 9, 12};

}  // namespace

void Notifications::ClearNotifications() {
    engine::Log::Info("ClearNotifications()");
    Device().CancelAllDisplayed();
}

// Asks at 0, 3, 10, 20 and further multiples of ten completed daily puzzles, at most once in a
// session, and not when notifications are already on.
bool Notifications::ShouldRequestNotifications() {
    if (AppSettings::HasAskedForNotificationsInSession()) return false;
    const int count = Services::Get<IPlayerData>().GetDailyPuzzleCompleteCount();
    if (count == 0 || count == 3 || count % 10 == 0) return !GetUserEnabled();
    return false;
}

// When no question is due the callback runs before this call returns, so a caller can put its next
// step there in both cases.
void Notifications::RequestNotificationsIfRequired(engine::Component* referrer, std::function<void()> callback) {
    if (ShouldRequestNotifications()) {
        RequestNotifications(referrer, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void Notifications::RequestNotifications(engine::Component* referrer, std::function<void()> callback) {
    // The dialog may stay open longer than the component that asked for it, so the referrer is
    // held weakly and looked up only when the answer comes. CheckThenScheduleNotifications accepts
    // a null referrer.
    auto answered = [referrer = engine::Weak<engine::Component>(referrer),
                     callback = std::move(callback)](ui::UIPopup_Dialog::Result result) {
        AppSettings::AskedForNotifications();
        // Every result but Dismissed counts as consent. The outcome of SetEnabled is not passed
        // on: the callback only says that the flow has finished.
        SetEnabled(result != ui::UIPopup_Dialog::Result::Dismissed, referrer.Get(), [callback](bool) {
            if (callback) callback();
        });
    };
    ui::UIPopup_Dialog* dialog = ui::UIGlobal::NotificationRequestDialog();
    // Without a dialog the same handler runs as for a dismissal, so the question still counts as
    // asked and the caller's callback is not lost.
    if (!dialog) {
        engine::Log::Warning("Notifications::RequestNotifications(): there is no request dialog; taken as dismissed");
        answered(ui::UIPopup_Dialog::Result::Dismissed);
        return;
    }
    dialog->Confirm(std::move(answered));
}

// The stored setting alone is not enough: while the system question is still open the result is
// false, even with the setting on. A denied permission does not change the result;
// GetSystemEnabled asks for the permission itself.
bool Notifications::GetUserEnabled() {
    const bool enabled = AppSettings::GetNotificationsEnabled();
    const bool notDetermined = IsNotDetermined();
    engine::Log::Info("GetUserEnabled() asked: " + std::to_string(AppSettings::AskedForNotificationsCount()) +
                      " enabled: " + Bool(enabled) + " notDetermined: " + Bool(notDetermined));
    return !notDetermined && enabled;
}

bool Notifications::IsNotDetermined() {
    return Device().PermissionStatus() == NotificationPermission::Undetermined;
}

void Notifications::SetUserEnabled(bool value) {
    engine::Log::Info(std::string("SetUserEnabled( ") + Bool(value) + " )");
    AppSettings::SetNotificationsEnabled(value);
}

bool Notifications::GetSystemEnabled() {
    return Device().HasPermission();
}

void Notifications::ShowSettings() {
    if (Device().CanOpenSettings()) Device().OpenSettings();
}

// The callback gets false when the state already matched and true when a change was made or
// attempted, so true does not prove that permission was given.
void Notifications::SetEnabled(bool isEnabled, engine::Component* referrer, std::function<void(bool)> callback) {
    // Captures the callback by reference and is therefore valid only during this call; the lambda
    // given to CheckThenScheduleNotifications may run later and holds a copy.
    auto answer = [&callback](bool done) {
        if (callback) callback(done);
    };
    if (GetUserEnabled() == isEnabled) {
        answer(false);
        return;
    }
    if (!isEnabled) {
        UnscheduleNotifications();
        SetUserEnabled(false);
        answer(true);
        return;
    }
    const bool permitted = CheckThenScheduleNotifications(referrer, [callback](bool) {
        if (callback) callback(true);
    });
    // After a denial the app sends the player to the system settings and answers at once, without
    // waiting for what is changed there.
    if (!permitted) {
        ShowSettings();
        answer(true);
    }
}

// Returns false only for a denied permission, and then completeCallback has not been called and
// the caller must answer itself. With true the callback has run already or is left to the
// permission request.
bool Notifications::CheckThenScheduleNotifications(engine::Component* referrer,
                                                   std::function<void(bool)> completeCallback) {
    engine::Log::Info("CheckThenScheduleNotifications()");
    switch (Device().PermissionStatus()) {
        case NotificationPermission::Undetermined: {
            engine::Routine request = RequestAuthorization([completeCallback](bool granted) {
                SetUserEnabled(granted);
                if (granted) ScheduleNotifications();
                if (completeCallback) completeCallback(granted);
            });
            // A referrer that is missing or inactive is passed over, and the engine runs the
            // request instead, so the question is still put.
            if (referrer && referrer->isActiveAndEnabled())
                referrer->StartRoutine(std::move(request));
            else
                engine::Engine::Get().StartRoutine(std::move(request));
            return true;
        }
        case NotificationPermission::Granted:
            SetUserEnabled(true);
            ScheduleNotifications();
            if (completeCallback) completeCallback(true);
            return true;
        case NotificationPermission::Denied:
            return false;
        case NotificationPermission::Restricted:
            break;
    }
    // A state the player cannot change from here: nothing changes, but the
    // caller still hears back so that its continuation runs.
    engine::Log::Warning("CheckThenScheduleNotifications(): the permission is " +
                         std::string(platform::ToString(Device().PermissionStatus())) + "; nothing changes");
    if (completeCallback) completeCallback(false);
    return true;
}

// The routine ends once the request is handed to the device and does not wait for the player. The
// answer comes through the callback, which is captured by value for that reason.
engine::Routine Notifications::RequestAuthorization(std::function<void(bool)> completeCallback) {
    if (Device().HasPermission()) {
        engine::Log::Info("RequestAuthorization: already granted");
        if (completeCallback) completeCallback(true);
        co_return;
    }
    engine::Log::Info("RequestAuthorization: requesting");
    Device().RequestPermission([completeCallback](NotificationPermission status) {
        engine::Log::Info(std::string("RequestAuthorization: request complete: ") + platform::ToString(status));
        // Asks the device again instead of judging the status value, so the caller gets the same
        // test of permission as on the early path above.
        if (completeCallback) completeCallback(Device().HasPermission());
    });
}

// Replaces the old plan with one built from today's progress. With notifications off it leaves the
// device's schedule untouched.
void Notifications::RescheduleNotificationsAsRequired() {
    try {
        if (GetUserEnabled()) ScheduleNotifications();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Notifications::RescheduleNotificationsAsRequired(): ") + e.what());
    }
}

void Notifications::ScheduleNotifications() {
    ScheduleNotifications(SECONDS_IN_DAY);
}

// The length of a day is a parameter so that a plan can run faster: with 60, an entry for day 3
// fires after 180 seconds. The old schedule is cancelled first, otherwise repeated calls would
// pile up duplicates. Delays count from the moment of the call, so a plan made at 18:00 fires its
// whole-day entries around 18:00.
void Notifications::ScheduleNotifications(std::int64_t secondsInDay) {
    engine::Log::Info("ScheduleNotifications(" + std::to_string(secondsInDay) + ")");
    platform::CustomNotificationChannel::registerNotificationChannel();
    UnscheduleNotifications();
    for (const Notification& entry : BuildPlan()) {
        // Whole seconds, held to the 32-bit range the platform takes.
        const double seconds = std::floor(entry.daysFromNow * static_cast<double>(secondsInDay));
        // The negated comparison also rejects NaN. With days of 86400 seconds, day 24855 still
        // fits the range and day 24856 does not.
        if (!(seconds <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
            engine::Log::Warning("Notifications::ScheduleNotifications(): \"" + entry.title +
                                 "\" lies too far ahead and is not posted");
            continue;
        }
        // The lower bound is applied before the cast because a double outside the integer range
        // must not be converted. The resulting 0 is then dropped by notify.
        notify(entry.title, entry.text, static_cast<std::int32_t>(std::max(seconds, 0.0)));
    }
}

// The order sets the priority: events take their days first, then one classic reminder, then daily
// puzzles and coins fill days that are still free.
std::vector<Notifications::Notification> Notifications::BuildPlan() {
    const DateTime now = GameTime::Now();
    const DateTime today = GameTime::Date(now);
    std::vector<Notification> list;
    auto add = [&list](std::optional<Notification> entry) {
        if (entry) list.push_back(std::move(*entry));
    };

    if (const auto current = SpecialEventsManager::GetEvent(now);
        current && current->data && !current->data->isComplete())
        add(notificationForEndOfEvent(*current));
    for (const SpecialEventContext& coming : SpecialEventsManager::GetUpcomingEvents(now, UPCOMING_EVENT_WEEKS)) {
        add(notificationForEvent(coming));
        add(notificationForEndOfEvent(coming));
        // Checked after both entries of an event are added, so a start reminder keeps its end
        // reminder and the list can pass the limit.
        if (list.size() >= EVENT_ENTRY_LIMIT) break;
    }

    using std::chrono::days;
    const unsigned dayOfMonth =
        static_cast<unsigned>(std::chrono::year_month_day{std::chrono::floor<days>(today)}.day());
    // Splits days 1 and 2 between classic and daily so that a new plan on the next day keeps the
    // dates: planned on the 15th, daily falls on the 16th and classic on the 17th; planned on the
    // 16th, classic is still on the 17th and daily on the 18th.
    const bool odd = dayOfMonth % 2 == 1;

    std::vector<int> classicDays = {odd ? 2 : 1};
    classicDays.insert(classicDays.end(), std::begin(kClassicDays), std::end(kClassicDays));
    for (int day : classicDays) {
        if (isExistingNotificationOnDay(day, list)) continue;
        add(notificationForClassic(day));
        // Stops at the first free day, so there is at most one classic reminder, and none if
        // notificationForClassic had nothing to offer for it.
        break;
    }

    std::vector<int> dailyDays = {odd ? 1 : 2};
    dailyDays.insert(dailyDays.end(), std::begin(kDailyDays), std::end(kDailyDays));
    for (int day : dailyDays) {
        if (!isExistingNotificationOnDay(day, list)) add(notificationForDaily(today + days{day}));
    }
    for (int day : kCoinDays) {
        if (!isExistingNotificationOnDay(day, list)) add(notificationForCoins(today + days{day}));
    }

    // Added last and without a check for a free day, since its time follows the lock and not the
    // calendar.
    if (Services::Get<IPlayerData>().HasCompletedAllAvailable()) add(notificationForThrottledChapter());
    return list;
}

void Notifications::UnscheduleNotifications() {
    Device().CancelAllScheduled();
}

// Delays under one second are dropped, which removes entries for today and the past. The fire time
// is taken from the device's local clock, while the plan itself is built on GameTime.
void Notifications::notify(const std::string& title, const std::string& text, std::int64_t seconds) {
    if (seconds < 1) return;
    platform::LocalNotification n;
    n.channel = CHANNEL_ID;
    n.title = title;
    n.text = text;
    n.smallIcon = ICON;
    n.largeIcon = ICON;
    n.showInForeground = true;
    n.seconds = seconds;
    n.fireTime = platform::DeviceClock::LocalNow() + std::chrono::seconds{seconds};
    Device().Schedule(n);
}

std::optional<Notifications::Notification> Notifications::notificationForEvent(
    const SpecialEventContext& eventContext) {
    if (!eventContext.data) return std::nullopt;
    Notification n;
    n.daysFromNow = DaysFromToday(eventContext.startDate);
    n.title = eventContext.data->notification;
    n.text = Translation::Get(TranslationKeys::SPECIAL_EVENT_BODY_DEFAULT);
    return n;
}

std::optional<Notifications::Notification> Notifications::notificationForEndOfEvent(
    const SpecialEventContext& eventContext) {
    if (!eventContext.data) return std::nullopt;
    Notification n;
    // One day before the end date: an event that ends 5 days from now is announced on day 4, and
    // one that ends tomorrow gives 0 and is not posted.
    n.daysFromNow = DaysFromToday(eventContext.endDate) - 1;
    n.title = Translation::Get(TranslationKeys::SPECIAL_EVENT_ENDING_SOON);
    n.text = Translation::GetFormat(TranslationKeys::SPECIAL_EVENT_ENDING_SOON_BODY, {eventContext.data->notification});
    return n;
}

// Yields nothing at puzzle index 0 or when the puzzle cannot be loaded. Exceptions end here, so
// unreadable content costs this one entry and not the whole plan.
std::optional<Notifications::Notification> Notifications::notificationForClassic(int daysFromNow) {
    try {
        const IPlayerData::ClassicMode progress = Services::Get<IPlayerData>().GetClassicData();
        if (progress.puzzleIndex == 0) return std::nullopt;
        const auto model = ParsePuzzle(progress.chapterIndex, progress.puzzleIndex, progress.phraseIndex);
        if (!model) return std::nullopt;
        Notification n;
        n.title = Translation::GetFormat(TranslationKeys::NOTIFICATION_REMINDER_CLASSIC_TITLE,
                                         {Services::Get<IPlayerData>().GetLevelProgress()});
        n.text = PuzzleBody(*model, model->puzzleModel->phraseIndex);
        n.daysFromNow = daysFromNow;
        return n;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Notifications::notificationForClassic(): ") + e.what());
        return std::nullopt;
    }
}

std::optional<Notifications::Notification> Notifications::notificationForDaily(DateTime date) {
    try {
        int packIndex = -1;
        int puzzleIndex = -1;
        DailyPuzzleRepository::GetDailyPuzzleEntry(date, packIndex, puzzleIndex);
        // The index keeps its starting value of -1 when the repository sets none for the date, and
        // the day then goes without a reminder.
        if (packIndex < 0) return std::nullopt;
        const auto model = ParsePuzzle(packIndex, puzzleIndex, 0);
        if (!model) return std::nullopt;
        Notification n;
        n.daysFromNow = DaysFromToday(date);
        n.title = Translation::Get(TranslationKeys::NOTIFICATION_REMINDER_DAILY_TITLE);
        n.text = PuzzleBody(*model, 0);
        return n;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Notifications::notificationForDaily(): ") + e.what());
        return std::nullopt;
    }
}

std::optional<Notifications::Notification> Notifications::notificationForCoins(DateTime date) {
    Notification n;
    n.daysFromNow = DaysFromToday(date);
    n.title = Translation::Get(TranslationKeys::NOTIFICATION_REMINDER_COINS_TITLE);
    n.text = Translation::Get(TranslationKeys::NOTIFICATION_REMINDER_COINS_BODY);
    return n;
}

std::optional<Notifications::Notification> Notifications::notificationForThrottledChapter() {
    // The lock opens when the time left has run out.
    const auto left = Services::Get<IPlayerData>().GetNextChapterThrottleExpiry();
    if (!left) return std::nullopt;
    const int chapterIndex = Services::Get<IPlayerData>().GetClassicData().chapterIndex;
    if (chapterIndex > ChapterConfig::Get().chapterNumberCap) return std::nullopt;
    Notification n;
    n.title = Translation::GetFormat(TranslationKeys::NOTIFICATION_UNLOCK_CLASSIC_TITLE, {chapterIndex});
    n.text = Translation::GetFormat(TranslationKeys::NOTIFICATION_UNLOCK_CLASSIC_BODY, {chapterIndex});
    // Keeps fractions, unlike the other entries: 36 hours left give 1.5 days, or 129600 seconds,
    // so the reminder falls when the lock opens.
    n.daysFromNow = std::chrono::duration<double, std::ratio<86400>>(*left).count();
    return n;
}

// Exact comparison of doubles works because the entries present when BuildPlan asks hold whole
// days; the fractional chapter entry is added after the last check.
bool Notifications::isExistingNotificationOnDay(int daysFromNow, const std::vector<Notification>& list) {
    for (const Notification& n : list)
        if (n.daysFromNow == static_cast<double>(daysFromNow)) return true;
    return false;
}

}  // namespace zelto::inline services
