/*
 * Updates the shared screen size, ignoring dimensions that are not positive, and restores the
 * defaults.
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
}

void Screen::Reset() {
    width_ = 540;
    height_ = 960;
    dpi_ = 96.0f;
    hasSafeArea_ = false;
}

}  // namespace engine
