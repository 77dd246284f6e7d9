/*
 * Builds the menu screens as siblings under one "Screens" object, then answers requests to move
 * between them. Build runs first: the screens, then their UIScreenGroup, then the TitleUI entry
 * object beside them. Afterwards the Open functions name a screen type and leave the lookup to
 * UIScreenController, while the popups come from UIGlobal and may be null. No state is held here,
 * so screens and popups are reached through those two registries.
 */
#include "ui/screens/MenuScene.h"

#include "core/screens/UIScreenController.h"
#include "core/screens/UIScreenGroup.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/admin/UIScreen_CaptionPreview.h"
#include "ui/collection/UIPopup_Collection.h"
#include "ui/levelselect/UIScreen_LevelSelect.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/TitleUI.h"
#include "ui/screens/UIScreen_About.h"
#include "ui/screens/UIScreen_Language.h"
#include "ui/screens/UIScreen_News.h"
#include "ui/screens/UIScreen_Settings.h"
#include "ui/screens/UIScreen_Title.h"
#include "ui/screens/UIScreen_Welcome.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// The chapter list in the menus' colours.
ListStyle ListStyleOf(const MenuStyle& style) {
    // Fields not set here keep their light values, whichever menu style is passed in.
    ListStyle list = ListStyle::Light();
    list.popup = style.popup;
    list.backgroundTop = style.backgroundTop;
    list.backgroundBottom = style.backgroundBottom;
    return list;
}

}  // namespace

void MenuScene::Build(engine::GameObject* menuRoot, const MenuStyle& style) {
    engine::GameObject* screens = engine::GameObject::Create<engine::ui::RectTransform>("Screens", menuRoot);
    // One line per screen.
    UIScreen_Welcome::Build(screens, style);
    // Kept because the title needs a pointer to the news screen, which is built further down.
    UIScreen_Title* title = UIScreen_Title::Build(screens, style);
    UIScreen_Settings::Build(screens, style);
    UIScreen_About::Build(screens, style);
    title->newsScreen = UIScreen_News::Build(screens, style);
    UIScreen_Language::Build(screens, style);
    UIScreen_LevelSelect::Build(screens, ListStyleOf(style));
    UIScreen_CaptionPreview::Create(screens, style.popup);

    // The group goes on once the screens are children of this object; TitleUI stays outside it,
    // directly under menuRoot.
    screens->AddComponent<Tarnwick::ZeltoCore::UIScreenGroup>();
    TitleUI::Build(menuRoot, style);
}

void MenuScene::OpenTitle() {
    UIScreenController::OpenScreen<UIScreen_Title>();
}

void MenuScene::OpenSettings() {
    UIScreenController::OpenScreen<UIScreen_Settings>();
}

void MenuScene::OpenAbout() {
    UIScreenController::OpenScreen<UIScreen_About>();
}

void MenuScene::OpenNews() {
    UIScreenController::OpenScreen<UIScreen_News>();
}

void MenuScene::OpenLanguage() {
    UIScreenController::OpenScreen<UIScreen_Language>();
}

void MenuScene::OpenLevelSelect() {
    UIScreenController::OpenScreen<UIScreen_LevelSelect>();
}

void MenuScene::OpenCaptionPreview() {
    UIScreenController::OpenScreen<UIScreen_CaptionPreview>();
}

namespace {

// A null popup is an accepted case: it is logged as information with the caller's name and nothing
// opens.
void OpenGlobalPopup(UIPopup* popup, const char* caller) {
    if (popup) {
        popup->OpenPopup();
    } else {
        engine::Log::Info(std::string("MenuScene::") + caller + "() the popup is not in this build");
    }
}

}  // namespace

void MenuScene::OpenComingSoon() {
    OpenGlobalPopup(UIGlobal::ComingSoon(), "OpenComingSoon");
}

void MenuScene::OpenCollection() {
    OpenGlobalPopup(UIGlobal::Collection(), "OpenCollection");
}

void MenuScene::OpenStore() {
    OpenGlobalPopup(UIGlobal::Store(), "OpenStore");
}

// The sound comes before the dialog check, so it is requested even when there is no dialog; that
// case logs an error and the game keeps running.
void MenuScene::AskToQuit() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Herring);
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) {
        engine::Log::Error("MenuScene::AskToQuit() has no dialog to ask with");
        return;
    }
    // The answer arrives in the callback: true plays a sound and quits, false only plays another
    // sound and leaves the menus as they are.
    dialog->SeriousConfirm(
        [](bool quit) {
            if (quit) {
                Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
                engine::Application::Quit();
            } else {
                Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
            }
        },
        MenuCopy::Text(MenuCopy::QUIT_MESSAGE), "", MenuCopy::Text(MenuCopy::QUIT_CONFIRM), true);
}

bool MenuScene::CollectionHasTokensToShow() {
    return UIPopup_Collection::HasTokensToShow();
}

}  // namespace zelto::inline ui
