#pragma once
// The root of the menus in the main scene. When it is created (as the first
// instance) it loads the game scene alongside the main scene. Load and Unload
// show and hide the menus by switching its root object.

#include "utility/SingletonBehaviour.h"

namespace zelto::inline shell {

class MainController : public SingletonBehaviour<MainController> {
public:
    // The root object is active (the menus show).
    static bool isLoaded();
    // Activates the root object.
    static void Load();
    // Closes the navigator's current screen, then deactivates the root object.
    static void Unload();

protected:
    void SingletonAwake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

// Focus and pause as the active root passes them on: notifications and ads
// first, the application timers once the player data has created them.
struct ApplicationFocus {
    static void OnFocus(bool focused);
    static void OnPause(bool paused);
};

}  // namespace zelto::inline shell
