/*
 * Settles the scrolling content on one of its pages by turning a page index into an anchored
 * position and easing there with ScrollToAnchored. The end of a drag picks the target from the
 * release speed and the nearest page, then goes through GoToPage, which alone updates the current
 * page and raises its event.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Counts just as pageCount does, skipping inactive children, so the two must change together.
RectTransform* ScrollSnap::Page(int page) const {
    const RectTransform* c = content.Get();
    if (c == nullptr || page < 0) return nullptr;
    int n = 0;
    for (int i = 0; i < c->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(c->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeSelf()) continue;
        if (n++ == page) return child;
    }
    return nullptr;
}

int ScrollSnap::pageCount() const {
    const RectTransform* c = content.Get();
    if (c == nullptr) return 0;
    int n = 0;
    for (int i = 0; i < c->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(c->GetChild(i));
        if (child && child->gameObject()->activeSelf()) ++n;
    }
    return n;
}

Vector2 ScrollSnap::AnchoredPositionForPage(int page) const {
    const RectTransform* c = content.Get();
    const RectTransform* p = Page(page);
    const RectTransform* view = viewRect();
    if (c == nullptr || p == nullptr || view == nullptr) return c ? c->anchoredPosition() : Vector2();
    // CalculateOffset below reads the bounds cached here.
    UpdateBounds();
    // The page's and the view's centres in the view's space.
    const Vector3 pageCentre =
        view->InverseTransformPoint(p->TransformPoint(Vector3(p->rect().center().x, p->rect().center().y, 0)));
    const Vector2 viewCentre = view->rect().center();
    Vector2 move;
    if (Axis() == 0)
        move.x = viewCentre.x - pageCentre.x;
    else
        move.y = viewCentre.y - pageCentre.y;
    // The correction keeps end pages from opening a gap: in a view 300 wide, a first page of 200
    // would move 50 to be centred, and the offset of -50 cancels it.
    return c->anchoredPosition() + move + CalculateOffset(move);
}

int ScrollSnap::NearestPage() const {
    const RectTransform* c = content.Get();
    const int n = pageCount();
    if (c == nullptr || n == 0) return 0;
    const int axis = Axis();
    const float here = c->anchoredPosition()[axis];
    int best = 0;
    float bestDistance = Mathf::Infinity;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(AnchoredPositionForPage(i)[axis] - here);
        // On equal distances the lower index wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void ScrollSnap::GoToPage(int page, bool animated) {
    const int n = pageCount();
    if (n == 0) return;
    page = std::clamp(page, 0, n - 1);
    // Runs even for the current page, so a short drag is pulled back without an event.
    ScrollToAnchored(AnchoredPositionForPage(page), animated ? snapDuration : 0.0f);
    if (page != currentPage_) {
        currentPage_ = page;
        onPageChanged_.Raise(page);
    }
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
    dragStartPage_ = currentPage_;
    ScrollRect::OnBeginDrag(e);
}

void ScrollSnap::OnDragEnded() {
    // Read before StopMovement clears it. LateUpdate measures drag speed only while inertia is on.
    const float speed = velocity()[Axis()];
    int target = NearestPage();
    if (std::fabs(speed) >= flickSpeed) {
        // Content moving left (or up) brings the next page.
        const bool forward = Axis() == 0 ? speed < 0 : speed > 0;
        // The inner max keeps the upper limit from falling below 0 when there are no pages.
        target = std::clamp(dragStartPage_ + (forward ? 1 : -1), 0, std::max(0, pageCount() - 1));
        // A long fast drag that already passed the next page keeps the nearest.
        if (forward ? NearestPage() > target : NearestPage() < target) target = NearestPage();
    }
    // Must precede GoToPage, since it would cancel the animation started there.
    StopMovement();
    GoToPage(target, true);
}

}  // namespace engine::ui
