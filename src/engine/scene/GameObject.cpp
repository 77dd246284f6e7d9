/*
 * Builds and edits the scene tree: creation, lookup, reparenting, sibling order, component
 * attachment and prefab instantiation. Ownership sits in unique_ptr lists, a parent's children_ or
 * a scene's roots, so a move between parents or scenes takes the owning pointer out of one list
 * and pushes it into another. Waking is left to EngineCore: changes to activity, place or
 * components end in a sync call, which goes through SyncOrDefer while a build is open. The scene
 * handle counts only on a root, so scene queries climb there first.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/Scene.h"

namespace engine {

// The transform does not pass through Attach, so its owner link and awoken mark are set here.
// transform_ is a borrowed pointer to the first entry of components_, which holds the ownership.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : Object(std::move(name)) {
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->awoken_ = true;
    components_.push_back(std::move(transform));
}

// Children die while this object's own components still exist. Components then go in reverse order
// of adding, so those with a pointer to the transform can still use it in their destructors.
GameObject::~GameObject() {
    children_.clear();
    while (!components_.empty()) components_.pop_back();  // the transform goes last
}

GameObject* GameObject::CreateWith(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    detail::EngineCore& e = detail::Core();
    if (parent != nullptr && (parent->destroyed() || parent->destroying_)) {
        Log::Warning("GameObject::Create() parent of " + name + " is destroyed; created as a root");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject* go = owned.get();
    if (parent != nullptr) {
        go->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        // Only a root gets a scene handle; a child keeps the default 0 and finds its scene through
        // root().
        detail::EngineCore::SceneData* scene = e.SceneForNewRoot();
        go->sceneHandle_ = scene->handle;
        scene->roots.push_back(std::move(owned));
    }
    if (parent != nullptr) go->transform_->OnParentChanged();
    if (e.building()) {
        go->buildMark_ = true;
        e.SyncOrDefer(go);
    }
    return go;
}

// A slash in the argument switches to comparing whole paths from the root: "Header/Title" does not
// match an object at "Canvas/Header/Title". The visitor returns false to stop at the first match.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    GameObject* found = nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    detail::VisitLoadedObjects([&](GameObject& go, bool active) {
        if (!active) return true;
        if (isPath ? go.path() == nameOrPath : go.name() == nameOrPath) {
            found = &go;
            return false;
        }
        return true;
    });
    return found;
}

// Read from the root because a child's own sceneHandle_ is not updated when it is put under a
// parent.
Scene GameObject::scene() const {
    return Scene{root()->sceneHandle_};
}

std::string GameObject::path() const {
    std::string p = name();
    for (const GameObject* g = parent_; g != nullptr; g = g->parent_) p = g->name() + "/" + p;
    return p;
}

GameObject* GameObject::root() const {
    const GameObject* g = this;
    while (g->parent_ != nullptr) g = g->parent_;
    return const_cast<GameObject*>(g);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// A copy of borrowed pointers, so the caller can reparent or reorder children while looping over
// it.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    if (ancestor == nullptr) return false;
    for (const GameObject* g = this; g != nullptr; g = g->parent_) {
        if (g == ancestor) return true;
    }
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g != nullptr; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    return !destroyed();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed()) return;
    activeSelf_ = active;
    detail::Core().SyncOrDefer(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed() || parent == parent_) return;
    // IsChildOf starts at the object itself, so this also refuses making an object its own parent.
    if (parent != nullptr && (parent->destroyed() || parent->IsChildOf(this))) {
        Log::Error("GameObject::SetParent() cannot put " + name() + " under " + parent->name());
        return;
    }
    detail::EngineCore& e = detail::Core();
    // World values, activity and scene all depend on the current ancestors, so they are read
    // before the object is detached.
    const Vector3 worldPos = transform_->position();
    const Quaternion worldRot = transform_->rotation();
    const Vector3 worldScale = transform_->lossyScale();
    const bool wasActive = activeInHierarchy();
    const int sceneHandle = scene().handle;

    std::unique_ptr<GameObject> self = e.DetachRoot(this);
    if (!self) return;
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        detail::EngineCore::SceneData* s = e.FindScene(sceneHandle);
        if (s == nullptr) s = e.SceneForNewRoot();
        sceneHandle_ = s->handle;
        s->roots.push_back(std::move(self));
    }
    transform_->MarkWorldChanged();
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        const Vector3 ps = parent_ ? parent_->transform_->lossyScale() : Vector3::one();
        // The local scale is the world scale divided by the new parent's: world 6 under a parent
        // of 2 gives local 3. On an axis where the parent's scale is 0, the world value is used as
        // it is.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    transform_->OnParentChanged();
    e.NotifyParentChanged(this);
    // Compared after the move, so components are synced only if the new ancestors changed the
    // effective activity.
    if (activeInHierarchy() != wasActive) e.SyncOrDefer(this);
}

// Also gives 0 when the object is in no list, so 0 does not prove that it is first.
int GameObject::GetSiblingIndex() const {
    const detail::EngineCore* e = detail::CurrentCore();
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (e != nullptr) {
        if (detail::EngineCore::SceneData* s = e->FindScene(sceneHandle_)) list = &s->roots;
    }
    if (list == nullptr) return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (detail::EngineCore* e = detail::CurrentCore()) {
        if (detail::EngineCore::SceneData* s = e->FindScene(sceneHandle_)) list = &s->roots;
    }
    if (list == nullptr || list->empty()) return;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    const int last = static_cast<int>(list->size()) - 1;
    // Clamping lets SetAsLastSibling pass a huge index. The target counts positions after removal:
    // moving A to 2 in [A, B, C] leaves [B, C], and inserting at 2 gives [B, C, A].
    const int target = std::clamp(index, 0, last);
    const int from = static_cast<int>(it - list->begin());
    if (target == from) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    list->insert(list->begin() + target, std::move(self));
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    for (const auto& c : components_) {
        if (!c->destroyed()) out.push_back(c.get());
    }
    return out;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    detail::EngineCore& e = detail::Core();
    component->gameObject_ = this;
    if (destroyed() || destroying_) {
        Log::Error("GameObject::AddComponent() " + name() + " is destroyed; the component is not added");
        component->MarkDead();
        // The rejected component is buried rather than deleted here, because AddComponent still
        // returns its raw pointer to the caller.
        e.Bury(std::move(component));
        return;
    }
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (e.building()) {
        // During a build the whole object is handed over; otherwise only the new component is
        // synced, and on an inactive object nothing is woken here.
        e.SyncOrDefer(this);
    } else if (activeInHierarchy()) {
        e.SyncComponent(raw, true);
    }
}

void GameObject::DestroyNow() {
    detail::Core().DestroyGameObject(this);
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) {
        Log::Error("Instantiate() the prefab is empty");
        return nullptr;
    }
    detail::EngineCore& e = detail::Core();
    e.BeginBuild();
    GameObject* built = nullptr;
    // Exceptions are caught so that EndBuild always balances BeginBuild; otherwise the build depth
    // would stay above 0 and later wakes would keep being deferred. A failed prefab leaves built
    // null.
    try {
        built = prefab(parent);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Instantiate() the prefab failed: ") + ex.what());
    } catch (...) {
        Log::Error("Instantiate() the prefab failed");
    }
    // Ending the build can wake components, and their code may destroy the new object. The weak
    // reference then yields null instead of a dangling pointer.
    Weak<GameObject> watch(built);
    e.EndBuild();
    return watch.Get();
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->destroyed()) return;
    if (object->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad() only works for root objects: " + object->path());
        return;
    }
    detail::EngineCore& e = detail::Core();
    detail::EngineCore::SceneData& keep = e.DontDestroyScene();
    if (object->sceneHandle_ == keep.handle) return;
    std::unique_ptr<GameObject> self = e.DetachRoot(object);
    if (!self) return;
    // Changing the root's handle is enough for the whole subtree, as descendants look up their
    // scene through it.
    object->sceneHandle_ = keep.handle;
    keep.roots.push_back(std::move(self));
}

}  // namespace engine
