/*
 * Builds the shared pieces of the menu screens in code: the root with its gradient, the top bar,
 * the scrolling column and its rows, round icon buttons, badges and the title. ScreenRoot comes
 * first and returns the safe-area object that TopBar and ScrollColumn take as their parent; rows
 * then go under the content that ScrollColumn returns. Keyed texts pass through SetKey, which
 * looks the key up or stores it, depending on whether translations are ready. Style values are
 * read once and many shapes are painted into bitmaps, so a later change of style does not reach
 * pieces already built. Dot, TickBadge and the title's animated layer start switched off.
 */
#include "ui/screens/MenuParts.h"

#include <filesystem>
#include <utility>

#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "engine/core/Log.h"
#include "platform/storage/Storage.h"

#include "core/screens/CanvasSafeArea.h"
#include "core/screens/SafeAreaAnchor.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/kit/UITextureAnimation.h"
#include "ui/popups/PopupParts.h"
#include "utility/tween/TweenScale.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// The still title settles from a little larger, ease-out.
constexpr float kTitleSettleScale = 1.08f;
constexpr float kTitleSettleSeconds = 0.35f;
// The letters of the game's name; every other tile sits a little lower.
constexpr const char* kName = "ZELTO";
// In layout units, not a share of the tile: larger tiles still drop by 6.
constexpr float kTileDrop = 6.0f;
constexpr float kLetterShare = 0.62f;  // of the tile height
// Corner radius as a share of the tile: a tile of 100 gets a radius of 18, which Face paints as 36
// pixels.
constexpr float kTileRadiusShare = 0.18f;

// Fill and background are both filled in whatever `primary` says; the flag travels along in the
// look, and ZLXButton::Build receives it with the colours.
ZLXButtonStyle PillLook(const MenuStyle& style, bool primary, float width, float height) {
    ZLXButtonStyle look;
    look.primary = primary;
    look.fill = style.popup.primary;
    look.text = style.popup.onPrimary;
    look.background = style.popup.card;
    look.width = width;
    look.height = height;
    look.fontSize = style.popup.buttonText;
    return look;
}

// An empty function is not added, because calling an empty std::function throws. A button may
// therefore be built without a handler and get one later through its onClick.
void Wire(ZLXButton* button, std::function<void()> onClick) {
    if (onClick) button->onClick.Add(std::move(onClick));
}

// Minimum and preferred height are set to the same value, so a layout group that is short of room
// has no smaller height to fall back to. Each call adds a new LayoutElement, so call it once per
// object.
void FixHeight(GameObject* go, float height) {
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
}

}  // namespace

// The text starts empty and gets its key only after the LocalizedLabel exists, so that even the
// first text goes through SetKey and a label can be built before translations are ready.
LocalizedLabel* MenuParts::Label(const std::string& name, GameObject* parent, const std::string& key, float size,
                                 bool bold, Rgba8 colour) {
    engine::ui::Label* text = PopupParts::Text(name, parent, "", size, bold, colour);
    auto* localized = text->gameObject()->AddComponent<LocalizedLabel>();
    SetKey(localized, key);
    return localized;
}

// Works in three ways: an empty key blanks the label, a key with translations ready is looked up
// at once (with `args` if given), and a key that comes too early is only stored. A null label is
// ignored, which lets KeyedButton pass on a GetComponent result unchecked.
void MenuParts::SetKey(LocalizedLabel* label, const std::string& key, std::optional<FormatArgs> args) {
    if (!label) return;
    if (key.empty()) {
        label->SetText("");
    } else if (Translation::isInit()) {
        if (args) {
            label->SetKeyFormat(key, *args);
        } else {
            label->SetKey(key);
        }
    } else {
        // No lookup is possible yet, so the label shows nothing while its fields keep the key and
        // arguments.
        label->SetText("");
        label->key = key;
        // Assigned even when no arguments were given, so those of an earlier call do not linger
        // beside the new key.
        label->args = std::move(args);
    }
}

