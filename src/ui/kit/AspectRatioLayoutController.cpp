/*
 * Copies the sprite's width-to-height ratio to the fitter each frame, so a swapped sprite is
 * picked up without notification.
 */
#include "ui/kit/AspectRatioLayoutController.h"

#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"

namespace zelto::inline ui {

void AspectRatioLayoutController::Update() {
    engine::ui::Image* image = imageToControl.Get();
    if (!image || !image->sprite) return;
    auto* fitter = image->GetComponent<engine::ui::AspectRatioFitter>();
    const engine::Rect rect = image->sprite->rect;
    // Zero height would divide by zero; such a sprite leaves the fitter's last ratio in place.
    if (!fitter || rect.height == 0) return;
    const float ratio = rect.width / rect.height;
    if (fitter->aspectRatio != ratio) fitter->SetAspectRatio(ratio);
}

}  // namespace zelto::inline ui
