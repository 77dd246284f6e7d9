/*
 * Builds the stage for the results and chapter tests and drives it. SetUp installs recording
 * services and hangs the real results panel on a game root whose other parts are fakes. Configure
 * then writes a finished level into the shared LevelContext, which has to happen before the
 * controller shows a screen. The remaining helpers step the clock or inject taps until the
 * sequence reaches a given point.
 */
#include "ui/results/ResultsFixture.h"

#include "config/GameTime.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "engine/render/Screen.h"
#include "utility/Services.h"

using namespace zelto;

namespace resultstest {

void ResultsTest::SetUp() {
    uitest::PopupsTest::SetUp();
    Translation::Init("en");
    auto ownedGate = std::make_unique<RecordingGate>();
    // The raw pointer is taken before the move, because ownedGate is null afterwards; the other
    // three services follow the same order.
    gate = ownedGate.get();
    Services::Install<IAdverts>(std::move(ownedGate));
    auto ownedService = std::make_unique<RecordingGameService>();
    gameService = ownedService.get();
    Services::Install<IGameService>(std::move(ownedService));
    auto ownedAnalytics = std::make_unique<RecordingAnalytics>();
    analytics = ownedAnalytics.get();
    Services::Install<IAnalytics>(std::move(ownedAnalytics));
    auto ownedReview = std::make_unique<RecordingReview>();
    review = ownedReview.get();
    Services::Install<zelto::ui::IStoreReview>(std::move(ownedReview));
    TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
    ASSERT_TRUE(TokenRepository::Load());

    // The game root opened by itself asks for the main scene, which a unit
    // test does not have; it stays up.
    engine::GameObject* root = engine::GameObject::Create("Game");
    controller = root->AddComponent<GameController>();
    controller->uiGame = &ui;
    controller->gameView = &board;
    // This counting fake is a default that a derived fixture can replace with a real chapter
    // screen after this SetUp.
    controller->uiChapterComplete = &chapter;
    results = zelto::ui::UIClassicResults::Create(root, zelto::ui::ResultsStyle::Light());
    results->game = controller;
    controller->uiResults = results;
    controller->uiResultsObject = results->gameObject();
    engine.Step(kStep);
    // Cleared last, so that tests counting log lines see none from the set-up or its first frame.
    log.Clear();
}

void ResultsTest::TearDown() {
    LevelContext::Reset();
    TokenRepository::Reset();
    Translation::Reset();
    uitest::PopupsTest::TearDown();
}

void ConfigureLevel(const Level& given, ZLXPhraseModel& phrase, FakeGame& ui) {
    LevelContext::Reset();
    LevelContext& level = LevelContext::current();
    // The context points at what comes next, the result at what was solved: pack 1, puzzle 3 gives
    // context 1/4, and with chapterComplete 2/0.
    level.packIndex = given.chapterComplete ? given.packIndex + 1 : given.packIndex;
    level.puzzleIndex = given.chapterComplete ? 0 : given.puzzleIndex + 1;
    level.gameModel = std::make_unique<ZLXGameModel>();
    level.gameModel->gameMode = given.mode;
    if (given.mode == ZLXGameMode::Daily) level.dailyPuzzleDate = GameTime::Now();
    phrase.phrase = "GOOD LUCK";
    phrase.token = given.token;
    phrase.tokenWord = given.token.empty() ? "" : "LUCK";
    ui.mode.box.hasTokenWord = !given.token.empty();
    ZLXPhraseResult result;
    // Only a pointer is kept, so the phrase must outlive the level's result.
    result.phrase = &phrase;
    result.didCompletePuzzle = given.completesPuzzle;
    result.didCompleteNewPuzzle = given.completesPuzzle && given.newPuzzle;
    result.didUnlockToken = !given.token.empty();
    result.startCoins = 100;
    result.endCoins = 100 + given.coins;
    result.gameMode = given.mode;
    result.packIndex = given.packIndex;
    result.puzzleIndex = given.puzzleIndex;
    if (given.prize) result.prizePool = AppConfig::PrizeSettings::PrizePool{{"COINS_25"}};
    level.result = result;
}

void ResultsTest::Configure(const Level& given) {
    ConfigureLevel(given, phrase, ui);
}

bool ResultsTest::TapOffered() const {
    engine::GameObject* trigger = results->tapToContinueTrigger.Get();
    return trigger && trigger->activeInHierarchy();
}

void ResultsTest::ShowAndWaitForTap(float limit) {
    // A failed assertion leaves only this helper; the calling test runs on.
    controller->ShowResults();
    ASSERT_TRUE(engine.RunUntil([&] { return TapOffered(); }, limit)) << "the results never offered the tap";
}

void ResultsTest::TapScreen() {
    Tap(engine::Vector2(static_cast<float>(engine::Screen::width()) / 2,
                        static_cast<float>(engine::Screen::height()) / 2));
}

zelto::ui::UIPopup_PrizeMachine* ResultsTest::Machine() {
    return zelto::ui::UIGlobal::PrizeMachine();
}

bool ResultsTest::CollectPrize() {
    zelto::ui::UIPopup_PrizeMachine* machine = Machine();
    // This only waits, so the caller must already have started the opening by a tap or the back
    // key.
    if (!engine.RunUntil([&] { return machine->isWaitingForCollect; }, 5.0f)) return false;
    machine->OnClick_Collect();
    return engine.RunUntil([&] { return !machine->isOpen(); }, 10.0f);
}

}  // namespace resultstest