namespace {

// A button built with its label's key set the way SetKey sets it.
ZLXButton* KeyedButton(GameObject* parent, const std::string& name, const std::string& key,
                       const ZLXButtonStyle& look) {
    // Built with an empty caption; the key then goes onto the child named "Label". Rename that
    // child and the button stays blank, since the lookup below simply skips.
    ZLXButton* button = ZLXButton::Build(parent, name, "", look);
    if (engine::Transform* label = button->transform()->Find("Label")) {
        MenuParts::SetKey(label->gameObject()->GetComponent<LocalizedLabel>(), key);
    }
    return button;
}

}  // namespace

// Returns the SafeArea child, not the root. Content belongs under it; to switch off or fade the
// whole screen, gradient included, go up to its parent, which holds the canvas and the
// CanvasGroup.
GameObject* MenuParts::ScreenRoot(const std::string& name, GameObject* parent, const MenuStyle& style) {
    GameObject* root = PopupParts::Stretch(name, parent)->gameObject();
    PopupParts::ScreenCanvas(root, engine::ui::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::ui::CanvasGroup>();
    root->AddComponent<Tarnwick::ZeltoCore::CanvasSafeArea>();
    // Created before SafeArea, so as the earlier sibling it draws behind the content.
    RectTransform* background = PopupParts::Stretch("Background", root);
    // Bleeds past the safe area, so the gradient covers the whole screen.
    background->SetSizeDelta(Vector2(400, 400));
    // The bitmap is only 8 pixels wide because the colour changes from top to bottom alone; the
    // image stretches it to the full width.
    auto* gradient = background->gameObject()->AddComponent<engine::ui::Image>();
    gradient->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Gradient(8, 256, engine::Paint::Vertical(style.backgroundTop, style.backgroundBottom)));
    // Takes the touches that miss the content, so they do not fall through to whatever lies behind
    // this screen.
    gradient->raycastTarget = true;
    RectTransform* safe = PopupParts::Stretch("SafeArea", root);
    auto* anchor = safe->gameObject()->AddComponent<Tarnwick::ZeltoCore::SafeAreaAnchor>();
    using Edge = Tarnwick::ZeltoCore::SafeAreaAnchor::AnchorType;
    anchor->top = anchor->bottom = anchor->left = anchor->right = Edge::OuterEdge;
    return safe->gameObject();
}

// Spans the safe area's width and hangs from its top edge with a height of barHeight. ScrollColumn
// reserves the same height, so the two fit together without knowing each other.
ZLXButton* MenuParts::TopBar(GameObject* safeArea, const MenuStyle& style, const std::string& headingKey,
                             std::function<void()> onBack) {
    RectTransform* bar = PopupParts::Rect("TopBar", safeArea);
    bar->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    bar->SetPivot(Vector2(0.5f, 1));
    bar->SetSizeDelta(Vector2(0, style.barHeight));
    bar->SetAnchoredPosition(Vector2(0, 0));
    ZLXButtonStyle look = PillLook(style, false, style.iconButton, style.iconButton);
    ZLXButton* back = ZLXButton::Build(bar->gameObject(), "Back", "", look, "\u2190");
    // Must follow Build, since it replaces the picture on the image that Build made.
    MakeRound(back, style, style.iconButton);
    auto* backRect = static_cast<RectTransform*>(back->transform());
    backRect->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    backRect->SetPivot(Vector2(0, 0.5f));
    backRect->SetAnchoredPosition(Vector2(style.popup.margin / 2, 0));
    if (auto* label = back->gameObject()->transform()->Find("Label")) {
        // Drops the label's inset so that the arrow gets the whole face of the small button.
        static_cast<RectTransform*>(label)->SetSizeDelta(Vector2(0, 0));
    }
    Wire(back, std::move(onBack));
    RectTransform* heading = PopupParts::Stretch("Heading", bar->gameObject());
    // Both sides are cut equally to keep the heading centred on the bar, though only the left has
    // a button. With an iconButton of 80 and a margin of 40, each side loses 120; the button spans
    // 20 to 100, leaving a gap of 20.
    heading->SetSizeDelta(Vector2(-2 * (style.iconButton + style.popup.margin), 0));
    Label("Text", heading->gameObject(), headingKey, style.popup.heading, true, style.popup.ink);
    return back;
}

