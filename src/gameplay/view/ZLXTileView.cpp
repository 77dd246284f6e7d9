/*
 * Prepares a tile view from its model and runs its flash as a routine. Loading records the child
 * sprites and their colours as two parallel lists; each flash frame scales those recorded colours
 * instead of the current ones, so fades do not build up. Starting or resetting a flash stops every
 * routine on the tile, and both do nothing while it is inactive.
 */
#include "gameplay/view/ZLXTileView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"

namespace zelto::inline gameplay {

void ZLXTileView::OnLoad() {
    BlockTileView<ZLXTileModel>::OnLoad();
    if (ZLXTileModel* tile = model()) {
        gameObject()->SetName(tile->character);
        if (content) content->SetText(tile->character);
    }
    spriteRenderers.clear();
    spriteRendererColor.clear();
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        // The overlay has its own colour curve and must not be faded along with the tile's
        // sprites.
        if (r == flashSprite) continue;
        spriteRenderers.push_back(r);
    }
    if (flashSprite) flashSprite->SetEnabled(false);
    for (engine::SpriteRenderer* r : spriteRenderers) spriteRendererColor.push_back(r->color);
}

void ZLXTileView::Flash(const TileFlash& flash, bool isMeld, bool isForeground, float delay) {
    (void)isMeld;
    (void)isForeground;
    if (!gameObject()->activeInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(DoFlash(flash, delay));
}

void ZLXTileView::ResetFlash() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllRoutines();
    if (flashSprite) flashSprite->SetEnabled(false);
}

engine::Routine ZLXTileView::DoFlash(TileFlash flash, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    float elapsed = 0.0f;
    if (!flashSprite) co_return;
    flashSprite->SetEnabled(true);
    while (elapsed < flash.duration) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / flash.duration, 0.0f, 1.0f);
        const float a = flash.alphaCurve.Evaluate(t);
        for (std::size_t i = 0; i < spriteRenderers.size() && i < spriteRendererColor.size(); ++i) {
            engine::Color c = spriteRendererColor[i];
            // Scales the recorded alpha: 0.8 at a curve value of 0.5 gives 0.4, whatever the
            // previous frame showed.
            c.a *= std::clamp(a, 0.0f, 1.0f);
            spriteRenderers[i]->color = c;
        }
        if (content) content->alpha = a;
        if (flashSprite) {
            flashSprite->color =
                engine::Color(flash.color.r, flash.color.g, flash.color.b, flash.flashCurve.Evaluate(t));
        }
        co_await engine::NextFrame{};
    }
    // A curve that ends above zero leaves the overlay visible until ResetFlash or another flash.
    if (flashSprite) flashSprite->SetEnabled(flashSprite->color.a != 0.0f);
}

}  // namespace zelto::inline gameplay
