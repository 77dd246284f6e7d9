/*
 * Presents one object on a veiled overlay: an image with the object's sprite brightens at the
 * object's place and glides along an arc, then the object itself pops up at the landing spot and
 * waits for the action button. Present ends with that press and Complete clears the veil, so a
 * caller awaits them in this order. isWaitingForAction links the two sides: DoPresent sets it and
 * polls it every frame, OnClick_Action clears it. The object and the parts are held weakly and
 * looked up again after waits, so the sequence carries on without an object that has gone.
 */
#include "ui/results/UIPresentation.h"

#include <utility>

#include "config/AppConfig.h"
#include "content/Translation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "shell/audio/Soundscape.h"
#include "ui/popups/PopupParts.h"
#include "ui/results/ResultsParts.h"

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void UIPresentation::OnEnable() {
    ResetParts();
}

// The moving effect image is not reset here: Create leaves it off, and DoPresent switches it on
// and off itself.
void UIPresentation::ResetParts() {
    if (engine::ui::CanvasGroup* veil = blur.Get()) veil->gameObject()->SetActive(false);
    SetActive(backgroundEffect, false);
    SetActive(actionButton, false);
}

// A quadratic Bezier curve whose control point lies height above the midpoint, so the path rises
// by only half of that. From (0,0) to (4,0) with height 2 the control is (2,2), and k = 0.5 gives
// (2,1). k is not clamped: a value above 1 runs past the end point.
engine::Vector3 UIPresentation::BouncePoint(engine::Vector3 start, engine::Vector3 end, float height, float k) {
    const engine::Vector3 control = (start + end) * 0.5f + engine::Vector3(0, 1, 0) * height;
    const float a = 1.0f - k;
    return start * (a * a) + control * (2.0f * a * k) + end * (k * k);
}

// Not a coroutine itself: the raw pointer becomes a weak reference as DoPresent is called, before
// anything waits, so the object may be destroyed while the presentation runs.
engine::Routine UIPresentation::Present(engine::GameObject* presentationObject, float presentationScale,
                                        std::string actionText) {
    return DoPresent(presentationObject, presentationScale, std::move(actionText));
}

