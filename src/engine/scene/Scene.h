#pragma once
// A scene is the set of root objects one builder created; Scene is a value
// handle of one (see SceneManager.h for loading and unloading). The finders
// walk the objects of every loaded scene.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A value handle of a scene; answers neutral values once the scene is gone.
struct Scene {
    int handle = 0;

    bool IsValid() const;
    std::string name() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

namespace detail {
// Visits every object of the loaded scenes (the DontDestroyOnLoad scene last),
// depth first in hierarchy order; the visitor returns false to stop.
void VisitLoadedObjects(const std::function<bool(GameObject&, bool activeInHierarchy)>& visit);
}  // namespace detail

// The first component of type T on an object of the loaded scenes (active in
// the hierarchy unless includeInactive), in hierarchy order.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitLoadedObjects([&](GameObject& go, bool active) {
        if (!includeInactive && !active) return true;
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::VisitLoadedObjects([&](GameObject& go, bool active) {
        if (!includeInactive && !active) return true;
        for (T* c : go.GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace engine
