/*
 * Checks two ways of keeping a single live instance of a component type, using small components
 * whose static counters outlive the objects. The tests build scenes or bare objects, step the
 * engine a frame where waking or removal needs it, and compare Instance() with the object expected
 * to survive. With SingletonBehaviour, Instance() is null once the holder is destroyed, until
 * another object wakes. With MonoSingleton, Instance() creates a temporary object when there is
 * none, and the instance is kept across scene loads.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "utility/MonoSingleton.h"
#include "utility/SingletonBehaviour.h"

using namespace zelto;

using namespace engine;

namespace {

class Solo : public SingletonBehaviour<Solo> {
public:
    // Static, so that the counts can still be read after the component is gone. They last for the
    // whole process, so the test sets them to zero first.
    static inline int awakes = 0;
    static inline int destroys = 0;

protected:
    void SingletonAwake() override { ++awakes; }
    void SingletonDestroy() override { ++destroys; }
};

// Each MonoSingleton test uses its own type: the initialised flag lives for
// the whole process.
class TempService : public MonoSingleton<TempService> {
public:
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

class SceneService : public MonoSingleton<SceneService> {
public:
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

class DuplicateService : public MonoSingleton<DuplicateService> {};

// Asks for the service from its own Awake, which is how the test reaches SceneService before that
// component has woken.
class EarlyCaller : public Component {
protected:
    void Awake() override { found = SceneService::Instance(); }

public:
    SceneService* found = nullptr;
};

using Singletons = testsupport::EngineFixture;

}  // namespace

TEST_F(Singletons, SecondSingletonBehaviourObjectDisappearsAtFrameEnd) {
    Solo::awakes = Solo::destroys = 0;
    SceneManager::RegisterScene("two solos", [] {
        GameObject::Create("first")->AddComponent<Solo>();
        GameObject::Create("second")->AddComponent<Solo>();
    });
    SceneManager::LoadScene("two solos");
    engine.Step();
    EXPECT_EQ(Solo::awakes, 1);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    ASSERT_TRUE(Solo::hasInstance());
    EXPECT_EQ(Solo::Instance()->gameObject()->name(), "first");

    // Immediate destruction, so the next lines can check without a frame step that the slot is
    // empty and the destroy hook ran once.
    DestroyImmediate(Solo::Instance()->gameObject());
    EXPECT_FALSE(Solo::hasInstance());
    EXPECT_EQ(Solo::Instance(), nullptr);
    EXPECT_EQ(Solo::destroys, 1);

    auto* next = GameObject::Create("next")->AddComponent<Solo>();  // the next to wake takes over
    EXPECT_EQ(Solo::Instance(), next);
    EXPECT_EQ(Solo::awakes, 2);
}

TEST_F(Singletons, MonoSingletonCreatesATemporaryInstanceOnce) {
    testsupport::LogCapture logs;
    const std::string name = TypeName<TempService>();
    TempService* first = TempService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "No instance of " + name + ", a temporary one is created."), 1);
    EXPECT_EQ(first->gameObject()->name(), "Temp Instance of " + name);
    EXPECT_TRUE(TempService::isTemporaryInstance());
    EXPECT_EQ(TempService::inits, 1);
    // Emptied so that the next check sees only what the second Instance() call logs, which must be
    // nothing.
    logs.Clear();
    EXPECT_EQ(TempService::Instance(), first);
    EXPECT_TRUE(logs.Records().empty());

    SceneManager::RegisterScene("empty", [] {});
    SceneManager::LoadScene("empty");
    engine.Step();
    EXPECT_EQ(TempService::Instance(), first);  // kept across the load
    EXPECT_EQ(TempService::inits, 1);
}

TEST_F(Singletons, MonoSingletonReachedBeforeItsWakeIsInitialisedOnceAndPersists) {
    SceneManager::RegisterScene("services", [] {
        // The caller is added first so that it wakes before the service. The expectations need
        // both objects to exist by then, or Instance() would make a temporary one.
        GameObject::Create("caller")->AddComponent<EarlyCaller>();
        GameObject::Create("service")->AddComponent<SceneService>();
    });
    SceneManager::LoadScene("services");
    engine.Step();
    auto* caller = FindObjectOfType<EarlyCaller>();
    ASSERT_NE(caller, nullptr);
    ASSERT_NE(caller->found, nullptr);
    EXPECT_EQ(caller->found->gameObject()->name(), "service");
    EXPECT_FALSE(SceneService::isTemporaryInstance());
    // Instance() already initialised the service for the caller, so the service's own wake must
    // not run Init again.
    EXPECT_EQ(SceneService::inits, 1);
    EXPECT_EQ(caller->found->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(Singletons, DuplicateMonoSingletonRemovesItsComponentOnly) {
    testsupport::LogCapture logs;
    DuplicateService* first = GameObject::Create("a")->AddComponent<DuplicateService>();
    auto* other = GameObject::Create("b");
    // Held weakly because the duplicate is removed while it is being added; a plain pointer could
    // not be tested afterwards.
    Weak<DuplicateService> second = other->AddComponent<DuplicateService>();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_FALSE(other->destroyed());
    EXPECT_EQ(DuplicateService::Instance(), first);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Another instance of " + TypeName<DuplicateService>() +
                                                   " is already exist! Destroying self..."));
}
