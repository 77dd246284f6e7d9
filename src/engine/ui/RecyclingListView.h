#pragma once
// A long list in a scroll view that keeps only the item views it shows: the
// items in view, and `buffer` more at each end. Each item has a kind (0
// unless `kindOf` says otherwise) and a size along the list (`itemSize`, or
// `sizeOf`). Views are made by `createView` for a kind the first time one is
// needed (the place to set a view up once) and bound to an item by `bindView`
// whenever they start to show it; a view that scrolls out of the list's
// window goes back to its kind's pool, inactive, for the next item of that
// kind.
//
// The list lays its views out itself, one after the other from the
// content's top (vertical) or left edge (horizontal), `spacing` apart
// inside `paddingStart` and `paddingEnd`, each stretched across the
// content, and gives the content its length. It follows the scroll view in
// its late update (after the scroll view moved).

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class RectTransform;
class ScrollRect;

class RecyclingListView : public UIBehaviour {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    // The scroll view; without one, the ScrollRect on this object.
    Weak<ScrollRect> scrollRect;
    Direction direction = Direction::Vertical;
    float itemSize = 100.0f;
    float spacing = 0.0f;
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;
    int buffer = 1;

    std::function<RectTransform*(RecyclingListView& list, int kind)> createView;
    std::function<void(RectTransform& view, int index)> bindView;
    std::function<int(int index)> kindOf;
    std::function<float(int index)> sizeOf;

    int itemCount() const { return count_; }
    // Sets the number of items, drops what is shown and starts again at the
    // list's start (or keeps the scroll position with resetPosition off).
    void SetItemCount(int count, bool resetPosition = true);
    // Rebinds every view shown (and takes the sizes anew).
    void Refresh();
    // Scrolls so that item `index` starts `offset` units inside the view's
    // start edge (as far as the list can go), over `duration` seconds.
    void ScrollToIndex(int index, float offset = 0.0f, float duration = 0.0f);
    // The view showing item `index`, or null.
    RectTransform* GetViewForIndex(int index) const;
    // The items shown, in order.
    std::vector<int> shownIndices() const;
    // Views made so far (shown or pooled).
    int createdViewCount() const { return created_; }
    // Where item `index` starts, from the content's start edge.
    float ItemStart(int index) const;
    float ItemLength(int index) const;
    float contentLength() const;
    // Brings the shown views up to date with the scroll position now.
    void UpdateViews();

protected:
    void OnEnable() override;
    void LateUpdate() override { UpdateViews(); }
    int ExecutionOrder() const override { return 100; }

private:
    struct Shown {
        int kind = 0;
        Weak<RectTransform> view;
    };
    ScrollRect* scroll() const;
    int KindOf(int index) const { return kindOf ? kindOf(index) : 0; }
    void Recompute();
    void Release(int index);
    void Place(RectTransform& view, int index) const;
    // The window of the list in view, as distances from the content's start edge.
    bool Window(float& from, float& to) const;

    int count_ = 0;
    std::vector<float> starts_;  // count_ + 1 entries: each item's start, then the end
    std::map<int, Shown> shown_;
    std::map<int, std::vector<Weak<RectTransform>>> pool_;
    int created_ = 0;
};

}  // namespace engine::ui
