#pragma once
// A paged scroll view: the pages are the content's children that are
// active, in order, along the scrolling axis (horizontal when `horizontal`
// is on, else vertical). After a drag it settles, over `snapDuration` with
// an ease-out, on the page nearest the view's centre, or on the next page in
// the flick's direction when released faster than `flickSpeed` canvas units
// per second. GoToPage moves to a page; onPageChanged tells the new current
// page whenever it changes.

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

class ScrollSnap : public ScrollRect {
public:
    float snapDuration = 0.25f;
    float flickSpeed = 500.0f;

    int pageCount() const;
    // The page settled on, or being settled on.
    int currentPage() const { return currentPage_; }
    // Moves to `page` (clamped to the pages there are); at once unless animated.
    void GoToPage(int page, bool animated = true);
    // The page whose centre is nearest the view's centre now.
    int NearestPage() const;
    Event<int>& onPageChanged() { return onPageChanged_; }

    void OnBeginDrag(PointerEventData& e) override;

protected:
    void OnDragEnded() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    RectTransform* Page(int page) const;
    // The content's anchored position that centres `page` in the view, kept
    // inside the content's limits.
    Vector2 AnchoredPositionForPage(int page) const;

    int currentPage_ = 0;
    int dragStartPage_ = 0;
    Event<int> onPageChanged_;
};

}  // namespace engine::ui
