/*
 * Moves the content by writing its anchored position, with all limits worked out from two
 * rectangles, the view's and the content's, both measured in the view's local space. UpdateBounds
 * caches those rectangles, and CalculateOffset and the position formulas read the cache, so it
 * must be refreshed after anything moves and before they run. Drag and wheel handlers move the
 * content at once, while LateUpdate carries inertia, spring-back and eased scrolling, then raises
 * the change event. Normalized positions are converted to anchored ones by AnchoredPositionFor,
 * which the jumps and the eased moves share.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// Axis 0 is x and axis 1 is y, here and wherever a vector is indexed by axis.
float MinOf(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float MaxOf(const Rect& r, int axis) {
    return axis == 0 ? r.xMax() : r.yMax();
}
float SizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// The bounds of a rectangle's corners in another rectangle's local space.
Rect BoundsIn(const RectTransform& space, const RectTransform& rect) {
    // Starting from inverted infinities lets the first corner set all four limits. A rotated
    // rectangle yields the upright box around its corners.
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    for (const Vector3& w : rect.GetWorldCorners()) {
        const Vector3 p = space.InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The tolerance keeps rounding noise in the transformed corners from counting as a size change and
// raising the change event.
bool Near(const Rect& a, const Rect& b) {
    auto n = [](float x, float y) { return std::fabs(x - y) < 1e-4f; };
    return n(a.x, b.x) && n(a.y, b.y) && n(a.width, b.width) && n(a.height, b.height);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

void ScrollRect::StopMovement() {
    velocity_ = Vector2();
    animating_ = false;
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate record a fresh baseline without raising the change event.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    // Clearing this here also means an end-drag event arriving later does not call OnDragEnded.
    dragging_ = false;
    scrolling_ = false;
    StopMovement();
}

void ScrollRect::EnsureLayout() const {
    // Pending layout is applied first so that sizes are current when measured. The check keeps a
    // call made from within a rebuild from starting another.
    if (!LayoutRebuilder::isRebuilding()) LayoutRebuilder::PerformPendingRebuilds();
}

// Leaves contentBounds_ at least as large as viewBounds_ on both axes, which the offset and
// normalized position code relies on. Without a content both the size and the position are zero.
void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    viewBounds_ = view ? view->rect() : Rect();
    if (view == nullptr || c == nullptr) {
        contentBounds_ = Rect();
        return;
    }
    Rect bounds = BoundsIn(*view, *c);
    // Content smaller than the view counts as the view's size, grown away
    // from its pivot (a list pinned at its top grows downwards).
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For example, a view spanning 0..100 and content spanning 40..100 in y with pivot 1 give
        // an excess of 40: the bottom drops to 0 and the top stays at 100. With pivot 0 the bottom
        // would stay and the top would rise to 140.
        const float excess = SizeOf(viewBounds_, axis) - SizeOf(bounds, axis);
        if (excess <= 0) continue;
        const float p = pivot[axis];
        if (axis == 0) {
            bounds.x -= excess * p;
            bounds.width = viewBounds_.width;
        } else {
            bounds.y -= excess * p;
            bounds.height = viewBounds_.height;
        }
    }
    contentBounds_ = bounds;
}

Rect ScrollRect::contentBounds() const {
    UpdateBounds();
    return contentBounds_;
}

Rect ScrollRect::viewBounds() const {
    UpdateBounds();
    return viewBounds_;
}

// Judges the cached bounds shifted by delta, so delta must be relative to the position at which
// UpdateBounds last ran. The result is the correction to add on top of delta. Axes that do not
// scroll get 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect& v = viewBounds_;
    const Rect& c = contentBounds_;
    if (horizontal) {
        // A negative minOffset is a gap at the left, a positive maxOffset a gap at the right. With
        // the view at 0..100 and content at 10..210, minOffset is -10, so the content must move 10
        // left. The small threshold ignores rounding.
        const float minOffset = v.xMin() - (c.xMin() + delta.x);
        const float maxOffset = v.xMax() - (c.xMax() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        // The same test in y. As the content is never smaller than the view, there is a gap at one
        // end at most.
        const float minOffset = v.yMin() - (c.yMin() + delta.y);
        const float maxOffset = v.yMax() - (c.yMax() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Turns the distance pulled past an edge into the distance shown, keeping its sign. The result
// grows ever more slowly and stays below viewSize: in a view of 100, a pull of 100 shows about
// 35.5. An empty view gives 0 and avoids the division.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Bounds are measured again only when the content really moved, so callers can use CalculateOffset
// straight afterwards. An axis that is off keeps its current value whatever is passed in.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // Pressing halts a coasting content before any drag begins. An eased scroll goes on until
    // OnBeginDrag.
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || content.Get() == nullptr) return;
    const RectTransform* view = viewRect();
    if (view == nullptr) return;
    UpdateBounds();
    pointerStartLocal_ = Vector2();
    // The pointer is measured in the view's space, which stays put while the content moves under
    // it.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.pressEventCamera, pointerStartLocal_);
    // OnDrag derives each position from this start and the total pointer travel, so clamping or
    // resistance in one event does not build up in the next.
    contentStartPosition_ = content.Get()->anchoredPosition();
    dragging_ = true;
    animating_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled()) return;
    RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    if (c == nullptr || view == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, e.pressEventCamera, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // Past an edge the content follows the pointer less and less.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content exactly at the edge, which is the final answer for Clamped. Elastic
    // then gives back part of the pull: 100 past the left edge of a view 100 wide has offset -100,
    // and subtracting about -35.5 leaves the content 35.5 beyond it.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    // OnDragEnded runs only for a drag that really began, and after dragging_ is cleared, because
    // LateUpdate does not advance an eased scroll while dragging.
    const bool was = dragging_;
    dragging_ = false;
    if (was) OnDragEnded();
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || c == nullptr) return;
    EnsureLayout();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // A wheel turned away from the user shows what is above: the content moves down.
    delta.y *= -1;
    // With one scrolling axis the stronger wheel component drives it, so a sideways wheel still
    // scrolls a vertical list: (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Lasts until the end of the next LateUpdate, where it slows the spring-back so that wheel
    // steps past an edge are not pulled back as hard.
    if (delta.x != 0 || delta.y != 0) scrolling_ = true;
    animating_ = false;
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is held at the edge here. Elastic content may overshoot and is brought back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
    e.Use();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    EnsureLayout();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2());
    // A frame without elapsed time moves nothing, and the drag speed below can divide by dt.
    // Changes made elsewhere are still reported.
    if (dt > 0.0f) {
        if (animating_ && !dragging_) {
            animTime_ += dt;
            const float u = animDuration_ > 0 ? Mathf::Clamp01(animTime_ / animDuration_) : 1.0f;
            // Cubic ease-out: halfway through the time, u = 0.5 gives k = 0.875, so most of the
            // way is covered early.
            const float k = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
            // The animation alone sets the position, so no leftover speed may carry on when it
            // finishes.
            velocity_ = Vector2();
            SetContentAnchoredPosition(Vector2::LerpUnclamped(animFrom_, animTo_, k));
            if (u >= 1.0f) animating_ = false;
            offset = CalculateOffset(Vector2());
        } else if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Chosen per axis, so one axis can spring back while the other still coasts.
                if (movementType == MovementType::Elastic && offset[axis] != 0) {
                    // Springs back to the edge.
                    float speed = velocity_[axis];
                    float smoothTime = elasticity;
                    if (scrolling_) smoothTime *= 3.0f;
                    const float current = c->anchoredPosition()[axis];
                    // SmoothDamp updates speed, which is kept in velocity_ for the next frame, so
                    // a flick running past the edge turns round smoothly.
                    position[axis] = Mathf::SmoothDamp(current, current + offset[axis], speed, smoothTime, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate: at
                    // 0.135, a speed of 1000 falls to 135 after one second, in however many
                    // frames. Speeds below 1 are cut to 0 so that the motion ends.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position = position + offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // The drag's speed, smoothed over about a tenth of a second.
            const Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, now, dt * 10.0f);
        }
    }
    const Vector2 position = c->anchoredPosition();
    // Catches moves from any source, including code that sets the content's position directly.
    if (!hasPrev_ || !Near(viewBounds_, prevViewBounds_) || !Near(contentBounds_, prevContentBounds_) ||
        position.x != prevPosition_.x || position.y != prevPosition_.y) {
        const bool first = !hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = position;
        hasPrev_ = true;
        // The baseline is stored before raising, so a listener that moves the content causes
        // another event on the next frame.
        if (!first) onValueChanged_.Raise(normalizedPosition());
    }
    scrolling_ = false;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const Rect& c = contentBounds_;
    const Rect& v = viewBounds_;
    // With nothing hidden the division would be by zero or nearly so, and the result is just one
    // end or the other.
    if (c.width <= v.width || Mathf::Approximately(c.width, v.width)) return v.xMin() > c.xMin() ? 1.0f : 0.0f;
    // With the view at 0..100 and content at -50..250, 50 of the 200 hidden units lie to the left,
    // giving 0.25. The value is not clamped: content pulled past an edge reads below 0 or above 1.
    return (v.xMin() - c.xMin()) / (c.width - v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const Rect& c = contentBounds_;
    const Rect& v = viewBounds_;
    if (c.height <= v.height || Mathf::Approximately(c.height, v.height)) return v.yMin() > c.yMin() ? 1.0f : 0.0f;
    return (v.yMin() - c.yMin()) / (c.height - v.height);
}

// The inverse of the normalized position getters, for both axes, whether they scroll or not.
Vector2 ScrollRect::AnchoredPositionFor(Vector2 normalized) const {
    const RectTransform* c = content.Get();
    if (c == nullptr) return Vector2();
    UpdateBounds();
    Vector2 anchored = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = SizeOf(contentBounds_, axis) - SizeOf(viewBounds_, axis);
        // With the view at 0..100 and content at -50..250, 0.5 asks for a left edge at -100, so
        // the anchored position changes by -50.
        const float targetMin = MinOf(viewBounds_, axis) - normalized[axis] * hidden;
        anchored[axis] += targetMin - MinOf(contentBounds_, axis);
    }
    return anchored;
}

// Writes the content's position directly and so also moves an axis that is switched off; ScrollTo
// checks the flags itself.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    EnsureLayout();
    Vector2 target(0, 0);
    // The other component is a filler, since only the result for this axis is read.
    target[axis] = value;
    const float wanted = AnchoredPositionFor(target)[axis];
    Vector2 anchored = c->anchoredPosition();
    // Differences up to 0.01 are ignored, and then the axis also keeps its velocity.
    if (std::fabs(anchored[axis] - wanted) > 0.01f) {
        anchored[axis] = wanted;
        c->SetAnchoredPosition(anchored);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::ScrollTo(Vector2 normalized, float duration) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    EnsureLayout();
    velocity_ = Vector2();
    if (duration <= 0.0f) {
        animating_ = false;
        if (horizontal) SetNormalizedPosition(normalized.x, 0);
        if (vertical) SetNormalizedPosition(normalized.y, 1);
        return;
    }
    // Both axes are computed, but SetContentAnchoredPosition holds back the one that does not
    // scroll on each frame.
    ScrollToAnchored(AnchoredPositionFor(normalized), duration);
}

void ScrollRect::ScrollToAnchored(Vector2 anchored, float duration) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    velocity_ = Vector2();
    if (duration <= 0.0f) {
        animating_ = false;
        SetContentAnchoredPosition(anchored);
        return;
    }
    // A new call replaces a running one, starting from wherever the content stands now.
    animFrom_ = c->anchoredPosition();
    animTo_ = anchored;
    animTime_ = 0;
    animDuration_ = duration;
    animating_ = true;
}

Vector2 ScrollRect::NormalizedPositionToShow(const RectTransform& item, float margin) const {
    const RectTransform* view = viewRect();
    // This call also refreshes the cached bounds that the loop reads.
    Vector2 result = normalizedPosition();
    if (view == nullptr || content.Get() == nullptr) return result;
    const Rect r = BoundsIn(*view, item);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = SizeOf(contentBounds_, axis) - SizeOf(viewBounds_, axis);
        if (hidden <= 0) continue;
        float move = 0;  // how far the content moves along the axis
        // With the view at 0..100, an item at 120..150 and margin 10, the content moves by -60. If
        // it started at 0 and is 300 wide, the result is 60 / 200 = 0.3.
        if (MaxOf(r, axis) + margin > MaxOf(viewBounds_, axis))
            move = MaxOf(viewBounds_, axis) - (MaxOf(r, axis) + margin);
        // Tested after the far edge and allowed to override it, so an item too large for the view
        // shows its left or bottom end.
        if (MinOf(r, axis) - margin + move < MinOf(viewBounds_, axis))
            move = MinOf(viewBounds_, axis) - (MinOf(r, axis) - margin);
        const float newMin = MinOf(contentBounds_, axis) + move;
        result[axis] = Mathf::Clamp01((MinOf(viewBounds_, axis) - newMin) / hidden);
    }
    return result;
}

Vector2 ScrollRect::NormalizedPositionToStart(const RectTransform& item, float offset) const {
    const RectTransform* view = viewRect();
    Vector2 result = normalizedPosition();
    if (view == nullptr || content.Get() == nullptr) return result;
    const Rect r = BoundsIn(*view, item);
    // Horizontal: the item's left edge `offset` right of the view's left edge.
    const float hiddenX = contentBounds_.width - viewBounds_.width;
    if (hiddenX > 0) {
        const float move = viewBounds_.xMin() + offset - r.xMin();
        result.x = Mathf::Clamp01((viewBounds_.xMin() - (contentBounds_.xMin() + move)) / hiddenX);
    }
    // Vertical: the item's top edge `offset` below the view's top edge.
    const float hiddenY = contentBounds_.height - viewBounds_.height;
    if (hiddenY > 0) {
        // With the view's top at 100, the item's top at 40 and offset 10, the content moves up 50.
        // Content at -150..150 then starts at -100, giving 100 / 200 = 0.5.
        const float move = viewBounds_.yMax() - offset - r.yMax();
        result.y = Mathf::Clamp01((viewBounds_.yMin() - (contentBounds_.yMin() + move)) / hiddenY);
    }
    return result;
}

void ScrollRect::ScrollIntoView(const RectTransform& item, float margin, float duration) {
    // The item is measured before ScrollTo runs, so layout has to be brought up to date here.
    EnsureLayout();
    ScrollTo(NormalizedPositionToShow(item, margin), duration);
}

}  // namespace engine::ui
