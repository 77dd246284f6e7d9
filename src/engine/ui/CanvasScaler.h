#pragma once
// Sets the scale factor of the root canvas on its object: a constant one, or
// one that scales a design made for `referenceResolution` to the screen,
// following the width (match 0), the height (match 1) or a blend between
// them (on a logarithmic scale, so that halving one and doubling the other
// meets at 1).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize: screen pixels per canvas unit.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the size the UI is designed for (the house style
    // is laid out on a 960 px high portrait screen).
    Vector2 referenceResolution = Vector2(540.0f, 960.0f);
    float matchWidthOrHeight = 0.5f;
    float referencePixelsPerUnit = 100.0f;

    // The scale factor for a screen (or camera view) of this size in pixels;
    // always above 0.
    float ComputeScaleFactor(Vector2 screenSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
