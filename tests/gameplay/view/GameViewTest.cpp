// The board view: the spawn queue, loading, the play-area fit, the footer fade
// and the tutorial's drag targets.

#include <algorithm>
#include <cmath>

#include "core/screens/RectTransition.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/view/BoardFixture.h"
#include "gameplay/view/TutorialView.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace boardzlx {
namespace {

using testsupport::RecordBuilder;

// A phrase whose first portion holds `pieces` pieces of one letter each... of
// two letters each, so that no single piece is a word by itself.
engine::json::OrderedJson PiecesRecord(int pieces) {
    std::string text;
    std::string cut;
    for (int i = 0; i < pieces; ++i) {
        const char a = static_cast<char>('A' + (2 * i) % 26);
        const char b = static_cast<char>('A' + (2 * i + 1) % 26);
        text += std::string(1, a) + b;
        cut += (i ? "|" : "") + std::string(1, a) + b;
    }
    // One long word cut into two-letter pieces, plus a second word so the phrase is not solved early.
    RecordBuilder r;
    r.Add({text + " ZZYY", cut + " ZZ|YY", {}, "", ""});
    return r.Build();
}

// Records the game time at which each piece of the board spawns.
std::vector<float> SpawnTimes(BoardTest& test, ZLXGameView& view, engine::Engine& engine) {
    (void)test;
    std::vector<float> times;
    std::size_t last = view.spawnQueue().size();
    engine.RunUntil(
        [&] {
            const std::size_t now = view.spawnQueue().size();
            for (std::size_t i = now; i < last; ++i) times.push_back(engine::Time::time());
            last = now;
            return now == 0;
        },
        10.0f);
    return times;
}

TEST_F(BoardTest, SpawnStaggerFollowsTheQueueLength) {
    // Thresholds 4 and 7 with staggers 0.2, 0.15 and 0.1 seconds.
    struct Case {
        int queued;
        float stagger;
    };
    const Case cases[] = {{3, 0.2f}, {4, 0.15f}, {7, 0.15f}, {8, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queued);
        SetUp();
        LoadRecord(PiecesRecord(c.queued - 2), false);  // the second word adds two pieces
        ASSERT_EQ(static_cast<int>(view->spawnQueue().size()), c.queued);
        const std::vector<float> times = SpawnTimes(*this, *view, engine);
        ASSERT_EQ(static_cast<int>(times.size()), c.queued);
        for (std::size_t i = 1; i < times.size(); ++i) {
            EXPECT_NEAR(times[i] - times[i - 1], c.stagger, 1.0f / 60.0f + 1e-4f);
        }
        // A piece that is a whole word by itself is found as it spawns and leaves; the others stay ready.
        for (auto* p : view->pieces()) EXPECT_TRUE(p->model->isReady() || p->model->isConsumed());
        TearDown();
    }
    SetUp();
}

TEST_F(BoardTest, PiecesWaitForTheEnterAndASecondSpawnRoutineJoinsTheFirst) {
    LoadRecord(PiecesRecord(3), false);
    const std::size_t queued = view->spawnQueue().size();
    ASSERT_EQ(queued, 5u);
    // The model's add started a routine that waits for the enter; a second one ends at once.
    view->StartRoutine(view->DoAddPieces());
    bool spawnedEarly = false;
    engine.RunUntil(
        [&] {
            if (!view->allowAddPieces() && view->spawnQueue().size() != queued) spawnedEarly = true;
            return view->allowAddPieces();
        },
        2.0f);
    EXPECT_FALSE(spawnedEarly);
    engine.Step();
    EXPECT_EQ(view->spawnQueue().size(), queued - 1);  // one at once, the next a stagger later
    engine.RunFor(2.0f);
    EXPECT_TRUE(view->spawnQueue().empty());
    EXPECT_FALSE(view->isAddingPieces());
    EXPECT_TRUE(view->allPiecesReady());
}

TEST_F(BoardTest, PlayAreaFitPutsTheLimitsInsideTheSafeZone) {
    safeZone->SetSizeDelta({30.5f, 50.5f});
    safeZone->SetAnchoredPosition({0.3f, -0.2f});
    LoadRecord(PiecesRecord(3));
    view->StartRoutine(view->ResizePlayArea(Tarnwick::ZeltoCore::GameCamera::ResetMode::Immediate));
    engine.RunFor(0.5f);
    Coord lo;
    Coord hi;
    model->tileGraph()->GetPlacementLimits(lo, hi);
    const engine::Vector3 zone = safeZone->position();
    const float left = zone.x - 15.25f, right = zone.x + 15.25f, top = zone.y + 25.25f, bottom = zone.y - 25.25f;
    const engine::Vector3 tl = view->limitsTopLeft();
    const engine::Vector3 br = view->limitsBottomRight();
    EXPECT_GE(tl.x, left);
    EXPECT_LE(tl.y, top);
    EXPECT_LE(br.x, right);
    EXPECT_GE(br.y, bottom);
    // The corner cells are the innermost whole cells: one more would stick out.
    EXPECT_LT(tl.x - 1.0f, left);
    EXPECT_GT(br.x + 1.0f, right);
    EXPECT_EQ(view->CoordToWorld(lo), tl);
    EXPECT_EQ(view->CoordToWorld(hi), br);
}

class ThrottlePlayer : public testsupport::FakePlayerData {
public:
    std::optional<std::int32_t> throttleChapter;
    std::optional<std::int32_t> GetThrottleChapterIndex() const override { return throttleChapter; }
    void StartThrottleChapter(int chapterIndex) override { throttleChapter = chapterIndex; }
};

TEST_F(BoardTest, ClassicLoadStartsTheThrottleOnlyForALaterChapter) {
    struct Case {
        std::optional<std::int32_t> running;
        int chapter;
        ZLXGameMode mode;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {5, 2, ZLXGameMode::Classic, 5},
        {5, 6, ZLXGameMode::Classic, 6},
        {std::nullopt, 0, ZLXGameMode::Classic, 0},
        {std::nullopt, 4, ZLXGameMode::Daily, std::nullopt},
    };
    for (const Case& c : cases) {
        SetUp();
        auto owned = std::make_unique<ThrottlePlayer>();
        ThrottlePlayer* player = owned.get();
        player->throttleChapter = c.running;
        Services::Install<IPlayerData>(std::move(owned));
        fakes->level.packIndex = c.chapter;
        pack.entry = ZLXPuzzleEntryInfo{"classic_4", c.mode};
        pack.content = {std::make_shared<const engine::json::OrderedJson>(PiecesRecord(2))};
        model = ZLXGameModel::Parse(&pack, 0, 0);
        ASSERT_TRUE(model);
        model->gameMode = c.mode;
        view->LoadPuzzle(ZLXGameView::LoadType::Clue, false, nullptr);
        EXPECT_EQ(player->throttleChapter, c.expected) << c.chapter;
        TearDown();
    }
    SetUp();
}

TEST_F(BoardTest, NextPhraseLoadKeepsTheModelAndTheTransition) {
    LoadRecord(PiecesRecord(2));
    ZLXGameView::RectTransition stored;  // no rectangles: it ends as soon as it plays
    auto* transition = &stored;
    view->LoadPuzzle(ZLXGameView::LoadType::Fast, false, transition);
    engine.RunFor(0.5f);
    ZLXGameModel* loaded = view->model();
    const std::size_t views = view->pieces().size();
    view->LoadPuzzle(ZLXGameView::LoadType::NextPhrase, false, nullptr);
    EXPECT_EQ(view->model(), loaded);
    EXPECT_EQ(view->currPhraseTransition(), transition);
    EXPECT_GE(view->pieces().size(), views);  // the next portion comes on top; nothing is reloaded
    engine.RunUntil([&] { return view->isPlaying(); }, 2.0f);
    EXPECT_TRUE(view->isPlaying());
}

class CountingNotifications : public INotifications {
public:
    int reschedules = 0;
    void RescheduleNotificationsAsRequired() override { ++reschedules; }
};

TEST_F(BoardTest, EveryLoadReportsTheStartAndReschedulesTheReminders) {
    auto owned = std::make_unique<CountingNotifications>();
    CountingNotifications* notifications = owned.get();
    Services::Install<INotifications>(std::move(owned));
    std::vector<ZLXGameView::LoadType> starts;
    auto sub = view->onLevelStart.Subscribe([&](ZLXGameView::LoadType type) { starts.push_back(type); });
    LoadRecord(PiecesRecord(2));
    view->LoadPuzzle(ZLXGameView::LoadType::NextPhrase, false, nullptr);
    EXPECT_EQ(starts,
              (std::vector<ZLXGameView::LoadType>{ZLXGameView::LoadType::Clue, ZLXGameView::LoadType::NextPhrase}));
    EXPECT_EQ(notifications->reschedules, 2);
}

class FooterUI : public IUIGame {
public:
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::CanvasGroup* footerCanvas() override { return group; }
};

TEST_F(BoardTest, FooterFadeOutSwitchesTheBoardOffAndAFadeInLeavesItOn) {
    FooterUI ui;
    auto* footer = engine::GameObject::Create("Footer");
    ui.group = footer->AddComponent<engine::ui::CanvasGroup>();
    view->uiGame = &ui;
    view->StartRoutine(view->DoFooterFade(true));
    EXPECT_TRUE(ui.group->interactable());
    engine.RunFor(0.5f);
    EXPECT_FLOAT_EQ(ui.group->alpha(), 1.0f);
    EXPECT_TRUE(view->gameObject()->activeSelf());

    view->StartRoutine(view->DoFooterFade(false));
    EXPECT_FALSE(ui.group->interactable());
    engine.RunFor(0.15f);
    EXPECT_GT(ui.group->alpha(), 0.0f);
    EXPECT_LT(ui.group->alpha(), 1.0f);
    engine.RunFor(0.5f);
    EXPECT_FLOAT_EQ(ui.group->alpha(), 0.0f);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->uiGame = nullptr;
    engine::DestroyImmediate(footer);
}

TEST_F(BoardTest, TutorialMarkerFollowsTheDragOfTheTutorialPieces) {
    auto* overlay = engine::GameObject::Create("Tutorial");
    auto* tutorial = overlay->AddComponent<TutorialView>();
    tutorial->dragTarget = engine::GameObject::Create("Marker", overlay)->transform();
    view->tutorialView = tutorial;
    fakes->level.packIndex = 0;
    fakes->level.puzzleIndex = 0;
    RecordBuilder b;
    b.Add({"GOOD LUCK", "GO|OD LU|CK", {}, "", ""});
    LoadRecord(b.Build());
    ASSERT_TRUE(view->isTutorial());
    SpawnAll();
    ZLXPieceView* go = View("GO");
    ZLXPieceView* od = View("OD");
    Place(*go, {10, -10});
    Place(*od, {10, 5});
    view->SetDragTargets("GO", "OD", false, false);
    // OD goes to the right of GO.
    EXPECT_EQ(view->targetDragTarget(), Coord(10, -5));
    EXPECT_EQ(view->sourceDragTarget(), Coord(10, 0));
    EXPECT_EQ(tutorial->dragTarget->position(), Coord(10, -5).vector3());

    // Dragging GO moves the marker to the cell left of OD; letting go brings it back.
    view->SetActivePiece(*go);
    EXPECT_EQ(tutorial->dragTarget->position(), Coord(10, 0).vector3());
    view->ClearActivePiece(*go);
    EXPECT_EQ(tutorial->dragTarget->position(), Coord(10, -5).vector3());
    view->tutorialView = nullptr;
    engine::DestroyImmediate(overlay);
}

TEST_F(BoardTest, FactoryRefusesForeignTypesWithALoggedError) {
    testsupport::LogCapture log;
    Tarnwick::ZeltoCore::PieceModel foreign;
    EXPECT_EQ(view->CreatePieceView(foreign, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsupported piece mode type "));
}

}  // namespace
}  // namespace boardzlx
