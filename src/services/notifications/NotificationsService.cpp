/*
 * Forwards every INotifications call to the static Notifications method of the same name, so code
 * that knows only the port can reach the reminders. The adapter keeps no state of its own:
 * whatever must last between calls lives behind Notifications.
 */
#include "services/notifications/NotificationsService.h"

#include <memory>
#include <utility>

#include "gameplay/ports/INotifications.h"
#include "services/notifications/Notifications.h"
#include "utility/Services.h"

namespace zelto::inline services {
namespace {

class NotificationsService : public INotifications {
public:
    void ClearNotifications() override { Notifications::ClearNotifications(); }
    void RescheduleNotificationsAsRequired() override { Notifications::RescheduleNotificationsAsRequired(); }
    void UnscheduleNotifications() override { Notifications::UnscheduleNotifications(); }
    bool GetSystemEnabled() override { return Notifications::GetSystemEnabled(); }
    void SetUserEnabled(bool value) override { Notifications::SetUserEnabled(value); }
    bool GetUserEnabled() override { return Notifications::GetUserEnabled(); }
    void RequestNotificationsIfRequired(engine::Component* referrer, std::function<void()> callback) override {
        Notifications::RequestNotificationsIfRequired(referrer, std::move(callback));
    }
    void SetEnabled(bool isEnabled, engine::Component* referrer, std::function<void(bool)> callback) override {
        Notifications::SetEnabled(isEnabled, referrer, std::move(callback));
    }
};

}  // namespace

void InstallNotifications() {
    // Ownership of the adapter passes to Services with the unique_ptr, so nothing here has to keep
    // or release it. Call this before the first use of INotifications through Services.
    Services::Install<INotifications>(std::make_unique<NotificationsService>());
}

}  // namespace zelto::inline services
