/*
 * Builds the shared pieces of popups as scene objects in code. Rect creates a bare rectangle,
 * Stretch and Place position one, and the other builders add images, labels, layouts or tweens to
 * those. Nothing is kept between calls: what a builder returns is an object or component already
 * attached to the scene, so the caller only goes on configuring it. Order matters in the card
 * builders, because DialogCard treats the children present when it runs as decoration and those
 * added later as rows.
 */
#include "ui/popups/PopupParts.h"

#include <utility>

#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/kit/ZLXButton.h"
#include "utility/tween/TweenScale.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

RectTransform* PopupParts::Rect(const std::string& name, GameObject* parent) {
    // The cast is unchecked: it relies on Create<RectTransform> giving the object a RectTransform
    // as its transform.
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

RectTransform* PopupParts::Stretch(const std::string& name, GameObject* parent) {
    RectTransform* rt = Rect(name, parent);
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means exactly as large, also after the parent is resized. Backdrop and Card set a larger
    // delta afterwards to overhang the parent.
    rt->SetSizeDelta(Vector2(0, 0));
    rt->SetAnchoredPosition(Vector2(0, 0));
    return rt;
}

RectTransform* PopupParts::Place(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size) {
    RectTransform* rt = Rect(name, parent);
    rt->SetAnchors(anchor, anchor);
    // The pivot follows the anchor, so a position is an inset from that same edge or corner.
    // Anchor (1, 1) with position (-10, -10) puts the top right corner 10 units inside the
    // parent's top right corner.
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Leaves the sorting layer and order alone; UIFader::Create and UIGlobal::SetScreenSpaceCamera set
// those themselves.
engine::ui::Canvas* PopupParts::ScreenCanvas(GameObject* go, engine::ui::RenderMode mode) {
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = mode;
    go->AddComponent<engine::ui::CanvasScaler>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    return canvas;
}

engine::Color PopupParts::ToColor(Rgba8 c) {
    // Alpha is carried over too, so the light backdrop's 150 of 255 dims at about 59 percent.
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

engine::ui::Image* PopupParts::Fill(GameObject* go, Rgba8 colour, bool raycastTarget) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetColor(ToColor(colour));
    image->raycastTarget = raycastTarget;
    return image;
}

engine::ui::Image* PopupParts::RoundedFill(GameObject* go, float radius, Rgba8 colour, float borderWidth,
                                           Rgba8 border) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromArt(
        engine::Art::SlicedRoundedRect(radius, engine::Paint::Solid(colour), borderWidth, engine::Paint::Solid(border)),
        100.0f);
    // Sliced drawing stretches only the middle of the sprite, so the corners keep their radius at
    // whatever size the rectangle takes.
    image->type = engine::ui::Image::Type::Sliced;
    // Off by default, so decoration does not swallow taps. Card turns it back on for its panel.
    image->raycastTarget = false;
    return image;
}

engine::ui::Image* PopupParts::Circle(GameObject* go, int diameter, Rgba8 colour) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromBitmap(*engine::Art::Circle(diameter, engine::Paint::Solid(colour)));
    image->raycastTarget = false;
    return image;
}

