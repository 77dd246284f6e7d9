#pragma once
// The scene's navigator of screens and popups: it knows the registered
// screens by their exact type, holds the current screen and a stack of open
// popups above it, moves the focus between them and answers the device back
// key (Escape), polled once per frame.
//
//   UIScreenController::OpenScreen<UIScreen_Title>();
//   UIGlobal::Dialog()->OpenPopup();
//
// One controller per scene: the first that starts becomes the instance; a
// later one logs "Duplicated Screen Manager detected" and disables itself.
// Screens and popups are watched, not owned: one that is destroyed drops out
// of the table, the stack and the current screen. Main thread only.

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/screens/UIScreen.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Tarnwick::ZeltoCore {

class UIScreenController : public engine::Component {
public:
    // The stored instance; when there is none (or it was destroyed), the
    // first active and enabled controller of the loaded scenes, stored and
    // returned. Null when there is none.
    static UIScreenController* Instance();
    // A live instance is stored (no search).
    static bool hasInstance() { return instance_.IsAlive(); }
    static bool isPopupOpen(const UIScreen* popup);
    static bool isPopupOpen();

    // The registered screen of exactly type T; null with a logged error when
    // none is registered.
    template <typename T>
    static T* GetScreen();
    // T's screen lives and its object is active in the hierarchy.
    template <typename T>
    static bool IsOpen() {
        T* screen = GetScreen<T>();
        return screen && screen->isOpen();
    }
    template <typename T>
    static void OpenScreen() {
        if (T* screen = GetScreen<T>()) Instance()->OpenScreen(screen);
    }
    template <typename T>
    static void CloseScreen() {
        if (T* screen = GetScreen<T>()) Instance()->Close(screen);
    }

    UIScreen* currentScreen() const { return currentScreen_.Get(); }
    // The open popups, bottom first.
    std::vector<UIScreen*> popupStack() const;

    // Makes `screen` the current screen (closing the one before); it has the
    // focus unless a popup is open.
    void OpenScreen(UIScreen* screen);
    // Pushes `screen` on the popup stack, shows and focuses it.
    void OpenPopup(UIScreen* screen);
    // Closes a popup (the focus moves to the one below, or to the current
    // screen) or the current screen; anything else is left alone.
    void Close(UIScreen* screen);
    // The device back key: the focused screen's Back; with none, the
    // selectable hardware back button of the top-most canvas is toggled.
    void Back();

    // The top popup, or the current screen with no popup open; null for none.
    UIScreen* GetFocusedScreen() const;
    UIScreen* GetActiveScreen() const { return GetFocusedScreen(); }
    int popupDepth() const { return static_cast<int>(popupStack().size()); }
    bool isShowingPopup() const { return popupDepth() > 0; }

    // Enters the screen under its exact type (replacing an earlier entry of
    // that type) and hides it unless it is the current screen.
    void RegisterScreen(UIScreen* screen);
    // Removes the screen's own registration (another screen registered under
    // the same type stays); clears the current screen when it is that screen.
    void DeregisterScreen(UIScreen* screen);
    // A destroyed screen leaves the popup stack and the current screen, and
    // the focus moves on as when it is closed.
    void ForgetScreen(UIScreen* screen);

    virtual bool isControllerMode() const { return false; }
    // Escape going down in this frame presses Back.
    virtual void ProcessButtonInputs();

protected:
    void Start() override;
    void Update() override;

private:
    UIScreen* FindScreen(std::type_index type) const;
    bool OnStack(const UIScreen* screen) const;
    void RemoveFromStack(const UIScreen* screen);
    void PruneStack();

    static inline engine::Weak<UIScreenController> instance_;

    engine::Weak<UIScreen> currentScreen_;
    std::map<std::type_index, engine::Weak<UIScreen>> screens_;
    std::vector<engine::Weak<UIScreen>> popupStack_;
};

template <typename T>
T* UIScreenController::GetScreen() {
    UIScreenController* controller = Instance();
    UIScreen* screen = controller ? controller->FindScreen(std::type_index(typeid(T))) : nullptr;
    if (!screen) {
        engine::Log::Error(std::string("UIScreenController::GetScreen() has no screen registered of type ") +
                           typeid(T).name());
        return nullptr;
    }
    return static_cast<T*>(screen);
}

}  // namespace Tarnwick::ZeltoCore
