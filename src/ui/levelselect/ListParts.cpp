/*
 * Supplies the shared building blocks of the chapter list and the landings: texts looked up by
 * translation id, sprites cut from picture files, and ready-placed labels, pills and blocks. The
 * class keeps no state of its own; it reads the translation table, the theme, the pack repository
 * and the screen at the moment of the call. Lookups that fail answer null or a fallback instead of
 * throwing, so callers check the sprites they get. PricePill builds on Pill, and both picture
 * getters go through LoadPicture.
 */
#include "ui/levelselect/ListParts.h"

#include "config/AppConfig.h"
#include "content/ChapterTitleRepository.h"
#include "content/PackRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/ISoundEvents.h"
#include "platform/storage/Storage.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/ZLXButton.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

namespace zelto::inline ui {

std::string ListParts::Text(const std::string& key) {
    return Translation::Get(key);
}

std::string ListParts::Text(const std::string& key, const FormatArgs& args) {
    return Translation::GetFormat(key, args);
}

engine::Rgba8 ListParts::ToRgba(engine::Color c) {
    return engine::Rgba8::FromFloats(c.r, c.g, c.b, c.a);
}

std::shared_ptr<engine::Sprite> ListParts::LoadPicture(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Error("ListParts::LoadPicture() there is no picture " + file.string());
        return nullptr;
    }
    const engine::Bitmap image = engine::Bitmap::LoadFile(file);
    // A file that exists but yields no image also ends as null, without a log line from here.
    if (image.Empty()) return nullptr;
    return engine::Sprite::FromBitmap(image);
}

std::shared_ptr<engine::Sprite> ListParts::TokenPicture(const TokenSprite& token) {
    const std::filesystem::path file =
        platform::Storage::ResourcesPath() / TokenSheets::FOLDER / (token.sheet + ".png");
    std::shared_ptr<engine::Sprite> sheet = LoadPicture(file);
    if (!sheet) return nullptr;
    // Cells are square and stand in one row, so the sheet's height is also the width of a cell.
    const int cell = sheet->texture->height();
    // The cell's right edge must lie within the sheet: with a 512 x 128 sheet, index 3 ends at 512
    // and passes, index 4 would end at 640 and is refused. The height test comes first to rule out
    // an empty texture, for which index 0 would otherwise pass.
    if (cell <= 0 || token.index < 0 || (token.index + 1) * cell > sheet->texture->width()) {
        engine::Log::Error("ListParts::TokenPicture() the sheet " + token.sheet + " has no picture " +
                           std::to_string(token.index));
        return nullptr;
    }
    // The sprite is a window on the sheet's texture, not a copy of its pixels: index 2 with cells
    // of 128 starts at x = 256.
    return engine::Sprite::Create(sheet->texture, engine::Rect(static_cast<float>(token.index * cell), 0.0f,
                                                               static_cast<float>(cell), static_cast<float>(cell)));
}

std::string ListParts::ChapterHeading(int packIndex) {
    if (packIndex == 0) return Text(TranslationKeys::CHAPTER_TUTORIAL);
    return Text(TranslationKeys::CHAPTER_TITLE, {packIndex});
}

engine::Rgba8 ListParts::ChapterColour(int packIndex, engine::Rgba8 fallback) {
    // The theme is looked up under Classic whatever mode is being played.
    const ThemeData* theme = AppConfig::Get().theme.GetPackTheme(ZLXGameMode::Classic, packIndex);
    return theme ? ToRgba(theme->primaryColour) : fallback;
}

std::shared_ptr<engine::Sprite> ListParts::ChapterPicture(int packIndex) {
    const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(packIndex));
    // The picture goes by the entry's own chapter number. The pack index stands in when there is
    // no entry, when it is of another type, or when it carries no number.
    const int chapter = entry ? entry->ChapterNumber().value_or(packIndex) : packIndex;
    const std::optional<std::filesystem::path> file = ChapterTitleRepository::Get(chapter);
    return file ? LoadPicture(*file) : nullptr;
}

