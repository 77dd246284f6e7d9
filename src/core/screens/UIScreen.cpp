/*
 * Gives a screen its focus handling and forwards open and close requests to the navigator. The
 * navigator answers by calling Show, Hide and Focus, so calling those directly changes neither the
 * current screen nor the popup stack.
 */
#include "core/screens/UIScreen.h"

#include <vector>

#include "core/screens/IHardwareBackButton.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Tarnwick::ZeltoCore {

namespace {

UIScreenController* Navigator(const char* caller) {
    UIScreenController* controller = UIScreenController::Instance();
    if (!controller) engine::Log::Error(std::string("UIScreen::") + caller + "() found no screen controller");
    return controller;
}

}  // namespace

bool UIScreen::isOpen() const {
    return gameObject() && gameObject()->activeInHierarchy();
}

void UIScreen::Focus(bool focus) {
    // Taking the focus away is allowed on an inactive screen, giving it is not.
    if (focus && !isOpen()) return;
    engine::ui::CanvasGroup* interaction = group.Get();
    if (!interaction) {
        interaction = GetComponent<engine::ui::CanvasGroup>();
        if (!interaction) interaction = gameObject()->AddComponent<engine::ui::CanvasGroup>();
        group = interaction;
        // Set here as well because isFocused_ starts false: a first Focus(false) returns at the
        // check below and would otherwise leave the group as it was found or added.
        interaction->SetInteractable(focus);
    }
    if (isFocused_ == focus) return;
    isFocused_ = focus;
    interaction->SetInteractable(focus);
    // The selection is set before OnFocusChanged, so an override there can still replace it.
    if (focus) DetermineDefaultSelectable();
    OnFocusChanged();
}

void UIScreen::DetermineDefaultSelectable() {
    engine::ui::Selectable* selectable = defaultSelectable.Get();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (selectable && events) events->SetSelectedGameObject(selectable->gameObject());
}

void UIScreen::OpenScreen() {
    if (UIScreenController* controller = Navigator("OpenScreen")) controller->OpenScreen(this);
}

void UIScreen::OpenPopup() {
    if (UIScreenController* controller = Navigator("OpenPopup")) controller->OpenPopup(this);
}

void UIScreen::Close() {
    if (UIScreenController* controller = Navigator("Close")) controller->Close(this);
}

void UIScreen::Back() {
    const std::vector<IHardwareBackButton*> buttons = GetComponentsInChildren<IHardwareBackButton>();
    // Walks from the end, so of two selectable buttons the later one in the list is toggled and
    // the screen stays open.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if ((*it)->GetCanSelect()) {
            (*it)->Toggle();
            return;
        }
    }
    Close();
}

void UIScreen::Show() {
    gameObject()->SetActive(true);
    OnShow();
}

void UIScreen::Hide() {
    gameObject()->SetActive(false);
    OnHide();
}

void UIScreen::OnDestroy() {
    // hasInstance comes first because Instance would search the scenes when no controller is
    // stored, which teardown does not need.
    if (UIScreenController::hasInstance()) UIScreenController::Instance()->ForgetScreen(this);
}

}  // namespace Tarnwick::ZeltoCore
