// Collectables: the quadrant paths, a flight along its path at curve(curve(p))
// arriving when curve(p) reaches 1, delays and flights of no length, the
// trail and sparkles, pool reuse, and the word collectable that fills its
// slot, or nothing when its slot went during the flight.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "ui/game/PhraseFixture.h"
#include "ui/game/UIClassicPhrasePip.h"
#include "ui/game/UIClassicPhraseProgress.h"
#include "ui/game/UICollectablePools.h"
#include "ui/game/UITrail.h"

using namespace zelto;

namespace phrasetest {
namespace {

using engine::Vector2;
using engine::Vector3;
using zelto::ui::UICollectable;
using zelto::ui::UICollectablePools;
using zelto::ui::UIPath;
using zelto::ui::UIWordCollectable;

const engine::AnimationCurve kLinear = engine::AnimationCurve::Linear(0, 0, 1, 1);

class CollectableTest : public PhraseTest {
protected:
    void SetUp() override {
        PhraseTest::SetUp();
        pools = UICollectablePools::Build(canvas->gameObject());
        box->collectables = pools;
        engine.Step();
    }
    // A path whose four points lie evenly on the x axis from `from` to `to`:
    // its curve at u is simply from + u (to - from).
    UIPath* StraightPath(float from, float to) {
        UIPath* path = pools->wordPaths.bottomRight.Get();
        path->origin->transform()->SetPosition({from, 300, 0});
        path->target->transform()->SetPosition({to, 300, 0});
        path->originHandle->transform()->SetPosition({from + (to - from) / 3, 300, 0});
        path->targetHandle->transform()->SetPosition({from + 2 * (to - from) / 3, 300, 0});
        return path;
    }
    int SparklesAlive() const {
        int n = 0;
        for (engine::GameObject* child : pools->gameObject()->children()) n += child->name() == "Sparkle" ? 1 : 0;
        return n;
    }

    UICollectablePools* pools = nullptr;
};

TEST_F(CollectableTest, ThePathIsPickedByTheQuadrantOfTheStart) {
    const zelto::ui::CollectPath& paths = pools->wordPaths;
    const std::pair<Vector2, UIPath*> cases[] = {
        {{0, 0}, paths.bottomRight.Get()},  {{-1, 0}, paths.bottomLeft.Get()},  {{0, 1}, paths.topRight.Get()},
        {{-1, 1}, paths.topLeft.Get()},     {{1, -1}, paths.bottomRight.Get()}, {{-0.1f, -5}, paths.bottomLeft.Get()},
        {{3, 0.01f}, paths.topRight.Get()},
    };
    for (const auto& [delta, path] : cases) EXPECT_EQ(paths.GetPath(delta), path) << delta.x << "," << delta.y;
}

TEST_F(CollectableTest, TheFlightSitsAtCurveOfCurveAndArrivesWhenTheCurveReachesOne) {
    UICollectable* c = pools->GetHintCollectable();
    ASSERT_TRUE(c);
    c->emitSparkles = false;
    // Half the speed over the first half, one and a half over the second.
    const engine::AnimationCurve bent({engine::Keyframe(0, 0, 0.5f, 0.5f), engine::Keyframe(0.5f, 0.25f, 0.5f, 1.5f),
                                       engine::Keyframe(1, 1, 1.5f, 1.5f)});
    c->Collect(StraightPath(0, 300), {0, 300, 0}, {300, 300, 0}, 1.0f, bent, 0.0f);
    // With no delay it stands at the start within the call.
    EXPECT_FLOAT_EQ(c->transform()->position().x, 0.0f);
    EXPECT_TRUE(c->isCollecting());
    ASSERT_TRUE(engine.RunUntil([&] { return c->progress() >= 0.5f; }, 2.0f));
    const float p = c->progress();
    EXPECT_NEAR(c->transform()->position().x, 300 * bent.Evaluate(bent.Evaluate(p)), 0.5f);
    EXPECT_LT(c->transform()->position().x, 300 * bent.Evaluate(p));

    // A curve that reaches 1 at half time arrives at half time.
    UICollectable* fast = pools->GetHintCollectable();
    ASSERT_NE(fast, c);
    fast->emitSparkles = false;
    fast->Collect(nullptr, {0, 0, 0}, {100, 0, 0}, 1.0f, engine::AnimationCurve::Linear(0, 0, 1, 2), 0.0f);
    ASSERT_TRUE(engine.RunUntil([&] { return !fast->isCollecting(); }, 2.0f));
    EXPECT_NEAR(fast->progress(), 0.5f, 0.02f);
    EXPECT_TRUE(fast->isActive());
    // It is released after its delay and may be handed out again.
    engine.RunFor(fast->disableDelay + 0.05f);
    EXPECT_FALSE(fast->isActive());
    EXPECT_FALSE(fast->gameObject()->activeSelf());
}

TEST_F(CollectableTest, ADelayedFlightRestsUntilItsDelayAndAFlightOfNoLengthTakesOneFrame) {
    UICollectable* c = pools->GetHintCollectable();
    c->emitSparkles = false;
    c->transform()->SetPosition({50, 60, 0});
    c->Collect(nullptr, {0, 0, 0}, {100, 0, 0}, 0.5f, kLinear, 0.4f);
    engine.RunFor(0.3f);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 50.0f);
    EXPECT_FLOAT_EQ(c->progress(), 0.0f);
    EXPECT_TRUE(c->isCollecting());
    ASSERT_TRUE(engine.RunUntil([&] { return !c->isCollecting(); }, 2.0f));
    EXPECT_FLOAT_EQ(c->transform()->position().x, 100.0f);

