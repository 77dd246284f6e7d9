// The game's piece and tile views: layout, spawn, flash, meld, consume, nudge
// and the tutorial overlay.

#include <cmath>

#include "config/AppConfig.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Weak.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/view/BoardFixture.h"
#include "gameplay/view/DropTarget.h"
#include "gameplay/view/TutorialView.h"
#include "gameplay/view/ZLXBoardSounds.h"
#include "gameplay/view/ZLXTileView.h"

using namespace zelto;

namespace boardzlx {
namespace {

using testsupport::RecordBuilder;

// Builds a record of one phrase. `text` holds its words and `cut` the same words with '|' where a
// word is split into pieces, so "ABCD EZ" cut as "AB|CD E|Z" gives four pieces. The remaining
// fields stay empty; a test that needs them fills its own RecordBuilder.
engine::json::OrderedJson Record(const std::string& text, const std::string& cut) {
    RecordBuilder b;
    b.Add({text, cut, {}, "", ""});
    return b.Build();
}

TEST_F(BoardTest, LayoutSizesBodyCollidersAndGuidesToThePiece) {
    // Widths: a piece of n letters is max(n, 3) + 2 columns wide and 5 rows high.
    LoadRecord(Record("ABCDXY EZ", "ABCD|XY E|Z"));
    SpawnAll();
    ZLXPieceView* wide = View("ABCD");
    ZLXPieceView* single = View("E");
    ASSERT_TRUE(wide && single);

    // Coord is (row, column) while a renderer's size has the columns in x. ABCD has 4 letters, so
    // it is 4 + 2 = 6 columns wide, giving (5, 6) here and 6 by 5 below.
    EXPECT_EQ(wide->pieceSize, Coord(5, 6));
    EXPECT_EQ(wide->backgroundRenderer->size().x, 6.0f);
    EXPECT_EQ(wide->backgroundRenderer->size().y, 5.0f);
    EXPECT_EQ(wide->colliderBody->size.x, 6.0f);
    // The border collider is 4 larger than the body in both directions: 6 + 4 = 10 by 5 + 4 = 9.
    EXPECT_EQ(wide->colliderBorder->size.x, 10.0f);
    EXPECT_EQ(wide->colliderBorder->size.y, 9.0f);
    const engine::Vector3 centre = wide->colliderRoot->position();
    // The scan origins sit on the body's left and right edges, half of 6 columns from the centre.
    EXPECT_NEAR(wide->leftTileScanOrigin->position().x, centre.x - 3.0f, 1e-4);
    EXPECT_NEAR(wide->rightTileScanOrigin->position().x, centre.x + 3.0f, 1e-4);
    // The guides lie half a unit beyond the edges: 3 + 0.5 on either side.
    EXPECT_NEAR(wide->dropGuideLeft->localPosition().x, -3.5f, 1e-4);
    EXPECT_NEAR(wide->dropGuideRight->localPosition().x, 3.5f, 1e-4);
    // The pivot is the middle of the 6 by 5 body measured from its top left corner. Rows run
    // downward, so y is -2.5.
    EXPECT_NEAR(wide->pivot->localPosition().x, 3.0f, 1e-4);
    EXPECT_NEAR(wide->pivot->localPosition().y, -2.5f, 1e-4);
    EXPECT_EQ(wide->textLabel->text(), "ABCD");
    EXPECT_EQ(wide->leftTile->tilePieceType(), ZLXTileView::TilePieceType::Start);
    EXPECT_EQ(wide->rightTile->tilePieceType(), ZLXTileView::TilePieceType::End);
    EXPECT_EQ(wide->GetTileViewSequence()[1]->tilePieceType(), ZLXTileView::TilePieceType::Middle);
    // The tiles' own letters stay hidden behind the piece's label.
    EXPECT_EQ(wide->leftTile->content->maxVisibleCharacters, 0);

    // Bodies of one size and colours share their picture; another size has its own.
    engine.Step();
    // Z has one letter like E, so both bodies are 5 by 5 and should get the same sprite, while the
    // 6 by 5 body of ABCD should not.
    ASSERT_TRUE(View("Z") && single->backgroundRenderer->sprite);
    EXPECT_EQ(View("Z")->backgroundRenderer->sprite, single->backgroundRenderer->sprite);
    EXPECT_NE(wide->backgroundRenderer->sprite, single->backgroundRenderer->sprite);
    EXPECT_NE(single->shadowRenderer->sprite, single->backgroundRenderer->sprite);

    // A one-letter piece has a single tile that serves as both ends, so it needs a type of its own
    // instead of Start or End. Its width comes from the lower bound: max(1, 3) + 2 = 5.
    EXPECT_EQ(single->leftTile, single->rightTile);
    EXPECT_EQ(single->leftTile->tilePieceType(), ZLXTileView::TilePieceType::Single);
    EXPECT_EQ(single->pieceSize, Coord(5, 5));
}

TEST_F(BoardTest, TokenPieceShowsTheTallerBackgroundAndRaisesItsLabel) {
    RecordBuilder b;
    b.Add({"AB CAT", "A|B CA|T", {}, "critters_02", "CAT"});
    LoadRecord(b.Build());
    SpawnAll();
    ZLXPieceView* token = View("CA");
    ZLXPieceView* plain = View("A");
    ASSERT_TRUE(token && plain);
    token->zlxModel()->isTokenPiece = true;  // as the reader marks the pieces of an unlockable token word
    // The flag is written straight to the model, so the view has to lay out its tiles again to
    // choose the background by it.
    token->RefreshTiles();
    EXPECT_TRUE(token->tokenBackgroundRenderer->enabled());
    EXPECT_FALSE(token->backgroundRenderer->enabled());
    // The token background is 0.3 higher than the usual 5 rows, and the label rises by that same
    // 0.3.
    EXPECT_NEAR(token->tokenBackgroundRenderer->size().y, 5.3f, 1e-4);
    EXPECT_NEAR(token->textLabel->transform()->position().y - token->colliderRoot->position().y, 0.3f, 1e-4);
    EXPECT_NEAR(token->textLabel->alpha, 0.9f, 1e-6);
    // Laid out again (as after a merge), the label stays where it is.
    const float labelY = token->textLabel->transform()->position().y;
    // Two more refreshes would expose an offset that is added to the current position: the label
    // would climb by 0.3 each time and end 0.6 too high.
    token->RefreshTiles();
    token->RefreshTiles();
    EXPECT_NEAR(token->textLabel->transform()->position().y, labelY, 1e-5);
    EXPECT_FALSE(plain->tokenBackgroundRenderer->enabled());
    EXPECT_TRUE(plain->backgroundRenderer->enabled());
}

TEST_F(BoardTest, LoadedPiecesWaitHiddenUntilSpawnedThenFlashAndBecomeReady) {
    LoadRecord(Record("ABCD EFGH", "AB|CD EF|GH"), false);
    ZLXPieceView* piece = View("AB");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->state, PieceViewState::Spawning);
    EXPECT_FALSE(piece->model->isReady());
    EXPECT_FALSE(piece->tiles().front()->gameObject()->activeSelf());
    // Two words cut in two give four pieces, and none of them has left the queue yet.
    EXPECT_EQ(view->spawnQueue().size(), 4u);

