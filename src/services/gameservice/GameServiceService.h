#pragma once
namespace zelto::inline services {

// Installs the game's achievements (GameService) as the IGameService service
// through which the lower subsystems reach the platform's game services.

void InstallGameService();

}  // namespace zelto::inline services