void ListParts::OfferStore() {
    // Played before the dialog is looked up, so the refusal is heard even when there is no dialog
    // to show.
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Herring);
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) {
        engine::Log::Error("ListParts::OfferStore() has no dialog to ask with");
        return;
    }
    // The callback captures nothing and looks up the store when it runs, so it holds no pointer
    // that could go stale while the question is open.
    dialog->Confirm(
        [](bool confirmed) {
            if (!confirmed) return;
            UIPopup_Store* store = UIGlobal::Store();
            if (!store) {
                engine::Log::Error("ListParts::OfferStore() has no coin store to open");
                return;
            }
            store->OpenPopup();
        },
        Text(ListTexts::NOT_ENOUGH_COINS), "", Text(ListTexts::GET_MORE_COINS), true, Text(ListTexts::CLOSE));
}

engine::GameObject* ListParts::PlacedText(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                          engine::Vector2 position, engine::Vector2 size, const std::string& key,
                                          float fontSize, bool bold, engine::Rgba8 colour) {
    engine::GameObject* box = PopupParts::Place(name, parent, anchor, position, size)->gameObject();
    engine::ui::Label* label = box->AddComponent<engine::ui::Label>();
    label->fontSize = fontSize;
    label->bold = bold;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->enableWordWrapping = true;
    label->SetColor(PopupParts::ToColor(colour));
    // The text takes no pointer hits, so a label lying over something clickable does not catch its
    // clicks.
    label->raycastTarget = false;
    // The key alone: the label takes its text when it is enabled once the
    // table is ready (a prefab may be built before the table loads).
    if (!key.empty()) box->AddComponentWith<LocalizedLabel>([&](LocalizedLabel& l) { l.key = key; });
    // Answers the object, not the label: a caller that passed an empty key fetches the Label
    // component from it to set the text.
    return box;
}

// Reads the sizes of both blocks, so they must be final before this call; a block resized later
// needs placing again. Anchors and pivots are overwritten, whatever the blocks had before.
void ListParts::PlaceLanding(engine::GameObject* card, engine::GameObject* buttons, const ListStyle& style) {
    using engine::Vector2;
    auto* cardRect = static_cast<engine::ui::RectTransform*>(card->transform());
    auto* buttonsRect = static_cast<engine::ui::RectTransform*>(buttons->transform());
    const float gap = style.popup.margin;
    if (engine::Screen::portrait()) {
        // The buttons at the foot, the card standing on them.
        const float foot = gap + style.landingFoot;
        buttonsRect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
        buttonsRect->SetPivot(Vector2(0.5f, 0));
        buttonsRect->SetAnchoredPosition(Vector2(0, foot));
        cardRect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
        cardRect->SetPivot(Vector2(0.5f, 0));
        // The card's bottom edge rests half a spacing above the buttons' top edge: with foot 120,
        // buttons 200 high and spacing 24 it stands at 120 + 200 + 12 = 332.
        cardRect->SetAnchoredPosition(Vector2(0, foot + buttonsRect->sizeDelta().y + style.popup.spacing / 2));
    } else {
        // The pair centred: the card's right edge and the buttons' left edge
        // a gap apart.
        const float cardWidth = cardRect->sizeDelta().x;
        // The left end of the centred pair, measured from the middle of the screen. A card of 476,
        // a gap of 24 and buttons of 300 make 800, so left is -400, the card ends at 76 and the
        // buttons run from 100 to 400.
        const float left = -(cardWidth + gap + buttonsRect->sizeDelta().x) / 2;
        cardRect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        cardRect->SetPivot(Vector2(1, 0.5f));
        // Both blocks go down by half the header's height, which centres them in the space below a
        // header.
        cardRect->SetAnchoredPosition(Vector2(left + cardWidth, -style.popup.headerHeight / 2));
        buttonsRect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        buttonsRect->SetPivot(Vector2(0, 0.5f));
        buttonsRect->SetAnchoredPosition(Vector2(left + cardWidth + gap, -style.popup.headerHeight / 2));
    }
}

