/*
 * Serializes the loaded scenes as JSON and saves the result to disk. ToJson collects the root
 * objects by scene, then ObjectJson descends through the children of each, adding screen bounds,
 * text and sorting data where they apply. Write puts that text in a temporary file first and
 * renames it, so a reader of the target doesn't meet a half-written document.
 */
#include "engine/ui/SceneTreeDump.h"

#include <fstream>
#include <map>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

using Json = engine::json::OrderedJson;

// "engine::ui::Image" -> "Image"; template arguments keep their names.
std::string ShortName(const std::string& full) {
    // Only a "::" outside angle brackets moves the cut, so "engine::Foo<engine::Bar>" becomes
    // "Foo<engine::Bar>".
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

Json RectJson(float x0, float y0, float x1, float y1) {
    Json r;
    r["x"] = x0;
    r["y"] = y0;
    r["width"] = x1 - x0;
    r["height"] = y1 - y0;
    return r;
}

// Every camera draws every sprite; the one drawn last (the highest depth) is what shows.
const Camera* FrontCamera() {
    const std::vector<Camera*> cameras = Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.back();
}

template <typename Points>
Json Bounds(const Points& corners, const Camera* camera) {
    // Starts inverted so the first corner sets all four limits. A rotated shape yields its
    // enclosing upright box. Corners must not be empty, or the infinities would remain.
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    for (const Vector3& c : corners) {
        const Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return RectJson(x0, y0, x1, y1);
}

Canvas* CanvasAbove(const GameObject& go) {
    // The search begins at the object itself and passes over disabled canvases, so an outer
    // enabled one can answer for a nested disabled one.
    for (const GameObject* g = &go; g != nullptr; g = g->parent()) {
        for (Canvas* c : g->GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

Json ObjectJson(const GameObject& go) {
    Json o;
    o["name"] = go.name();
    o["path"] = go.path();
    o["active"] = go.activeSelf();
    o["activeInHierarchy"] = go.activeInHierarchy();
    Json types = Json::array();
    // typeid on the dereferenced pointer gives the component's actual class rather than Component.
    for (Component* c : go.GetAllComponents()) types.push_back(ShortName(DemangledName(typeid(*c))));
    o["components"] = std::move(types);

    const Canvas* canvas = CanvasAbove(go);
    // A UI rectangle without an enabled canvas above it has no screen mapping here and falls
    // through to the sprite test. That branch insists on a camera, because a null one would make
    // Bounds take world units for pixels.
    if (const auto* rt = dynamic_cast<const RectTransform*>(go.transform()); rt && canvas) {
        o["rect"] = Bounds(rt->GetWorldCorners(), canvas->drawCamera());
    } else if (const auto* sr = go.GetComponent<SpriteRenderer>(); sr && sr->sprite && FrontCamera()) {
        const Rect b = sr->localBounds();
        // All four corners are transformed, not just two, since a rotated sprite's extremes may
        // lie at any of them.
        const std::vector<Vector3> corners = {sr->transform()->TransformPoint(Vector3(b.xMin(), b.yMin(), 0)),
                                              sr->transform()->TransformPoint(Vector3(b.xMin(), b.yMax(), 0)),
                                              sr->transform()->TransformPoint(Vector3(b.xMax(), b.yMax(), 0)),
                                              sr->transform()->TransformPoint(Vector3(b.xMax(), b.yMin(), 0))};
        o["rect"] = Bounds(corners, FrontCamera());
    }
    if (const Label* label = go.GetComponent<Label>()) {
        o["text"] = label->text();
        // A negative value means no limit is set, so the key is left out.
        if (label->maxVisibleCharacters >= 0) o["visibleCharacters"] = label->maxVisibleCharacters;
    } else if (const TextRenderer* t = go.GetComponent<TextRenderer>()) {
        o["text"] = t->text();
    }
    // A renderer on the object takes precedence; the canvas's sorting is used only for a graphic
    // without one.
    if (const RendererComponent* r = go.GetComponent<RendererComponent>()) {
        o["sortingLayer"] = r->sortingLayerName();
        o["sortingOrder"] = r->sortingOrder();
    } else if (canvas && go.GetComponent<Graphic>()) {
        o["sortingLayer"] = SortingLayers::IdToName(canvas->drawSortingLayerID());
        o["sortingOrder"] = canvas->drawSortingOrder();
    }
    Json children = Json::array();
    for (const GameObject* child : go.children()) {
        // A destroyed object can still be listed under its parent, so it is skipped with its whole
        // subtree.
        if (!child->destroyed()) children.push_back(ObjectJson(*child));
    }
    o["children"] = std::move(children);
    return o;
}

}  // namespace

std::string SceneTreeDump::ToJson() {
    // Roots grouped by scene, in the order the engine keeps them.
    std::vector<std::pair<Scene, std::vector<const GameObject*>>> scenes;
    detail::VisitLoadedObjects([&](GameObject& go, bool) {
        // Objects with a parent are passed over here because ObjectJson reaches them from their
        // root.
        if (go.parent() != nullptr) return true;
        const Scene s = go.scene();
        // Only the latest group is compared, so this relies on the roots of a scene being visited
        // one after another; otherwise the scene would be listed twice.
        if (scenes.empty() || !(scenes.back().first == s)) scenes.push_back({s, {}});
        scenes.back().second.push_back(&go);
        return true;
    });
    Json doc;
    doc["frame"] = Time::frameCount();
    doc["time"] = Time::timeAsDouble();
    doc["screen"] = {{"width", Screen::width()}, {"height", Screen::height()}};
    Json list = Json::array();
    for (const auto& [scene, roots] : scenes) {
        Json s;
        s["name"] = scene.name();
        Json objects = Json::array();
        for (const GameObject* root : roots) objects.push_back(ObjectJson(*root));
        s["objects"] = std::move(objects);
        list.push_back(std::move(s));
    }
    doc["scenes"] = std::move(list);
    // The replace handler substitutes invalid UTF-8 in names or texts, where the library's default
    // would throw and lose the whole dump. Valid non-ASCII text is written unescaped.
    return doc.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace);
}

bool SceneTreeDump::Write(const std::filesystem::path& file) {
    const std::string text = ToJson() + "\n";
    std::filesystem::path temp = file;
    // The temporary file sits beside the target, so the rename stays within one directory.
    temp += ".tmp";
    {
        // The enclosing block closes the stream before the rename, so buffered data is written out
        // and the file is no longer held open. Binary mode keeps line ends the same on every
        // platform.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("SceneTreeDump::Write() cannot write " + file.string());
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            Log::Error("SceneTreeDump::Write() cannot write " + file.string());
            // The error code overload keeps a failed cleanup from throwing; the write failure has
            // already been logged.
            std::error_code ignore;
            std::filesystem::remove(temp, ignore);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Error("SceneTreeDump::Write() cannot write " + file.string() + ": " + ec.message());
        // This call overwrites ec, so the rename's message has to be logged first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::ui
