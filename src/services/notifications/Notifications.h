#pragma once
// The reminder notifications: asks the player to allow reminders, keeps the
// player's opt-in (AppSettings) in step with the platform's notification
// permission, and, whenever the game state changes in a way that matters,
// replaces the whole plan of scheduled reminders on the platform
// (platform/notifications): the weekly special events (start and ending
// soon), one reminder to continue the classic chapter, the coming daily
// puzzles, free coins, and the opening of a time-locked chapter. Every plan is
// computed from the progress at the time of scheduling; nothing of it is
// stored by the game. Reminders are on when the player opted in and the
// permission is decided. Main thread only.
//
//   Notifications::RequestNotificationsIfRequired(screen, [] { ...go on... });
//   Notifications::SetEnabled(!Notifications::GetUserEnabled(), screen, [](bool changed) { ... });

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/GameTime.h"
#include "content/SpecialEventsManager.h"
#include "engine/scene/Routine.h"

namespace engine {
class Component;
}

namespace zelto::inline services {

class Notifications {
public:
    static constexpr const char* ANDROID_POST_NOTIFICATONS = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::int32_t SECONDS_IN_DAY = 86400;
    static constexpr const char* CHANNEL_ID = "phrases_default_channel";
    static constexpr const char* ICON = "ic_stat_notification";
    // The plan stops adding coming events once it holds this many entries.
    static constexpr std::size_t EVENT_ENTRY_LIMIT = 21;
    static constexpr int UPCOMING_EVENT_WEEKS = 100;

    // One planned reminder, built by the plan and discarded after posting.
    struct Notification {
        std::string title;
        std::string text;
        double daysFromNow = 0.0;  // whole days for all but the chapter-unlock reminder
    };

    static void ClearNotifications();
    // Whether the player should be asked now: not yet in this run, and the
    // completed daily count is 0, 3 or a multiple of 10 while reminders are off.
    static bool ShouldRequestNotifications();
    static void RequestNotificationsIfRequired(engine::Component* referrer, std::function<void()> callback);
    // Opens the request dialog; its answer is counted and switches reminders
    // on (Confirm, Alternative) or off (Dismissed); `callback` runs after that
    // in every case.
    static void RequestNotifications(engine::Component* referrer, std::function<void()> callback);

    static bool GetUserEnabled();
    static bool IsNotDetermined();
    static void SetUserEnabled(bool value);
    static bool GetSystemEnabled();
    static void ShowSettings();
    // The reminder switch: `callback` receives whether anything was done.
    static void SetEnabled(bool isEnabled, engine::Component* referrer, std::function<void(bool)> callback);
    // False when the permission is denied (nothing else happens); otherwise
    // true, and `completeCallback` receives whether reminders are on.
    static bool CheckThenScheduleNotifications(engine::Component* referrer, std::function<void(bool)> completeCallback);
    static engine::Routine RequestAuthorization(std::function<void(bool)> completeCallback);

    static void RescheduleNotificationsAsRequired();
    static void ScheduleNotifications();
    static void ScheduleNotifications(std::int64_t secondsInDay);
    static void UnscheduleNotifications();
    // Posts one reminder `seconds` from now; nothing below 1 s.
    static void notify(const std::string& title, const std::string& text, std::int64_t seconds);

    // The plan as it stands now, in posting order.
    static std::vector<Notification> BuildPlan();
    static std::optional<Notification> notificationForEvent(const SpecialEventContext& eventContext);
    static std::optional<Notification> notificationForEndOfEvent(const SpecialEventContext& eventContext);
    static std::optional<Notification> notificationForClassic(int daysFromNow);
    static std::optional<Notification> notificationForDaily(DateTime date);
    static std::optional<Notification> notificationForCoins(DateTime date);
    static std::optional<Notification> notificationForThrottledChapter();
    static bool isExistingNotificationOnDay(int daysFromNow, const std::vector<Notification>& list);
};

}  // namespace zelto::inline services
