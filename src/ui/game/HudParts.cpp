/*
 * Draws the in-game glyphs and the fingertip into bitmaps, and assembles images, labels and round
 * buttons. Shapes are given as fractions of the bitmap's side, so one description serves different
 * sizes. GlyphArt caches what Draw paints, RoundButton turns a cached glyph into a child image
 * through Picture, and GlyphOf later finds that child by its name so it can be recoloured.
 * FingerArt is not cached and paints afresh on each call with the colours of the style passed in.
 */
#include "ui/game/HudParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "ui/kit/ZLXButton.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::Bitmap;
using engine::GameObject;
using engine::Paint;
using engine::Rgba8;
using engine::Vector2;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr Rgba8 kWhite(255, 255, 255);

// A thick stroke from a to b with round ends (discs along the segment).
void Stroke(Bitmap& art, Vector2 a, Vector2 b, float width, Rgba8 colour) {
    // Discs sit about a fifth of the width apart, close enough to read as a solid line: width 10
    // over length 100 gives 50 steps and 51 discs. The minimum of 2 keeps the division by steps
    // valid when a and b coincide. The width must be above zero, since the step count divides by
    // it.
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(2, static_cast<int>(length / (width * 0.2f)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Art::FillCircle(art, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, width * 0.5f, Paint::Solid(colour));
    }
}

// A filled polygon (even-odd), four by four samples a pixel.
void Polygon(Bitmap& art, const std::vector<Vector2>& points, Rgba8 colour) {
    // Counts the edges that a ray from the sample towards larger x crosses; an odd count means
    // inside. The first test passes only when an edge's ends lie on different sides of y, so q.y -
    // p.y cannot be zero in the division.
    const auto inside = [&](float x, float y) {
        bool in = false;
        // j trails i by one and starts at the last point, which closes the outline. With no
        // points, size() - 1 wraps round but the body does not run.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 p = points[i];
            const Vector2 q = points[j];
            if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) in = !in;
        }
        return in;
    };
    // The whole bitmap is scanned with 16 samples a pixel, each tested against each edge, so the
    // cost grows with the square of the side.
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f))
                        ++hits;
            if (hits == 0) continue;
            Rgba8 c = colour;
            // The share of samples inside scales the alpha, which smooths the edge: 8 hits of 16
            // turn alpha 255 into 127, and 16 hits keep it at 255.
            c.a = static_cast<std::uint8_t>(colour.a * hits / 16);
            art.Blend(x, y, c);
        }
    }
}