// Returns the content that rows are parented to, not the scroll object; a caller that needs the
// ScrollRect itself passes `out`, which may be null.
RectTransform* MenuParts::ScrollColumn(GameObject* safeArea, const MenuStyle& style, engine::ui::ScrollRect** out) {
    RectTransform* scroll = PopupParts::Rect("Scroll", safeArea);
    scroll->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
    scroll->SetPivot(Vector2(0.5f, 0.5f));
    const float top = style.barHeight + style.popup.spacing;
    const float bottom = style.popup.spacing;
    // The width is fixed while the height follows the safe area, less the room kept at both ends.
    scroll->SetSizeDelta(Vector2(style.columnWidth, -(top + bottom)));
    // The pivot is central, so unequal insets need a shift. With a bar of 100 and a spacing of 20,
    // top is 120 and bottom 20: the height shrinks by 140, 70 at each end, and moving down by 50
    // turns that into 120 and 20.
    scroll->SetAnchoredPosition(Vector2(0, (bottom - top) / 2));
    engine::ui::ScrollRect* scrollRect = PopupParts::VerticalScroll(scroll->gameObject(), style.popup.spacing);
    if (out) *out = scrollRect;
    return scrollRect->content.Get();
}

// Sets up the look of the row only; it neither reads nor stores whether the setting is on, so the
// caller sets the tick and updates it from `onClick`.
ZLXButton* MenuParts::ToggleRow(GameObject* list, const std::string& name, const std::string& labelKey,
                                const MenuStyle& style, std::function<void()> onClick) {
    ZLXButtonStyle look = PillLook(style, false, style.columnWidth, style.rowHeight);
    look.withTick = true;
    ZLXButton* button = KeyedButton(list, name, labelKey, look);
    FixHeight(button->gameObject(), style.rowHeight);
    // The label on the left, the tick box on the right.
    if (auto* label = static_cast<RectTransform*>(button->transform()->Find("Label"))) {
        // The label gives up one and a half row heights of width and then shifts left by a
        // quarter. For a row of 80 that is 120 less width, 60 a side, moved by 20: 40 free on the
        // left and 80 on the right, where the box stands.
        label->SetSizeDelta(Vector2(-(style.rowHeight * 1.5f), 0));
        label->SetAnchoredPosition(Vector2(-style.rowHeight / 4, 0));
        if (auto* text = label->gameObject()->GetComponent<engine::ui::Label>()) {
            text->alignment = engine::TextAlign::Left;
            text->SetColor(PopupParts::ToColor(style.popup.ink));
        }
    }
    const float box = style.rowHeight * 0.5f;
    RectTransform* ring = PopupParts::Place("Box", button->gameObject(), Vector2(1, 0.5f),
                                            Vector2(-style.rowHeight / 4, 0), Vector2(box, box));
    ring->gameObject()->AddComponent<engine::ui::Image>()->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Ring(static_cast<int>(box * 2), box * 0.16f, engine::Paint::Solid(style.popup.cardBorder)), 200);
    // Touches on the box must reach the button beneath it, so that the whole row toggles.
    ring->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    // The box draws under the tick.
    ring->transform()->SetSiblingIndex(1);
    // Moved rather than copied, so `onClick` is empty from here on.
    Wire(button, std::move(onClick));
    return button;
}

// The height is given twice on purpose: the look sizes the button itself, and FixHeight tells the
// column's layout to keep it.
ZLXButton* MenuParts::ListButton(GameObject* list, const std::string& name, const std::string& labelKey,
                                 const MenuStyle& style, bool primary, std::function<void()> onClick) {
    ZLXButton* button =
        KeyedButton(list, name, labelKey, PillLook(style, primary, style.columnWidth, style.popup.buttonHeight));
    FixHeight(button->gameObject(), style.popup.buttonHeight);
    Wire(button, std::move(onClick));
    return button;
}

