// The end-of-puzzle screens as a player meets them: the bridge's token
// presentation, the classic results, the token drop, the chapter-complete
// screen, the end-of-content panel and the next chapter's title. Each is the
// real panel or screen on a game root with stand-in views, run on the stepped
// clock to the moment shown.

#include <memory>
#include <string>

#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/ports/IPlayerData.h"
#include "shell/startup/MainCamera.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/UIGlobal.h"
#include "ui/results/ResultsFixture.h"
#include "ui/results/UIChapterComplete.h"
#include "ui/results/UIPresentation.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using resultstest::FakeBoard;
using resultstest::FakeGame;
using zelto::ui::ResultsStyle;
using zelto::ui::UIChapterComplete;
using zelto::ui::UIClassicResults;

// Runs a step of the shown scene after a delay (a press of the player's).
class After : public engine::Component {
public:
    // The delay runs on the engine's clock, so a step at 2.6 seconds falls at the same point of
    // the scene in each shot.
    void Run(float seconds, std::function<void()> step) { StartRoutine(Wait(seconds, std::move(step))); }

private:
    // `step` is taken by value so that it lives in the coroutine's own frame; a reference would be
    // left dangling when Run returns at the first wait. Being static, the coroutine uses no member
    // of the component after the delay.
    static engine::Routine Wait(float seconds, std::function<void()> step) {
        co_await engine::WaitSeconds{seconds};
        // Calling an empty std::function would throw, so an empty step is passed over.
        if (step) step();
    }
};

// A player with the shipped six chapters open.
struct SixChapters : IPlayerData {
    // The answer is six whatever the flag says. Pack indices count from zero, so index 5 is the
    // last chapter, which the end-of-content picture relies on.
    int GetChapterCount(bool) const override { return 6; }
};

// Shots follow one pattern: Stage builds a new scene, Solve sets up the level, then a panel or
// screen is shown and the clock runs to the wanted moment. The scene is rebuilt for each shot,
// while the fakes and the phrase belong to the fixture and are reused.
class ResultsGallery : public UiGallery {
protected:
    void SetUp() override {
        UiGallery::SetUp();
        Translation::Init("en");
        // The source must be known before the tokens load, just as the serializer below must be
        // set before the packs load.
        TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
        TokenRepository::Load();
        // The shipped pack server settings, whatever a test before left.
        PackServerConfig::Unload();
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        PackRepository::Load();
        Services::Install<IPlayerData>(std::make_unique<SixChapters>());
    }
    void TearDown() override {
        LevelContext::Reset();
        Services::Install<IPlayerData>(nullptr);
        PackRepository::Reset();
        PackCache::SetPackSerializer(nullptr);
        TokenRepository::Reset();
        Translation::Reset();
        UiGallery::TearDown();
    }

    // A fresh game root with the global popups, the results panel and the
    // chapter screen in the shot's look.
    void Stage(const gallery::Shot& shot) {
        // These roots have no parent and would survive from the shot before. They are destroyed at
        // once, so the new objects of the same names are not found side by side with the old.
        for (const char* old : {"UIGlobal", "ScreenController", "Game", "EventSystem"}) {
            if (engine::GameObject* go = engine::GameObject::Find(old)) engine::DestroyImmediate(go);
        }
        zelto::ui::SpriteLayers::Apply();
        if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
        // One style feeds the results panel and the chapter screen, and its popup part feeds the
        // registry, so the look is the same throughout the shot.
        const ResultsStyle style = shot.theme.isDark ? ResultsStyle::Dark() : ResultsStyle::Light();
        zelto::ui::UIGlobal::Create(nullptr, style.popup);
        engine::GameObject* root = engine::GameObject::Create("Game");
        controller = root->AddComponent<GameController>();
        // The controller borrows the fixture's fakes and doesn't own them; they stay in place when
        // the game root is destroyed for the next shot.
        controller->uiGame = &ui;
        controller->gameView = &board;
        results = UIClassicResults::Create(root, style);
        // The panel and the controller point at each other, and both links have to be in place
        // before Show is called.
        results->game = controller;
        controller->uiResults = results;
        chapter = UIChapterComplete::Create(root, style);
        controller->uiChapterComplete = chapter;
        // On the game root, so it goes away together with the scene it acts on.
        after = root->AddComponent<After>();
    }
    // The level as the solve leaves it (as in the results tests).
    void Solve(const resultstest::Level& given) { resultstest::ConfigureLevel(given, phrase, ui); }