std::shared_ptr<const Bitmap> Draw(HudParts::Glyph glyph, int pixels) {
    auto art = std::make_shared<Bitmap>(pixels, pixels);
    const float s = static_cast<float>(pixels);
    const float stroke = s * 0.13f;
    switch (glyph) {
        case HudParts::Glyph::Back:
            // Both strokes touch (0.34, 0.5), where their round ends merge into the chevron's
            // corner.
            Stroke(*art, {s * 0.62f, s * 0.22f}, {s * 0.34f, s * 0.5f}, stroke, kWhite);
            Stroke(*art, {s * 0.34f, s * 0.5f}, {s * 0.62f, s * 0.78f}, stroke, kWhite);
            break;
        case HudParts::Glyph::Star: {
            std::vector<Vector2> points;
            // Ten points 36 degrees apart alternate between the outer and inner radius. The first
            // angle, minus a quarter turn, points up because y grows downwards here. The centre
            // sits at 0.53 because a five-pointed star reaches further up than down: it spans
            // about 0.07 to 0.90 of the height.
            for (int i = 0; i < 10; ++i) {
                const float r = (i % 2 == 0 ? 0.46f : 0.2f) * s;
                const float a = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5.0f;
                points.push_back({s * 0.5f + r * std::cos(a), s * 0.53f + r * std::sin(a)});
            }
            Polygon(*art, points, kWhite);
            break;
        }
        case HudParts::Glyph::Coin:
            // Painted from back to front: the face's radius of 0.42 over the full disc's 0.5
            // leaves a dark rim of 0.08, and the light ring goes on top.
            engine::Art::FillCircle(*art, s / 2, s / 2, s / 2, Paint::Solid(Rgba8(196, 136, 20)));
            engine::Art::FillCircle(*art, s / 2, s / 2, s * 0.42f,
                                    Paint::Vertical(Rgba8(255, 214, 92), Rgba8(240, 170, 36)));
            engine::Art::FillRing(*art, s / 2, s / 2, s * 0.3f, s * 0.07f, Paint::Solid(Rgba8(255, 240, 180)));
            break;
        case HudParts::Glyph::Lens:
            // The handle starts 0.2 right of and below the ring's centre, a distance of about
            // 0.283, so it begins on the ring's 0.28 radius and leaves no gap.
            engine::Art::FillRing(*art, s * 0.42f, s * 0.42f, s * 0.28f, stroke, Paint::Solid(kWhite));
            Stroke(*art, {s * 0.62f, s * 0.62f}, {s * 0.84f, s * 0.84f}, stroke * 1.2f, kWhite);
            break;
        case HudParts::Glyph::Bolt:
            // The points must follow the outline in order, since Polygon joins neighbours and then
            // the last to the first. The shape is concave, which the even-odd test handles.
            Polygon(*art,
                    {{s * 0.58f, s * 0.06f},
                     {s * 0.22f, s * 0.56f},
                     {s * 0.48f, s * 0.56f},
                     {s * 0.38f, s * 0.94f},
                     {s * 0.78f, s * 0.4f},
                     {s * 0.52f, s * 0.4f}},
                    kWhite);
            break;
        case HudParts::Glyph::Cross:
            Stroke(*art, {s * 0.28f, s * 0.28f}, {s * 0.72f, s * 0.72f}, stroke, kWhite);
            Stroke(*art, {s * 0.72f, s * 0.28f}, {s * 0.28f, s * 0.72f}, stroke, kWhite);
            break;
    }
    return art;
}

}  // namespace

// Each pair of glyph and size is drawn once and kept for the life of the program, so callers share
// one read-only bitmap. The map has no lock, so calls must not overlap on different threads.
std::shared_ptr<const Bitmap> HudParts::GlyphArt(Glyph glyph, int pixels) {
    static std::map<std::pair<int, int>, std::shared_ptr<const Bitmap>> cache;
    auto& entry = cache[{static_cast<int>(glyph), pixels}];
    if (!entry) entry = Draw(glyph, pixels);
    return entry;
}

Bitmap HudParts::FingerArt(const UIGameStyle& style, int pixels) {
    Bitmap art(pixels, pixels);
    const float s = static_cast<float>(pixels);
    // A capsule finger pointing up, outlined in the shade, with a soft shadow.
    const float r = s * 0.19f;
    // The radius of 0.19 is half the width of 0.38, which makes the capsule. The inner shape is
    // inset by 0.025 a side and its radius drops to 0.165, half of its own 0.33 width, so the
    // shade shows as an even outline.
    const engine::RectF finger{s * 0.31f, s * 0.06f, s * 0.38f, s * 0.86f};
    engine::Art::DrawShadow(art, {finger.x + s * 0.02f, finger.y + s * 0.03f, finger.w, finger.h},
                            engine::CornerRadii::Uniform(r), s * 0.04f, style.shadow);
    engine::Art::FillRoundedRect(art, finger, engine::CornerRadii::Uniform(r), Paint::Solid(style.skinShade));
    const engine::RectF inner{finger.x + s * 0.025f, finger.y + s * 0.025f, finger.w - s * 0.05f, finger.h - s * 0.05f};
    engine::Art::FillRoundedRect(art, inner, engine::CornerRadii::Uniform(r - s * 0.025f),
                                 Paint::Horizontal(style.skin, style.skinShade));
    // The nail near the tip, and two knuckle creases.
    engine::Art::FillRoundedRect(art, {s * 0.4f, s * 0.11f, s * 0.2f, s * 0.2f},
                                 engine::CornerRadii::Uniform(s * 0.09f), Paint::Solid(style.nail));
    Stroke(art, {s * 0.42f, s * 0.5f}, {s * 0.58f, s * 0.5f}, s * 0.02f, style.skinShade);
    Stroke(art, {s * 0.43f, s * 0.54f}, {s * 0.57f, s * 0.54f}, s * 0.02f, style.skinShade);
    return art;
}

