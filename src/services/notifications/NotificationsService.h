#pragma once
// Installs the reminder notifications (Notifications) as the INotifications
// service through which the lower subsystems reach them.

namespace zelto::inline services {

void InstallNotifications();

}  // namespace zelto::inline services
