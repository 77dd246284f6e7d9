/*
 * Drives coroutine routines through an engine stepped by hand and checks when they resume, how
 * they end and whether their frames are freed. A component's method builds a routine, StartRoutine
 * runs it up to its first wait, and each engine step then resumes those whose wait is over. The
 * routines write frame numbers into a log, so an expected log fixes both the order and the exact
 * frame of each resumption. Stopping, disabling or destroying the owner must end its routines and
 * destroy the locals held in their frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Routines written the recommended way: member functions of a component, or
// free functions taking their inputs by value.
class Runner : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    int frames = 0;

    Routine Steps() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Time::frameCount()));
        co_await WaitSeconds{1.0f};
        log.push_back("scaled " + std::to_string(Time::frameCount()));
        co_await WaitRealSeconds{1.0f};
        log.push_back("real " + std::to_string(Time::frameCount()));
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until " + std::to_string(Time::frameCount()));
        co_await WaitWhile{[this] { return flag; }};
        log.push_back("while " + std::to_string(Time::frameCount()));
    }

    // The name is taken by value so that the coroutine frame owns it. A reference to the caller's
    // temporary would dangle once the statement that started the routine had finished.
    Routine Child(std::string name, int waitFrames) {
        log.push_back(name + " start");
        for (int i = 0; i < waitFrames; ++i) co_await NextFrame{};
        log.push_back(name + " end");
    }

    Routine Parent() {
        log.push_back("parent start");
        co_await Child(std::string("a"), 2);
        log.push_back("parent after a");
        co_await Child("b", 0);  // ends without waiting: no frame lost
        log.push_back("parent end " + std::to_string(Time::frameCount()));
    }

    // The loop has no exit, so the guard's destructor can run only when the suspended frame itself
    // is destroyed. The shared counter outlives the frame and shows how many frames have gone,
    // which a handle's state alone would not prove.
    Routine Forever(std::shared_ptr<int> destroyed) {
        struct Guard {
            std::shared_ptr<int> counter;
            ~Guard() { ++*counter; }
        } guard{destroyed};
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    }

    // Puts a second frame under the first, so stopping this routine has to destroy the awaited one
    // too.
    Routine Nested(std::shared_ptr<int> destroyed) { co_await Forever(destroyed); }

    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    // Stopping from inside cannot cut the running code short: it carries on to its next co_await,
    // and there the routine ends.
    Routine StopsItself() {
        StopAllRoutines();
        log.push_back("still runs to the next wait");
        co_await NextFrame{};
        log.push_back("never");
    }

    Routine WaitsFor(RoutineHandle other) {
        co_await other;
        log.push_back("other ended " + std::to_string(Time::frameCount()));
    }
};

class Routines : public testsupport::EngineFixture {
protected:
    // The base fixture is constructed before this initializer runs, so the object is created with
    // the fixture already in place.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

}  // namespace

TEST_F(Routines, EachWaitKindResumesWhenItsConditionHolds) {
    // Half speed separates the two clocks: a 0.1 s step adds 0.05 s of scaled time but the full
    // 0.1 s of real time. The scaled wait thus goes from frame 1 to 21 and the real one from 21 to
    // 31.
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->Steps());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));  // ran at once up to the first wait
    engine.Step(0.1f);                                            // frame 1
    engine.RunFor(2.0f, 0.1f);                                    // 1 s scaled = 20 frames at half speed
    engine.RunFor(1.0f, 0.1f);                                    // 1 s real = 10 frames
    // The predicates are tested again in each frame, so a flag changed between steps is seen by
    // the very next one: frame 32 for true, frame 33 for false.
    runner->flag = true;
    engine.Step(0.1f);
    runner->flag = false;
    engine.Step(0.1f);
    EXPECT_EQ(runner->log,
              (std::vector<std::string>{"begin", "frame 1", "scaled 21", "real 31", "until 32", "while 33"}));
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItAtOnceAndWaitsForItsEnd) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent start", "a start"}));
    // Child a uses up both steps and ends in frame 2. The parent continues in that same frame and
    // runs b straight through, so its last entry also reads 2.
    engine.Step();
    engine.Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent start", "a start", "a end", "parent after a", "b start",
                                                     "b end", "parent end 2"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

// Owning values inside a co_await (a long string argument, a shared_ptr
// result, a predicate with many references) must not be freed while the
// routine waits; the sanitizers watch this.
TEST_F(Routines, OwningValuesInsideAwaitExpressionsSurviveTheWait) {
    struct Owning : Component {
        std::vector<std::string> log;
        std::shared_ptr<int> Make() { return std::make_shared<int>(7); }
        Routine Echo(std::string text, std::shared_ptr<int> value) {
            co_await NextFrame{};
            log.push_back(text + " " + std::to_string(*value));
        }
        Routine Run() {
            // Run's locals live in its coroutine frame, so the references captured by the
            // predicate below stay valid across the wait.
            std::string long1(40, 'x');
            int a = 1, b = 2, c = 3, d = 4;
            co_await WaitUntil{[&] { return a + b + c + d == 10 && Time::frameCount() >= 2; }};
            co_await Echo(std::string(50, 'y'), Make());
            co_await Echo(long1, std::make_shared<int>(8));
            log.push_back("done");
        }
    };
    auto* o = GameObject::Create("o")->AddComponent<Owning>();
    o->StartRoutine(o->Run());
    engine.RunFor(0.2f);
    EXPECT_EQ(o->log, (std::vector<std::string>{std::string(50, 'y') + " 7", std::string(40, 'x') + " 8", "done"}));
}

TEST_F(Routines, AwaitingAHandleWaitsForThatRoutine) {
    RoutineHandle child = runner->StartRoutine(runner->Child("c", 3));
    runner->StartRoutine(runner->WaitsFor(child));
    engine.RunFor(5 * Engine::kDefaultStep);
    // The child waits three frames and ends in frame 3; the waiter resumes in that frame and not
    // one later. The other two steps are slack.
    EXPECT_EQ(runner->log.back(), "other ended 3");
    EXPECT_FALSE(child.IsRunning());
}

TEST_F(Routines, StopRoutineAndStopAllDestroyFrames) {
    auto destroyed = std::make_shared<int>(0);
    RoutineHandle a = runner->StartRoutine(runner->Forever(destroyed));
    RoutineHandle b = runner->StartRoutine(runner->Nested(destroyed));
    engine.Step();
    EXPECT_TRUE(a.IsRunning());
    runner->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(*destroyed, 1);
    runner->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(*destroyed, 2);  // the nested frame went with its parent
    // Each of the two routines counted once on starting and once in the step, so frames stands at
    // 4 and must stay there.
    const int frames = runner->frames;
    engine.Step();
    EXPECT_EQ(runner->frames, frames);
}

TEST_F(Routines, StopRoutineIgnoresOtherComponentsRoutines) {
    auto* other = GameObject::Create("other")->AddComponent<Runner>();
    auto destroyed = std::make_shared<int>(0);
    RoutineHandle h = other->StartRoutine(other->Forever(destroyed));
    // The request goes through the wrong component, so the handle's routine must keep running.
    runner->StopRoutine(h);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(Routines, DisablingDeactivatingOrDestroyingEndsThem) {
    struct Case {
        const char* what;
        std::function<void(Runner*)> end;
    };
    const std::vector<Case> cases = {
        {"disable", [](Runner* r) { r->SetEnabled(false); }},
        {"deactivate parent",
         [](Runner* r) {
             // The runner's own active flag stays set; it becomes inactive only through its new
             // parent, and that has to end the routine as well.
             auto* p = GameObject::Create("p");
             r->gameObject()->SetParent(p);
             p->SetActive(false);
         }},
        {"destroy component", [](Runner* r) { DestroyImmediate(r); }},
        {"destroy object at frame end", [](Runner* r) { Destroy(r->gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        auto destroyed = std::make_shared<int>(0);
        RoutineHandle h = r->StartRoutine(r->Forever(destroyed));
        engine.Step();
        c.end(r);
        // Destroy() takes effect at the end of a frame, so the last case needs this step before
        // the checks. The other cases must still show exactly one destroyed frame after it.
        engine.Step();
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(*destroyed, 1);
    }
}

TEST_F(Routines, StartingOnAnInactiveComponentIsRefused) {
    testsupport::LogCapture logs;
    runner->SetEnabled(false);
    // The call to Child() is evaluated before StartRoutine can refuse it. The empty log therefore
    // also shows that building a routine runs none of its body.
    RoutineHandle h = runner->StartRoutine(runner->Child("x", 1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(runner->log.empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Component::StartRoutine()"));
}

TEST_F(Routines, ARoutineStoppingItselfEndsAtItsNextWait) {
    runner->StartRoutine(runner->StopsItself());
    engine.Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"still runs to the next wait"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsTheRoutine) {
    testsupport::LogCapture logs;
    RoutineHandle h = runner->StartRoutine(runner->Throws());
    // The throw comes after the first wait, so it happens inside this step, which must log the
    // exception and not let it out into the test.
    engine.Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
}

TEST_F(Routines, DestroyingTheOwnerFromInsideItsRoutineIsSafe) {
    struct SelfDestroyer : Component {
        Routine Run() {
            co_await NextFrame{};
            // This destroys the component whose method is still executing. The coroutine frame has
            // to last until the next co_await, and the code in between must not touch any member.
            DestroyImmediate(gameObject());
            co_await NextFrame{};
            ADD_FAILURE() << "resumed after its owner died";
        }
    };
    auto* c = GameObject::Create("x")->AddComponent<SelfDestroyer>();
    RoutineHandle h = c->StartRoutine(c->Run());
    engine.Step();
    engine.Step();
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, RoutinesResumeAfterUpdateAndBeforeLateUpdate) {
    struct Ordered : Component {
        std::vector<std::string> order;
        void Update() override { order.push_back("Update"); }
        void LateUpdate() override { order.push_back("LateUpdate"); }
        Routine Run() {
            co_await NextFrame{};
            order.push_back("routine");
        }
    };
    auto* c = GameObject::Create("o")->AddComponent<Ordered>();
    // The routine is already waiting when the step begins, so a single frame yields one entry from
    // each phase and their order can be compared directly.
    c->StartRoutine(c->Run());
    engine.Step();
    EXPECT_EQ(c->order, (std::vector<std::string>{"Update", "routine", "LateUpdate"}));
}

TEST_F(Routines, MainThreadPostsRunAtTheStartOfTheNextFrame) {
    std::vector<int> got;
    MainThread::Post([&] {
        got.push_back(Time::frameCount());
        // A post made while posts are being run waits for the following frame, giving 1 and then
        // 2. Running it in the same pass would let a callback that reposts itself hold up the
        // frame forever.
        MainThread::Post([&] { got.push_back(Time::frameCount()); });
    });
    EXPECT_TRUE(got.empty());
    engine.Step();
    engine.Step();
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}