    FakeGame ui;
    FakeBoard board;
    ZLXPhraseModel phrase;
    // Set by Stage and valid until the next Stage destroys the game root they belong to; null
    // before the first one.
    GameController* controller = nullptr;
    UIClassicResults* results = nullptr;
    UIChapterComplete* chapter = nullptr;
    After* after = nullptr;
};

TEST_F(ResultsGallery, TheResultsOfAClassicPuzzle) {
    const auto shots = Render(
        "results_classic",
        [this](const gallery::Shot& shot) {
            Stage(shot);
            // The level is set up before Show, so the panel finds it finished. Fields of the level
            // that are not named keep their defaults.
            Solve({.coins = 25});
            results->Show();
        },
        3.5f);
    ASSERT_EQ(shots.size(), 4u);
}

TEST_F(ResultsGallery, TheBridgePresentsTheToken) {
    const auto shots = Render(
        "results_bridge_presentation",
        [this](const gallery::Shot& shot) {
            Stage(shot);
            // A puzzle that is not yet complete but has a token leads to the bridge's presentation
            // rather than the classic results.
            Solve({.completesPuzzle = false, .token = "critters_03"});
            results->Show();
        },
        2.6f);
    ASSERT_EQ(shots.size(), 4u);
}

TEST_F(ResultsGallery, TheTokenDropsIntoItsSet) {
    const auto shots = Render(
        "results_token_drop",
        [this](const gallery::Shot& shot) {
            Stage(shot);
            Solve({.completesPuzzle = false, .token = "critters_03"});
            results->Show();
            // Taken after Show, and held weakly so that the delayed press does nothing if the
            // presentation has gone by then.
            engine::Weak<zelto::ui::UIPresentation> stage = results->presentation;
            // The press comes at 2.6 seconds, the moment at which the bridge picture is taken. The
            // picture here follows at 3.35, so it catches the token 0.75 seconds into its drop.
            after->Run(2.6f, [stage] {
                if (auto* s = stage.Get()) s->OnClick_Action();
            });
        },
        3.35f);
    ASSERT_EQ(shots.size(), 4u);
}

TEST_F(ResultsGallery, TheChapterCompleteScreen) {
    const auto shots = Render(
        "chapter_complete",
        [this](const gallery::Shot& shot) {
            Stage(shot);
            // Pack index 1 is the second of the six chapters, so there is a next one to go on to.
            Solve({.packIndex = 1, .puzzleIndex = 10, .chapterComplete = true, .prize = true});
            chapter->Show();
        },
        2.4f);
    ASSERT_EQ(shots.size(), 4u);
}

TEST_F(ResultsGallery, TheEndOfContent) {
    const auto shots = Render(
        "chapter_end_of_content",
        [this](const gallery::Shot& shot) {
            Stage(shot);
            // Index 5 is the last of six chapters, so continuing leads to the end-of-content panel
            // and not to another chapter.
            Solve({.packIndex = 5, .chapterComplete = true, .prize = true});
            chapter->Show();
            engine::Weak<UIChapterComplete> screen(chapter);
            // Continue is pressed at 2.2 seconds and the picture is taken at 3.0, which leaves 0.8
            // seconds for the panel to appear.
            after->Run(2.2f, [screen] {
                if (auto* s = screen.Get()) s->OnClick_CompleteContinue();
            });
        },
        3.0f);
    ASSERT_EQ(shots.size(), 4u);
}

TEST_F(ResultsGallery, TheNextChaptersTitle) {
    const auto shots = Render(
        "chapter_next_title",
        [this](const gallery::Shot& shot) {
            Stage(shot);
            // The same chapter as in the chapter-complete picture but without a prize. No press is
            // scheduled: the screen moves on to the next title by itself within the 3.6 seconds.
            Solve({.packIndex = 1, .puzzleIndex = 10, .chapterComplete = true});
            chapter->Show();
        },
        3.6f);
    ASSERT_EQ(shots.size(), 4u);
}

}  // namespace