LocalizedLabel* MenuParts::TextRow(GameObject* list, const std::string& name, const std::string& key, float size,
                                   bool bold, Rgba8 colour) {
    // The text sits in a row object of its own, whose layout group measures the label and passes
    // its height up to the column. Longer translations therefore push the following rows down
    // instead of overlapping them.
    GameObject* row = PopupParts::Rect(name, list)->gameObject();
    LocalizedLabel* label = Label("Text", row, key, size, bold, colour);
    // The row is as high as its wrapped text.
    row->AddComponent<engine::ui::VerticalLayoutGroup>()->childControlHeight = true;
    label->mainText()->enableWordWrapping = true;
    return label;
}

LocalizedLabel* MenuParts::SectionRow(GameObject* list, const std::string& name, const std::string& key,
                                      const MenuStyle& style) {
    GameObject* row = PopupParts::Row(name, list, style.popup.small * 2);
    LocalizedLabel* label = Label("Text", row, key, style.popup.small, true, style.popup.muted);
    label->mainText()->alignment = engine::TextAlign::Left;
    // Any spare height of the row ends up above the heading, which sets it apart from the section
    // before and keeps it close to its own rows.
    label->mainText()->verticalAlignment = engine::ui::VerticalAlign::Bottom;
    return label;
}

// Radius and border are doubled along with the size, so all arguments are in layout units. The
// picture is made for this one size and shown whole, not sliced: after resizing the object, call
// this again or its corners stretch. A null image is ignored.
void MenuParts::Face(engine::ui::Image* image, Vector2 size, float radius, const engine::Paint& fill, float borderWidth,
                     const engine::Paint& border) {
    if (!image) return;
    // Drawn at twice the size for smooth edges.
    engine::RoundedRectShape shape;
    shape.width = static_cast<int>(size.x * 2);
    shape.height = static_cast<int>(size.y * 2);
    shape.radii = engine::CornerRadii::Uniform(radius * 2);
    shape.fill = fill;
    shape.borderWidth = borderWidth * 2;
    shape.border = border;
    image->sprite = engine::Sprite::FromBitmap(*engine::Art::RoundedRect(shape), 200);
    image->type = engine::ui::Image::Type::Simple;
}

// Replaces the button's picture with a disc in the card colour and a rim in the primary colour.
// The art is square, so the button should be `size` by `size`, or the circle turns into an
// ellipse.
void MenuParts::MakeRound(ZLXButton* button, const MenuStyle& style, float size) {
    auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
    if (!image) return;
    // Drawn at twice the size, so the rim stays smooth.
    const float d = size * 2;
    engine::Bitmap art(static_cast<int>(d), static_cast<int>(d));
    engine::Art::FillCircle(art, d / 2, d / 2, d / 2, engine::Paint::Solid(style.popup.card));
    // The rim's 6 pixels are in the doubled bitmap, so it shows 3 units wide whatever the button's
    // size.
    engine::Art::FillRing(art, d / 2, d / 2, d / 2, 6.0f, engine::Paint::Solid(style.popup.primary));
    image->sprite = engine::Sprite::FromBitmap(art, 200);
    image->type = engine::ui::Image::Type::Simple;
}

ZLXButton* MenuParts::IconButton(GameObject* parent, const std::string& name, const std::string& glyph,
                                 const std::string& captionKey, const MenuStyle& style, std::function<void()> onClick) {
    // Built without a caption, because the glyph is not a translation key and is put on the label
    // below.
    ZLXButton* button = ZLXButton::Build(parent, name, "", PillLook(style, false, style.iconButton, style.iconButton));
    MakeRound(button, style, style.iconButton);
    if (auto* label = static_cast<RectTransform*>(button->transform()->Find("Label"))) {
        label->SetSizeDelta(Vector2(0, 0));
        if (auto* text = label->gameObject()->GetComponent<engine::ui::Label>()) {
            text->SetText(glyph);
            // Both sizes are set, so an upper limit left by Build cannot hold the glyph below
            // iconGlyph.
            text->fontSize = text->fontSizeMax = style.iconGlyph;
        }
        // The LocalizedLabel gets the glyph too, so that it and the plain label agree on the text.
        if (auto* localized = label->gameObject()->GetComponent<LocalizedLabel>()) localized->SetText(glyph);
    }
    // An empty key means no caption object at all. Otherwise it is a child of the button and so
    // moves and hides with it.
    if (!captionKey.empty()) {
        RectTransform* caption =
            PopupParts::Place("Caption", button->gameObject(), Vector2(0.5f, 0), Vector2(0, -style.popup.small * 1.4f),
                              Vector2(style.iconButton * 1.6f, style.popup.small * 1.4f));
        // With the pivot on its bottom edge the caption hangs directly under the button: for a
        // small size of 20 it is 28 high and starts 28 below, so its top meets the button's lower
        // edge.
        caption->SetPivot(Vector2(0.5f, 0));
        LocalizedLabel* text =
            Label("Text", caption->gameObject(), captionKey, style.popup.small, false, style.popup.muted);
        // A long translation shrinks to 70 percent of the small size instead of breaking, as
        // wrapping is off and there is room for one line.
        text->mainText()->enableAutoSizing = true;
        text->mainText()->fontSizeMin = style.popup.small * 0.7f;
        text->mainText()->fontSizeMax = style.popup.small;
        text->mainText()->enableWordWrapping = false;
    }
    Wire(button, std::move(onClick));
    return button;
}

