/*
 * Lays out and fills the card of an opened chapter. The pack index picks a template, and the
 * template fixes the number of buttons, the rows and the height that Build gives the card. Build
 * leaves heading, colour and buttons blank; Init collects the buttons from the children, and
 * LoadPackIndex writes one pack and the player's progress into them. Init has to run before
 * LoadPackIndex, because the button list is empty until then. LoadPackIndex may run again with
 * another pack, so it sets both sides of every choice it makes.
 */
#include "ui/levelselect/UIChapterLevelList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "gameplay/ports/IPlayerData.h"
#include "ui/levelselect/ListParts.h"
#include "ui/levelselect/UIChapterLevelListButton.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr int kColumns = 5;

// Rounds up, so a partly filled last row still counts: 10 buttons give (10 + 4) / 5 = 2 rows and
// 20 give 4. The starter row stays a single row whatever its count.
int Rows(UIChapterLevelList::Template t) {
    const int count = UIChapterLevelList::ButtonCount(t);
    return t == UIChapterLevelList::Template::Starter ? 1 : (count + kColumns - 1) / kColumns;
}

float ButtonSize(UIChapterLevelList::Template t, const ListStyle& style) {
    return t == UIChapterLevelList::Template::Starter ? style.starterButton : style.levelButton;
}

}  // namespace

// A negative index, such as the initial -1, also lands on Starter.
UIChapterLevelList::Template UIChapterLevelList::TemplateFor(int packIndex) {
    if (packIndex <= 0) return Template::Starter;
    return packIndex == 1 ? Template::Ten : Template::Twenty;
}

// Twenty leaves the switch for the last return, so the function yields a name on every path.
std::string UIChapterLevelList::TemplateName(Template t) {
    switch (t) {
        case Template::Starter:
            return std::string(TEMPLATE_BASE) + "Starter";
        case Template::Ten:
            return std::string(TEMPLATE_BASE) + "10";
        case Template::Twenty:
            break;
    }
    return std::string(TEMPLATE_BASE) + "20";
}

int UIChapterLevelList::ButtonCount(Template t) {
    switch (t) {
        case Template::Starter:
            return 3;
        case Template::Ten:
            return 10;
        case Template::Twenty:
            break;
    }
    return 20;
}

// Gaps lie between rows only, so Ten has two rows and one gap. Build starts its grid at the same
// chapterHeader + cardPadding; change both together or the buttons leave the card.
float UIChapterLevelList::Height(Template t, const ListStyle& style) {
    const int rows = Rows(t);
    return style.chapterHeader + style.cardPadding + rows * ButtonSize(t, style) + (rows - 1) * style.levelSpacing +
           style.cardPadding;
}

// The position of a button in this list becomes its puzzle index in LoadPackIndex, so the children
// must come back in the order Build made them. Clearing first keeps a second Init from listing
// them twice.
void UIChapterLevelList::Init() {
    rectTransform = static_cast<RectTransform*>(transform());
    defaultRect = rectTransform.Get()->sizeDelta();
    buttons.clear();
    for (UIChapterLevelListButton* b : GetComponentsInChildren<UIChapterLevelListButton>(true)) buttons.emplace_back(b);
}

void UIChapterLevelList::LoadPackIndex(int pack) {
    packIndex = pack;
    if (engine::ui::Label* label = header.Get()) label->SetText(ListParts::ChapterHeading(pack));
    if (engine::ui::Image* image = background.Get())
        image->SetColor(PopupParts::ToColor(ListParts::ChapterColour(pack, engine::Rgba8(91, 91, 214))));
    // Picture and heading replace each other: without a sprite the picture object is switched off
    // and the heading switched on again, which matters when the card showed a pack with a picture
    // before.
    if (engine::ui::Image* picture = titlePicture.Get()) {
        picture->sprite = ListParts::ChapterPicture(pack);
        picture->gameObject()->SetActive(picture->sprite != nullptr);
        if (engine::ui::Label* label = header.Get()) label->gameObject()->SetActive(picture->sprite == nullptr);
    }
    // Read once per load, so all buttons of the card judge themselves by the same progress.
    const IPlayerData::ClassicMode progress = Services::Get<IPlayerData>().GetClassicData();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (UIChapterLevelListButton* b = buttons[i].Get()) b->Load(pack, static_cast<int>(i), progress);
    }
}

UIChapterLevelList* UIChapterLevelList::Build(engine::GameObject* parent, Template t, const ListStyle& style) {
    RectTransform* root = PopupParts::Rect(TemplateName(t), parent);
    root->SetSizeDelta(Vector2(style.columnWidth, Height(t, style)));
    engine::GameObject* go = root->gameObject();

    // Made before the card so that it lies behind it, and larger by the blur on each side so that
    // the soft edge shows.
    RectTransform* shadow = PopupParts::Stretch("Shadow", go);
    shadow->SetSizeDelta(Vector2(style.popup.shadowBlur * 2, style.popup.shadowBlur * 2));
    shadow->SetAnchoredPosition(Vector2(0, -6));
    auto* shadowImage = shadow->gameObject()->AddComponent<engine::ui::Image>();
    shadowImage->sprite = engine::Sprite::FromArt(
        engine::Art::SlicedShadow(style.popup.cardRadius, style.popup.shadowBlur, style.popup.shadow), 100.0f);
    shadowImage->type = engine::ui::Image::Type::Sliced;
    shadowImage->raycastTarget = false;
    engine::ui::Image* card = PopupParts::RoundedFill(PopupParts::Stretch("Background", go)->gameObject(),
                                                      style.popup.cardRadius, engine::Rgba8(255, 255, 255), 0);

    RectTransform* head = PopupParts::Place("Header", go, Vector2(0.5f, 1), Vector2(0, -8),
                                            Vector2(style.columnWidth - 2 * style.cardPadding, style.chapterHeader));
    engine::ui::Label* label =
        PopupParts::Text("Text", head->gameObject(), "", style.popup.heading, true, style.onCard);
    RectTransform* pictureRect = PopupParts::Stretch("Picture", head->gameObject());
    pictureRect->SetSizeDelta(Vector2(0, -16));
    auto* picture = pictureRect->gameObject()->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    RectTransform* grid = PopupParts::Stretch("Grid", go);
    const float size = ButtonSize(t, style);
    const int count = ButtonCount(t);
    const int perRow = t == Template::Starter ? count : kColumns;
    const float top = style.chapterHeader + style.cardPadding;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // Width is worked out per row, so a short last row would be centred too; with 3, 10 and 20
        // buttons each row is full.
        const int inRow = std::min(perRow, count - row * perRow);
        const float rowWidth = inRow * size + (inRow - 1) * style.levelSpacing;
        UIChapterLevelListButton* b =
            UIChapterLevelListButton::Build(grid->gameObject(), "Level_" + std::to_string(i), size, style);
        auto* rect = static_cast<RectTransform*>(b->transform());
        rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
        rect->SetPivot(Vector2(0, 1));
        // Offsets run from the top centre to the button's top left corner. With size 100 and
        // spacing 10 a row of five is 540 wide, so column 0 starts at -270 and column 1 at -160.
        rect->SetAnchoredPosition(
            Vector2(-rowWidth / 2 + column * (size + style.levelSpacing), -(top + row * (size + style.levelSpacing))));
    }

    // rectTransform, defaultRect and buttons are not set here; Init fills them.
    auto* list = go->AddComponentWith<UIChapterLevelList>([&](UIChapterLevelList& l) {
        l.header = label;
        l.titlePicture = picture;
        l.background = card;
    });
    return list;
}

}  // namespace zelto::inline ui
