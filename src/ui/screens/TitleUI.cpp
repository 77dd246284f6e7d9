/*
 * Chooses which screen the menus come up on and hides the first entry behind a cover. OnEnable
 * calls Enter at once or, while hasLoaded is false, through the FirstEntry routine. Enter picks
 * the welcome or the title screen from stored progress and the static run flags, which outlive a
 * single TitleUI object. The shell reaches the same functions through TitleLink, installed in
 * Services.
 */
#include "ui/screens/TitleUI.h"

#include <memory>

#include "core/screens/UIScreenController.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ports/IPlayerData.h"
#include "shell/startup/PreloadManager.h"
#include "ui/kit/UITextureAnimation.h"
#include "ui/popups/PopupParts.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/UIScreen_Title.h"
#include "ui/screens/UIScreen_Welcome.h"
#include "utility/Services.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// The cover of the first entry fades away in this long.
constexpr float kFaderSeconds = 0.35f;
// Above the menu screens, below the popups.
constexpr int kFaderSortingOrder = 50;

UIScreen_Title* Title() {
    return UIScreenController::GetScreen<UIScreen_Title>();
}

class TitleLink : public ITitleUI {
public:
    void Preload() override { TitleUI::Preload(); }
    void ResetGame() override { TitleUI::ResetGame(); }
    void SetEnterMode(std::optional<EnterMode> enterMode) override {
        // Without a mode the title keeps the one it has; while there is no entry object the
        // request is dropped.
        if (!enterMode || !TitleUI::hasInstance()) return;
        if (UIScreen_Title* title = Title()) title->enterMode = *enterMode;
    }
    bool IsTitleOpenWithoutWelcome() const override {
        const TitleUI* entry = TitleUI::Instance();
        if (!entry || !entry->isActiveAndEnabled() || !UIScreenController::Instance()) return false;
        return !UIScreenController::IsOpen<UIScreen_Welcome>();
    }
};

}  // namespace

TitleUI* TitleUI::Build(engine::GameObject* menuRoot, const MenuStyle& style) {
    engine::GameObject* go = PopupParts::Stretch("TitleUI", menuRoot)->gameObject();
    engine::GameObject* cover = PopupParts::Stretch("Fader", go)->gameObject();
    engine::ui::Canvas* canvas = PopupParts::ScreenCanvas(cover, engine::ui::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kFaderSortingOrder);
    engine::ui::RectTransform* fill = PopupParts::Stretch("Cover", cover);
    fill->SetSizeDelta(engine::Vector2(400, 400));
    PopupParts::Fill(fill->gameObject(), style.backgroundTop, true);
    cover->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = cover->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    fade->GetTween().from = 1.0f;
    fade->GetTween().to = 0.0f;
    fade->duration = kFaderSeconds;
    // FirstEntry raises the cover before the fade may begin, so the tween waits for ResetAndPlay
    // instead of starting on enable.
    fade->playOnEnable = false;
    cover->SetActive(false);
    return go->AddComponentWith<TitleUI>([&](TitleUI& entry) {
        entry.faderRoot = cover;
        entry.fader = fade;
    });
}

void TitleUI::Install() {
    Services::Install<ITitleUI>(std::make_unique<TitleLink>());
}

void TitleUI::Preload() {
    UITextureAnimation::Preload(MenuParts::kTitleAnimationPath);
}

void TitleUI::ResetGame() {
    // With hasLoaded cleared, the next OnEnable takes the covered FirstEntry path, and Enter
    // judges by stored progress again.
    hasLoaded = false;
    hasSeenTitleScreen = false;
}

// Chapter 0, puzzle 0 with hasLoaded false opens the welcome; chapter 0, puzzle 3 opens the title.
// A second call in the same run opens the title even if progress is still 0 and 0.
void TitleUI::Enter(std::optional<EnterMode> mode) {
    const IPlayerData::ClassicMode progress = Services::Get<IPlayerData>().GetClassicData();
    // The phrase of the progress plays no part.
    if (hasLoaded || progress.chapterIndex != 0 || progress.puzzleIndex != 0) {
        hasSeenTitleScreen = true;
        if (UIScreen_Title* title = Title()) {
            if (mode) title->enterMode = *mode;
            title->Close();
            title->OpenScreen();
        }
    } else if (UIScreen_Welcome* welcome = UIScreenController::GetScreen<UIScreen_Welcome>()) {
        welcome->Close();
        welcome->OpenScreen();
    }
    // Set after the choice: set earlier, it would make the test above pass and the welcome would
    // never open.
    hasLoaded = true;
}

void TitleUI::OnEnable() {
    if (engine::GameObject* cover = faderRoot.Get()) cover->SetActive(false);
    if (!hasLoaded) {
        StartRoutine(FirstEntry());
    } else if (hasSeenTitleScreen) {
        // No mode is passed, so an entry mode set through ITitleUI beforehand is not overwritten
        // here.
        Enter(std::nullopt);
    } else {
        Enter(EnterMode::Full);
    }
}

engine::Routine TitleUI::FirstEntry() {
    if (engine::GameObject* cover = faderRoot.Get()) cover->SetActive(true);
    co_await engine::NextFrame{};
    // Enter reads the player data, so it must be initialised first.
    co_await engine::WaitWhile{
        [] { return PreloadManager::isShowing() || !Services::Get<IPlayerData>().isInitialised(); }};
    Enter(EnterMode::Full);
    const engine::Weak<CorvitLib::Tween::TweenBehaviour> fade = fader;
    if (CorvitLib::Tween::TweenBehaviour* tween = fade.Get()) tween->ResetAndPlay(true);
    // The handle is resolved anew at each check, so a tween that is destroyed midway ends the
    // wait.
    co_await engine::WaitWhile{[&] {
        const CorvitLib::Tween::TweenBehaviour* tween = fade.Get();
        return tween && tween->isPlaying();
    }};
    if (engine::GameObject* cover = faderRoot.Get()) cover->SetActive(false);
}

}  // namespace zelto::inline ui
