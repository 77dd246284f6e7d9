#pragma once
// A node of a scene: a name, an own active flag, a parent and ordered
// children (the hierarchy order), a Transform and owned components.
// Objects are created with GameObject::Create and owned by their parent, or by
// their scene when they are roots; callers hold borrowed pointers, or
// engine::Weak where the object may die.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

namespace detail {
class EngineCore;
}

class Transform;
struct Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object under `parent`, or a root of the active scene (of the scene
    // being built while a scene builder runs). TTransform picks the transform
    // class (Transform, or a subclass such as the UI's RectTransform).
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "TTransform must derive from Transform");
        return CreateWith(std::move(name), parent, std::unique_ptr<Transform>(new TTransform()));
    }
    // The first active object in the loaded scenes with this name, or with this
    // path of names from a root ("Canvas/Header/Title").
    static GameObject* Find(std::string_view nameOrPath);

    Transform* transform() const { return transform_; }
    Scene scene() const;
    // Names from the root down, separated by '/'.
    std::string path() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    std::vector<GameObject*> children() const;
    // Moves the object under `parent` (null: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept,
    // otherwise the local values. Refuses cycles and dead parents.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject* ancestor) const;

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Components. Added components are woken at once when the object is active
    // (after the build when added by a prefab or scene builder).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
        static_assert(!std::is_base_of_v<Transform, T>, "the transform is given at creation");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // As above, but `init` sets the component's values before it wakes.
    template <typename T>
    T* AddComponentWith(const std::function<void(T&)>& init) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        if (init) init(*raw);
        Attach(std::move(owned));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // On this object and its descendants, depth first in hierarchy order.
    // Without includeInactive only objects active in the hierarchy count.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (child->destroyed()) continue;
            if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // On this object and its ancestors, nearest first.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g != nullptr; g = g->parent_) {
            if (!includeInactive && !g->activeInHierarchy()) continue;
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* g = this; g != nullptr; g = g->parent_) {
            if (!includeInactive && !g->activeInHierarchy()) continue;
            g->AppendComponents(out);
        }
        return out;
    }
    // Every live component, the transform first.
    std::vector<Component*> GetAllComponents() const;

private:
    friend class detail::EngineCore;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateWith(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void DestroyNow() override;

    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (c->destroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        AppendComponents(out);
        for (const auto& child : children_) {
            if (!child->destroyed()) child->CollectInChildren(out, includeInactive);
        }
    }

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    int sceneHandle_ = 0;  // the scene of its root
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool buildMark_ = false;   // created by the build in progress
    bool wakeQueued_ = false;  // waits for the build in progress to end
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// A template: builds an object (and its children and components, with their
// designer values) under `parent` and returns it. Instantiate wakes the result
// once the builder has returned.
using Prefab = std::function<GameObject*(GameObject* parent)>;

// Builds `prefab` under `parent` (null: a root of the active scene) and wakes
// what it built. Null when the prefab is empty or builds nothing.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

// Keeps a root object (and everything under it) alive across single-mode
// scene loads. Non-root objects are refused with a warning.
void DontDestroyOnLoad(GameObject* object);
inline void DontDestroyOnLoad(Component* component) {
    if (component) DontDestroyOnLoad(component->gameObject());
}

}  // namespace engine

#include "engine/scene/Transform.h"
