// The manager: when each update kind is stepped, what handlers may do during
// a pass, failures inside a step, and the manager's own lifetime.

#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "utility/tween/TweenPosition.h"

using namespace CorvitLib::Tween;
using namespace tweentest;
using engine::GameObject;

namespace {

// Leaves the tween stopped until the test calls Play. The tests read x as elapsed time: with the
// duration left alone, a step of 0.0625 s puts x at 0.0625.
TweenPosition* Probe(GameObject* go, TweenUpdateType type = TweenUpdateType::Update) {
    return AddTween<TweenPosition>(go, [type](TweenPosition& t) {
        t.updateType = type;
        t.GetTween().to = {1, 0, 0};
    });
}

float X(const GameObject* go) {
    return go->transform()->localPosition().x;
}

// Reads the watched object's x in its Update, before the late phase.
class UpdateProbe : public engine::Component {
public:
    GameObject* watched = nullptr;
    // Starts at a value x never takes in these tests, so an Update that never ran can't pass for a
    // reading of 0.
    float seen = -1.0f;

protected:
    void Update() override { seen = X(watched); }
};

// A tween whose step fails while `fail` is set.
class FailingTween : public TweenBehaviour {
public:
    bool fail = false;
    float applied = -1.0f;

protected:
    void OnInit() override {}
    void SetTweenProgress(float value) override {
        // Throws before the assignment, so `applied` keeps the value of the last step that
        // succeeded.
        if (fail) throw std::runtime_error("the property went away");
        applied = value;
    }
};

class Manager : public TweenFixture {};

TEST_F(Manager, EachUpdateKindIsSteppedInItsPhase) {
    // Two frames of 0.0625 s make one fixed step. These values are powers of two, so the sums are
    // exact in binary floats.
    engine::Time::SetFixedDeltaTime(0.125f);
    GameObject* perFrame = GameObject::Create("PerFrame");
    GameObject* late = GameObject::Create("Late");
    GameObject* fixed = GameObject::Create("Fixed");
    GameObject* manual = GameObject::Create("Manual");
    Probe(perFrame)->Play();
    Probe(late, TweenUpdateType::AfterUpdate)->Play();
    Probe(fixed, TweenUpdateType::FixedStep)->Play();
    auto* untouched = Probe(manual, TweenUpdateType::Manual);
    untouched->Play();
    auto* probe = GameObject::Create("Probe")->AddComponent<UpdateProbe>();
    probe->watched = late;

    engine.Step(0.0625f);  // no fixed-rate step is due yet
    EXPECT_FLOAT_EQ(X(perFrame), 0.0625f);
    EXPECT_FLOAT_EQ(X(late), 0.0625f);
    EXPECT_FLOAT_EQ(probe->seen, 0.0f);  // the late tween moved after every Update
    EXPECT_FLOAT_EQ(X(fixed), 0.0f);
    engine.Step(0.0625f);
    EXPECT_FLOAT_EQ(X(fixed), 0.125f);
    // The late tween is at 0.125 by now. The probe ran before it in this frame and so read what
    // the previous frame had left.
    EXPECT_FLOAT_EQ(probe->seen, 0.0625f);
    // One long frame holds two fixed steps, so x goes from 0.125 to 0.125 + 2 * 0.125 = 0.375.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(fixed), 0.375f);

    // A manual tween counts as playing, yet none of the three frames moved it.
    EXPECT_TRUE(untouched->isPlaying());
    EXPECT_FLOAT_EQ(X(manual), 0.0f);
}

TEST_F(Manager, IsMadeOnceOnTheFirstPlayAndKeptAcrossSceneLoads) {
    engine::SceneManager::RegisterScene("scene_next", [] { GameObject::Create("NextRoot"); });
    // Has to stand before the first Play, which is what creates the manager.
    EXPECT_EQ(TweenManager::instance(), nullptr);
    GameObject* go = GameObject::Create("Moving");
    auto* tween = Probe(go);
    // Long enough to still be running after the load: four frames of 0.25 s are 1 s of 4, hence x
    // = 0.25 below.
    tween->duration = 4.0f;
    tween->Play();
    TweenManager* manager = TweenManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "TweenManager");
    // Carries the tween's object over the load, so its x can show that the surviving manager still
    // steps a tween linked before the load.
    engine::DontDestroyOnLoad(go);

    engine::SceneManager::LoadScene("scene_next");
    Steps(4);
    EXPECT_EQ(TweenManager::instance(), manager);
    EXPECT_FALSE(TweenManager::isDestroyed());
    EXPECT_FLOAT_EQ(X(go), 0.25f);
    EXPECT_EQ(engine::FindObjectsOfType<TweenManager>(true).size(), 1u);
}

TEST_F(Manager, AManagerAddedByHandRemovesItself) {
    GameObject* go = GameObject::Create("Moving");
    Probe(go)->Play();
    GameObject* stray = GameObject::Create("Stray");
    stray->AddComponent<TweenManager>();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Multiple instances of tween manager detected."));
    // The removal is looked for after these frames, not right after AddComponent. Two frames of
    // 0.25 s give x = 0.5, while a second manager stepping the same tween would push it further.
    Steps(2);
    EXPECT_EQ(stray->GetComponent<TweenManager>(), nullptr);
    EXPECT_FLOAT_EQ(X(go), 0.5f);  // stepped once per frame, by the real manager only
}

