#pragma once
// The builders of the game's three scenes, registered with the scene manager:
//   "scene_preload"  the splash: logos and load bar, drawn in code
//   "scene_main"     Main (kept across loads) and the menus' root
//   "scene_game"     the board's root, GameController
// The user interface and the board add their objects through the contents'
// hooks; the menus' entry (the title) starts play from there.
//
//   StartupScenes::Register({});                      // bare game
//   engine::SceneManager::LoadScene(GameScenes::Preload);

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace zelto::inline shell {

class GameController;

class StartupScenes {
public:
    struct Contents {
        // Builds the menus under their root object.
        std::function<void(engine::GameObject& menuRoot)> buildMenus;
        // Builds the board and the in-game interface under the game root and
        // sets the controller's references.
        std::function<void(GameController& game)> buildGame;
        // Builds the screen navigator and the global popups in the main scene,
        // beside the menus' root (they stay while the menus are switched off).
        std::function<void()> buildGlobal;
    };

    static void Register(Contents contents);

    // Forgets the process-wide game state the start-up fills: the level and
    // game contexts, every installed port, the content repositories and
    // caches, the translation table, a forced game date and the configuration
    // assets. For a fresh start in the same process (tests, benchmarks), after
    // the engine has shut down.
    static void ResetGameState();
};

}  // namespace zelto::inline shell
