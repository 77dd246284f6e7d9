/*
 * Moves a token picture from one world point to another while its opacity and scale follow
 * configured curves, then plays the landing sound. Create builds the parts with shine and cloud
 * switched off; Place stores the points and settings and starts DoPlace, which reads them from the
 * members on each frame. Nothing here switches the view off after landing.
 */
#include "ui/results/TokenView.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/popups/PopupParts.h"
#include "ui/results/ResultsParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

engine::RoutineHandle TokenView::Place(engine::Vector3 start, engine::Vector3 target) {
    placeStart = start;
    placeTarget = target;
    gameObject()->SetActive(true);
    // A copy for this drop, taken before the routine starts because DoPlace reads its duration and
    // curves from it.
    config = AppConfig::Get().tokens;
    return StartRoutine(DoPlace());
}

engine::Routine TokenView::DoPlace() {
    if (engine::GameObject* c = cloud.Get()) c->SetActive(true);
    if (engine::GameObject* s = shine.Get()) s->SetActive(true);
    // Growth starts from whatever scale the view has now. A view that has landed before is at 1,
    // so it stays at 1 unless its scale is set before the drop.
    const engine::Vector3 startScale = transform()->localScale();
    const engine::Vector3 endScale = engine::Vector3::one();
    const float duration = config.tokenFlyDownToBottomDuration;
    float elapsed = 0.0f;
    // A duration of 0 or less still takes one frame.
    do {
        elapsed += ResultsParts::FrameTime();
        // The last step can pass 1: 0.51 s of a 0.5 s drop gives 1.02. The curves are evaluated
        // there, and the results for movement and scale are clamped to 0..1.
        const float u = ResultsParts::Fraction(elapsed, duration);
        const float move = engine::Mathf::Clamp01(config.dropCurve.Evaluate(u));
        transform()->SetPosition(placeStart + (placeTarget - placeStart) * move);
        if (engine::ui::Image* image = tokenRenderer.Get()) {
            engine::Color colour = image->color();
            colour.a = config.dropAlpha.Evaluate(u);
            image->SetColor(colour);
        }
        const float grow = engine::Mathf::Clamp01(config.dropScale.Evaluate(u));
        transform()->SetLocalScale(startScale + (endScale - startScale) * grow);
        co_await engine::NextFrame{};
    } while (elapsed < duration);
    // Sets full scale whatever the scale curve ends on. The position has no such step, so the view
    // reaches the target exactly when the drop curve ends at 1 or more.
    transform()->SetLocalScale(endScale);
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::TokenSpawnLand);
}

TokenView* TokenView::Create(engine::GameObject* parent, const ResultsStyle& style) {
    using engine::Vector2;
    engine::ui::RectTransform* root = PopupParts::Place("TokenView", parent, Vector2(0.5f, 0.5f), Vector2(0, 0),
                                                        Vector2(style.tokenSize, style.tokenSize));
    root->SetPivot(Vector2(0.5f, 0.5f));
    auto* view = root->gameObject()->AddComponent<TokenView>();

    engine::ui::RectTransform* shine = PopupParts::Stretch("Shine", root->gameObject());
    // Added to the stretched size, this lets the shine reach past the picture: a 72 px view gets a
    // glow of 129.6 px. The cloud below adds less and comes to 100.8 px.
    shine->SetSizeDelta(Vector2(style.tokenSize * 0.8f, style.tokenSize * 0.8f));
    auto* shineImage = shine->gameObject()->AddComponent<engine::ui::Image>();
    shineImage->sprite = ResultsParts::Glow(128, style.glow);
    shineImage->raycastTarget = false;
    view->shine = shine->gameObject();
    shine->gameObject()->SetActive(false);

    engine::ui::RectTransform* cloud = PopupParts::Stretch("Cloud", root->gameObject());
    cloud->SetSizeDelta(Vector2(style.tokenSize * 0.4f, style.tokenSize * 0.4f));
    engine::Bitmap ring(128, 128);
    engine::Rgba8 puff = style.popup.card;
    puff.a = 150;
    engine::Art::FillRing(ring, 64, 64, 60, 8, engine::Paint::Solid(puff));
    auto* ringImage = cloud->gameObject()->AddComponent<engine::ui::Image>();
    ringImage->sprite = engine::Sprite::FromBitmap(ring);
    ringImage->raycastTarget = false;
    view->cloud = cloud->gameObject();
    cloud->gameObject()->SetActive(false);

    // Made after the shine and the cloud so that the picture lies over both. Its sprite stays
    // unset until TokenSpawner::GetToken fills it in.
    engine::ui::RectTransform* picture = PopupParts::Stretch("Token", root->gameObject());
    auto* image = picture->gameObject()->AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    view->tokenRenderer = image;
    return view;
}

}  // namespace zelto::inline ui