engine::Routine UIPresentation::DoPresent(engine::Weak<engine::GameObject> presentationObject, float presentationScale,
                                          std::string actionText) {
    const AppConfig::PhraseConfig& config = AppConfig::Get().phrase;
    isWaitingForAction = true;
    gameObject()->SetActive(true);
    // The enable-time reset, also when the overlay was already up.
    ResetParts();
    engine::GameObject* object = presentationObject.Get();
    if (!object) {
        isWaitingForAction = false;
        co_return;
    }
    // Read before the object is hidden and moved, as the effect image has to start exactly where
    // the object was.
    const engine::Vector3 start = object->transform()->position();
    const engine::Vector3 end =
        presentationPosition.Get() ? presentationPosition.Get()->position() : transform()->position();
    if (engine::ui::CanvasGroup* veil = blur.Get()) {
        veil->gameObject()->SetActive(true);
        veil->SetAlpha(0.0f);
        // Started on its own rather than awaited, so the veil fades in while the staging goes on.
        StartRoutine(ResultsParts::Fade(blur, 1.0f, blurSeconds));
    }

    // This raw pointer is used only before the first wait. An object without an image still goes
    // through the sequence, with no sprite on the effect.
    auto* picture = object->GetComponentInChildren<engine::ui::Image>(true);
    object->SetActive(false);
    if (engine::ui::Image* effect = appearAndMoveToEffect.Get()) {
        effect->transform()->SetPosition(start);
        effect->transform()->SetLocalScale(engine::Vector3::one());
        effect->gameObject()->SetActive(true);
        effect->sprite = picture ? picture->sprite : nullptr;
    }

    // Staging: the picture brightens where it sits.
    const float staging = config.initialStagingDuration;
    float t = 0.0f;
    // Runs at least one frame whatever the duration. The last pass is the first one with t past
    // staging, and the clamp makes it land on the curve's value at 1.
    do {
        t += ResultsParts::FrameTime();
        if (engine::ui::Image* effect = appearAndMoveToEffect.Get())
            effect->SetColor(engine::Color(1, 1, 1,
                                           config.appearAndMoveToEffectAlphaCurve.Evaluate(
                                               engine::Mathf::Clamp01(ResultsParts::Fraction(t, staging)))));
        co_await engine::NextFrame{};
    } while (t <= staging);

    engine::Routine glide = AppearAndMoveAnimation(start, end);
    co_await std::move(glide);

    SetActive(backgroundEffect, true);
    // Fetched again because the glide took several frames. The object now takes over from the
    // effect image, which the glide has left transparent.
    if ((object = presentationObject.Get())) {
        object->SetActive(true);
        object->transform()->SetPosition(end);
        object->transform()->SetLocalScale(engine::Vector3(presentationScale, presentationScale, presentationScale));
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play("TokenAppear");
    }
    Soundscape::TokenCelebration().Play();
    // The token pops to its size while the appearance settles.
    float pop = 0.0f;
    while (pop < appearSeconds) {
        pop += ResultsParts::FrameTime();
        const float k = engine::Mathf::Clamp01(ResultsParts::Fraction(pop, appearSeconds));
        // Eases out from 80 percent to full size. With a scale of 3, k = 0 gives 2.4, k = 0.5
        // gives 3 * 0.95 = 2.85 and k = 1 gives 3.
        const float s = presentationScale * (0.8f + 0.2f * (1.0f - (1.0f - k) * (1.0f - k)));
        if ((object = presentationObject.Get())) object->transform()->SetLocalScale(engine::Vector3(s, s, s));
        co_await engine::NextFrame{};
    }
    if ((object = presentationObject.Get()))
        object->transform()->SetLocalScale(engine::Vector3(presentationScale, presentationScale, presentationScale));

    // Switching the button on is what makes OnClick_Action accept a press, and that press ends the
    // wait below.
    SetActive(actionButton, true);
    if (LocalizedLabel* label = actionLabel.Get()) {
        // The text may be a translation key or plain wording; anything that is not a known key is
        // shown as it stands.
        if (Translation::HasKey(actionText))
            label->SetKey(actionText);
        else
            label->SetText(actionText);
    }
    if (engine::ui::Image* effect = appearAndMoveToEffect.Get()) effect->gameObject()->SetActive(false);

    while (isWaitingForAction) co_await engine::NextFrame{};
    // Only the glow goes here. The veil stays for Complete, and the object is left at its final
    // place and scale for the caller.
    SetActive(backgroundEffect, false);
}

engine::Routine UIPresentation::AppearAndMoveAnimation(engine::Vector3 start, engine::Vector3 end) {
    const AppConfig::PhraseConfig& config = AppConfig::Get().phrase;
    const float duration = config.appearAndMoveToEffectDuration;
    float elapsed = 0.0f;
    do {
        elapsed += ResultsParts::FrameTime();
        const float u = ResultsParts::Fraction(elapsed, duration);
        // Two curves read the same progress: this one sets how far along the arc the image is, the
        // other its size.
        const float k = config.appearAndMoveToEffectCurve.Evaluate(u);
        if (engine::ui::Image* effect = appearAndMoveToEffect.Get()) {
            effect->transform()->SetPosition(BouncePoint(start, end, config.controlPointBounceHeight, k));
            const float s = config.appearAndMoveToEffectScaleCurve.Evaluate(u);
            effect->transform()->SetLocalScale(engine::Vector3(s, s, s));
        }
        co_await engine::NextFrame{};
    } while (elapsed <= duration);
    // Hidden by alpha only; DoPresent switches the image off later, and the staging of the next
    // presentation writes its colour anew.
    if (engine::ui::Image* effect = appearAndMoveToEffect.Get()) effect->SetColor(engine::Color(1, 1, 1, 0));
}

void UIPresentation::OnClick_Action() {
    // The button is off until the token has arrived; a press before does nothing.
    engine::GameObject* button = actionButton.Get();
    if (!isWaitingForAction || !button || !button->activeSelf()) return;
    Soundscape::TokenAndPrizeCollect().Play();
    // With the button off and the flag cleared, a second press fails the check above, so the
    // collect sound plays once per presentation.
    button->SetActive(false);
    isWaitingForAction = false;
}

