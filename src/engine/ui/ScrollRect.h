#pragma once
// A scroll view: the `content` rectangle moves inside the `viewport` (the
// scroll view's own rectangle without one) when dragged, flicked or
// scrolled with the wheel. Content smaller than the viewport cannot scroll;
// it counts as the viewport's size, extended from the content's pivot.
//
//   - movementType: Unrestricted lets the content go anywhere; Elastic lets
//     a drag pull it past an edge against a growing resistance and springs
//     it back (in about `elasticity` seconds) once released; Clamped stops
//     it at the edges.
//   - inertia: after a drag the content goes on at the drag's speed,
//     slowing to decelerationRate of its speed per second.
//   - scrollSensitivity: canvas units per wheel step.
//
// The normalized position is 0..1 per axis: 0 shows the left or bottom end
// of the content, 1 the right or top end. onValueChanged tells it whenever
// the content moved or the content or viewport changed size.
//
// Motion runs in LateUpdate on the engine clock's unscaled time, so a paused
// game still scrolls. Drag and wheel input arrive through the event handler
// interfaces (the left button only).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Weak.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    // Raised with the normalized position.
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    // The rectangle the content is seen through.
    RectTransform* viewRect() const;
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Stops inertia, a spring-back's speed and a ScrollTo under way.
    void StopMovement();
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void SetNormalizedPosition(Vector2 v) {
        SetNormalizedPosition(v.x, 0);
        SetNormalizedPosition(v.y, 1);
    }
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    // Moves the content to a normalized position over `duration` seconds
    // with an ease-out (at once for 0). A drag or StopMovement ends it.
    void ScrollTo(Vector2 normalized, float duration = 0.0f);
    // The normalized position at which `item` (a rectangle inside the
    // content) lies inside the view with `margin` canvas units around it, as
    // near to the current position as possible; clamped to 0..1.
    Vector2 NormalizedPositionToShow(const RectTransform& item, float margin = 0.0f) const;
    // The normalized position at which `item`'s top (left) edge stands
    // `offset` canvas units below the view's top (right of its left edge);
    // clamped to 0..1.
    Vector2 NormalizedPositionToStart(const RectTransform& item, float offset = 0.0f) const;
    // Scrolls so that `item` shows, as NormalizedPositionToShow.
    void ScrollIntoView(const RectTransform& item, float margin = 0.0f, float duration = 0.0f);

    // The content's and the view's bounds in the view's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Called after a drag ended (ScrollSnap settles here).
    virtual void OnDragEnded() {}

    // Moves the content to an anchored position, on the scrolling axes only.
    void SetContentAnchoredPosition(Vector2 position);
    // How far the content must move (after moving by delta) to be inside
    // the view's limits; 0 for unrestricted movement.
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateBounds() const;
    // The content's anchored position at which it stands at `normalized`.
    Vector2 AnchoredPositionFor(Vector2 normalized) const;
    // Moves the content to an anchored position, eased over `duration`.
    void ScrollToAnchored(Vector2 anchored, float duration);

private:
    void SetNormalizedPosition(float value, int axis);
    void EnsureLayout() const;
    static float RubberDelta(float overStretching, float viewSize);

    Event<Vector2> onValueChanged_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    mutable Rect viewBounds_;
    mutable Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    // A ScrollTo under way.
    bool animating_ = false;
    Vector2 animFrom_;
    Vector2 animTo_;
    float animTime_ = 0;
    float animDuration_ = 0;
};

}  // namespace engine::ui
