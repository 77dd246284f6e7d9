#pragma once
// The layout sizes of an object, read from all enabled ILayoutElements on it:
// the highest priority with a value of 0 or more wins, the largest value
// among equal priorities. The preferred size is never below the minimum.
// Axis 0 is horizontal, 1 vertical.

#include <functional>

namespace engine::ui {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect);
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetFlexibleWidth(const RectTransform& rect);
    static float GetMinHeight(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
    static float GetFlexibleHeight(const RectTransform& rect);
    // The winning value of `property` (defaultValue when no element has one)
    // and, in `source`, the element that gave it.
    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                   const ILayoutElement** source = nullptr);
};

}  // namespace engine::ui
