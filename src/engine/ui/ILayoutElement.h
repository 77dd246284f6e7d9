#pragma once
// The layout protocol of the UI. Layout runs in two passes per axis, width
// first: every ILayoutElement of a dirty layout computes its sizes bottom up
// (CalculateLayoutInput...), then every ILayoutController sets rectangles top
// down (SetLayout...). Sizes below 0 mean "no opinion" (LayoutUtility skips
// them); of several elements on one object the highest layoutPriority wins,
// and among equal priorities the largest value.

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

// Sets rectangles: its children's (a layout group) or its own (a self
// controller such as a size fitter, which runs before the groups of the same
// object).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An object whose enabled ignorer says so is left out of its parent's group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
