/*
 * Checks how scenes are loaded, activated and unloaded, and in what order objects and listeners
 * learn of it. Scenes are registered as builder functions, requests are carried out as the engine
 * steps, and marker components and scene events write to one shared list. Comparing that list with
 * an expected one fixes the whole sequence. Each test starts from an empty list, and some clear it
 * again after their setup loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

class Marker : public Component {
public:
    std::string tag;

protected:
    void Awake() override { g_events.push_back(tag + ".Awake"); }
    void Start() override { g_events.push_back(tag + ".Start"); }
    void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

void AddMarked(const std::string& name, const std::string& tag) {
    // The callback sets the tag before Awake runs; set afterwards, the first event would be
    // recorded without its tag.
    GameObject::Create(name)->AddComponentWith<Marker>([&](Marker& m) { m.tag = tag; });
}

class Scenes : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        g_events.clear();
        SceneManager::RegisterScene("first", [] { AddMarked("First", "first"); });
        SceneManager::RegisterScene("second", [] { AddMarked("Second", "second"); });
        SceneManager::RegisterScene("keeper", [] {
            AddMarked("Keeper", "keeper");
            AddMarked("Plain", "plain");
            // Marks the object while its scene is still being built, so Keeper leaves the scene
            // and Plain stays behind to be destroyed with it.
            DontDestroyOnLoad(GameObject::Find("Keeper"));
        });
        loaded = SceneManager::sceneLoaded().Subscribe(
            [](Scene s, LoadSceneMode) { g_events.push_back("loaded " + s.name()); });
        unloaded = SceneManager::sceneUnloaded().Subscribe([](Scene s) { g_events.push_back("unloaded " + s.name()); });
    }
    Subscription loaded, unloaded;
};

}  // namespace

TEST_F(Scenes, AdditiveAsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("first");
    engine.Step();
    g_events.clear();

    auto op = SceneManager::LoadSceneAsync("second", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // With activation held back, progress stops at 0.9 however long the engine runs. No object of
    // the new scene exists yet, which is why the only marker found is still "first".
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Add([&](AsyncOperation&) { ++completed; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    engine.RunFor(0.5f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("second").IsValid());
    EXPECT_EQ(FindObjectOfType<Marker>()->tag, "first");

    op->allowSceneActivation = true;
    // One step finishes the load: the objects awake, the loaded event fires, and only then does
    // Start run.
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");  // additive keeps the active scene
    EXPECT_EQ(g_events, (std::vector<std::string>{"second.Awake", "loaded second", "second.Start"}));
}

TEST_F(Scenes, RoutineWaitsOnALoadAndUnloadsItsOwnScene) {
    // A local struct cannot use the test's ordinary locals, so the log is static. It also outlives
    // the loader, and clearing it keeps repeated runs apart.
    static std::vector<std::string> log;
    log.clear();
    struct Loader : Component {
        Routine Run() {
            auto op = SceneManager::LoadSceneAsync("second", LoadSceneMode::Additive);
            op->allowSceneActivation = false;
            // The captured op lives in the routine's frame, so the reference stays valid while the
            // wait is pending.
            co_await WaitUntil{[&] { return op->progress() >= 0.9f; }};
            log.push_back("ready");
            op->allowSceneActivation = true;
            co_await op;
            log.push_back("activated " + std::to_string(op->isDone()));
            // Unloading the scene destroys the loader and this routine with it, so the wait has
            // nothing to return to. The additive scene must be loaded first, because unloading the
            // last scene is refused.
            co_await SceneManager::UnloadSceneAsync(gameObject()->scene());
            log.push_back("never: the scene is gone");
        }
    };
    SceneManager::RegisterScene("boot", [] { GameObject::Create("Loader")->AddComponent<Loader>(); });
    SceneManager::LoadScene("boot");
    engine.Step();
    auto* loader = FindObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr);
    // The raw pointer dangles once the scene is gone; the weak one can still be asked whether its
    // target is alive.
    Weak<Loader> watch = loader;
    loader->StartRoutine(loader->Run());
    engine.RunFor(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "activated 1"}));
    EXPECT_FALSE(watch.IsAlive());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "second");
}

TEST_F(Scenes, DontDestroyOnLoadSurvivesASingleLoad) {
    SceneManager::LoadScene("keeper");
    engine.Step();
    g_events.clear();
    SceneManager::LoadScene("first");
    engine.Step();
    // The old scene is torn down completely before the new one awakes, and no keeper.OnDestroy
    // appears.
    EXPECT_EQ(g_events, (std::vector<std::string>{"plain.OnDestroy", "unloaded keeper", "first.Awake", "loaded first",
                                                  "first.Start"}));
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper")->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
    // Kept objects sit in a scene of their own that is not counted here, so the total is 1
    // although two markers are alive.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, BadRequestsAreRefusedWithAnError) {
    testsupport::LogCapture logs;
    EXPECT_EQ(SceneManager::LoadSceneAsync("missing"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);  // the last scene
    EXPECT_EQ(SceneManager::UnloadSceneAsync("missing"), nullptr);
    // Each refused request logs one error; the misuse below is only a warning.
    EXPECT_EQ(logs.Errors(), 3);
    DontDestroyOnLoad(GameObject::Create("child", GameObject::Create("parent")));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "only works for root objects"));
}