// Returned switched off; the caller activates it when there is something to notify about.
GameObject* MenuParts::Dot(GameObject* parent, const MenuStyle& style) {
    // Inset, so that on a round button it sits on the rim.
    const float inset = style.dotSize * 0.3f;
    RectTransform* dot =
        PopupParts::Place("Dot", parent, Vector2(1, 1), Vector2(-inset, -inset), Vector2(style.dotSize, style.dotSize));
    // The inset is measured to the dot's centre, so part of the dot hangs over the corner: a dot
    // of 20 has its centre 6 inside both edges and reaches 4 beyond them.
    dot->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Circle(dot->gameObject(), static_cast<int>(style.dotSize * 2), style.popup.notification);
    RectTransform* rim = PopupParts::Stretch("Rim", dot->gameObject());
    rim->gameObject()->AddComponent<engine::ui::Image>()->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Ring(static_cast<int>(style.dotSize * 2), 4.0f, engine::Paint::Solid(style.popup.card)), 200);
    rim->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// Painted at twice `size` and returned switched off, like Dot. It takes no touches, so the object
// under it stays clickable to its right edge.
GameObject* MenuParts::TickBadge(GameObject* parent, const MenuStyle& style, float size) {
    RectTransform* badge =
        PopupParts::Place("Tick", parent, Vector2(1, 0.5f), Vector2(-style.popup.spacing, 0), Vector2(size, size));
    engine::Bitmap art(static_cast<int>(size * 2), static_cast<int>(size * 2));
    const float s = size * 2;
    engine::Art::FillCircle(art, s / 2, s / 2, s / 2, engine::Paint::Solid(style.success));
    // The check: two strokes drawn as rows of discs.
    for (float t = 0; t <= 1; t += 0.02f) {
        engine::Art::FillCircle(art, s * (0.28f + 0.16f * t), s * (0.52f + 0.16f * t), s * 0.055f,
                                engine::Paint::Solid(Rgba8::White()));
        engine::Art::FillCircle(art, s * (0.44f + 0.30f * t), s * (0.68f - 0.34f * t), s * 0.055f,
                                engine::Paint::Solid(Rgba8::White()));
    }
    auto* image = badge->gameObject()->AddComponent<engine::ui::Image>();
    image->sprite = engine::Sprite::FromBitmap(art, 200);
    image->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

// Cuts one picture out of a sheet that is a single row of square cells. The file is read and
// decoded on each call and nothing is cached, so keep the returned sprite rather than asking
// again. The result is null when the picture cannot be found.
std::shared_ptr<engine::Sprite> MenuParts::TokenSpriteOf(const TokenSprite& token) {
    const std::filesystem::path file =
        platform::Storage::ResourcesPath() / TokenSheets::FOLDER / (token.sheet + ".png");
    const engine::Bitmap sheet = engine::Bitmap::LoadFile(file);
    // The sheet's height is the cell's side. A sheet of 512 by 128 holds four pictures: index 3
    // ends at 512 and passes, index 4 would end at 640 and is refused below.
    const int cell = sheet.Height();
    if (sheet.Empty() || token.index < 0 || (token.index + 1) * cell > sheet.Width()) {
        engine::Log::Error("MenuParts::TokenSpriteOf() no picture " + std::to_string(token.index) + " in " +
                           file.string());
        return nullptr;
    }
    engine::Bitmap picture(cell, cell);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) picture.Set(x, y, sheet.At(token.index * cell + x, y));
    // The cell is copied at its own size, so this takes 100 where the art drawn at double size
    // takes 200.
    return engine::Sprite::FromBitmap(picture, 100.0f);
}

