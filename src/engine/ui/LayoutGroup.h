#pragma once
// The base of the layout groups: places the object's children that take
// part in layout (active, with a RectTransform, not ignoring layout) inside
// its rectangle less the padding, aligned by childAlignment when they leave
// room, and reports the sizes they need as its own layout sizes.
//
// Children it places are anchored at the group's top-left corner; their
// anchored position and size delta are the group's to set. Settings are
// public fields; a change is picked up at the next layout pass.

#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    // The children it lays out, as of the last horizontal calculation.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    void OnRectTransformDimensionsChange() override;
    void PollLayoutChanges() override;
    std::vector<float> LayoutSignature() const override;
    // The group's own settings, for the change check.
    virtual void AppendSettings(std::vector<float>& out) const = 0;

    void CollectChildren();
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // 0, 0.5 or 1: where along the axis the children sit in spare room.
    float GetAlignmentOnAxis(int axis) const;
    // The offset from the start edge that aligns content of this size.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `pos` from the group's start edge (left, or top) along
    // the axis, with `size` (or keeping its own size).
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;
    void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f) const;
    // True when the group's parent is not itself placed by a group.
    bool isRootLayoutGroup() const;

private:
    std::vector<RectTransform*> rectChildren_;
    std::vector<const void*> lastChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine::ui