GameObject* PopupParts::Card(GameObject* parent, const PopupStyle& style, Vector2 size) {
    RectTransform* card = Place("Card", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
    card->SetPivot(Vector2(0.5f, 0.5f));
    RectTransform* shadow = Stretch("Shadow", card->gameObject());
    // The delta is split over both sides: a blur of 18 gives 36, so the shadow reaches 18 beyond
    // each edge of the card. It is created before the panel, because later siblings draw on top.
    shadow->SetSizeDelta(Vector2(style.shadowBlur * 2, style.shadowBlur * 2));
    shadow->SetAnchoredPosition(Vector2(0, -6));
    auto* shadowImage = shadow->gameObject()->AddComponent<engine::ui::Image>();
    shadowImage->sprite =
        engine::Sprite::FromArt(engine::Art::SlicedShadow(style.cardRadius, style.shadowBlur, style.shadow), 100.0f);
    shadowImage->type = engine::ui::Image::Type::Sliced;
    shadowImage->raycastTarget = false;
    RectTransform* panel = Stretch("Panel", card->gameObject());
    auto* panelImage = RoundedFill(panel->gameObject(), style.cardRadius, style.card, 2.0f, style.cardBorder);
    // The card takes taps, so nothing behind it reacts to a tap on it.
    panelImage->raycastTarget = true;
    return card->gameObject();
}

engine::ui::Label* PopupParts::Text(const std::string& name, GameObject* parent, const std::string& text, float size,
                                    bool bold, Rgba8 colour) {
    auto* label = Stretch(name, parent)->gameObject()->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = bold;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    // The label is stretched over its parent, so lines break at the parent's width. In a stacked
    // card the layout sets that width.
    label->enableWordWrapping = true;
    label->SetColor(ToColor(colour));
    // Taps pass through the text to whatever lies under it, such as the card's panel.
    label->raycastTarget = false;
    return label;
}

engine::ui::Button* PopupParts::PillButton(const std::string& name, GameObject* parent, const PopupStyle& style,
                                           ButtonKind kind, const std::string& label, float width,
                                           std::function<void()> onClick) {
    ZLXButtonStyle look;
    // Serious counts as primary too and differs only in its fill. Secondary is the one kind that
    // clears this flag.
    look.primary = kind != ButtonKind::Secondary;
    look.fill = kind == ButtonKind::Serious ? style.serious : style.primary;
    look.text = style.onPrimary;
    look.background = style.card;
    look.width = width;
    look.height = style.buttonHeight;
    look.fontSize = style.buttonText;
    ZLXButton* button = ZLXButton::Build(parent, name, "", look, label);
    // Wired like a scene's button: for the button's whole life.
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

GameObject* PopupParts::DialogCard(GameObject* parent, const PopupStyle& style) {
    // Height 0 is only a start value: the fitter added by StackRows sets it from the rows.
    GameObject* card = Card(parent, style, Vector2(style.cardWidth, 0));
    // At this point the children are just the shadow and the panel. Taken out of the layout, they
    // keep covering the card instead of being stacked as rows. This has to happen before rows are
    // added, or those would be ignored as well. With the default style rows come out 460 - 2 * 32
    // = 396 wide.
    for (GameObject* child : card->children()) child->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
    StackRows(card, style.margin, style.spacing);
    return card;
}

void PopupParts::StackRows(GameObject* go, float padding, float spacing) {
    auto* rows = go->AddComponent<engine::ui::VerticalLayoutGroup>();
    rows->padding.left = rows->padding.right = padding;
    rows->padding.top = rows->padding.bottom = padding;
    rows->spacing = spacing;
    rows->childAlignment = engine::ui::TextAnchor::UpperCenter;
    rows->childControlWidth = true;
    rows->childControlHeight = true;
    rows->childForceExpandWidth = true;
    // Spare height is not shared out among the children, so each keeps its preferred height.
    rows->childForceExpandHeight = false;
    // The fitter follows the layout's preferred height. Three rows of 100 with padding 32 and
    // spacing 16 give 64 + 300 + 32 = 396.
    go->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
}

GameObject* PopupParts::Row(const std::string& name, GameObject* card, float height) {
    GameObject* row = Rect(name, card)->gameObject();
    if (height > 0) {
        auto* element = row->AddComponent<engine::ui::LayoutElement>();
        element->SetMinHeight(height);
        // Minimum and preferred are the same, so the row is neither squeezed below `height` nor
        // asks for more. Without the element the row's own content decides.
        element->SetPreferredHeight(height);
    }
    return row;
}

GameObject* PopupParts::PopupRoot(const std::string& name, GameObject* parent) {
    GameObject* root = Stretch(name, parent)->gameObject();
    ScreenCanvas(root, engine::ui::RenderMode::ScreenSpaceOverlay);
    return root;
}

CorvitLib::Tween::TweenGroup* PopupParts::Backdrop(GameObject* parent, const PopupStyle& style) {
    RectTransform* dim = Stretch("Backdrop", parent);
    // Generous bleed, so the dim covers the safe-area margins too.
    dim->SetSizeDelta(Vector2(400, 400));
    // The dim is a raycast target, so taps beside the card stop here and do not reach the screen
    // behind.
    Fill(dim->gameObject(), style.backdrop, true);
    dim->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = dim->gameObject()->AddComponent<CorvitLib::Tween::UI::TweenUIGroupAlpha>();
    fade->GetTween().from = 0.0f;
    fade->GetTween().to = 1.0f;
    fade->duration = style.enterSeconds;
    fade->curve = EaseOut();
    auto* group = dim->gameObject()->AddComponent<CorvitLib::Tween::TweenGroup>();
    group->disableOnHide = false;
    return group;
}

engine::AnimationCurve PopupParts::EaseOut() {
    // The curve leaves 0 with slope 2 and arrives at 1 with slope 0. Under cubic Hermite
    // interpolation that is 2t - t * t, so 0.75 of the way is done at half time.
    return engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f, 2.0f, 2.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

engine::ui::ScrollRect* PopupParts::VerticalScroll(GameObject* viewport, float spacing) {
    // Invisible, but a raycast target: drags that start in the gaps between rows still reach the
    // scroll view.
    Fill(viewport, Rgba8(0, 0, 0, 0), true);
    viewport->AddComponent<engine::ui::RectMask2D>();
    auto* scrollRect = viewport->AddComponent<engine::ui::ScrollRect>();
    scrollRect->horizontal = false;
    RectTransform* content = Rect("Content", viewport);
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // the first row stays at the top.
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 0));
    content->SetAnchoredPosition(Vector2(0, 0));
    StackRows(content->gameObject(), 0, spacing);
    scrollRect->content = content;
    scrollRect->viewport = static_cast<RectTransform*>(viewport->transform());
    return scrollRect;
}

void PopupParts::EnterTween(GameObject* go, const PopupStyle& style) {
    auto* scale = go->AddComponent<CorvitLib::Tween::TweenScale>();
    // Depth stays at 1; only width and height grow.
    scale->GetTween().from = engine::Vector3(0.9f, 0.9f, 1.0f);
    scale->GetTween().to = engine::Vector3(1, 1, 1);
    scale->duration = style.enterSeconds;
    scale->curve = EaseOut();
    scale->resetOnDisable = true;
    scale->playOnEnable = true;
}

}  // namespace zelto::inline ui
