/*
 * Computes the canvas scale from the screen size, and has the canvas recompute its rectangle when
 * the scaler is enabled or disabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    float s = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
            return 1.0f;
        const float logWidth = std::log2(screenSize.x / referenceResolution.x);
        const float logHeight = std::log2(screenSize.y / referenceResolution.y);
        // A 1080 by 960 screen against 540 by 960 gives logs 1 and 0; match 0.5 yields 2^0.5,
        // about 1.41.
        s = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
    }
    // UpdateRootRect divides by this result, so zero, negative and non-finite values become 1.
    return (s > 0 && std::isfinite(s)) ? s : 1.0f;
}

void CanvasScaler::OnEnable() {
    if (Canvas* c = GetComponent<Canvas>()) c->UpdateRootRect();
}

void CanvasScaler::OnDisable() {
    if (Canvas* c = GetComponent<Canvas>()) c->UpdateRootRect();
}

}  // namespace engine::ui
