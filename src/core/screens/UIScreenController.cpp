/*
 * Decides which screen is current, which popups lie above it and which of them has the focus.
 * Requests arrive from UIScreen or the static templates; the controller updates its own records
 * and calls Show, Hide and Focus on the screens. All references are weak, so the opening and
 * closing paths first prune dead popups, and the lookups skip them. Update restores a lost
 * selection in controller mode and then polls the back key.
 */
#include "core/screens/UIScreenController.h"

#include <algorithm>

#include "core/screens/IHardwareBackButton.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Tarnwick::ZeltoCore {

// May store a controller before its Start has run, so screens can register during Awake.
UIScreenController* UIScreenController::Instance() {
    if (UIScreenController* stored = instance_.Get()) return stored;
    for (UIScreenController* found : engine::FindObjectsOfType<UIScreenController>()) {
        if (found->isActiveAndEnabled()) {
            instance_ = found;
            return found;
        }
    }
    return nullptr;
}

bool UIScreenController::isPopupOpen(const UIScreen* popup) {
    UIScreenController* controller = Instance();
    return controller && popup && controller->OnStack(popup);
}

bool UIScreenController::isPopupOpen() {
    UIScreenController* controller = Instance();
    return controller && controller->isShowingPopup();
}

void UIScreenController::Start() {
    // Reads the stored reference without searching. It may already be this controller, through an
    // earlier Instance call, and that is no duplicate.
    UIScreenController* stored = instance_.Get();
    if (stored && stored != this) {
        engine::Log::Error("Duplicated Screen Manager detected");
        SetEnabled(false);
        return;
    }
    instance_ = this;
}

std::vector<UIScreen*> UIScreenController::popupStack() const {
    std::vector<UIScreen*> open;
    for (const auto& popup : popupStack_) {
        if (UIScreen* p = popup.Get()) open.push_back(p);
    }
    return open;
}

UIScreen* UIScreenController::GetFocusedScreen() const {
    for (auto it = popupStack_.rbegin(); it != popupStack_.rend(); ++it) {
        if (UIScreen* top = it->Get()) return top;
    }
    return currentScreen_.Get();
}

// A dead entry yields null and would match a null argument, so callers rule out null first.
bool UIScreenController::OnStack(const UIScreen* screen) const {
    return std::any_of(popupStack_.begin(), popupStack_.end(),
                       [screen](const engine::Weak<UIScreen>& p) { return p.Get() == screen; });
}

void UIScreenController::RemoveFromStack(const UIScreen* screen) {
    std::erase_if(popupStack_, [screen](const engine::Weak<UIScreen>& p) { return p.Get() == screen; });
}

void UIScreenController::PruneStack() {
    std::erase_if(popupStack_, [](const engine::Weak<UIScreen>& p) { return !p.IsAlive(); });
}

void UIScreenController::OpenScreen(UIScreen* screen) {
    if (!screen) return;
    // A dead popup left on the stack would make it look non-empty below and deny the new screen
    // the focus.
    PruneStack();
    if (screen != currentScreen_.Get()) {
        if (UIScreen* previous = currentScreen_.Get()) {
            previous->Focus(false);
            // The base Close comes back to this controller, which hides the screen only while it
            // is still the current one. Storing the new screen first would leave the old one
            // visible.
            previous->Close();
        }
        // Stored before Show, so that OnShow already sees the new screen as current.
        currentScreen_ = screen;
        screen->Show();
    }
    // Read again because Show runs code that may have changed the current screen. Under an open
    // popup this call takes the focus away, which also makes the screen's group non-interactable.
    if (UIScreen* current = currentScreen_.Get()) current->Focus(popupStack_.empty());
}

void UIScreenController::OpenPopup(UIScreen* screen) {
    if (!screen) return;
    PruneStack();
    if (OnStack(screen)) {
        engine::Log::Error("Cannot open popup " + screen->gameObject()->name() + " because it is already open");
        return;
    }
    UIScreen* active = GetActiveScreen();
    // The focus leaves the old screen before the popup is pushed, while GetActiveScreen still
    // names the old one.
    if (active && active->isFocused()) active->Focus(false);
    popupStack_.push_back(screen);
    screen->Show();
    screen->Focus(true);
}

