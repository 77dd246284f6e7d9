/*
 * Assembles the capsule from two half discs, a band and a glow, and poses it from a small state
 * machine. Play sets the state and restarts its clock, Update advances the clock, and Pose turns
 * the two into positions, angles and alphas. The usual order is Reset, Present, Open. Open waits
 * on isOpening, which Update clears through OnAnimationComplete once openSeconds have passed, so
 * the rig has to keep updating for that wait to end.
 */
#include "ui/prize/UIPrizeRig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr float kPi = 3.14159265f;

// A tenth darker, for the lower edge of a dome.
engine::Rgba8 Shade(engine::Rgba8 c) {
    // Multiplying before dividing keeps the integer result useful: 255 gives 229. Alpha is left as
    // it is, so a translucent dome stays equally translucent.
    return engine::Rgba8(c.r * 9 / 10, c.g * 9 / 10, c.b * 9 / 10, c.a);
}

// One half of the capsule: the top or bottom half of a disc with a soft
// shine, `diameter` wide and half as high.
std::shared_ptr<engine::Sprite> Dome(int diameter, engine::Rgba8 colour, bool top) {
    engine::Bitmap disc(diameter, diameter);
    const float r = diameter / 2.0f;
    engine::Art::FillCircle(disc, r, r, r - 1, engine::Paint::Vertical(colour, Shade(colour)));
    const engine::Rgba8 shine(255, 255, 255, 90);
    // The shine lies wholly in the upper half, ending at 0.73 of the radius, so only the top dome
    // shows it.
    engine::Art::FillCircle(disc, r * 0.62f, r * 0.55f, r * 0.18f, engine::Paint::Solid(shine));
    const int half = diameter / 2;
    // Both halves get the same height even for an odd diameter: 5 gives 3 rows each, sharing the
    // middle row.
    return engine::Sprite::FromBitmap(disc.Crop(0, top ? 0 : half, diameter, diameter - half));
}

RectTransform* Half(const std::string& name, GameObject* parent, const UIPrizeRigStyle& style, bool top) {
    const float size = style.size;
    RectTransform* rt = PopupParts::Place(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(size, size / 2));
    // The pivot sits on the cut edge, so the top dome tilts about the seam and both domes are
    // placed by their distance from the middle.
    rt->SetPivot(Vector2(0.5f, top ? 0.0f : 1.0f));
    rt->SetAnchoredPosition(Vector2(0, top ? style.bandHeight / 2 : -style.bandHeight / 2));
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    // Drawn at two pixels per unit: a size of 240 gives a 480 px disc, cut to 480 by 240 for a 240
    // by 120 rect.
    image->sprite = Dome(static_cast<int>(size * 2), top ? style.top : style.bottom, top);
    image->raycastTarget = false;
    return rt;
}

}  // namespace

UIPrizeRig* UIPrizeRig::Build(GameObject* parent, const UIPrizeRigStyle& style) {
    RectTransform* root = PopupParts::Stretch("PrizeRig", parent);
    RectTransform* glowRect = PopupParts::Place("Glow", root->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                                Vector2(style.size * 1.3f, style.size * 1.3f));
    glowRect->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Circle(glowRect->gameObject(), static_cast<int>(style.size * 3), style.glow);
    RectTransform* bodyRect = PopupParts::Stretch("Body", root->gameObject());
    RectTransform* bottom = Half("BottomDome", bodyRect->gameObject(), style, false);
    RectTransform* band = PopupParts::Place("Band", bodyRect->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                            Vector2(style.size * 1.04f, style.bandHeight));
    band->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::RoundedFill(band->gameObject(), style.bandHeight / 2, style.band);
    // Under the bottom dome the band drops and fades along with it, so Pose needs no separate
    // handling for it.
    band->SetParent(bottom, true);
    RectTransform* top = Half("TopDome", bodyRect->gameObject(), style, true);
    return root->gameObject()->AddComponentWith<UIPrizeRig>([&](UIPrizeRig& rig) {
        rig.body = bodyRect;
        rig.topDome = top;
        rig.bottomDome = bottom;
        rig.topGroup = top->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        rig.bottomGroup = bottom->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        rig.glow = glowRect;
        rig.glowGroup = glowRect->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        // Must match the offset used in Half, or the domes would jump when Pose first places them.
        // A band of 18 gives 9.
        rig.bandOffset = style.bandHeight / 2;
    });
}

