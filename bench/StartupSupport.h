#pragma once
// Starting play in the benchmarks that run the whole game: the start-up ends
// on the menus, and play starts as the welcome's or the title's button
// starts it.

#include "engine/scene/Engine.h"
#include "shell/level/GameController.h"
#include "shell/level/Main.h"
#include "shell/startup/PreloadManager.h"

using namespace zelto;

namespace bench {

// Steps until the start-up has ended (the splash gone, the content and the
// player data loaded, the board's root there), then loads the latest classic
// puzzle. Answers the frames it stepped; -1 when the start-up did not end
// within 20 s or the load failed.
inline int StartPlayFromMenus(engine::Engine& engine) {
    for (int n = 0; n < 60 * 20; ++n) {
        const Main* main = Main::Instance();
        if (!PreloadManager::isShowing() && main && main->isStartupComplete() && main->isPlayerDataReady() &&
            GameController::Instance()) {
            return Main::LoadLatestClassicPuzzle(false) ? n : -1;
        }
        engine.Step(engine::Engine::kDefaultStep);
    }
    return -1;
}

}  // namespace bench