// Stacks two versions of the title under one root: the still one, built from tiles and active, and
// the animated one, switched off. The caller decides which to show through the returned Title.
MenuParts::Title MenuParts::TitleMark(GameObject* parent, const MenuStyle& style) {
    Title title;
    RectTransform* root =
        PopupParts::Place("Title", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kTitleWidth, kTitleHeight));
    root->SetPivot(Vector2(0.5f, 0.5f));
    title.root = root->gameObject();

    RectTransform* still = PopupParts::Stretch("Static", root->gameObject());
    const std::string name = kName;
    const float tile = style.markTile * 1.25f;
    const float gap = style.markGap;
    // Gaps lie only between tiles, one fewer than the letters. With a tile of 100 and a gap of 8,
    // five letters need 500 + 32 = 532.
    const float width = name.size() * tile + (name.size() - 1) * gap;
    RectTransform* row =
        PopupParts::Place("Tiles", still->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 36), Vector2(width, tile));
    row->SetPivot(Vector2(0.5f, 0.5f));
    for (std::size_t i = 0; i < name.size(); ++i) {
        RectTransform* t = PopupParts::Rect(std::string("Tile_") + name[i], row->gameObject());
        t->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        t->SetPivot(Vector2(0, 0.5f));
        // Offsets run from the row's left edge, so the last of those five tiles starts at 432 and
        // ends exactly at 532. Odd indices, the second and fourth letters, are lowered.
        t->SetAnchoredPosition(Vector2(i * (tile + gap), i % 2 == 0 ? 0.0f : -kTileDrop));
        t->SetSizeDelta(Vector2(tile, tile));
        auto* image = t->gameObject()->AddComponent<engine::ui::Image>();
        Face(image, Vector2(tile, tile), tile * kTileRadiusShare,
             engine::Paint::Vertical(style.tile, Rgba8::Lerp(style.tile, style.tileBorder, 0.25f)), 2.0f,
             engine::Paint::Solid(style.tileBorder));
        // The title is decoration, so its tiles let touches pass.
        image->raycastTarget = false;
        PopupParts::Text("Letter", t->gameObject(), std::string(1, name[i]), tile * kLetterShare, true,
                         style.popup.ink);
    }
    RectTransform* word =
        PopupParts::Place("Phrases", still->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, -52), Vector2(width, 64));
    word->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::Text("Text", word->gameObject(), "PHRASES", style.popup.heading, true, style.popup.primary);
    auto* settle = still->gameObject()->AddComponent<CorvitLib::Tween::TweenScale>();
    settle->GetTween().from = engine::Vector3(kTitleSettleScale, kTitleSettleScale, 1);
    settle->GetTween().to = engine::Vector3(1, 1, 1);
    settle->duration = kTitleSettleSeconds;
    // Nothing here starts the tween; whoever shows the still title plays it, reaching it through
    // the `still` object.
    settle->playOnEnable = false;
    settle->curve = PopupParts::EaseOut();
    title.still = still->gameObject();

    RectTransform* animated = PopupParts::Stretch("Animated", root->gameObject());
    auto* raw = animated->gameObject()->AddComponent<engine::ui::RawImage>();
    raw->raycastTarget = false;
    title.animated = animated->gameObject()->AddComponentWith<UITextureAnimation>([](UITextureAnimation& book) {
        book.resourcePath = kTitleAnimationPath;
        book.fps = kTitleAnimationFps;
    });
    // Switched off only after its component is set up, so the still title is what shows until the
    // caller swaps them.
    animated->gameObject()->SetActive(false);
    return title;
}

}  // namespace zelto::inline ui
