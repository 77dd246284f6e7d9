/*
 * Checks which hooks a component receives, and in what order, as its object is created, activated,
 * moved, updated and destroyed, along with weak handles, component lookup and application events.
 * Recorder components append their tag and hook name to one shared list. Take hands over that list
 * and empties it, so a comparison covers only the calls since the previous Take. A bare Take drops
 * the calls from setting up. The callbacks in Recorder let a test act from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the recorders, so calls on different objects fall into one sequence that can be
// compared.
std::vector<std::string> g_calls;

// Records every hook it receives as "<tag>.<Hook>".
class Recorder : public Component {
public:
    std::string tag;
    // Each callback runs after its own hook is logged, so hooks it sets off appear later in the
    // list.
    std::function<void(Recorder&)> onAwake, onUpdate, onStart, onDestroy;

protected:
    void Awake() override {
        g_calls.push_back(tag + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(tag + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override {
        g_calls.push_back(tag + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

Recorder* AddRecorder(GameObject* go, const std::string& tag) {
    // The tag is set through the initializer because adding to an active object runs Awake at
    // once; set afterwards, it would be missing from the Awake and OnEnable entries.
    return go->AddComponentWith<Recorder>([&](Recorder& r) { r.tag = tag; });
}

class Lifecycle : public testsupport::EngineFixture {
protected:
    // The list is global and outlives a test, so entries left by an earlier one must be cleared.
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> Take() {
        auto c = g_calls;
        g_calls.clear();
        return c;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, AddedToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    AddRecorder(go, "a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = AddRecorder(go, "a");
    // Two switches are off here, the object's and the component's. Awake depends on the first
    // alone, OnEnable on both.
    r->SetEnabled(false);
    engine.Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);  // a disabled component still wakes, but is not enabled
    EXPECT_EQ(Take(), (Calls{"a.Awake"}));
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
}

TEST_F(Lifecycle, ActivationChangesTravelThroughTheHierarchy) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    auto* grandchild = GameObject::Create("g", child);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    AddRecorder(grandchild, "g");
    engine.Step();
    Take();

    child->SetActive(false);
    // The hooks run from the parent down, and the grandchild is disabled although its own flag
    // never changed: activeSelf keeps that flag, while activeInHierarchy also takes in the
    // ancestors.
    EXPECT_EQ(Take(), (Calls{"c.OnDisable", "g.OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());

    parent->SetActive(false);  // the child is already inactive: nothing more to disable
    EXPECT_EQ(Take(), (Calls{"p.OnDisable"}));
    child->SetActive(true);  // still under an inactive parent
    EXPECT_TRUE(Take().empty());
    // The child comes back as well, because its own flag was set again while the parent was off.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable", "g.OnEnable"}));
    engine.Step();  // Start ran already; only updates
    // The whole Update pass ends before the first LateUpdate.
    EXPECT_EQ(Take(), (Calls{"p.Update", "c.Update", "g.Update", "p.LateUpdate", "c.LateUpdate", "g.LateUpdate"}));
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* go = GameObject::Create("a");
    AddRecorder(go, "a");
    Take();
    // A move changes the active state as SetActive would: the object's own flag stays on, but its
    // new parent is off. A null parent makes it a root again.
    go->SetParent(off);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    go->SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
}

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectKeepsOthersAsleepUntilActivated) {
    Prefab prefab = [](GameObject* parent) {
        auto* go = GameObject::Create("root", parent);
        auto* hider = AddRecorder(go, "hider");
        // Switches the root off during the first Awake, before the other components have had
        // theirs.
        hider->onAwake = [](Recorder& r) { r.gameObject()->SetActive(false); };
        AddRecorder(go, "other");
        AddRecorder(GameObject::Create("child", go), "child");
        return go;
    };
    GameObject* root = Instantiate(prefab);
    EXPECT_EQ(Take(), (Calls{"hider.Awake"}));
    root->SetActive(true);
    // The first component is already awake and gets only OnEnable. The others wake now, and each
    // is enabled before the next one wakes.
    EXPECT_EQ(Take(), (Calls{"hider.OnEnable", "other.Awake", "other.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, PrefabValuesAreSetBeforeAwake) {
    std::string seen;
    Prefab prefab = [&](GameObject* parent) {
        auto* go = GameObject::Create("x", parent);
        // Unlike an ordinary AddComponent on an active object, one inside a prefab function does
        // not wake the component at once. Awake waits until Instantiate has the finished object,
        // so the values set below are in place.
        auto* r = go->AddComponent<Recorder>();
        r->onAwake = [&](Recorder& self) { seen = self.tag; };
        r->tag = "designer";  // set after AddComponent, still before Awake
        return go;
    };
    Instantiate(prefab);
    EXPECT_EQ(seen, "designer");
}

TEST_F(Lifecycle, DisabledBeforeStartStartsWhenEnabledAgain) {
    auto* r = AddRecorder(GameObject::Create("a"), "a");
    r->SetEnabled(false);
    engine.Step();
    Take();
    r->SetEnabled(true);
    engine.Step();
    // The Start that was due is kept while the component is disabled and runs in the first frame
    // after it is enabled.
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = AddRecorder(GameObject::Create("s"), "s");
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        // This callback runs in each frame, so without the flag the second step would create
        // another object.
        if (spawned) return;
        spawned = true;
        AddRecorder(GameObject::Create("n"), "n");
    };
    Take();
    engine.Step();
    // The new component wakes inside the spawner's Update but gets no Start, Update or LateUpdate
    // in that frame.
    EXPECT_EQ(Take(), (Calls{"s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(Lifecycle, DeferredDestroyRunsAtFrameEndAndWeakHandlesNotice) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("c", go);
    Recorder* r = AddRecorder(go, "a");
    AddRecorder(child, "c");
    Weak<GameObject> wgo = go;
    Weak<Recorder> wr = r;
    Weak<GameObject> wchild = child;
    engine.Step();
    Take();

    // Destroy only marks the object here. The parent and child finish the frame's Update and
    // LateUpdate first, and then both are disabled before either gets OnDestroy.
    r->onUpdate = [](Recorder& self) { Destroy(self.gameObject()); };
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable", "c.OnDisable",
                             "a.OnDestroy", "c.OnDestroy"}));
    // The child's handle must go dead too, as it is destroyed along with its parent.
    EXPECT_FALSE(wgo);
    EXPECT_EQ(wr.Get(), nullptr);
    EXPECT_FALSE(wchild.IsAlive());
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    engine.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ImmediateDestroyDuringUpdateSkipsTheRestSafely) {
    auto* a = AddRecorder(GameObject::Create("a"), "a");
    auto* b = AddRecorder(GameObject::Create("b"), "b");
    engine.Step();
    Take();
    Weak<Recorder> wb = b;
    a->onUpdate = [&](Recorder&) {
        // The handle gives null once the target is gone, so a later update would not destroy it
        // twice.
        if (auto* target = wb.Get()) DestroyImmediate(target->gameObject());
    };
    engine.Step();
    // The second object was due to update after the first, but it gets neither Update nor
    // LateUpdate once destroyed.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingOwnObjectInsideUpdateIsSafe) {
    auto* r = AddRecorder(GameObject::Create("a"), "a");
    r->onUpdate = [](Recorder& self) {
        // The hooks run inside this call, so they are logged before the entry added below, and no
        // LateUpdate follows.
        DestroyImmediate(self.gameObject());
        g_calls.push_back(self.tag + ".after");  // the component's memory lives until the frame ends
    };
    Take();
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.OnDisable", "a.OnDestroy", "a.after"}));
}

TEST_F(Lifecycle, TimedDestroyFollowsScaledTime) {
    auto* go = GameObject::Create("a");
    Weak<GameObject> w = go;
    // The scale changes after this call and still counts: by unscaled time the object would be
    // gone within the first run of 1.5 s.
    Destroy(go, 1.0f);
    Time::SetTimeScale(0.5f);
    engine.RunFor(1.5f, 0.1f);  // 0.75 s of scaled time
    EXPECT_TRUE(w.IsAlive());
    engine.RunFor(0.6f, 0.1f);  // 1.05 s
    EXPECT_FALSE(w.IsAlive());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    auto* go = GameObject::Create("a");
    auto* r = AddRecorder(go, "a");
    Take();
    // Works at once, with no step needed, and takes away just this component.
    DestroyImmediate(r);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    DestroyImmediate(go->transform());  // refused
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_FALSE(go->destroyed());
}

TEST_F(Lifecycle, NeverAwokenComponentsGetNoOnDestroy) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    AddRecorder(go, "a");
    DestroyImmediate(go);
    // The object was inactive before the component was added, so Awake never ran, and neither
    // OnDisable nor OnDestroy is sent.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ComponentLookupFollowsHierarchyOrder) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* a1 = GameObject::Create("a1", a);
    auto* rb = AddRecorder(b, "b");
    auto* ra1 = AddRecorder(a1, "a1");
    // The search goes depth first, so a1 below the first child comes before b, although b is
    // nearer to the root.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
    a->SetActive(false);
    // Without the true argument, the lookups pass over components on objects that are inactive in
    // the hierarchy.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra1, rb}));
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), nullptr);  // a1 is inactive through a
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(true), ra1);
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
    // Moving b to the front pushes its sibling to index 1 and turns the search order round.
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{rb, ra1}));
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetAsLastSibling();
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(GameObject::Find("root/b"), b);
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
}

TEST_F(Lifecycle, ApplicationEventsReachEnabledComponents) {
    struct Listener : Component {
        std::vector<std::string> got;
        void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    };
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    auto* off = GameObject::Create("off")->AddComponent<Listener>();
    // Inactive before the events are sent, so this listener must receive none of them.
    off->gameObject()->SetActive(false);
    Application::SetFocus(false);
    Application::SetPause(true);
    Application::SetPause(true);  // no change, no event
    EXPECT_EQ(on->got, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_TRUE(off->got.empty());
}

TEST_F(Lifecycle, CustomTransformClass) {
    struct Rect2 : Transform {
        float width = 10.0f;
    };
    auto* go = GameObject::Create<Rect2>("ui");
    ASSERT_NE(go->GetComponent<Rect2>(), nullptr);
    // The custom class takes the place of the plain transform, so a lookup by the base type finds
    // the same component.
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_FLOAT_EQ(go->GetComponent<Rect2>()->width, 10.0f);
}

TEST_F(Lifecycle, ExecutionOrderComesBeforeEnableOrder) {
    struct Late : Recorder {
        int ExecutionOrder() const override { return 100; }
    };
    struct Early : Recorder {
        int ExecutionOrder() const override { return -100; }
    };
    // The components are added as late, plain, early, the reverse of the expected order, so adding
    // order alone cannot pass the test. The plain one, with no override, runs between -100 and
    // 100.
    auto* go = GameObject::Create("x");
    go->AddComponentWith<Late>([](Late& r) { r.tag = "late"; });
    AddRecorder(go, "plain");
    go->AddComponentWith<Early>([](Early& r) { r.tag = "early"; });
    engine.Step();
    Take();
    engine.Step();
    // The order value applies to the Update and the LateUpdate pass alike.
    EXPECT_EQ(Take(), (Calls{"early.Update", "plain.Update", "late.Update", "early.LateUpdate", "plain.LateUpdate",
                             "late.LateUpdate"}));
}
