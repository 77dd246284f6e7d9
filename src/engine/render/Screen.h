#pragma once
// The screen the game draws to: its size in pixels, dots per inch, safe area
// (in pixels, origin at the bottom-left, like screen points) and orientation.
// The frame's draw pass keeps the size in step with the renderer; tests set
// the values they need.

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The part of the screen not covered by notches and rounded corners; the
    // whole screen unless set.
    static Rect safeArea() {
        return hasSafeArea_ ? safeArea_ : Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    }
    static bool portrait() { return height_ >= width_; }

    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 96.0f; }
    static void SetSafeArea(Rect area) {
        safeArea_ = area;
        hasSafeArea_ = true;
    }
    static void ClearSafeArea() { hasSafeArea_ = false; }
    static void Reset();

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 96.0f;
    static inline Rect safeArea_;
    static inline bool hasSafeArea_ = false;
};

}  // namespace engine
