/*
 * Works out what a canvas draws and where, then draws it. UpdateRootRect fits a root canvas to the
 * screen or its camera's view, pending layouts are rebuilt, and only then does CollectGraphics
 * walk the hierarchy for DrawUnit, because clips are computed from the rectangles as they stand.
 * Canvases with a camera draw through Draw in that camera's pass; the others draw together through
 * DrawOverlays, which is subscribed to the render pipeline.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// The static local subscribes on the first call only, so however many canvases wake up, the
// overlays are hooked once.
void EnsureOverlayHook(void (*draw)(Renderer&)) {
    static Subscription hook = RenderPipeline::overlays().Subscribe(draw);
}

// A disabled canvas counts as absent here, so the searches for parents and roots look straight
// past it.
Canvas* EnabledCanvasOn(const GameObject* go) {
    for (Canvas* c : go->GetComponents<Canvas>()) {
        if (c->enabled()) return c;
    }
    return nullptr;
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
bool Near(Vector3 a, Vector3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

// An unset `a` means unclipped, so the result is `b`. Rectangles that don't meet give zero size,
// never a negative one: x spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10, which is raised to
// 20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen-aligned bounds of a mask's rectangle (less an inset in local
// units) in screen pixels.
Rect MaskRect(const RectTransform& rt, const Camera* camera, float left = 0, float bottom = 0, float right = 0,
              float top = 0) {
    // All four corners are projected, since under rotation any of them can be the extreme one. A
    // rotated mask therefore clips to its bounding box, not to its outline.
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    const Rect r = rt.rect();
    const float lx0 = r.xMin() + left, ly0 = r.yMin() + bottom;
    // Insets wider than the rectangle collapse it to zero size instead of turning it inside out.
    const float lx1 = std::max(lx0, r.xMax() - right), ly1 = std::max(ly0, r.yMax() - top);
    const Vector3 local[4] = {Vector3(lx0, ly0, 0), Vector3(lx0, ly1, 0), Vector3(lx1, ly1, 0), Vector3(lx1, ly0, 0)};
    for (const Vector3& l : local) {
        const Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, rt.TransformPoint(l));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Flips y, as the clip is measured from the bottom and the target from the top: with a target 600
// high, y from 100 to 250 becomes top 350, height 150. Edges are rounded rather than sizes, so
// clips sharing an edge still meet exactly.
std::optional<PixelRect> ToTargetPixels(const std::optional<Rect>& screen, int targetHeight) {
    if (!screen) return std::nullopt;
    const int x0 = static_cast<int>(std::lround(screen->xMin()));
    const int x1 = static_cast<int>(std::lround(screen->xMax()));
    const int top = static_cast<int>(std::lround(static_cast<float>(targetHeight) - screen->yMax()));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(targetHeight) - screen->yMin()));
    return PixelRect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// An unset side sets no limit; with both unset the result stays unset.
std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (!a) return b;
    if (!b) return a;
    const int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    const int x1 = std::min(a->x + a->w, b->x + b->w), y1 = std::min(a->y + a->h, b->y + b->h);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// What an object inherits from above. An unset clip means no mask has applied yet, while a clip of
// zero size leaves no area at all.
struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    std::optional<Rect> clip;
};

// Applies the groups on one object to the inherited state.
void ApplyGroups(const GameObject* go, WalkState& s) {
    // Groups on the same object are combined first, so one that ignores its parents drops only
    // what comes from above. Inherited alpha 0.5 with groups of 0.8 and 0.5 gives 0.2; if either
    // ignores its parents, 0.4.
    float product = 1.0f;
    bool blocks = true, any = false, reset = false;
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        any = true;
        product *= std::clamp(g->alpha(), 0.0f, 1.0f);
        blocks = blocks && g->blocksRaycasts();
        reset = reset || g->ignoreParentGroups();
    }
    if (!any) return;
    s.alpha = reset ? product : s.alpha * product;
    s.blocks = reset ? blocks : (s.blocks && blocks);
}

// Applies the masks on one object; answers false when a mask there hides
// its own graphic.
bool ApplyMask(const GameObject* go, const Camera* camera, WalkState& s) {
    const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
    if (rt == nullptr) return true;
    bool showOwn = true;
    // Only the first enabled Mask counts, and the first enabled RectMask2D can narrow the clip
    // further. The object's own graphics are clipped as well as its children's.
    for (const Mask* m : go->GetComponents<Mask>()) {
        if (!m->enabled()) continue;
        s.clip = Intersect(s.clip, MaskRect(*rt, camera));
        showOwn = m->showMaskGraphic;
        break;
    }
    for (const RectMask2D* m : go->GetComponents<RectMask2D>()) {
        if (!m->enabled()) continue;
        const RectOffset& p = m->padding;
        s.clip = Intersect(s.clip, MaskRect(*rt, camera, p.left, p.bottom, p.right, p.top));
        break;
    }
    return showOwn;
}

// Depth first, with an object's graphics ahead of its children's. The state is taken by value, so
// what one object changes reaches its descendants but not its siblings.
void Walk(const GameObject* go, const GameObject* unitRoot, const Camera* camera, WalkState s,
          std::vector<Canvas::Item>& out) {
    if (go->destroyed() || !go->activeSelf()) return;
    if (go != unitRoot) {
        // An overriding canvas collects its own branch, so the branch is left out here. The root
        // of the unit is exempt, or an overriding canvas would collect nothing.
        if (const Canvas* c = EnabledCanvasOn(go); c && c->overrideSorting) return;
    }
    ApplyGroups(go, s);
    const bool visible = ApplyMask(go, camera, s);
    for (Graphic* g : go->GetComponents<Graphic>()) {
        // A mask's hidden graphic is still listed, marked not visible; DrawUnit is what passes
        // over it.
        if (g->enabled()) out.push_back(Canvas::Item{g, s.alpha, s.blocks, s.clip, visible});
    }
    for (int i = 0; i < go->childCount(); ++i) {
        if (const GameObject* child = go->GetChild(i)) Walk(child, unitRoot, camera, s, out);
    }
}

}  // namespace

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    if (gameObject() == nullptr) return true;
    for (const GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) {
        if (EnabledCanvasOn(g)) return false;
    }
    return true;
}

// Goes on to the top instead of stopping at the first canvas found, so the last match, the
// topmost, wins.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    if (gameObject() == nullptr) return root;
    for (const GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) {
        if (Canvas* c = EnabledCanvasOn(g)) root = c;
    }
    return root;
}

// Reads the root's settings: renderMode and worldCamera on a nested canvas have no effect.
Camera* Canvas::drawCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera.Get();
}

// This is the value stored by the root's last UpdateRootRect, and 1 before the first one.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return (scaler && scaler->isActiveAndEnabled() && scaler->referencePixelsPerUnit > 0)
               ? scaler->referencePixelsPerUnit
               : 100.0f;
}

bool Canvas::drawsOnItsOwn() const {
    return overrideSorting || isRootCanvas();
}

// A nested canvas asks its nearest enabled parent, which may ask its own, until one that draws on
// its own answers. gameObject() can't be null past the first line, as a canvas without an object
// counts as a root.
int Canvas::drawSortingLayerID() const {
    if (drawsOnItsOwn()) return sortingLayerID();
    for (const GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) {
        if (const Canvas* c = EnabledCanvasOn(g)) return c->drawSortingLayerID();
    }
    return sortingLayerID();
}

int Canvas::drawSortingOrder() const {
    if (drawsOnItsOwn()) return sortingOrder();
    for (const GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) {
        if (const Canvas* c = EnabledCanvasOn(g)) return c->drawSortingOrder();
    }
    return sortingOrder();
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    return RectTransformUtility::WorldToScreenPoint(drawCamera(), world);
}

void Canvas::Awake() {
    EnsureOverlayHook(&Canvas::DrawOverlays);
    // Without a RectTransform UpdateRootRect returns at once, so the canvas is never sized or
    // placed.
    if (!rectTransform() && !warned_) {
        warned_ = true;
        Log::Error("Canvas::Awake() " + name() +
                   " has no RectTransform; create it with GameObject::Create<RectTransform>");
    }
}

void Canvas::OnEnable() {
    UpdateRootRect();
}

void Canvas::Update() {
    UpdateRootRect();
}

void Canvas::LateUpdate() {
    LayoutRebuilder::PerformPendingRebuilds();
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !isRootCanvas()) return;
    const Camera* camera = drawCamera();
    const Vector2 screen =
        camera ? Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()))
               : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A screen without area leaves the previous size and scale in place.
    if (screen.x <= 0 || screen.y <= 0) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = (scaler && scaler->isActiveAndEnabled()) ? scaler->ComputeScaleFactor(screen) : 1.0f;

    // This method runs every frame and again before drawing, so each setter is called only when
    // the value really differs.
    if (!Near(rt->anchorMin(), Vector2()) || !Near(rt->anchorMax(), Vector2())) rt->SetAnchors(Vector2(), Vector2());
    if (!Near(rt->pivot(), Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
    // A 1080 by 1920 screen at scale factor 2 gives a canvas of 540 by 960 units.
    const Vector2 size = screen / scaleFactor_;
    if (!Near(rt->sizeDelta(), size)) rt->SetSizeDelta(size);

    // Overlay placement: the pivot is at the centre, so the position is the middle of the screen,
    // and the scale turns canvas units into pixels.
    Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::identity();
    float worldScale = scaleFactor_;
    if (camera) {
        const Rect view = camera->pixelRect();
        position =
            camera->ScreenToWorldPoint(Vector3(view.x + view.width * 0.5f, view.y + view.height * 0.5f, planeDistance));
        rotation = camera->transform()->rotation();
        // Converts pixels to the camera's world units: factor 2 at 100 pixels per unit makes a
        // canvas unit 0.02 world units. The lower bound prevents division by zero.
        worldScale = scaleFactor_ / std::max(camera->pixelsPerUnit(), 1e-6f);
    }
    if (!Near(rt->position(), position)) rt->SetPosition(position);
    // The dot product of two unit quaternions is close to 1 when they match.
    if (Quaternion::Dot(rt->rotation(), rotation) < 0.999999f) rt->SetRotation(rotation);
    const Transform* parent = rt->parent();
    // Divides out the parent's scale so that the world scale comes out right: 2 under a parent
    // scaled by 4 needs a local 0.5. An axis scaled to 0 can't be undone and takes the undivided
    // value.
    const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    const Vector3 local(div(worldScale, ps.x), div(worldScale, ps.y), div(worldScale, ps.z));
    if (!Near(rt->localScale(), local)) rt->SetLocalScale(local);
}

// Rectangles come before layouts, since layouts are computed within them. Nested canvases return
// early from UpdateRootRect.
void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (c->enabled()) c->UpdateRootRect();
    }
    LayoutRebuilder::PerformPendingRebuilds();
}

std::vector<Canvas::Item> Canvas::CollectGraphics() const {
    std::vector<Item> out;
    const GameObject* go = gameObject();
    if (go == nullptr) return out;
    const Camera* camera = drawCamera();
    // What the groups and masks above this canvas pass down to it.
    WalkState s;
    // Starts at the parent because Walk applies this object's own groups; starting here would
    // count them twice.
    s.alpha = go->parent() ? CanvasGroup::GetAlpha(go->parent()) : 1.0f;
    s.blocks = go->parent() ? CanvasGroup::BlocksRaycasts(go->parent()) : true;
    const Canvas* root = rootCanvas();
    if (root != this) {
        // Masks up to and including the root's object also clip a nested canvas. The answer of
        // ApplyMask is dropped, as it concerns only the mask's own graphic.
        for (const GameObject* g = go->parent(); g != nullptr; g = g->parent()) {
            ApplyMask(g, camera, s);
            if (g == root->gameObject()) break;
        }
    }
    Walk(go, go, camera, s, out);
    return out;
}

void Canvas::DrawUnit(Renderer& renderer, const Camera* camera, int targetHeight) {
    const std::vector<Item> items = CollectGraphics();
    // Each item's clip is intersected with the one in force on entry, not with the previous
    // item's, and the entry clip is put back at the end if drawing changed it.
    const std::optional<PixelRect> base = renderer.ClipRect();
    UIDrawContext context{renderer, camera, targetHeight, 1.0f, std::nullopt};
    for (const Item& item : items) {
        if (item.alpha <= 0.0f || !item.visible) continue;
        context.alpha = item.alpha;
        context.clip = Intersect(base, ToTargetPixels(item.clip, targetHeight));
        item.graphic->DrawGraphic(context);
    }
    if (renderer.ClipRect() != base) renderer.SetClipRect(base);
}

void Canvas::Draw(DrawContext& context) {
    if (!drawsOnItsOwn()) return;
    Camera* camera = drawCamera();
    // Overlays have no camera and are left to DrawOverlays; the rest answer only the pass of their
    // own camera.
    if (camera == nullptr || camera != &context.camera) return;
    Canvas* root = rootCanvas();
    // The root is updated even when a nested canvas is drawing, because it holds the scale and
    // placement for everything below it.
    root->UpdateRootRect();
    LayoutRebuilder::PerformPendingRebuilds();
    DrawUnit(context.renderer, camera, context.targetHeight);
}

std::vector<Canvas*> Canvas::OverlayUnits() {
    std::vector<Canvas*> units;
    for (RendererComponent* rc : RendererComponent::DrawOrder()) {
        auto* c = dynamic_cast<Canvas*>(rc);
        if (c && c->drawsOnItsOwn() && c->drawCamera() == nullptr) units.push_back(c);
    }
    // One unit needs no sorting, which saves numbering every loaded object.
    if (units.size() > 1) {
        // Equal layer and order: hierarchy order.
        std::unordered_map<const GameObject*, int> index;
        int next = 0;
        detail::VisitLoadedObjects([&](GameObject& go, bool) {
            index[&go] = next++;
            return true;
        });
        std::stable_sort(units.begin(), units.end(), [&](const Canvas* a, const Canvas* b) {
            const int la = SortingLayers::LayerValue(a->sortingLayerID()),
                      lb = SortingLayers::LayerValue(b->sortingLayerID());
            if (la != lb) return la < lb;
            if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
            return index[a->gameObject()] < index[b->gameObject()];
        });
    }
    return units;
}

// Grouped by camera in the order of allCameras, then by DrawOrder within each camera; overlays are
// added last.
std::vector<Canvas*> Canvas::DrawUnits() {
    std::vector<Canvas*> out;
    for (Camera* cam : Camera::allCameras()) {
        for (RendererComponent* rc : RendererComponent::DrawOrder()) {
            auto* c = dynamic_cast<Canvas*>(rc);
            if (c && c->drawsOnItsOwn() && c->drawCamera() == cam) out.push_back(c);
        }
    }
    for (Canvas* c : OverlayUnits()) out.push_back(c);
    return out;
}

void Canvas::DrawOverlays(Renderer& renderer) {
    const std::vector<Canvas*> units = OverlayUnits();
    if (units.empty()) return;
    // All roots are updated and layouts rebuilt before the first unit draws. Units may share a
    // root; updating it again finds its values already matching.
    for (Canvas* c : units) c->rootCanvas()->UpdateRootRect();
    LayoutRebuilder::PerformPendingRebuilds();
    // The null camera fits these units, whose world units are already screen pixels.
    for (Canvas* c : units) c->DrawUnit(renderer, nullptr, renderer.OutputHeight());
}

}  // namespace engine::ui