engine::Routine UIPresentation::Complete(bool fadeOutBlur) {
    return DoComplete(fadeOutBlur);
}

// Neither path switches the overlay itself off; that stays with the caller.
engine::Routine UIPresentation::DoComplete(bool fadeOutBlur) {
    if (!fadeOutBlur) {
        // The veil stays up for the screen behind to take away.
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Routine clear = ResultsParts::Fade(blur, 0.0f, blurSeconds);
    co_await std::move(clear);
    // Being transparent is not enough: the veil is built to take taps, so it is switched off once
    // the fade has ended.
    if (engine::ui::CanvasGroup* veil = blur.Get()) veil->gameObject()->SetActive(false);
}

UIPresentation* UIPresentation::Create(engine::GameObject* parent, const ResultsStyle& style) {
    using engine::Vector2;
    engine::GameObject* root = PopupParts::Stretch("Presentation", parent)->gameObject();
    auto* presentation = root->AddComponent<UIPresentation>();

    engine::ui::RectTransform* veil = PopupParts::Stretch("Blur", root);
    veil->SetSizeDelta(Vector2(400, 400));
    // The veil takes every tap, so nothing behind reacts while a token shows.
    PopupParts::Fill(veil->gameObject(), style.frost, true);
    presentation->blur = veil->gameObject()->AddComponent<engine::ui::CanvasGroup>();

    // Has no size because only its position is read, as the landing point. The glow uses the same
    // lift to sit behind the landed object, so the two offsets have to change together.
    engine::ui::RectTransform* spot = PopupParts::Place("PresentationPosition", root, Vector2(0.5f, 0.5f),
                                                        Vector2(0, style.presentationLift), Vector2(0, 0));
    presentation->presentationPosition = spot;

    engine::ui::RectTransform* glow =
        PopupParts::Place("BackgroundEffect", root, Vector2(0.5f, 0.5f), Vector2(0, style.presentationLift),
                          Vector2(style.glowSize, style.glowSize));
    glow->SetPivot(Vector2(0.5f, 0.5f));
    auto* glowImage = glow->gameObject()->AddComponent<engine::ui::Image>();
    glowImage->sprite = ResultsParts::Glow(256, style.glow);
    glowImage->raycastTarget = false;
    presentation->backgroundEffect = glow->gameObject();

    engine::ui::RectTransform* effect = PopupParts::Place("AppearAndMoveToEffect", root, Vector2(0.5f, 0.5f),
                                                          Vector2(0, 0), Vector2(style.tokenSize, style.tokenSize));
    effect->SetPivot(Vector2(0.5f, 0.5f));
    auto* effectImage = effect->gameObject()->AddComponent<engine::ui::Image>();
    effectImage->preserveAspect = true;
    // Like the glow, this picture takes no taps, so it cannot swallow a press meant for the action
    // button.
    effectImage->raycastTarget = false;
    effect->gameObject()->SetActive(false);
    presentation->appearAndMoveToEffect = effectImage;

    // Placed below the landing spot by actionDrop: a lift of 120 and a drop of 300 put it 180
    // below the centre.
    engine::ui::RectTransform* actionRow = PopupParts::Place("ActionButton", root, Vector2(0.5f, 0.5f),
                                                             Vector2(0, style.presentationLift - style.actionDrop),
                                                             Vector2(style.actionWidth, style.popup.buttonHeight));
    actionRow->SetPivot(Vector2(0.5f, 0.5f));
    engine::Weak<UIPresentation> self(presentation);
    engine::ui::Button* button = PopupParts::PillButton("Action", actionRow->gameObject(), style.popup,
                                                        PopupParts::ButtonKind::Primary, "", style.actionWidth, [self] {
                                                            if (UIPresentation* p = self.Get()) p->OnClick_Action();
                                                        });
    presentation->actionButton = actionRow->gameObject();
    if (engine::Transform* label = button->transform()->Find("Label"))
        presentation->actionLabel = label->gameObject()->GetComponent<LocalizedLabel>();
    // The overlay starts switched off. DoPresent switches it on, and by then all its parts are
    // wired for the reset.
    root->SetActive(false);
    return presentation;
}

}  // namespace zelto::inline ui
