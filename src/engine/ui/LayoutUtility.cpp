/*
 * Answers what size an object wants by asking the enabled layout elements on it and choosing one
 * value. The size getters all go through GetLayoutProperty with a default of 0, so an object
 * without an opinion counts as 0, and the axis versions merely pick between width and height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// If an image of priority 0 prefers 64 and an element of priority 1 prefers 30, the result is 30:
// priority beats size. If the second gives -1 instead, the result is 64.
float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                       const ILayoutElement** source) {
    if (source) *source = nullptr;
    const GameObject* go = rect.gameObject();
    if (go == nullptr) return defaultValue;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (ILayoutElement* e : go->GetComponents<ILayoutElement>()) {
        const auto* c = dynamic_cast<const Component*>(e);
        if (c && !c->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        const float prop = property(*e);
        // Skipped before maxPriority is raised, so an element with no opinion does not shut out
        // those of lower priority.
        if (prop < 0) continue;
        // A higher priority replaces the value even when its own is smaller. The outcome does not
        // depend on component order, except that on an exact tie the first element stays as the
        // source.
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
            if (source) *source = e;
        } else if (prop > value) {
            value = prop;
            if (source) *source = e;
        }
    }
    return value;
}

// Any axis other than 0 is read as vertical.
float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}
float LayoutUtility::GetMinWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
    // The two values are resolved separately and may come from different elements: a minimum of 50
    // from one and a preferred width of 30 from another give 50.
    return std::max(GetMinWidth(rect), GetLayoutProperty(
                                           rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
    // Same floor as for the width: the minimum height wins over a smaller preferred height.
    return std::max(GetMinHeight(rect), GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine::ui
