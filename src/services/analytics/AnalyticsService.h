#pragma once
// Installs the game's analytics (Analytics) as the IAnalytics service through
// which the lower subsystems send their events.

void InstallAnalytics();
