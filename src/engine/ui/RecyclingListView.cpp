/*
 * Shows a long list through a small set of reused views. Recompute turns item sizes into a table
 * of start positions and sizes the content; UpdateViews finds the visible index range in that
 * table, releases views outside it to per-kind pools, then takes or creates views for the
 * uncovered items. Each view is placed before it is bound. LateUpdate repeats this, so scrolling
 * needs no notification.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

ScrollRect* RecyclingListView::scroll() const {
    if (ScrollRect* s = scrollRect.Get()) return s;
    return GetComponent<ScrollRect>();
}

void RecyclingListView::OnEnable() {
    Recompute();
}

void RecyclingListView::Recompute() {
    // The extra last entry holds the end of the last item, without spacing after it. With
    // paddingStart 10, two items of 100 and spacing 5, the table is 10, 115, 215.
    starts_.assign(static_cast<std::size_t>(count_) + 1, 0.0f);
    float pos = paddingStart;
    for (int i = 0; i < count_; ++i) {
        starts_[i] = pos;
        const float size = std::max(0.0f, sizeOf ? sizeOf(i) : itemSize);
        pos += size + (i + 1 < count_ ? spacing : 0.0f);
    }
    starts_[count_] = pos;
    ScrollRect* s = scroll();
    if (RectTransform* content = s ? s->content.Get() : nullptr) {
        content->SetSizeWithCurrentAnchors(
            direction == Direction::Vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
            contentLength());
    }
}

float RecyclingListView::contentLength() const {
    return (starts_.empty() ? paddingStart : starts_.back()) + paddingEnd;
}

float RecyclingListView::ItemStart(int index) const {
    if (index < 0 || index >= count_) return 0.0f;
    return starts_[index];
}

float RecyclingListView::ItemLength(int index) const {
    if (index < 0 || index >= count_) return 0.0f;
    // Takes off the gap that the next start includes: in a table of 10, 115, 215 with spacing 5,
    // item 0 is 115 - 5 - 10 = 100 long.
    const float end = starts_[index + 1] - (index + 1 < count_ ? spacing : 0.0f);
    return end - starts_[index];
}

void RecyclingListView::SetItemCount(int count, bool resetPosition) {
    if (count < 0) {
        Log::Warning("RecyclingListView::SetItemCount() negative count " + std::to_string(count) + " taken as 0");
        count = 0;
    }
    // Indices are copied first because Release erases from shown_, which would break the
    // iteration.
    std::vector<int> indices;
    for (const auto& [i, s] : shown_) indices.push_back(i);
    for (int i : indices) Release(i);
    count_ = count;
    // The content must have its new length before the scroll position is set, as a normalized
    // position is relative to that length.
    Recompute();
    if (ScrollRect* s = scroll(); s && resetPosition) {
        s->StopMovement();
        s->SetNormalizedPosition(direction == Direction::Vertical ? Vector2(0, 1) : Vector2(0, 0));
    }
    UpdateViews();
}

void RecyclingListView::Refresh() {
    Recompute();
    for (auto& [index, s] : shown_) {
        if (RectTransform* v = s.view.Get()) {
            Place(*v, index);
            if (bindView) bindView(*v, index);
        }
    }
    // New sizes may have moved items into or out of the window, which the loop above doesn't
    // handle.
    UpdateViews();
}

RectTransform* RecyclingListView::GetViewForIndex(int index) const {
    const auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.view.Get();
}

std::vector<int> RecyclingListView::shownIndices() const {
    std::vector<int> out;
    for (const auto& [i, s] : shown_) {
        if (s.view.Get()) out.push_back(i);
    }
    return out;
}

bool RecyclingListView::Window(float& from, float& to) const {
    const ScrollRect* s = scroll();
    const RectTransform* content = s ? s->content.Get() : nullptr;
    const RectTransform* view = s ? s->viewRect() : nullptr;
    if (content == nullptr || view == nullptr) return false;
    // The viewport's corners are taken into content space and bounded there, so the content's
    // scroll offset and scale are accounted for. If the content's top is at y 0 and the viewport
    // covers -900 to -300, the window runs from 300 to 900. Past the ends of the list, the values
    // may be negative or exceed its length.
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    for (const Vector3& w : view->GetWorldCorners()) {
        const Vector3 p = content->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const Rect r = content->rect();
    if (direction == Direction::Vertical) {
        from = r.yMax() - y1;
        to = r.yMax() - y0;
    } else {
        from = x0 - r.xMin();
        to = x1 - r.xMin();
    }
    return true;
}

void RecyclingListView::Place(RectTransform& view, int index) const {
    const float start = ItemStart(index), length = ItemLength(index);
    if (direction == Direction::Vertical) {
        // Anchored along the top edge with a zero width delta, the view spans the content's width;
        // item starts count downward, hence the negative y.
        view.SetAnchors(Vector2(0, 1), Vector2(1, 1));
        view.SetPivot(Vector2(0.5f, 1));
        view.SetSizeDelta(Vector2(0, length));
        view.SetAnchoredPosition(Vector2(0, -start));
    } else {
        view.SetAnchors(Vector2(0, 0), Vector2(0, 1));
        view.SetPivot(Vector2(0, 0.5f));
        view.SetSizeDelta(Vector2(length, 0));
        view.SetAnchoredPosition(Vector2(start, 0));
    }
}

void RecyclingListView::Release(int index) {
    const auto it = shown_.find(index);
    if (it == shown_.end()) return;
    if (RectTransform* v = it->second.view.Get()) {
        v->gameObject()->SetActive(false);
        // Filed under the kind stored when the view was shown, because kindOf may answer
        // differently by now. A dead view is simply forgotten.
        pool_[it->second.kind].emplace_back(v);
    }
    shown_.erase(it);
}

void RecyclingListView::UpdateViews() {
    if (starts_.size() != static_cast<std::size_t>(count_) + 1) Recompute();
    float from = 0, to = 0;
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    // This empty range stands when there are no items or no usable scroll view, so everything
    // shown is released.
    int first = 0, last = -1;
    if (count_ > 0 && content != nullptr && Window(from, to)) {
        // The first item ending after the window's start, the last starting before its end.
        const auto begin = starts_.begin(), end = starts_.begin() + count_;
        // With starts 0, 100, 200 and so on, and a window of 250 to 450, first is 2 and last is 4;
        // a buffer of 1 widens that to 1 to 5. The clamp also covers a window that begins before
        // the first item, where the search gives -1.
        first = static_cast<int>(std::upper_bound(begin, end, from) - begin) - 1;
        last = static_cast<int>(std::lower_bound(begin, end, to) - begin) - 1;
        first = std::clamp(first - buffer, 0, count_ - 1);
        last = std::clamp(last + buffer, 0, count_ - 1);
    }
    // Views that left the window (or whose object died) go back to the pool.
    std::vector<int> gone;
    for (const auto& [i, sh] : shown_) {
        // The range tests come first, so kindOf isn't asked about indices outside the current
        // range, such as those past a reduced count.
        if (i < first || i > last || sh.view.Get() == nullptr || KindOf(i) != sh.kind) gone.push_back(i);
    }
    for (int i : gone) Release(i);
    for (int i = first; i <= last; ++i) {
        if (shown_.count(i)) continue;
        const int kind = KindOf(i);
        RectTransform* view = nullptr;
        auto& free = pool_[kind];
        // Pooled views may have been destroyed meanwhile; dead handles are discarded until a live
        // one turns up.
        while (!free.empty() && view == nullptr) {
            view = free.back().Get();
            free.pop_back();
        }
        if (view == nullptr) {
            if (!createView) {
                Log::Error("RecyclingListView::UpdateViews() no createView callback; the list stays empty");
                return;
            }
            view = createView(*this, kind);
            // The item stays without a view, and the next update asks for one again.
            if (view == nullptr) continue;
            ++created_;
            if (view->parent() != content) view->gameObject()->SetParent(content->gameObject(), false);
        }
        view->gameObject()->SetActive(true);
        Place(*view, i);
        // Recorded before binding, so bindView can already find the view through GetViewForIndex.
        shown_[i] = Shown{kind, Weak<RectTransform>(view)};
        if (bindView) bindView(*view, i);
    }
}

void RecyclingListView::ScrollToIndex(int index, float offset, float duration) {
    ScrollRect* s = scroll();
    const RectTransform* view = s ? s->viewRect() : nullptr;
    if (s == nullptr || view == nullptr || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    const float viewLength = direction == Direction::Vertical ? view->rect().height : view->rect().width;
    const float hidden = contentLength() - viewLength;
    // The content fits in the view: there is nothing to scroll, and the divisions below would have
    // no valid divisor.
    if (hidden <= 0) return;
    // With content 1000 and view 400, hidden is 600; an item starting at 300 with no offset gives
    // 0.5 on either axis. Vertical positions are flipped because 1 is the top.
    const float along = std::clamp(ItemStart(index) - offset, 0.0f, hidden);
    Vector2 target = s->normalizedPosition();
    if (direction == Direction::Vertical)
        target.y = 1.0f - along / hidden;
    else
        target.x = along / hidden;
    s->ScrollTo(target, duration);
    // An immediate jump shows its items at once; a timed scroll is followed by LateUpdate.
    if (duration <= 0.0f) UpdateViews();
}

}  // namespace engine::ui