// The tint goes to the image and not into the bitmap, so one cached glyph can serve widgets of
// different colours.
engine::ui::Image* HudParts::Picture(GameObject* go, const Bitmap& art, Rgba8 tint) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromBitmap(art);
    image->SetColor(PopupParts::ToColor(tint));
    image->raycastTarget = false;
    return image;
}

// A radius of half the height rounds the ends into semicircles, so the height passed in should be
// the one the object is laid out at.
engine::ui::Image* HudParts::Pill(GameObject* go, float height, Rgba8 fill, float border, Rgba8 borderColour) {
    return PopupParts::RoundedFill(go, height / 2, fill, border, borderColour);
}

engine::ui::Label* HudParts::Text(GameObject* go, const std::string& text, float size, bool bold, Rgba8 colour) {
    auto* label = go->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = bold;
    label->richText = false;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->enableAutoSizing = true;
    // Taking the smaller value keeps the minimum from exceeding the maximum: size 30 may shrink to
    // 14, while size 12 stays at 12.
    label->fontSizeMin = std::min(14.0f, size);
    label->fontSizeMax = size;
    label->enableWordWrapping = false;
    label->SetColor(PopupParts::ToColor(colour));
    label->raycastTarget = false;
    return label;
}

ZLXButton* HudParts::RoundButton(const std::string& name, GameObject* parent, const UIGameStyle& style, Glyph glyph,
                                 std::function<void()> onClick) {
    const float size = style.roundButton;
    engine::ui::RectTransform* rt = PopupParts::Rect(name, parent);
    rt->SetSizeDelta(Vector2(size, size));
    GameObject* go = rt->gameObject();
    engine::ui::RectTransform* shadow = PopupParts::Stretch("Shadow", go);
    // Reaches 8 units past the button on each side, and the offset below drops it by 4, so more of
    // the shadow shows under the disc.
    shadow->SetSizeDelta(Vector2(16, 16));
    shadow->SetAnchoredPosition(Vector2(0, -4));
    auto* shadowImage = shadow->gameObject()->AddComponent<engine::ui::Image>();
    shadowImage->sprite = engine::Sprite::FromArt(engine::Art::SlicedShadow(size / 2, 8, style.shadow), 100.0f);
    shadowImage->type = engine::ui::Image::Type::Sliced;
    shadowImage->raycastTarget = false;
    engine::ui::RectTransform* disc = PopupParts::Stretch("Disc", go);
    auto* discImage = PopupParts::RoundedFill(disc->gameObject(), size / 2, style.panel, 2, style.panelBorder);
    // The disc is the layer that takes taps; the shadow and the glyph have theirs switched off.
    discImage->raycastTarget = true;
    engine::ui::RectTransform* icon = PopupParts::Stretch("Glyph", go);
    // Leaves the glyph 56 percent of the button: 56 units for a size of 100, from art drawn at 100
    // pixels.
    icon->SetSizeDelta(Vector2(-size * 0.44f, -size * 0.44f));
    Picture(icon->gameObject(), *GlyphArt(glyph, static_cast<int>(size)), style.primary);
    auto* button = go->AddComponent<ZLXButton>();
    button->targetGraphic = discImage;
    // An empty function is allowed and gives a button without an action.
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

// Relies on the child name that RoundButton gives, so the two must change together. It looks at
// direct children only and returns null when none has that name.
engine::ui::Image* HudParts::GlyphOf(ZLXButton& button) {
    for (GameObject* child : button.gameObject()->children()) {
        if (child->name() == "Glyph") return child->GetComponent<engine::ui::Image>();
    }
    return nullptr;
}

}  // namespace zelto::inline ui