    for (const float duration : {0.0f, -1.0f}) {
        UICollectable* instant = pools->GetHintCollectable();
        instant->emitSparkles = false;
        instant->Collect(nullptr, {0, 0, 0}, {100, 0, 0}, duration, kLinear, 0.0f);
        EXPECT_TRUE(instant->isCollecting()) << duration;
        EXPECT_FLOAT_EQ(instant->transform()->position().x, 0.0f);
        engine.Step();
        EXPECT_FALSE(instant->isCollecting()) << duration;
        EXPECT_FLOAT_EQ(instant->transform()->position().x, 100.0f);
    }
}

TEST_F(CollectableTest, SparklesStopAtArrivalAndLiveOutTheirTime) {
    UICollectable* c = pools->GetHintCollectable();
    zelto::ui::UITrail* trail = c->spriteTrail.Get();
    ASSERT_TRUE(trail);
    c->Collect(nullptr, {0, 0, 0}, {300, 0, 0}, 0.3f, kLinear, 0.0f);
    EXPECT_TRUE(c->emittingSparkles());
    engine.RunFor(0.1f);
    EXPECT_TRUE(trail->isPlaying());
    EXPECT_GT(trail->pointCount(), 0);
    EXPECT_TRUE(c->content->activeSelf());
    ASSERT_TRUE(engine.RunUntil([&] { return !c->isCollecting(); }, 1.0f));
    const int made = c->sparklesMade();
    // One every 0.02 s of the 0.3 s flight, at frames of 1/60 s: one every other frame.
    EXPECT_GE(made, 8);
    EXPECT_LE(made, 16);
    EXPECT_FALSE(c->emittingSparkles());
    EXPECT_FALSE(trail->isPlaying());
    EXPECT_EQ(trail->pointCount(), 0);
    EXPECT_FALSE(c->content->activeSelf());
    engine.RunFor(1.0f);
    EXPECT_EQ(c->sparklesMade(), made);
    EXPECT_EQ(SparklesAlive(), made);
    engine.RunFor(3.2f);
    EXPECT_EQ(SparklesAlive(), 0);
}

TEST_F(CollectableTest, PoolsHandOutIdleOnesAndGrowOnlyWhenAllAreBusy) {
    UICollectable* first = pools->GetHintCollectable();
    first->emitSparkles = false;
    first->Collect(nullptr, {0, 0, 0}, {100, 0, 0}, 0.2f, kLinear, 0.0f);
    UICollectable* second = pools->GetHintCollectable();
    EXPECT_NE(second, first);
    second->emitSparkles = false;
    second->Collect(nullptr, {0, 0, 0}, {100, 0, 0}, 0.2f, kLinear, 0.0f);
    EXPECT_EQ(pools->hintConnectablePool.size(), 2u);
    engine.RunFor(0.2f + first->disableDelay + 0.1f);
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(pools->GetHintCollectable(), first);

    // The reused one flies its new flight whole: nothing of the old one ends it early.
    first->Collect(nullptr, {0, 0, 0}, {100, 0, 0}, 1.0f, kLinear, 0.0f);
    engine.RunFor(0.6f);
    EXPECT_TRUE(first->isCollecting());
    EXPECT_TRUE(first->isActive());
    EXPECT_NEAR(first->progress(), 0.6f, 0.03f);
    EXPECT_EQ(pools->hintConnectablePool.size(), 2u);
    EXPECT_TRUE(pools->wordCollectablePool.empty());

    // The HUD coming back idles every pooled collectable.
    pools->gameObject()->SetActive(false);
    pools->gameObject()->SetActive(true);
    EXPECT_FALSE(first->isActive());
    EXPECT_FALSE(first->isCollecting());
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(CollectableTest, AWordLandsInItsSlotAndTheLastOneLightsTheWholePhrase) {
    // A puzzle of two phrases on its second: the pips show the first done once this one is full.
    LevelContext& level = LevelContext::current();
    level.gameModel = std::make_unique<ZLXGameModel>();
    level.gameModel->puzzleModel = std::make_unique<ZLXPuzzleModel>();
    level.gameModel->puzzleModel->phrases.push_back(std::make_unique<ZLXPhraseModel>());
    level.gameModel->puzzleModel->phrases.push_back(std::make_unique<ZLXPhraseModel>());
    level.gameModel->puzzleModel->phraseIndex = 1;
    Generate({"GOOD", "LUCK"});
    Word(0)->SetSolved(true, false, false);
    played.clear();
    zelto::ui::UIClassicPhraseProgress* row = box->progressRow.Get();
    EXPECT_FALSE(row->pips[0]->gameObject()->activeSelf());

    auto* flight = pools->GetWordCollectable();
    flight->SetWord(box->GetNextUnclaimed("LUCK"), true);
    EXPECT_TRUE(Word(1)->isClaimed());
    EXPECT_FALSE(Word(1)->isSolved());
    flight->Collect({1, 1}, {10, 10, 0}, {0, 0, 0}, 0.3f, kLinear, 0.0f);
    ASSERT_TRUE(engine.RunUntil([&] { return !flight->isCollecting(); }, 1.0f));
    // It lands on the slot itself.
    const Vector3 slot = Word(1)->canvasPosition();
    EXPECT_NEAR(flight->transform()->position().x, slot.x, 0.5f);
    EXPECT_NEAR(flight->transform()->position().y, slot.y, 0.5f);
    EXPECT_TRUE(Word(1)->isSolved());
    EXPECT_TRUE(Word(1)->isTokenWord());
    EXPECT_EQ(played, (std::vector<SoundscapeEvents>{SoundscapeEvents::CollectWord2}));
    EXPECT_EQ(row->pips[0]->state(), zelto::ui::UIClassicPhrasePip::State::Filled);
    EXPECT_EQ(row->pips[1]->state(), zelto::ui::UIClassicPhrasePip::State::Unfilled);
    // The whole phrase glows together: the earlier slot's glow plays again.
    EXPECT_TRUE(Word(0)->collectGlow->isPlaying());
    engine.RunFor(flight->disableDelay + 0.05f);
    EXPECT_FALSE(flight->isActive());
}

TEST_F(CollectableTest, AWordWhoseSlotWentDuringTheFlightFillsNothingAndStaysTaken) {
    Generate({"GOOD", "LUCK"});
    auto* flight = pools->GetWordCollectable();
    flight->SetWord(box->GetNextUnclaimed("GOOD"), false);
    flight->Collect({-1, 1}, {10, 10, 0}, {0, 0, 0}, 0.3f, kLinear, 0.0f);
    engine.RunFor(0.1f);
    // The next phrase's lines replace this one's.
    Generate({"NEW", "WORDS"});
    ASSERT_TRUE(engine.RunUntil([&] { return !flight->isCollecting(); }, 1.0f));
    engine.RunFor(1.0f);
    EXPECT_FALSE(Word(0)->isSolved());
    EXPECT_FALSE(Word(1)->isSolved());
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(flight->isActive());
    EXPECT_NE(pools->GetWordCollectable(), flight);
}

}  // namespace
}  // namespace phrasetest
