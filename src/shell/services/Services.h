#pragma once
// The process-wide services through which the lower subsystems reach the player
// data, the user interface and the platform services. Each answers a neutral
// stand-in (see its interface) until the subsystem that owns it installs its
// implementation at start-up. The registry owns what is installed; installing
// an empty pointer puts the neutral stand-in back.
//
//   Services::PlayerData().GetCoinBalance();
//   Services::Install(std::make_unique<MyPlayerData>());
//
// Main thread only. An implementation that watches engine objects must be
// replaced (or Reset) before they go.

#include <memory>

#include "shell/services/IAdverts.h"
#include "shell/services/IAnalytics.h"
#include "shell/services/IGameService.h"
#include "shell/services/INotifications.h"
#include "shell/services/IPlayerData.h"
#include "shell/services/ISharing.h"
#include "shell/services/ISoundEvents.h"
#include "shell/services/IThemeManager.h"
#include "shell/services/ITitleUI.h"
#include "shell/services/IUIGlobal.h"

class Services {
public:
    static IPlayerData& PlayerData();
    static ITitleUI& TitleUI();
    static IThemeManager& ThemeManager();
    static IUIGlobal& UIGlobal();
    static IAdverts& Adverts();
    static IAnalytics& Analytics();
    static INotifications& Notifications();
    static IGameService& GameService();
    static ISoundEvents& SoundEvents();
    static ISharing& Sharing();

    static void Install(std::unique_ptr<IPlayerData> service);
    static void Install(std::unique_ptr<ITitleUI> service);
    static void Install(std::unique_ptr<IThemeManager> service);
    static void Install(std::unique_ptr<IUIGlobal> service);
    static void Install(std::unique_ptr<IAdverts> service);
    static void Install(std::unique_ptr<IAnalytics> service);
    static void Install(std::unique_ptr<INotifications> service);
    static void Install(std::unique_ptr<IGameService> service);
    static void Install(std::unique_ptr<ISoundEvents> service);
    static void Install(std::unique_ptr<ISharing> service);

    // Puts every neutral stand-in back.
    static void Reset();
};