void UIPrizeRig::Play(const char* state) {
    state_ = state;
    stateSeconds_ = 0.0f;
    // Poses at once, so the first frame of the new state does not show the old pose.
    Pose();
}

void UIPrizeRig::Reset() {
    // Also releases an Open that is still waiting, without raising onPrizeOpen.
    isOpening = false;
    Play(STATE_ATTRACT);
}

void UIPrizeRig::Present() {
    // Only a waiting capsule reacts; a repeated call does not restart the wobble, and an opened
    // capsule stays open.
    if (state_ == STATE_ATTRACT) Play(STATE_PRESENT);
    engine::Log::Info("UIPrizeRig.Present");
}

engine::Routine UIPrizeRig::Open() {
    isOpening = true;
    Play(STATE_OPEN);
    co_await engine::WaitWhile{[this] { return isOpening; }};
}

bool UIPrizeRig::GetIsInInitialState() const {
    // Stays false after the animation has ended, until Reset, because Present does not leave the
    // open state.
    return state_ != STATE_OPEN;
}

void UIPrizeRig::OnAnimationComplete() {
    // Cleared before the event is raised, so a listener that starts another opening does not have
    // its flag wiped afterwards.
    isOpening = false;
    onPrizeOpen.Raise();
    engine::Log::Info("UIPrizeRig.OnAnimationComplete");
}

void UIPrizeRig::Update() {
    stateSeconds_ += engine::Time::deltaTime();
    Pose();
    // The state remains open after the end, so isOpening is what limits this to one call per
    // opening. Pose has already run, so listeners find the domes fully parted.
    if (state_ == STATE_OPEN && isOpening && stateSeconds_ >= openSeconds) OnAnimationComplete();
}

void UIPrizeRig::Pose() {
    RectTransform* b = body.Get();
    RectTransform* t = topDome.Get();
    RectTransform* d = bottomDome.Get();
    // The three moving parts are required; the groups and the glow are checked one by one and may
    // be absent.
    if (!b || !t || !d) return;
    float bob = 0.0f;
    // With the default 6 degrees the wobble peaks at about 4 degrees after 0.09 s and has mostly
    // died away after half a second.
    float tilt = 0.0f;
    float open = 0.0f;
    if (state_ == STATE_ATTRACT) {
        // Starts at the middle and, with the default values, reaches 14 units after 0.35 s of each
        // 1.4 s cycle.
        bob = bobHeight * std::sin(2 * kPi * stateSeconds_ / std::max(bobSeconds, 0.01f));
    } else if (state_ == STATE_PRESENT) {
        // One damped wobble as the capsule arrives.
        tilt = wobbleDegrees * std::sin(stateSeconds_ * 14.0f) * std::exp(-stateSeconds_ * 4.0f);
    } else {
        open = engine::Mathf::Clamp01(stateSeconds_ / std::max(openSeconds, 0.01f));
    }
    b->SetAnchoredPosition(Vector2(0, bob));
    b->SetLocalEulerAngles(Vector3(0, 0, tilt));
    // Fast at first, then slowing. Halfway through, open = 0.5 gives ease = 0.75: by default the
    // top dome has turned -21 degrees and risen 112.5 units, and the alpha is 0.25. In the other
    // states ease is 0, which closes the domes and restores full alpha after an opening.
    const float ease = 1 - (1 - open) * (1 - open);
    t->SetLocalEulerAngles(Vector3(0, 0, liftDegrees * ease));
    t->SetAnchoredPosition(Vector2(liftHeight * 0.3f * ease, bandOffset + liftHeight * ease));
    d->SetAnchoredPosition(Vector2(0, -bandOffset - liftHeight * 0.25f * ease));
    if (auto* g = topGroup.Get()) g->SetAlpha(1 - ease);
    if (auto* g = bottomGroup.Get()) g->SetAlpha(1 - ease);
    if (auto* g = glow.Get()) g->SetLocalScale(Vector3::one() * (1 + 0.25f * ease));
    if (auto* g = glowGroup.Get()) g->SetAlpha(1 - ease);
}

}  // namespace zelto::inline ui