void UIScreenController::Close(UIScreen* screen) {
    if (!screen) return;
    PruneStack();
    if (OnStack(screen)) {
        // Noted before Focus(false) clears it. With A below B on the stack, closing A leaves the
        // focus on B; closing B hands it to A.
        const bool wasFocused = screen->isFocused();
        // Removed before the hand-over, otherwise GetFocusedScreen could return the closing popup.
        RemoveFromStack(screen);
        screen->Focus(false);
        screen->Hide();
        if (wasFocused) {
            if (UIScreen* next = GetFocusedScreen()) next->Focus(true);
        }
    } else if (screen == currentScreen_.Get()) {
        screen->Focus(false);
        screen->Hide();
        currentScreen_.Reset();
    }
}

// Unlike Close, this neither hides nor unfocuses the screen, since it is being destroyed; only the
// records change and the focus moves on.
void UIScreenController::ForgetScreen(UIScreen* screen) {
    if (!screen) return;
    DeregisterScreen(screen);
    if (OnStack(screen)) {
        const bool wasFocused = screen->isFocused();
        RemoveFromStack(screen);
        PruneStack();
        if (wasFocused) {
            if (UIScreen* next = GetFocusedScreen()) next->Focus(true);
        }
    }
}

void UIScreenController::Back() {
    if (UIScreen* focused = GetFocusedScreen()) {
        focused->Back();
        return;
    }
    struct Candidate {
        IHardwareBackButton* button;
        int layer;
        int order;
    };
    std::vector<Candidate> candidates;
    for (IHardwareBackButton* button : engine::FindObjectsOfType<IHardwareBackButton>()) {
        auto* component = dynamic_cast<engine::Component*>(button);
        // Buttons without a canvas above them count as layer 0, order 0.
        const engine::ui::Canvas* canvas = component ? component->GetComponentInParent<engine::ui::Canvas>() : nullptr;
        candidates.push_back({button, canvas ? canvas->sortingLayerID() : 0, canvas ? canvas->sortingOrder() : 0});
    }
    // Sorted by layer, then by order, and walked from the end: (1, 0) beats (0, 50). Ties keep the
    // order in which they were found, so the last found is tried first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (it->button->GetCanSelect()) {
            it->button->Toggle();
            return;
        }
    }
}

UIScreen* UIScreenController::FindScreen(std::type_index type) const {
    const auto found = screens_.find(type);
    return found != screens_.end() ? found->second.Get() : nullptr;
}

void UIScreenController::RegisterScreen(UIScreen* screen) {
    if (!screen) return;
    // typeid of the dereferenced pointer gives the dynamic type, so a lookup by a base class does
    // not find a derived screen.
    screens_[std::type_index(typeid(*screen))] = screen;
    if (screen != currentScreen_.Get()) screen->Hide();
}

void UIScreenController::DeregisterScreen(UIScreen* screen) {
    if (!screen) return;
    const auto found = screens_.find(std::type_index(typeid(*screen)));
    // Only the screen's own entry: a screen of the same type registered since
    // keeps its place.
    if (found != screens_.end() && (found->second.Get() == screen || !found->second.IsAlive())) {
        screens_.erase(found);
    }
    if (screen == currentScreen_.Get()) currentScreen_.Reset();
}

void UIScreenController::Update() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // The base isControllerMode answers false, so the selection is only restored where a subclass
    // overrides it.
    if (isControllerMode() && events && !events->currentSelectedGameObject()) {
        UIScreen* focused = GetFocusedScreen();
        if (engine::ui::Selectable* selectable = focused ? focused->defaultSelectable.Get() : nullptr) {
            events->SetSelectedGameObject(selectable->gameObject());
        }
    }
    ProcessButtonInputs();
}

void UIScreenController::ProcessButtonInputs() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

}  // namespace Tarnwick::ZeltoCore
