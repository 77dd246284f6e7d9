#pragma once
namespace zelto::inline services {

// Installs the game's analytics (Analytics) as the IAnalytics service through
// which the lower subsystems send their events.

void InstallAnalytics();

}  // namespace zelto::inline services