TEST_F(Manager, NothingPlaysOnceTheManagerIsGone) {
    GameObject* go = GameObject::Create("Moving");
    auto* tween = Probe(go);
    tween->Play();
    // Takes effect at once, so isDestroyed can be checked without running a frame.
    engine::DestroyImmediate(TweenManager::instance()->gameObject());
    EXPECT_TRUE(TweenManager::isDestroyed());
    // Stop has to work on a tween that was linked when its manager went away. The Play after it
    // must leave the tween stopped.
    tween->Stop();
    EXPECT_FALSE(tween->isPlaying());
    tween->Play();
    EXPECT_FALSE(tween->isPlaying());
    Steps(2);
    EXPECT_FLOAT_EQ(X(go), 0.0f);
}

TEST_F(Manager, TweensRestartedByAHandlerWaitForTheNextPass) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    auto* tb = Probe(b);
    auto* ta = Probe(a);
    auto* tc = Probe(c);
    // Equal to the frame length used below, so A ends, and its onEnd handler runs, inside the very
    // first pass.
    ta->duration = 0.25f;
    tb->Play();  // B is stepped after A: the newest tween comes first
    ta->Play();
    int bStops = 0;
    tb->events.onStop.Add([&] { ++bStops; });
    // Runs in the middle of the pass, before B's turn. It stops and relinks B and links C for the
    // first time, so both the removal of a waiting node and the adding of new ones are covered.
    ta->events.onEnd.Add([&] {
        tb->Stop();
        tb->ResetAndPlay(true);
        tc->Play();
    });

    engine.Step(0.25f);
    // Only the explicit Stop reports; ResetAndPlay on the stopped tween adds no second onStop.
    EXPECT_EQ(bStops, 1);
    EXPECT_FLOAT_EQ(X(b), 0.0f);  // neither its old node nor its new one ran in this pass
    EXPECT_FLOAT_EQ(X(c), 0.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(b), 0.25f);
    EXPECT_FLOAT_EQ(X(c), 0.25f);
    // B and C remain. A left the list when it ended.
    EXPECT_EQ(TweenManager::instance()->CountLinked(TweenUpdateType::Update), 2);
}

TEST_F(Manager, UpdateKindChangedDuringAPassMovesListsAfterIt) {
    // The three frames below add up to 0.75 s, far short of 10, so a tween in the fixed list
    // stands still.
    engine::Time::SetFixedDeltaTime(10.0f);  // no fixed-rate step in this test
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* tb = Probe(b);
    auto* ta = Probe(a);
    tb->Play();
    ta->Play();
    // A was played last and is stepped first, so B's kind changes while B is still waiting for its
    // turn in the same pass.
    ta->events.onBegin.Add([&] { tb->SetUpdateType(TweenUpdateType::FixedStep); });

    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(b), 0.25f);  // still linked into the running pass
    TweenManager* manager = TweenManager::instance();
    // By the time the pass is over, B has left this list for the fixed one and A is alone in it.
    EXPECT_EQ(manager->CountLinked(TweenUpdateType::Update), 1);
    EXPECT_EQ(manager->CountLinked(TweenUpdateType::FixedStep), 1);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(a), 0.5f);
    // B kept the 0.25 from the first frame, as no fixed step came due in the second.
    EXPECT_FLOAT_EQ(X(b), 0.25f);

    tb->SetUpdateType(TweenUpdateType::Update);  // outside a pass: at once
    // B resumes from where it stood, 0.25 + 0.25 = 0.5, so changing lists does not restart a
    // tween.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(b), 0.5f);
}

TEST_F(Manager, AFailingStepIsLoggedAndStoppedWhileTheOthersStep) {
    GameObject* before = GameObject::Create("Before");
    GameObject* after = GameObject::Create("After");
    auto* tAfter = Probe(after);
    auto* failing =
        GameObject::Create("Failing")->AddComponentWith<FailingTween>([](FailingTween& t) { t.playOnEnable = false; });
    auto* tBefore = Probe(before);
    // The newest tween is stepped first, so this order puts the failing one between the other two.
    // One neighbour is stepped before the exception and one after it.
    tAfter->Play();
    failing->Play();
    tBefore->Play();
    int stops = 0;
    failing->events.onStop.Add([&] { ++stops; });

    failing->fail = true;
    engine.Step(0.25f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Error updating tween: Stopping immediately."));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "the property went away"));
    EXPECT_FALSE(failing->isPlaying());
    // A stop forced by an exception still reaches the onStop handlers, and does so once.
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(X(before), 0.25f);
    EXPECT_FLOAT_EQ(X(after), 0.25f);
    EXPECT_EQ(TweenManager::instance()->CountLinked(TweenUpdateType::Update), 2);

    failing->fail = false;
    // Shows that a failure does not bar the tween for good: it links again and starts from zero,
    // so one frame of 0.25 s applies 0.25.
    failing->ResetAndPlay(true);
    engine.Step(0.25f);
    EXPECT_TRUE(failing->isPlaying());
    EXPECT_FLOAT_EQ(failing->applied, 0.25f);
}

TEST_F(Manager, DestroyingAPlayingTweenUnlinksIt) {
    GameObject* go = GameObject::Create("Doomed");
    Probe(go)->Play();
    GameObject* other = GameObject::Create("Other");
    Probe(other)->Play();
    engine.Step(0.25f);
    engine::Destroy(go);
    // The unlinking is checked after a frame has run, not straight after Destroy.
    engine.Step(0.25f);
    EXPECT_EQ(TweenManager::instance()->CountLinked(TweenUpdateType::Update), 1);
    engine.Step(0.25f);
    // Three frames of 0.25 s: the neighbour missed no step while the other tween was being
    // removed.
    EXPECT_FLOAT_EQ(X(other), 0.75f);
}

}  // namespace
