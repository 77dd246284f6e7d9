#pragma once
// Installs the reminder notifications (Notifications) as the INotifications
// service through which the lower subsystems reach them.

namespace zelto::services {

void InstallNotifications();

}  // namespace zelto::services
