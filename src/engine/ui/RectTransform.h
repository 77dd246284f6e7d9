#pragma once
// The transform of a UI object: a rectangle placed in its parent's rectangle
// by anchors, a pivot, an anchored position and a size delta.
//
//   - anchorMin and anchorMax are fractions of the parent rectangle (0,0 its
//     bottom-left, 1,1 its top-right). Equal anchors pin a point; apart they
//     stretch the rectangle with the parent.
//   - The rectangle's size is the parent size times (anchorMax - anchorMin)
//     plus sizeDelta.
//   - pivot is the rectangle's own point (fractions of its size) that sits at
//     the anchor reference point (the anchors' point at the pivot's
//     fractions) plus anchoredPosition. The object's local position is that
//     point; rect() is relative to it.
//
// All values are in the parent's local units (canvas units under a canvas).
// A RectTransform whose parent is not one counts its parent rectangle as a
// point at the parent's origin.
//
// The anchored position and size delta are the stored values: a rectangle
// keeps them when it moves under another parent or when its parent
// changes size, and its local position follows. Setting the local or world
// position moves the anchored position with it. Whenever the rectangle
// changes size, dimensionsChanged is raised and the enabled UIBehaviours of
// the object are told; children are re-anchored at once.

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const { return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z); }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The offsets of the rectangle's lower-left and upper-right corners from
    // their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: its minimum corner relative to the pivot
    // and its size.
    Rect rect() const;
    // Gives the rectangle `size` along the axis, keeping the anchors (the
    // size delta makes up the difference to the anchored span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle to one edge of its parent: the anchors move to that
    // edge on its axis, the rectangle gets `size` and stands `inset` inside
    // the edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's transform when it is a RectTransform, else null.
    RectTransform* parentRectTransform() const;

    // Raised after the rectangle changed size (with this transform).
    Event<RectTransform&>& dimensionsChanged() { return dimensionsChanged_; }

protected:
    void OnLocalChanged() override;
    void OnParentChanged() override;

private:
    Vector2 ParentSize() const;
    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    // Moves the local position to the anchored position and tells what has
    // changed after any of the stored values or the parent changed.
    void Resync();
    void NotifyDimensions();

    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_ = Vector2(100.0f, 100.0f);
    Rect lastRect_ = Rect(-50.0f, -50.0f, 100.0f, 100.0f);  // as last told
    bool syncing_ = false;
    Event<RectTransform&> dimensionsChanged_;
};

}  // namespace engine::ui
