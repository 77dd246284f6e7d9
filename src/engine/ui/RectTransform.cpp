/*
 * Keeps a rectangle's local position, its children and its listeners in step with the stored
 * anchors, pivot, anchored position and size delta. The setters change stored values and then call
 * Resync, which moves the transform, compares the new rectangle with the last one told, re-anchors
 * the children and finally notifies. Position changes from outside run the other way, through
 * OnLocalChanged, and syncing_ keeps the two directions from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

RectTransform* RectTransform::parentRectTransform() const {
    return dynamic_cast<RectTransform*>(parent());
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect().size() : Vector2();
}

// Computed afresh on each call, climbing the chain of RectTransform parents through ParentSize.
// With a parent 800 wide, anchors 0.25 to 0.75, size delta 20 and pivot 0.5, the width is 420 and
// x is -210.
Rect RectTransform::rect() const {
    const Vector2 ps = ParentSize();
    const Vector2 size(ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRectTransform();
    if (p == nullptr) return Vector2();
    const Rect pr = p->rect();
    // A stretched rectangle takes the point at its pivot's fraction between the anchors. With
    // anchors 0 to 1, pivot 0.25 and a parent spanning -400 to 400, the reference x is -200.
    const Vector2 a(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return Vector2(pr.x + pr.width * a.x, pr.y + pr.height * a.y);
}

void RectTransform::OnLocalChanged() {
    // Resync is writing a position derived from anchoredPosition_, so deriving it back here would
    // be circular.
    if (syncing_) return;
    const Vector3 p = localPosition();
    anchoredPosition_ = Vector2(p.x, p.y) - AnchorReference();
}

void RectTransform::OnParentChanged() {
    Resync();
}

void RectTransform::Resync() {
    const Vector2 ref = AnchorReference();
    const Vector3 lp = localPosition();
    const Vector3 want(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
    if (!(want == lp)) {
        syncing_ = true;
        SetLocalPosition(want);
        syncing_ = false;
    }
    const Rect now = rect();
    // Children depend on this rectangle relative to the pivot, not on where it stands, so a plain
    // move stops here.
    if (now == lastRect_) return;
    // Must be read before lastRect_ is overwritten. A pivot change alone shifts the rectangle and
    // re-anchors the children, but raises no size notification.
    const bool resized = now.size() != lastRect_.size();
    lastRect_ = now;
    // Children anchor to this rectangle: their local positions (and, when
    // stretched, their sizes) follow it.
    if (GameObject* go = gameObject()) {
        // Held weakly because a child's Resync runs listeners, which may destroy siblings or
        // change the child list.
        std::vector<Weak<RectTransform>> children;
        for (GameObject* child : go->children()) {
            if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) children.emplace_back(rt);
        }
        for (auto& w : children) {
            if (RectTransform* rt = w.Get()) rt->Resync();
        }
    }
    if (resized) NotifyDimensions();
}

void RectTransform::NotifyDimensions() {
    // A handler of the event may destroy this transform, so the weak handle is checked before any
    // member is touched again.
    Weak<RectTransform> self(this);
    dimensionsChanged_.Raise(*this);
    if (!self.IsAlive() || gameObject() == nullptr) return;
    std::vector<Weak<UIBehaviour>> listeners;
    for (UIBehaviour* b : gameObject()->GetComponents<UIBehaviour>()) listeners.emplace_back(b);
    for (auto& w : listeners) {
        UIBehaviour* b = w.Get();
        // Tested just before each call, since an earlier listener may have disabled or destroyed
        // this one.
        if (b && b->isActiveAndEnabled()) b->OnRectTransformDimensionsChange();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Resync();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Resync();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors are stored before the single Resync, so listeners don't see a rectangle with
    // only one of them moved.
    anchorMin_ = min;
    anchorMax_ = max;
    Resync();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Resync();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Resync();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = Vector2(v.x, v.y);
    const Vector3 lp = localPosition();
    if (lp.z != v.z) {
        // The old x and y are written along with the new z; unguarded, OnLocalChanged would
        // replace the anchored position just stored.
        syncing_ = true;
        SetLocalPosition(Vector3(lp.x, lp.y, v.z));
        syncing_ = false;
    }
    Resync();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Resync();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5,
    // anchored x 10 and size delta 100, the offsets are -40 and 60; setting the minimum to -60
    // gives d = -20, size delta 120 and anchored x 0, so the maximum stays 60.
    const Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    Resync();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    Resync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    // For a parent 800 wide and anchors 0 to 1, a size of 300 stores a delta of -500.
    sizeDelta_[a] = size - ParentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
    Resync();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    const float anchor = far ? 1.0f : 0.0f;
    anchorMin_[a] = anchor;
    anchorMax_[a] = anchor;
    sizeDelta_[a] = size;
    const float p = pivot_[a];
    // The pivot is placed so that the near side stands at the inset. With size 100, pivot 0.5 and
    // inset 10, this gives 60 from the left edge or -60 from the right.
    anchoredPosition_[a] = far ? -inset - size * (1.0f - p) : inset + size * p;
    Resync();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& v : c) v = m.MultiplyPoint3x4(v);
    return c;
}

}  // namespace engine::ui
