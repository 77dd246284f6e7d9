/*
 * Puts a subtree of screens into the navigator's table and takes it out again.
 */
#include "core/screens/UIScreenGroup.h"

#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::ZeltoCore {

void UIScreenGroup::Awake() {
    UIScreenController* controller = UIScreenController::Instance();
    if (!controller) {
        engine::Log::Error("UIScreenGroup::Awake() found no screen controller for the screens of " + name());
        return;
    }
    // RegisterScreen hides screens that are not current, so the subtree starts hidden. Of two
    // screens with the same exact type the later one keeps the entry.
    for (UIScreen* screen : GetComponentsInChildren<UIScreen>(true)) controller->RegisterScreen(screen);
}

void UIScreenGroup::OnDestroy() {
    // Avoids a scene search during teardown.
    if (!UIScreenController::hasInstance()) return;
    UIScreenController* controller = UIScreenController::Instance();
    for (UIScreen* screen : GetComponentsInChildren<UIScreen>(true)) controller->DeregisterScreen(screen);
}

}  // namespace Tarnwick::ZeltoCore
