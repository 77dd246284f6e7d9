#pragma once
// Scenes are built by code: a builder registered under the scene's name
// creates the scene's objects (GameObject::Create with no parent puts them in
// the scene being built) with their designer values. SceneManager loads them
// singly or additively, asynchronously, and unloads them; objects marked with
// DontDestroyOnLoad live in a scene of their own that no load replaces.
//
// Loads and unloads are queued and handled one after another at the start of
// a frame (after the main-thread queue): an operation requested in a frame is
// first worked on in the next one. A load reaches progress 0.9 in its first
// frame; it activates in that frame when allowSceneActivation is set, else it
// stays at 0.9 (holding back the operations queued behind it) until a frame
// in which it is set. Activation builds the scene, wakes its objects (Awake,
// OnEnable), raises sceneLoaded, then sets progress 1 and isDone and raises
// the operation's completed event. A single-mode load first unloads every
// other loaded scene.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace detail {
class EngineCore;
}

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    // Whether a loaded scene may activate; while false the load stops at 0.9.
    bool allowSceneActivation = true;
    // The scene loaded or unloaded (valid once the load has started building).
    Scene scene() const { return scene_; }
    // Raised once, when the operation is done.
    Event<AsyncOperation&> completed;

private:
    friend class detail::EngineCore;
    float progress_ = 0.0f;
    bool isDone_ = false;
    Scene scene_;
};

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(std::string_view name);

    // Loads at the start of the next frame (even while an asynchronous load is
    // held back). Unknown names log an error.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and an error logged) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and an error logged) when the scene is not loaded or is the last
    // loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // A loaded scene by name (the first loaded with that name), or an invalid one.
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes in load order, without the DontDestroyOnLoad scene.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // Moves a root object into another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    static Event<Scene, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
    static Event<Scene>& sceneUnloaded() { return sceneUnloaded_; }
    static Event<Scene, Scene>& activeSceneChanged() { return activeSceneChanged_; }

private:
    friend class detail::EngineCore;
    static SceneBuilder FindBuilder(const std::string& name);
    static inline Event<Scene, LoadSceneMode> sceneLoaded_;
    static inline Event<Scene> sceneUnloaded_;
    static inline Event<Scene, Scene> activeSceneChanged_;
};

}  // namespace engine
