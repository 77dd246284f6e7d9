/*
 * Shows and hides the menus by switching the singleton's root object, and brings in the game scene
 * when the singleton wakes. Focus and pause events pass through ApplicationFocus to the services,
 * but only while the root is active and enabled.
 */
#include "shell/startup/MainController.h"

#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/IPlayerData.h"
#include "shell/ports/IAdverts.h"
#include "shell/startup/GameScenes.h"
#include "utility/Services.h"

namespace zelto::inline shell {

bool MainController::isLoaded() {
    MainController* menus = Instance();
    return menus && menus->gameObject() && menus->gameObject()->activeSelf();
}

void MainController::Load() {
    // Does nothing before the singleton exists.
    if (MainController* menus = Instance()) menus->gameObject()->SetActive(true);
}

void MainController::Unload() {
    using Tarnwick::ZeltoCore::UIScreenController;
    // The screen is closed while the root is still active; deactivating comes last.
    if (UIScreenController* navigator = UIScreenController::Instance()) {
        if (auto* screen = navigator->currentScreen()) screen->Close();
    }
    if (MainController* menus = Instance()) menus->gameObject()->SetActive(false);
}

void MainController::SingletonAwake() {
    // Additive loading keeps the main scene, and with it this object, in place.
    engine::SceneManager::LoadSceneAsync(GameScenes::Game, engine::LoadSceneMode::Additive);
}

void MainController::OnApplicationFocus(bool focused) {
    if (isActiveAndEnabled()) ApplicationFocus::OnFocus(focused);
}

void MainController::OnApplicationPause(bool paused) {
    if (isActiveAndEnabled()) ApplicationFocus::OnPause(paused);
}

void ApplicationFocus::OnFocus(bool focused) {
    // Only gaining focus clears notifications, while the timers hear of both changes.
    if (focused) Services::Get<INotifications>().ClearNotifications();
    if (IAppTimers* timers = Services::Get<IPlayerData>().appTimers()) timers->OnApplicationFocus(focused);
}

void ApplicationFocus::OnPause(bool paused) {
    Services::Get<IAdverts>().OnApplicationPause(paused);
    if (IAppTimers* timers = Services::Get<IPlayerData>().appTimers()) timers->OnApplicationPause(paused);
}

}  // namespace zelto::inline shell