engine::ui::Label* ListParts::PricePill(engine::GameObject* parent, const PopupStyle& style, const std::string& key,
                                        float width, std::function<void()> onClick) {
    using engine::Vector2;
    using engine::ui::RectTransform;
    engine::ui::Button* pill = Pill("Button", parent, style, true, key, width, std::move(onClick));
    const Vector2 badgeSize(110, 52);
    // The same gap above, below and to the right of the badge: a button 92 high leaves (92 - 52) /
    // 2 = 20.
    const float inset = (style.buttonHeight - badgeSize.y) / 2;
    // The label moves left of the badge.
    if (engine::Transform* label = pill->transform()->Find("Label")) {
        auto* rect = static_cast<RectTransform*>(label);
        // Narrowing by the badge and its inset and moving left by half of that keeps the left edge
        // where it was, given a centred pivot. With an inset of 20 the label loses 130 and moves
        // 65.
        rect->SetSizeDelta(rect->sizeDelta() - Vector2(badgeSize.x + inset, 0));
        rect->SetAnchoredPosition(rect->anchoredPosition() - Vector2((badgeSize.x + inset) / 2, 0));
    }
    RectTransform* badge =
        PopupParts::Place("Price", pill->gameObject(), Vector2(1, 0.5f), Vector2(-inset, 0), badgeSize);
    PopupParts::RoundedFill(badge->gameObject(), badgeSize.y / 2, engine::Rgba8(255, 255, 255, 60));
    RectTransform* coin =
        PopupParts::Place("Coin", badge->gameObject(), Vector2(0, 0.5f), Vector2(8, 0), Vector2(36, 36));
    PopupParts::Circle(coin->gameObject(), 72, style.gold);
    RectTransform* costRect = PopupParts::Stretch("Cost", badge->gameObject());
    // The coin takes the first 8 + 36 = 44 units of the badge. The stretched rectangle gets 44
    // narrower and moves right by half of that, so its right edge stays and its left edge clears
    // the coin.
    costRect->SetSizeDelta(Vector2(-44, 0));
    costRect->SetAnchoredPosition(Vector2(22, 0));
    // Left empty: the price is the caller's to fill in.
    return PopupParts::Text("Text", costRect->gameObject(), "", style.body, true, style.onPrimary);
}

void ListParts::FitToCanvas(engine::GameObject* fit, float height, float margin) {
    const auto* scaler = fit->GetComponentInParent<engine::ui::CanvasScaler>();
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    // Canvas height in layout units, the measure `height` is given in: 1920 pixels at a scale
    // factor of 2 are 960 units. Without a scaler one pixel counts as one unit.
    const float units = scaler ? screen.y / scaler->ComputeScaleFactor(screen) : screen.y;
    const float needed = height + 2 * margin;
    // Shrinks but never enlarges: content of 1000 with margins of 40 needs 1080, so on 960 units
    // the scale is about 0.89, while content that fits keeps 1.
    const float scale = needed > units && needed > 0 ? units / needed : 1.0f;
    fit->transform()->SetLocalScale(engine::Vector3(scale, scale, 1));
}

engine::ui::Button* ListParts::Pill(const std::string& name, engine::GameObject* parent, const PopupStyle& style,
                                    bool primary, const std::string& key, float width, std::function<void()> onClick) {
    ZLXButtonStyle look;
    look.primary = primary;
    look.fill = style.primary;
    look.text = style.onPrimary;
    look.background = style.card;
    look.width = width;
    look.height = style.buttonHeight;
    look.fontSize = style.buttonText;
    ZLXButton* button = ZLXButton::Build(parent, name, "", look);
    if (auto* label = button->transform()->GetComponentInChildren<LocalizedLabel>(true)) {
        label->key = key;
        // The label was built before it had this key, so with the table already loaded it must be
        // refreshed here to show the text.
        if (Translation::isInit()) label->Refresh();
    }
    // An empty function is left out, because calling an empty std::function throws.
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

}  // namespace zelto::inline ui
