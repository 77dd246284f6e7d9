#pragma once
// The menus' entry object: whenever the menus' root comes up it opens the
// welcome screen (a first run, before any puzzle was entered) or the title
// screen. The first entry of a run waits, behind a cover that then fades
// away, until the splash has let go of the main scene and the player data is
// ready; the player data always arrives, since the save store's wait for the
// cloud is bounded.
//
// Install() puts the title behind the shell's ITitleUI port (the splash's
// preload, the game reset, the entry mode that Main::LoadMain passes on).

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "shell/ports/ITitleUI.h"
#include "ui/screens/MenuStyle.h"
#include "utility/SingletonBehaviour.h"
#include "utility/tween/TweenBehaviour.h"

namespace zelto::inline ui {

class TitleUI : public SingletonBehaviour<TitleUI> {
public:
    using EnterMode = ITitleUI::EnterMode;

    engine::Weak<engine::GameObject> faderRoot;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> fader;

    // Run flags: the first entry of the run has happened; the title screen
    // was opened in this run. Both false at start and after a game reset.
    static inline bool hasLoaded = false;
    static inline bool hasSeenTitleScreen = false;

    // The entry object with its cover under `menuRoot`.
    static TitleUI* Build(engine::GameObject* menuRoot, const MenuStyle& style);
    // Installs the title behind ITitleUI.
    static void Install();

    static void Preload();
    static void ResetGame();
    // Opens the title (with `mode` for its entrance, when given) or, on a
    // first run, the welcome screen.
    static void Enter(std::optional<EnterMode> mode);

protected:
    void OnEnable() override;

private:
    engine::Routine FirstEntry();
};

}  // namespace zelto::inline ui
