/*
 * Builds a pill button from drawn art and adds sounds, events and a pressed scale to the toolkit
 * button. Build makes the pill, its label and the optional tick first and adds the ZLXButton
 * component last, handing it the image and the tick, which Awake hides. The pointer overrides play
 * their sound, raise their own event if they have one, and then call the base class. The state
 * overrides call the base class first and adjust after it.
 */
#include "ui/kit/ZLXButton.h"

#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/audio/Soundscape.h"
#include "ui/kit/LocalizedLabel.h"

namespace zelto::inline ui {

using engine::ui::RectTransform;

namespace {

engine::Color ToColor(engine::Rgba8 c) {
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

RectTransform* Stretch(const std::string& name, engine::GameObject* parent) {
    auto* rt = static_cast<RectTransform*>(engine::GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

}  // namespace

ZLXButton* ZLXButton::Build(engine::GameObject* parent, const std::string& name, const std::string& textKey,
                            const ZLXButtonStyle& style, const std::string& text) {
    engine::GameObject* go = engine::GameObject::Create<RectTransform>(name, parent);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({style.width, style.height});
    auto* image = go->AddComponent<engine::ui::Image>();
    // Half the height makes the ends half circles: 96 high gives a radius of 48. The art depends
    // on the height but not on the width, so the image must be Sliced to stretch without
    // distorting the ends.
    const float radius = style.height / 2;
    image->sprite = engine::Sprite::FromArt(
        style.primary ? engine::Art::SlicedRoundedRect(radius, engine::Paint::Solid(style.fill))
                      : engine::Art::SlicedRoundedRect(radius, engine::Paint::Solid(style.background), style.outline,
                                                       engine::Paint::Solid(style.fill)),
        100);
    image->type = engine::ui::Image::Type::Sliced;

    RectTransform* labelRect = Stretch("Label", go);
    // With stretched anchors a negative size delta is an inset: a 320 by 96 pill leaves 320 - 48 =
    // 272 for the text.
    labelRect->SetSizeDelta({-style.height / 2, 0});
    auto* label = labelRect->gameObject()->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = style.fontSize;
    label->bold = true;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    // Wrapping is off, so a long translation stays on one line and shrinks from style.fontSize
    // towards 18; keep style.fontSize at 18 or more.
    label->enableWordWrapping = false;
    label->enableAutoSizing = true;
    label->fontSizeMin = 18;
    label->fontSizeMax = style.fontSize;
    label->SetColor(ToColor(style.primary ? style.text : style.fill));
    auto* localized = labelRect->gameObject()->AddComponent<LocalizedLabel>();
    if (!textKey.empty()) localized->SetKey(textKey);

    engine::GameObject* tick = nullptr;
    if (style.withTick) {
        const float size = style.height * 0.5f;
        tick = engine::GameObject::Create<RectTransform>("Tick", go);
        auto* rt = static_cast<RectTransform*>(tick->transform());
        rt->SetAnchors({1, 0.5f}, {1, 0.5f});
        rt->SetPivot({1, 0.5f});
        rt->SetSizeDelta({size, size});
        rt->SetAnchoredPosition({-style.height / 4, 0});
        // The bitmap has twice the tick's size in pixels: a 96 high button has a 48 tick drawn on
        // 96 by 96.
        engine::Bitmap art(static_cast<int>(size * 2), static_cast<int>(size * 2));
        const engine::Rgba8 ink = style.primary ? style.text : style.fill;
        engine::Art::FillRing(art, size, size, size, size * 0.16f, engine::Paint::Solid(ink));
        // The check: two strokes drawn as rows of discs.
        const float s = size * 2;
        // The second stroke begins where the first ends: at t = 1 the first reaches (0.28 + 0.16,
        // 0.52 + 0.16) = (0.44, 0.68), the second's value at t = 0. Both are fractions of the
        // bitmap's side.
        for (float t = 0; t <= 1; t += 0.02f) {
            engine::Art::FillCircle(art, s * (0.28f + 0.16f * t), s * (0.52f + 0.16f * t), s * 0.05f,
                                    engine::Paint::Solid(ink));
            engine::Art::FillCircle(art, s * (0.44f + 0.30f * t), s * (0.68f - 0.34f * t), s * 0.05f,
                                    engine::Paint::Solid(ink));
        }
        tick->AddComponent<engine::ui::Image>()->sprite = engine::Sprite::FromBitmap(art, 200);
    }

    // Awake hides the tick through tickImage, so the field must be set by the time Awake runs, or
    // the mark would stay visible.
    return go->AddComponentWith<ZLXButton>([&](ZLXButton& b) {
        b.targetGraphic = image;
        b.tickImage = tick;
    });
}

void ZLXButton::Awake() {
    engine::ui::Button::Awake();
    SetTick(false);
}

// A button that is still the selected object when enabled again goes straight to Highlighted. This
// follows the base call so that it has the last word on the state.
void ZLXButton::OnEnable() {
    engine::ui::Button::OnEnable();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject())
        DoStateTransition(engine::ui::SelectionState::Highlighted, true);
}

void ZLXButton::OnDeselect(engine::ui::BaseEventData& e) {
    engine::ui::Button::OnDeselect(e);
    EvaluateAndTransition(true);
}

void ZLXButton::SetTick(bool enabled) {
    if (engine::GameObject* tick = tickImage.Get()) tick->SetActive(enabled);
}

void ZLXButton::OnPointerDown(engine::ui::PointerEventData& e) {
    if (IsInteractable()) Soundscape::Play(onPointerDown);
    onPointerDownHandler.Raise();
    engine::ui::Button::OnPointerDown(e);
}

void ZLXButton::OnPointerUp(engine::ui::PointerEventData& e) {
    if (IsInteractable()) Soundscape::Play(onPointerUp);
    onPointerUpHandler.Raise();
    engine::ui::Button::OnPointerUp(e);
}

// Interactability is tested before the base class handles the click, so a click handler that
// disables the button does not silence its sound.
void ZLXButton::OnPointerClick(engine::ui::PointerEventData& e) {
    if (IsInteractable()) Soundscape::Play(onPointerClick);
    engine::ui::Button::OnPointerClick(e);
}

void ZLXButton::OnSubmit(engine::ui::BaseEventData& e) {
    if (IsInteractable()) Soundscape::Play(onSubmit);
    engine::ui::Button::OnSubmit(e);
}

// Each transition writes the scale, so leaving Pressed restores 1; a scale set on this object from
// elsewhere is lost at the next state change.
void ZLXButton::DoStateTransition(engine::ui::SelectionState state, bool instant) {
    engine::ui::Button::DoStateTransition(state, instant);
    const float scale = state == engine::ui::SelectionState::Pressed ? kPressedScale : 1.0f;
    transform()->SetLocalScale(engine::Vector3(scale, scale, 1));
}

}  // namespace zelto::inline ui
