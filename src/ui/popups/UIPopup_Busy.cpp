/*
 * Builds the indicator from a bitmap drawn in code and keeps the list of tap callbacks. Callbacks
 * gather through OnClick, run together on each tap, and are dropped by Close, so one use's
 * callbacks do not reach the next.
 */
#include "ui/popups/UIPopup_Busy.h"

#include <utility>

namespace zelto::inline ui {

void UIPopup_Busy::OnEnable() {
    // A text set before the popup is enabled is lost here, so set it afterwards.
    if (auto* label = message.Get()) label->SetText("");
}

void UIPopup_Busy::OnClick(std::function<void()> callback) {
    // An empty function is left out because calling it on a tap would throw. A callback added
    // twice runs twice per tap.
    if (callback) click_.push_back(std::move(callback));
}

void UIPopup_Busy::Close() {
    UIPopup::Close();
    click_.clear();
}

void UIPopup_Busy::OnPointerClick(engine::ui::PointerEventData& /*e*/) {
    // A callback may close the indicator (and so clear the list) while they run.
    const std::vector<std::function<void()>> callbacks = click_;
    // Callbacks added during this loop go into click_ and first run on the next tap.
    for (const auto& callback : callbacks) callback();
}

}  // namespace zelto::inline ui

#include <cmath>

#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "ui/popups/PopupParts.h"
#include "utility/tween/TweenRotation.h"

namespace zelto::inline ui {

UIPopup_Busy* UIPopup_Busy::Create(engine::GameObject* parent, const PopupStyle& style) {
    using engine::Vector2;
    engine::GameObject* root = PopupParts::PopupRoot("Busy", parent);
    // The dimmed screen takes every tap.
    engine::ui::RectTransform* dim = PopupParts::Stretch("Backdrop", root);
    dim->SetSizeDelta(Vector2(400, 400));
    PopupParts::Fill(dim->gameObject(), style.backdrop, true);
    auto* busy = root->AddComponent<UIPopup_Busy>();

    // A faint track with a bright arc of beads on it, turning once every 0.9 s.
    engine::ui::RectTransform* spinner = PopupParts::Place("Indicator", root, Vector2(0.5f, 0.5f), Vector2(0, 24),
                                                           Vector2(style.indicatorSize, style.indicatorSize));
    spinner->SetPivot(Vector2(0.5f, 0.5f));
    engine::Bitmap arc(192, 192);
    engine::Rgba8 track = style.onPrimary;
    track.a = 70;
    engine::Art::FillRing(arc, 96, 96, 92, 16, engine::Paint::Solid(track));
    constexpr int kBeads = 14;
    for (int i = 0; i < kBeads; ++i) {
        // The beads cover three quarters of a turn in 14 steps of about 19.3 degrees: bead 0 sits
        // at (180, 96) and bead 13 at about 251 degrees.
        const float angle = 3.14159265f * 1.5f * static_cast<float>(i) / kBeads;
        engine::Rgba8 bead = style.onPrimary;
        // Opacity rises along the arc, from 89 for bead 0 to 243 for bead 13, which gives the arc
        // a faint end and a bright one.
        bead.a = static_cast<std::uint8_t>(255 * (0.35f + 0.65f * static_cast<float>(i) / kBeads));
        engine::Art::FillCircle(arc, 96 + 84 * std::cos(angle), 96 + 84 * std::sin(angle), 9,
                                engine::Paint::Solid(bead));
    }
    auto* image = spinner->gameObject()->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromBitmap(arc);
    image->raycastTarget = false;
    auto* spin = spinner->gameObject()->AddComponent<CorvitLib::Tween::TweenRotation>();
    spin->GetTween().from = engine::Vector3(0, 0, 0);
    // A full turn ends in the orientation it began with, so the loop restarts without a visible
    // jump.
    spin->GetTween().to = engine::Vector3(0, 0, -360);
    spin->mode = CorvitLib::Tween::TweenBehaviour::Mode::Loop;
    spin->duration = 0.9f;

    // The offset follows the indicator's size. With a size of 96 the spinner, centred at 24, ends
    // at -24, and this box of height 80, centred at -72, begins at -32: a gap of 8 for any size.
    engine::ui::RectTransform* text = PopupParts::Place(
        "Message", root, Vector2(0.5f, 0.5f), Vector2(0, -style.indicatorSize / 2 - 24), Vector2(style.cardWidth, 80));
    text->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Text("Text", text->gameObject(), "", style.body, true, style.onPrimary);
    busy->message = text->gameObject()->transform()->Find("Text")->gameObject()->AddComponent<LocalizedLabel>();
    busy->indicator = spinner->gameObject();
    root->SetActive(false);
    return busy;
}

}  // namespace zelto::inline ui
