#pragma once
// The menus of the main scene, composed in one place: each screen is made by
// its own prefab function under the menus' root, the screens register with
// the navigator, and TitleUI enters the welcome or the title screen whenever
// the root comes up.
//
//   MenuScene::Build(menuRoot, MenuStyle::Light());   // from the composition root
//
// The Open* operations are how the menus reach each other's screens and the
// global popups; a screen the scene does not hold is a logged no-op.

#include "engine/scene/GameObject.h"
#include "ui/screens/MenuStyle.h"

namespace zelto::inline ui {

class MenuScene {
public:
    // Builds every menu screen and the entry object under `menuRoot`.
    static void Build(engine::GameObject* menuRoot, const MenuStyle& style);

    static void OpenTitle();
    static void OpenSettings();
    static void OpenAbout();
    static void OpenNews();
    static void OpenLanguage();
    // The chapter list.
    static void OpenLevelSelect();
    static void OpenCaptionPreview();
    // Popups of the global registry.
    static void OpenComingSoon();
    static void OpenCollection();
    static void OpenStore();
    // Asks whether to quit (the first screen's back key); confirming quits.
    static void AskToQuit();
    // Whether the collection has tokens to show (its button shows by it).
    static bool CollectionHasTokensToShow();
};

}  // namespace zelto::inline ui
