#pragma once
// The platform's local notifications and their runtime permission: channels,
// one-shot notifications scheduled for a moment of the device clock, the
// notifications the tray shows, and the permission the player grants or
// denies. A permission request is answered once through its callback on the
// main thread, never inside the call.
//
// The local stand-in keeps everything in "notifications.json" in the data
// folder, written whole on every change:
//   permission      "undetermined" at first, then "granted", "denied" or
//                   "restricted" (a person may set any of them by hand)
//   channel         the registered channel, or null
//   scheduled       the pending notifications (title, text, icons, channel,
//                   device-clock fire time, the seconds asked for)
//   shown           the notifications that fired and sit in the tray
//   settingsOpened  how often the device settings were opened
// The file is written once at the end of each frame with changes (a plan of
// many entries is one write), and when the engine quits or the service goes.
// A request answers in a later frame with the preference
// NOTIFICATIONS_LOCAL_ANSWER ("granted", the default, or "denied"). Once a
// second of unscaled engine time the entries whose fire time has come on the
// device clock move to "shown". An unreadable file is moved aside and the
// service starts anew.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "platform/clock/DeviceClock.h"

namespace platform {

enum class NotificationPermission { Undetermined, Granted, Denied, Restricted };
const char* ToString(NotificationPermission permission);
std::optional<NotificationPermission> ParseNotificationPermission(std::string_view text);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 1 (min) to 5 (max); 3 shows without a sound
};

struct LocalNotification {
    std::int64_t id = 0;  // given by the service
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool showInForeground = true;
    DeviceClock::LocalTime fireTime{};
    std::int64_t seconds = 0;  // from the moment it was scheduled
};

class INotificationService {
public:
    using PermissionCallback = std::function<void(NotificationPermission)>;
    virtual ~INotificationService() = default;

    virtual NotificationPermission PermissionStatus() const = 0;
    // The platform's own test that the player granted the permission.
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission(PermissionCallback onAnswer) = 0;
    virtual bool CanOpenSettings() const = 0;
    virtual void OpenSettings() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` (its id is ignored) on its channel; answers the
    // id given, or none when the channel is not registered.
    virtual std::optional<std::int64_t> Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

class LocalNotifications : public INotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr const char* kAnswerPreference = "NOTIFICATIONS_LOCAL_ANSWER";
    static constexpr float kDeliveryInterval = 1.0f;
    static std::filesystem::path File();

    LocalNotifications();
    ~LocalNotifications() override;

    NotificationPermission PermissionStatus() const override { return permission_; }
    bool HasPermission() const override { return permission_ == NotificationPermission::Granted; }
    void RequestPermission(PermissionCallback onAnswer) override;
    bool CanOpenSettings() const override { return true; }
    void OpenSettings() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<std::int64_t> Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

    // Moves every scheduled entry whose fire time has come to the shown ones.
    void DeliverDue();
    // Writes the file now when something changed since it was last written.
    void Flush();

    // Sets the permission as the player would in the device settings.
    void SetPermission(NotificationPermission permission);
    const std::optional<NotificationChannel>& Channel() const { return channel_; }
    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    const std::vector<LocalNotification>& Shown() const { return shown_; }
    int SettingsOpenedCount() const { return settingsOpened_; }

private:
    void Read();
    // Marks the file for writing at the next frame.
    void Write();
    void EnsureDelivery();
    static engine::Routine DeliveryLoop(std::weak_ptr<bool> alive, LocalNotifications* self);

    NotificationPermission permission_ = NotificationPermission::Undetermined;
    std::optional<NotificationChannel> channel_;
    std::vector<LocalNotification> scheduled_;
    std::vector<LocalNotification> shown_;
    int settingsOpened_ = 0;
    std::int64_t nextId_ = 1;
    std::shared_ptr<bool> alive_;
    bool dirty_ = false;
    const void* deliveryEngine_ = nullptr;
    engine::RoutineHandle delivery_;
    engine::Subscription quitting_;
};

// The process-wide service: the local stand-in unless another was installed
// (null brings a fresh local one back).
class DeviceNotifications {
public:
    static INotificationService& Get();
    static void Install(std::unique_ptr<INotificationService> service);
};

// The application's own native notification code: registers the game's
// channel "phrases_default_channel" with the notification service.
class CustomNotificationChannel {
public:
    static constexpr const char* kChannelId = "phrases_default_channel";
    static void registerNotificationChannel();
};

}  // namespace platform
