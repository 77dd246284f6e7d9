/*
 * Remembers the screen size last written to the material and writes again only when either
 * dimension differs.
 */
#include "ui/kit/BackgroundSizeController.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"

namespace zelto::inline ui {

void BackgroundSizeController::Start() {
    if (auto* image = GetComponent<engine::ui::RawImage>()) material = image->material;
    if (!material) {
        engine::Log::Error("RawImage does not have a material assigned!");
        // Update goes on to use the material without a null check, so the component must not keep
        // running without one.
        SetEnabled(false);
        return;
    }
    Apply();
}

void BackgroundSizeController::Update() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Apply();
}

void BackgroundSizeController::Apply() {
    // Storing the size first keeps Update idle until the next change; 1280 by 640 gives (20, 10).
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    material->SetVector(NOISE_TEX_SIZE, engine::Vector4{static_cast<float>(width_) / 64.0f,
                                                        static_cast<float>(height_) / 64.0f, 0.0f, 0.0f});
}

}  // namespace zelto::inline ui
