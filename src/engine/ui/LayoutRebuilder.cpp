/*
 * Collects layout roots that need work and rebuilds them in passes, using two static lists of weak
 * references: the marked roots and the enabled layout components to poll. Marking climbs to the
 * topmost group of the chain; a pending pass first polls the components for changes, then rebuilds
 * the marked roots, shallowest first. After each round the settings are recorded again, so the
 * rebuild's own edits do not trigger another one.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

std::vector<Weak<RectTransform>>& Pending() {
    static std::vector<Weak<RectTransform>> pending;
    return pending;
}

std::vector<Weak<LayoutBehaviour>>& Watched() {
    static std::vector<Weak<LayoutBehaviour>> watched;
    return watched;
}

// A null rectangle gives false, which is what ends the climb in MarkLayoutForRebuild at the top of
// the hierarchy.
template <typename T>
bool HasEnabled(const RectTransform* rect) {
    if (rect == nullptr || rect->gameObject() == nullptr) return false;
    for (T* t : rect->gameObject()->GetComponents<T>()) {
        const auto* c = dynamic_cast<const Component*>(t);
        if (c == nullptr || c->isActiveAndEnabled()) return true;
    }
    return false;
}

template <typename T>
std::vector<T*> EnabledOn(const RectTransform& rect) {
    std::vector<T*> out;
    if (rect.gameObject() == nullptr) return out;
    for (T* t : rect.gameObject()->GetComponents<T>()) {
        const auto* c = dynamic_cast<const Component*>(t);
        if (c == nullptr || c->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

RectTransform* ChildRect(const RectTransform& rect, int i) {
    return dynamic_cast<RectTransform*>(rect.GetChild(i));
}

// Leaves first: children's sizes are known before their parents add them up.
void Calculate(RectTransform* rect, const std::function<void(ILayoutElement&)>& action) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    const std::vector<ILayoutElement*> elements = EnabledOn<ILayoutElement>(*rect);
    // Without an element or group here the subtree holds only layouts of its own.
    if (elements.empty() && !HasEnabled<ILayoutGroup>(rect)) return;
    for (int i = 0; i < rect->childCount(); ++i) Calculate(ChildRect(*rect, i), action);
    for (ILayoutElement* e : elements) action(*e);
}

// Root first: children are placed in their parent's final rectangle.
void Control(RectTransform* rect, const std::function<void(ILayoutController&)>& action) {
    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) return;
    const std::vector<ILayoutController*> controllers = EnabledOn<ILayoutController>(*rect);
    // A rectangle without an enabled controller ends the descent, so a group further below it is
    // reached through its own root instead.
    if (controllers.empty()) return;
    // Self controllers go first because they may change this rectangle's size, which the groups
    // then divide among the children.
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    }
    for (int i = 0; i < rect->childCount(); ++i) Control(ChildRect(*rect, i), action);
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++d;
    return d;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (rect.gameObject() == nullptr || rect.gameObject()->destroyed()) return;
    RectTransform* root = &rect;
    // The climb stops at the first parent without an enabled group. For a label in a row inside a
    // column, both groups, the column becomes the root; with a plain rectangle between row and
    // column, the row does.
    for (RectTransform* parent = root->parentRectTransform(); HasEnabled<ILayoutGroup>(parent);
         parent = parent->parentRectTransform())
        root = parent;
    // Nothing above or on this rectangle would lay it out, so there is nothing to rebuild.
    if (root == &rect && !HasEnabled<ILayoutController>(root)) return;
    // The layout being rebuilt already takes in what its own passes change.
    if (root == currentRoot_) return;
    auto& pending = Pending();
    // A root is queued once however many of its descendants are marked.
    for (const auto& w : pending) {
        if (w.Get() == root) return;
    }
    pending.emplace_back(root);
}

// Roots destroyed since they were marked read as null and do not count.
bool LayoutRebuilder::hasPendingRebuilds() {
    for (const auto& w : Pending()) {
        if (w.Get()) return true;
    }
    return false;
}

void LayoutRebuilder::SnapshotSettings() {
    for (const auto& w : Watched()) {
        if (LayoutBehaviour* b = w.Get()) b->lastSignature_ = b->LayoutSignature();
    }
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    ++rebuildCount_;
    // Restored at the end, so a rebuild started from within another leaves the outer root still
    // recognised as the one in progress.
    const RectTransform* outer = currentRoot_;
    currentRoot_ = &root;
    // The order of the four passes matters: widths are set before heights are calculated, so an
    // element whose height depends on its width, such as wrapped text, can measure against the
    // final width.
    Calculate(&root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(&root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(&root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(&root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    currentRoot_ = outer;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Keeping the earlier value lets this be called during a pending pass without clearing that
    // pass's flag, which would let a second pass start inside it.
    const bool was = rebuilding_;
    rebuilding_ = true;
    Rebuild(rect);
    SnapshotSettings();
    rebuilding_ = was;
}

void LayoutRebuilder::PerformPendingRebuilds() {
    // A call made from within a rebuild returns at once; marks it wanted handled are picked up by
    // a later round of the running pass.
    if (rebuilding_) return;
    rebuilding_ = true;
    {
        auto& watched = Watched();
        std::erase_if(watched, [](const Weak<LayoutBehaviour>& w) { return w.Get() == nullptr; });
        // Polling runs on a copy because components that are enabled or disabled meanwhile edit
        // the watched list.
        const std::vector<Weak<LayoutBehaviour>> now = watched;
        for (const auto& w : now) {
            if (LayoutBehaviour* b = w.Get(); b && b->isActiveAndEnabled()) b->PollLayoutChanges();
        }
    }
    // Marks made while rebuilding (a fitter resizing the root of a group)
    // are done in the same pass; a layout that keeps marking itself is cut off.
    for (int round = 0; round < 8 && !Pending().empty(); ++round) {
        std::vector<Weak<RectTransform>> work;
        // Swapping empties the queue, so marks made during this round gather for the next one
        // instead of changing the list being walked.
        work.swap(Pending());
        std::vector<RectTransform*> roots;
        for (const auto& w : work) {
            if (RectTransform* r = w.Get(); r && r->gameObject() && r->gameObject()->activeInHierarchy())
                roots.push_back(r);
        }
        // Ancestors go first, since their rebuild may resize a deeper root, which then lays out in
        // its new size. Roots of equal depth keep the order in which they were marked.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
        for (RectTransform* r : roots) {
            Weak<RectTransform> alive(r);
            if (alive.Get()) Rebuild(*r);
        }
        SnapshotSettings();
    }
    if (!Pending().empty()) {
        Log::Warning(
            "LayoutRebuilder::PerformPendingRebuilds() layouts still dirty after 8 rounds; left for the next frame");
    }
    rebuilding_ = false;
}

void LayoutBehaviour::SetDirty() {
    if (!isActiveAndEnabled()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutBehaviour::OnEnable() {
    auto& watched = Watched();
    const bool known =
        std::any_of(watched.begin(), watched.end(), [this](const Weak<LayoutBehaviour>& w) { return w.Get() == this; });
    if (!known) watched.emplace_back(this);
    // Recorded on enabling so that the next poll compares with the current settings, not with
    // those from before the component was disabled.
    lastSignature_ = LayoutSignature();
    SetDirty();
}

void LayoutBehaviour::OnDisable() {
    // Dead references are dropped in the same sweep.
    std::erase_if(Watched(), [this](const Weak<LayoutBehaviour>& w) { return w.Get() == this || !w.Get(); });
    // Marks through the parent: this object's own controllers no longer count.
    if (RectTransform* rt = rectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
        if (RectTransform* parent = rt->parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
    }
}

void LayoutBehaviour::OnTransformParentChanged() {
    SetDirty();
}

void LayoutBehaviour::PollLayoutChanges() {
    std::vector<float> now = LayoutSignature();
    if (now != lastSignature_) {
        // Stored before marking, so one change is reported once even if the rebuild comes later.
        lastSignature_ = std::move(now);
        SetDirty();
    }
}

}  // namespace engine::ui
