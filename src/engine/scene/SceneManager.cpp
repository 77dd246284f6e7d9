/*
 * Keeps the scene builders by name, turns load and unload requests into queue entries for the
 * engine core, and answers questions about the scenes the core holds. Loading and unloading
 * requests do no work on the scene itself: they are checked, stamped with the current frame and
 * appended, and asynchronous ones share an operation with the caller. Changing the active scene
 * and moving an object between scenes take effect at once. Queries look up the current core and
 * give neutral answers when there is none. Scenes are passed around as handles and looked up again
 * on use, so a stale handle finds nothing instead of dangling.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// A function-local static is created on first use, so builders can be registered from other static
// initializers whatever their order. The transparent comparator lets HasScene search by
// string_view without building a string.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

// Visits an object before its children. The active flag is combined on the way down, so an object
// that is itself active under an inactive parent is reported as inactive. A destroyed object is
// skipped with its whole subtree, and go_on is shared by reference so that one refusal ends every
// level of the recursion.
void VisitTree(GameObject& go, bool parentActive, const std::function<bool(GameObject&, bool)>& visit, bool& go_on) {
    if (!go_on || go.destroyed()) return;
    const bool active = parentActive && go.activeSelf();
    if (!visit(go, active)) {
        go_on = false;
        return;
    }
    // The child count is read again on each round because the visitor may change the hierarchy.
    for (int i = 0; i < go.childCount() && go_on; ++i) {
        if (GameObject* c = go.GetChild(i)) VisitTree(*c, active, visit, go_on);
    }
}
}  // namespace

// ---------------------------------------------------------------- Scene

bool Scene::IsValid() const {
    const detail::EngineCore* e = detail::CurrentCore();
    return e != nullptr && e->FindScene(handle) != nullptr;
}

std::string Scene::name() const {
    const detail::EngineCore* e = detail::CurrentCore();
    const auto* s = e ? e->FindScene(handle) : nullptr;
    return s ? s->name : std::string{};
}

bool Scene::isLoaded() const {
    const detail::EngineCore* e = detail::CurrentCore();
    const auto* s = e ? e->FindScene(handle) : nullptr;
    return s != nullptr && s->loaded;
}

int Scene::rootCount() const {
    const detail::EngineCore* e = detail::CurrentCore();
    const auto* s = e ? e->FindScene(handle) : nullptr;
    return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    const detail::EngineCore* e = detail::CurrentCore();
    const auto* s = e ? e->FindScene(handle) : nullptr;
    if (s == nullptr) return out;
    for (const auto& r : s->roots) {
        // Destroyed objects can still be held in the list until the end of the frame, so they are
        // filtered out here.
        if (!r->destroyed()) out.push_back(r.get());
    }
    return out;
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its earlier builder.
    Builders()[name] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return Builders().find(name) != Builders().end();
}

SceneBuilder SceneManager::FindBuilder(const std::string& name) {
    auto it = Builders().find(name);
    // An unknown name yields an empty function, which the caller has to test before calling.
    return it == Builders().end() ? SceneBuilder{} : it->second;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("SceneManager::LoadScene() no scene named '" + name + "'");
        return;
    }
    detail::EngineCore& e = detail::Core();
    detail::EngineCore::SceneOp op;
    op.name = name;
    op.mode = mode;
    op.requestFrame = Time::frameCount();
    // This queue is separate from sceneOps_, which is why a held-back asynchronous load does not
    // delay it.
    e.syncLoads_.push_back(std::move(op));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("SceneManager::LoadSceneAsync() no scene named '" + name + "'");
        // A routine may co_await this null result; it counts as done and does not suspend.
        return nullptr;
    }
    detail::EngineCore& e = detail::Core();
    detail::EngineCore::SceneOp op;
    op.kind = detail::EngineCore::SceneOp::Kind::Load;
    op.name = name;
    op.mode = mode;
    op.op = std::make_shared<AsyncOperation>();
    op.requestFrame = Time::frameCount();
    // Taken before op is moved into the queue, since the move leaves op.op empty.
    auto result = op.op;
    e.sceneOps_.push_back(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    detail::EngineCore& e = detail::Core();
    detail::EngineCore::SceneData* s = e.FindScene(scene.handle);
    // The DontDestroyOnLoad scene is refused as well, although it has a handle and can be found.
    if (s == nullptr || !s->loaded || s == e.dontDestroy_.get()) {
        Log::Error("SceneManager::UnloadSceneAsync() the scene is not loaded");
        return nullptr;
    }
    // Scenes that stay once the unloads already queued are done.
    int staying = 0;
    // With A and B loaded and an unload of A already queued, a request for B skips B as the target
    // and A as leaving. That leaves staying at 0, and the request is refused unless a load is
    // queued.
    for (const auto& sc : e.scenes_) {
        if (!sc->loaded || sc->handle == scene.handle) continue;
        bool queued = false;
        for (const auto& op : e.sceneOps_) {
            if (op.kind == detail::EngineCore::SceneOp::Kind::Unload && op.sceneHandle == sc->handle) queued = true;
        }
        if (!queued) ++staying;
    }
    // The new unload is appended behind any load found here, so that load gets its turn first and
    // another scene can take over.
    bool loadQueued = false;
    for (const auto& op : e.sceneOps_) {
        if (op.kind == detail::EngineCore::SceneOp::Kind::Load) loadQueued = true;
    }
    if (staying == 0 && !loadQueued) {
        Log::Error("SceneManager::UnloadSceneAsync() cannot unload the last loaded scene " + s->name);
        return nullptr;
    }
    detail::EngineCore::SceneOp op;
    op.kind = detail::EngineCore::SceneOp::Kind::Unload;
    op.name = s->name;
    // The handle is stored rather than the pointer, because the scene may be gone by the time the
    // operation is handled.
    op.sceneHandle = scene.handle;
    op.op = std::make_shared<AsyncOperation>();
    op.requestFrame = Time::frameCount();
    auto result = op.op;
    e.sceneOps_.push_back(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene s = GetSceneByName(name);
    if (!s.IsValid()) {
        Log::Error("SceneManager::UnloadSceneAsync() no loaded scene named '" + name + "'");
        return nullptr;
    }
    return UnloadSceneAsync(s);
}

Scene SceneManager::GetActiveScene() {
    const detail::EngineCore* e = detail::CurrentCore();
    // Without a running core the result is a default Scene with handle 0.
    return e ? Scene{e->activeScene_} : Scene{};
}

bool SceneManager::SetActiveScene(Scene scene) {
    detail::EngineCore& e = detail::Core();
    detail::EngineCore::SceneData* s = e.FindScene(scene.handle);
    // The DontDestroyOnLoad scene can never become the active one through this call.
    if (s == nullptr || !s->loaded || s == e.dontDestroy_.get()) {
        Log::Error("SceneManager::SetActiveScene() the scene is not loaded");
        return false;
    }
    e.SetActive(scene.handle);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    const detail::EngineCore* e = detail::CurrentCore();
    if (e == nullptr) return {};
    for (const auto& s : e->scenes_) {
        // Scenes not marked loaded are passed over, so a name can be registered and still not be
        // found here.
        if (s->loaded && s->name == name) return Scene{s->handle};
    }
    return {};
}

int SceneManager::sceneCount() {
    const detail::EngineCore* e = detail::CurrentCore();
    if (e == nullptr) return 0;
    int n = 0;
    for (const auto& s : e->scenes_) {
        if (s->loaded) ++n;
    }
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    const detail::EngineCore* e = detail::CurrentCore();
    if (e == nullptr) return {};
    int n = 0;
    for (const auto& s : e->scenes_) {
        if (!s->loaded) continue;
        // The index counts loaded scenes only: with three scenes of which the second is not
        // loaded, index 1 gives the third. A negative or too large index matches nothing and
        // yields a default Scene.
        if (n++ == index) return Scene{s->handle};
    }
    return {};
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    if (object == nullptr || object->destroyed()) return;
    detail::EngineCore& e = detail::Core();
    detail::EngineCore::SceneData* target = e.FindScene(scene.handle);
    // A child is owned through its parent, so only a root can be handed from one scene's list to
    // another's.
    if (object->parent() != nullptr || target == nullptr || !target->loaded) {
        Log::Error("SceneManager::MoveGameObjectToScene() needs a root object and a loaded scene");
        return;
    }
    // Returning early keeps the object's place among the roots; detaching and appending would move
    // it to the end.
    if (object->sceneHandle_ == scene.handle) return;
    // Ownership leaves the old scene here and must reach the target's list, or the object would be
    // destroyed with this local. If nothing was detached, the object's scene handle stays
    // unchanged.
    auto owned = e.DetachRoot(object);
    if (!owned) return;
    object->sceneHandle_ = scene.handle;
    target->roots.push_back(std::move(owned));
}

namespace detail {
void VisitLoadedObjects(const std::function<bool(GameObject&, bool)>& visit) {
    const detail::EngineCore* e = detail::CurrentCore();
    if (e == nullptr) return;
    bool goOn = true;
    auto visitScene = [&](const detail::EngineCore::SceneData& s) {
        if (!s.loaded) return;
        // Looping by index and reading the size each time lets a visitor add roots without
        // invalidating the loop; roots appended to this scene meanwhile are visited too.
        for (std::size_t i = 0; i < s.roots.size() && goOn; ++i) VisitTree(*s.roots[i], true, visit, goOn);
    };
    for (std::size_t i = 0; i < e->scenes_.size() && goOn; ++i) visitScene(*e->scenes_[i]);
    if (e->dontDestroy_ && goOn) visitScene(*e->dontDestroy_);
}
}  // namespace detail

}  // namespace engine