    SpawnAll();
    EXPECT_EQ(piece->state, PieceViewState::Placed);
    EXPECT_TRUE(piece->model->isReady());
    EXPECT_TRUE(piece->tiles().front()->gameObject()->activeSelf());
    ASSERT_TRUE(piece->mainTile());
    // The main tile flashes through the piece's own renderer, so a flash started on that tile
    // shows on the whole piece's flash sprite.
    EXPECT_EQ(piece->mainTile()->flashSprite, piece->flashRenderer);
}

TEST_F(BoardTest, TileFlashStartsInTheSameFrameAndANewFlashRestartsIt) {
    LoadRecord(Record("ABCD EFGH", "AB|CD EF|GH"));
    SpawnAll();
    ZLXTileView* tile = View("AB")->mainTile();
    ASSERT_TRUE(tile);
    TileFlash flash;
    flash.duration = 0.5f;
    flash.color = engine::Color(1.0f, 0.2f, 0.2f, 1.0f);
    // The flash curve falls from 1 to 0 while the alpha curve stays at 0.5. An alpha above 0.9
    // right after the start therefore shows that the flash curve drives it with these arguments.
    flash.flashCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    flash.alphaCurve = engine::AnimationCurve::Constant(0, 1, 0.5f);

    // No engine step runs between this call and the checks, so Flash has to apply its first values
    // itself. If it waited for the next update, the sprite would still be hidden here.
    tile->Flash(flash, false, true, 0.0f);
    EXPECT_TRUE(tile->flashSprite->enabled());
    EXPECT_NEAR(tile->flashSprite->color.r, 1.0f, 1e-6);
    EXPECT_NEAR(tile->flashSprite->color.g, 0.2f, 1e-6);
    EXPECT_GT(tile->flashSprite->color.a, 0.9f);
    // 0.3 s of 0.5 s is 0.6 of the way, where the falling curve stands near 0.4, below the bound
    // of 0.6.
    engine.RunFor(0.3f);
    const float midway = tile->flashSprite->color.a;
    EXPECT_LT(midway, 0.6f);
    tile->Flash(flash, false, true, 0.0f);  // restarts
    EXPECT_GT(tile->flashSprite->color.a, midway);
    // The duration counts from the restart, so 0.6 s is enough to outlast the 0.5 s flash.
    engine.RunFor(0.6f);
    // The flash ends at alpha 0 and hides its sprite.
    EXPECT_FALSE(tile->flashSprite->enabled());

    tile->Flash(flash, false, true, 0.2f);  // a delayed flash changes nothing at first
    EXPECT_FALSE(tile->flashSprite->enabled());
    // This is past the 0.2 s delay but only about 0.05 s into the flash, so the sprite must be on.
    engine.RunFor(0.25f);
    EXPECT_TRUE(tile->flashSprite->enabled());
}

TEST_F(BoardTest, FoundWordMeldsConsumesAndTheConsumedViewIsGone) {
    LoadRecord(Record("GOOD DAY", "GO|OD DA|Y"));
    SpawnAll();
    ZLXPieceView* go = View("GO");
    ZLXPieceView* od = View("OD");
    ASSERT_TRUE(go && od);
    Place(*go, {10, -10});
    Place(*od, {10, -5});  // directly right of GO: the word is complete once OD is ready
    std::vector<ZLXPieceModel*> consumedBefore = model->consumedPieces;

    // OD is ready since it spawned, so it is made unready first to give the model a real change to
    // ready, which is what starts the evaluation.
    od->model->SetReady(false);
    od->model->SetReady(true);  // evaluates: GOOD is found, OD's tiles meld into GO or the other way round
    // Either piece may take over the other's tiles. The one left without tiles was merged away, so
    // the test goes on with the other.
    ZLXPieceView* merged = go->tiles().empty() ? od : go;
    ASSERT_EQ(merged->tiles().size(), 4u);
    EXPECT_EQ(merged->textLabel->text(), "GOOD");
    // Two pieces 5 columns wide meld into one of 6: the squeeze starts at 10 / 6 and settles at 1.
    EXPECT_NEAR(merged->pivot->localScale().x, 10.0f / 6.0f, 0.2f);
    // Consuming the word destroys the merged view. The weak handle turns false when that happens,
    // which a plain pointer could not tell.
    engine::Weak<ZLXPieceView> watch(merged);
    engine.RunFor(0.15f);
    if (watch) {
        EXPECT_NEAR(watch->pivot->localScale().x, 1.0f, 1e-5);
    }

    // The board consumes it: complete flash, removal, storage among the consumed pieces.
    ZLXPieceModel* mergedModel = merged->zlxModel();
    engine.RunFor(1.0f);
    EXPECT_FALSE(watch);
    // The meld counts as one consumed piece, not as GO and OD separately, and it is appended at
    // the end.
    EXPECT_EQ(model->consumedPieces.size(), consumedBefore.size() + 1);
    EXPECT_EQ(model->consumedPieces.back(), mergedModel);
    for (auto* p : view->pieces()) EXPECT_NE(p->model, static_cast<Tarnwick::ZeltoCore::PieceModel*>(mergedModel));
}

TEST_F(BoardTest, NudgeMovesTheContentTowardTheTargetAndReturnsToRest) {
    config->phrase.suggestNudgeDuration = 0.5f;
    config->phrase.suggestNudgeDistance = 0.4f;
    config->phrase.suggestNudgeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    LoadRecord(Record("ABCD EFGH", "AB|CD EF|GH"));
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    ZLXPieceView* cd = View("CD");
    Place(*ab, {10, -10});
    Place(*cd, {10, 8});

    // Without targets there is no direction to nudge in, so the timer stays at 0.
    ab->Suggest(std::vector<ZLXPieceView*>{});
    EXPECT_EQ(ab->nudgeTimeRemaining, 0.0f);
    ab->Suggest(std::vector<ZLXPieceView*>{cd});
    // Half of the 0.5 s has passed, so the linear curve gives about 0.5 * 0.4 = 0.2. The bounds
    // leave room for frame steps.
    engine.RunFor(0.25f);
    const float x = ab->content->localPosition().x;
    EXPECT_GT(x, 0.1f);  // toward CD, on the right
    EXPECT_LE(x, 0.4f);
    ab->Suggest(std::vector<ZLXPieceView*>{ab});  // ignored while one runs
    engine.Step();
    // The offset keeps growing, so the first nudge is still running. A restart would have taken
    // the curve back to 0.
    EXPECT_GT(ab->content->localPosition().x, x);
    engine.RunFor(0.4f);
    EXPECT_EQ(ab->nudgeTimeRemaining, 0.0f);
    // The curve ends at 1, which is the full distance of 0.4, so the content can only be exactly
    // at rest if the end of the nudge puts it back.
    EXPECT_EQ(ab->content->localPosition().x, 0.0f);

    ab->Suggest(std::vector<ZLXPieceView*>{cd});
    engine.RunFor(0.1f);
    ab->SetEnabled(false);  // disabling mid-nudge puts the content back at rest
    EXPECT_EQ(ab->content->localPosition().x, 0.0f);
    EXPECT_EQ(ab->nudgeTimeRemaining, 0.0f);
}

TEST_F(BoardTest, PickUpPlaysItsSoundAndADropPlaysOneAfterEvaluation) {
    std::vector<ZLXBoardSound> sounds;
    // The callback writes to this test's local vector, so it must be removed before the test
    // returns; a later sound would otherwise reach a destroyed vector.
    ZLXBoardSounds::SetPlayer([&](ZLXBoardSound s) { sounds.push_back(s); });
    LoadRecord(Record("ABCD EFGH", "AB|CD EF|GH"));
    SpawnAll();
    ZLXPieceView* ab = View("AB");
    Place(*ab, {10, -10});
    Press(*ab, ScreenOfCell({10, -10}));
    EXPECT_EQ(ab->state, PieceViewState::Active);
    Release(*ab, ScreenOfCell({17, -10}));
    engine.RunUntil([&] { return ab->state == PieceViewState::Placed; }, 2.0f);
    // The player was set before loading, so the exact match also shows that loading and spawning
    // played nothing through it.
    EXPECT_EQ(sounds, (std::vector<ZLXBoardSound>{ZLXBoardSound::PickUp, ZLXBoardSound::Drop}));
    ZLXBoardSounds::SetPlayer({});
}

TEST_F(BoardTest, DropGuideWaitsItsSpawnDelayOnlyTheFirstTime) {
    auto* guide = engine::GameObject::Create("Guide");
    // The object is inactive while the component is added, so spawnDelay is set before activation
    // starts the wait.
    guide->SetActive(false);
    auto* target = guide->AddComponent<DropTarget>();
    target->spawnDelay = 0.5f;
    guide->SetActive(true);
    EXPECT_FALSE(target->isSpawned);
    // 0.3 s is short of the 0.5 s delay; the next 0.3 s brings the total to 0.6 s and passes it.
    engine.RunFor(0.3f);
    EXPECT_FALSE(target->isSpawned);
    engine.RunFor(0.3f);
    EXPECT_TRUE(target->isSpawned);
    guide->SetActive(false);
    guide->SetActive(true);
    EXPECT_TRUE(target->isSpawned);  // no wait the second time
    engine::DestroyImmediate(guide);
}

TEST(TutorialViewTest, SetDragTargetRestartsTheMarkerOnlyWhenItMovesOrAfterShow) {
    engine::Engine engine;
    auto* root = engine::GameObject::Create("Tutorial");
    auto* tutorial = root->AddComponent<TutorialView>();
    auto* marker = engine::GameObject::Create("Marker", root);
    tutorial->dragTarget = marker->transform();
    for (int i = 0; i < 2; ++i) tutorial->portionSprites.push_back(engine::GameObject::Create("Portion", root));
    int restarts = 0;
    // Counts how often the marker is enabled. A restart switches the marker off and on again,
    // which shows up here as one more OnEnable.
    struct Counter : engine::Component {
        int* count = nullptr;
        void OnEnable() override {
            if (count) ++*count;
        }
    };
    marker->AddComponentWith<Counter>([&](Counter& c) { c.count = &restarts; });
    tutorial->Show();
    EXPECT_FALSE(marker->activeSelf());
    // Adding the counter to an active marker may already have counted once, so counting starts
    // afresh here.
    restarts = 0;

    tutorial->SetDragTarget({2, 3}, 1);
    EXPECT_EQ(restarts, 1);
    // The cell is (row, column): column 3 becomes x = 3 and row 2 becomes y = -2. The second
    // argument picks which portion sprite is shown.
    EXPECT_EQ(marker->transform()->position(), engine::Vector3(3.0f, -2.0f, 0.0f));
    EXPECT_FALSE(tutorial->portionSprites[0]->activeSelf());
    EXPECT_TRUE(tutorial->portionSprites[1]->activeSelf());
    // The same cell with another portion swaps the sprite but leaves the running marker alone.
    tutorial->SetDragTarget({2, 3}, 0);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(tutorial->portionSprites[0]->activeSelf());
    tutorial->SetDragTarget({2, 4}, 0);
    EXPECT_EQ(restarts, 2);
    // Show hides the marker, so the same cell has to start it again even though the target did not
    // move.
    tutorial->Show();
    tutorial->SetDragTarget({2, 4}, 0);
    EXPECT_EQ(restarts, 3);
    engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace boardzlx
