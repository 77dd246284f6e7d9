/*
 * Sizes and places children in a line for both the row and the column group, which differ in the
 * isVertical flag they pass. CalcAlongAxis adds up the children's sizes and stores the totals of
 * an axis; SetChildrenAlongAxis reads those totals to share out the real size, so it must follow
 * the calculation for the same axis. Both take child sizes from GetChildSizes with the same flags,
 * which keeps totals and placing consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(),
               {spacing, childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f,
                childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f, childScaleWidth ? 1.0f : 0.0f,
                childScaleHeight ? 1.0f : 0.0f, reverseArrangement ? 1.0f : 0.0f});
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the line: width in a column (true ^ false) or height in a row
    // (false ^ true).
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, so the one after the last is removed: padding 20, spacing 5 and
    // preferred sizes 50 and 70 give 20 + 55 + 75 - 5 = 145. An empty group keeps just its
    // padding.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total at or above the minimum, so the divisor of minMaxLerp cannot be
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float size = rt->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);

    // A copy, so that reversing it leaves the order in rectChildren() alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // The max keeps the upper bound from falling below min, which std::clamp requires.
            // With size 100, padding 20, min 20 and preferred 50 a child gets 50, or 80 if
            // flexible; a min of 90 is kept and overruns the padding.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float totalPreferred = GetTotalPreferredSize(axis), totalMin = GetTotalMinSize(axis),
                totalFlexible = GetTotalFlexibleSize(axis);
    const float surplus = size - totalPreferred;
    // Spare room goes to the flexible children or, if there are none, shifts the whole line by its
    // alignment. Size 300, preferred total 200 and flexible sizes 1 and 3 give a multiplier of 25,
    // so the children grow by 25 and 75.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (totalFlexible > 0)
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Totals of 100 and 200 with size 150 give 0.5, so a child between 20 and 60 gets 40. Below
    // the total minimum the value stays 0 and the children overflow at their minimum sizes. Equal
    // totals are left out to avoid dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildPositionAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        // childSize is unscaled, so the scale is applied to the step here, matching the scaled
        // totals of CalcAlongAxis.
        pos += childSize * scale + spacing;
    }
}

}  // namespace engine::ui
