#pragma once
// Narrow views of the animatable properties of UI components, so code that
// animates them (tweens) needs only these and not the UI canvas types. A UI
// component implements the view that fits it next to its Component base:
//
//   class CanvasGroup : public Component, public IAlphaTarget { ... };
//
// and is then found with GetComponent<IAlphaTarget>().

#include <string>

#include "engine/core/Math.h"

namespace engine {

// A UI rectangle (RectTransform): its anchored position and its pivot.
class IRectTarget {
public:
    virtual ~IRectTarget() = default;
    virtual Vector2 anchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vector2 position) = 0;
    virtual Vector2 pivot() const = 0;
    virtual void SetPivot(Vector2 pivot) = 0;
};

// The alpha of a group of UI elements (CanvasGroup).
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// The colour of a UI graphic (Image, Label ...).
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
};

// The flexible width and height of a UI layout element.
class ILayoutWeightTarget {
public:
    virtual ~ILayoutWeightTarget() = default;
    virtual float flexibleWidth() const = 0;
    virtual void SetFlexibleWidth(float weight) = 0;
    virtual float flexibleHeight() const = 0;
    virtual void SetFlexibleHeight(float weight) = 0;
};

// Named properties of the material a UI graphic draws with (after masking
// changed it). SetMaterialDirty asks the canvas to draw it again.
class IMaterialTarget {
public:
    virtual ~IMaterialTarget() = default;
    virtual float GetMaterialFloat(const std::string& name) const = 0;
    virtual void SetMaterialFloat(const std::string& name, float value) = 0;
    virtual Color GetMaterialColor(const std::string& name) const = 0;
    virtual void SetMaterialColor(const std::string& name, Color value) = 0;
    virtual void SetMaterialDirty() = 0;
};

}  // namespace engine
