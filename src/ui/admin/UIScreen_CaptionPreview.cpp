/*
 * Pages through the captions of the game's puzzles and events on a fixed set of reusable cards.
 * Create builds the cards, and the first OnShow gathers the texts by category and counts the cards
 * to get the page size. Later shows only lay out and redraw. The click handlers just change
 * pageIndex or category and leave it to RefreshPage to bring the index back into range and fill
 * the cards.
 */
#include "ui/admin/UIScreen_CaptionPreview.h"

#include <algorithm>
#include <cctype>

#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/ZLXPackData.h"
#include "content/ZLXPackEntryData.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/admin/AdminParts.h"
#include "ui/admin/UICaptionPreview.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr float kBarHeight = 96.0f;

// An empty text counts as blank too, since all_of is true for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative values, which UTF-8 bytes can give as
// plain char.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void PlayUI1() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
}

}  // namespace

std::string UIScreen_CaptionPreview::CategoryName(ZLXGameMode mode) {
    switch (mode) {
        case ZLXGameMode::Classic:
            return "Classic";
        case ZLXGameMode::Daily:
            return "Daily";
        case ZLXGameMode::SpecialEvent:
            return "SpecialEvent";
    }
    // Reached only by a value outside the listed modes, which the switch lets fall through.
    return "Classic";
}

std::array<std::vector<std::string>, UIScreen_CaptionPreview::kCategories> UIScreen_CaptionPreview::GatherTexts() {
    std::array<std::vector<std::string>, kCategories> texts;
    ZLXModelParser parser;
    for (int i = 0; i < PackRepository::numPacks(); ++i) {
        const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(i));
        // The event category is filled from the event descriptions further down, so event packs
        // are left out here.
        if (!entry || entry->gameMode == ZLXGameMode::SpecialEvent) continue;
        const auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(i));
        if (!pack) continue;
        const auto puzzles = pack->ToPuzzlePack();
        if (!puzzles) continue;
        // The mode's numeric value is the array index, so a new ZLXGameMode needs a matching
        // kCategories and a case in CategoryName.
        auto& list = texts[static_cast<std::size_t>(entry->gameMode)];
        for (const auto& record : puzzles->content) {
            if (!record) continue;
            // The caption is read from the parsed model, not the raw record, and a record that
            // does not parse is skipped without ending the pack.
            const auto model = parser.Parse(puzzles->entry, *record);
            if (!model || !model->puzzleModel) continue;
            const std::string& caption = model->puzzleModel->caption;
            if (!Blank(caption)) list.push_back(caption);
        }
    }
    for (const auto& event : SpecialEventRepository::GetAll()) {
        const std::string description = event ? event->description.value_or("") : std::string();
        if (!Blank(description)) texts[static_cast<std::size_t>(ZLXGameMode::SpecialEvent)].push_back(description);
    }
    return texts;
}

void UIScreen_CaptionPreview::Gather() {
    previews.clear();
    // The cards are hidden when built, so inactive children have to be included in the search.
    for (UICaptionPreview* preview : gameObject()->GetComponentsInChildren<UICaptionPreview>(true)) {
        preview->Hide();
        previews.emplace_back(preview);
    }
    pageSize = static_cast<int>(previews.size());
    captions = GatherTexts();
    // From now on OnShow reuses these texts, so content changed later does not appear until Gather
    // runs again.
    isGathered = true;
    RefreshPage();
}

int UIScreen_CaptionPreview::pageCount() const {
    const int count = static_cast<int>(captions[static_cast<std::size_t>(category)].size());
    if (pageSize <= 0) return count > 0 ? 1 : 0;
    // Division rounded up: 10 captions on pages of 4 give (10 + 3) / 4 = 3 pages, the last holding
    // two.
    return (count + pageSize - 1) / pageSize;
}

void UIScreen_CaptionPreview::RefreshPage() {
    // Hiding all the cards first means a short last page leaves no captions of the previous page
    // behind.
    for (const auto& preview : previews) {
        if (UICaptionPreview* p = preview.Get()) p->Hide();
    }
    const auto& texts = captions[static_cast<std::size_t>(category)];
    if (auto* label = categoryLabel.Get()) label->SetText(CategoryName(category));
    const int pages = pageCount();
    // An empty category has no page to wrap to, so it is settled before the range checks and reads
    // "Page 1/0".
    if (texts.empty()) {
        pageIndex = 0;
        if (auto* label = pageLabel.Get()) label->SetText("Page " + std::to_string(pageIndex + 1) + "/0");
        return;
    }
    if (pageSize <= 0) {
        // Nothing to page through: the first page stays.
        pageIndex = 0;
    } else if (pageIndex < 0) {
        // One step before the first page wraps to the last, and one past the last wraps to the
        // first, so the handlers can step without checking.
        pageIndex = pages - 1;
    } else if (pageIndex >= pages) {
        pageIndex = 0;
    }
    if (auto* label = pageLabel.Get()) {
        label->SetText("Page " + std::to_string(pageIndex + 1) + "/" + std::to_string(pages));
    }
    // With 4 cards, page index 1 starts at caption 4 and shows 4 to 7. The loop below stops at
    // whichever runs out first, cards or captions.
    const std::size_t first = static_cast<std::size_t>(pageIndex) * static_cast<std::size_t>(std::max(pageSize, 0));
    for (std::size_t i = 0; i < previews.size() && first + i < texts.size(); ++i) {
        if (UICaptionPreview* p = previews[i].Get()) p->Show(texts[first + i]);
    }
}

void UIScreen_CaptionPreview::Layout() {
    engine::ui::GridLayoutGroup* g = grid.Get();
    if (!g) return;
    // One column in portrait, two side by side in landscape; the cells share the height.
    const int columns = engine::Screen::portrait() ? 1 : 2;
    // Rounded up, so 5 previews in 2 columns take (5 + 1) / 2 = 3 rows. At least one row is kept
    // because the cell height is divided by this number.
    const int rows = std::max(1, (previewCount + columns - 1) / columns);
    const engine::Rect area = static_cast<RectTransform*>(g->transform())->rect();
    g->constraintCount = columns;
    // The gaps between cells come off before dividing: 2 columns in a width of 300 with spacing 10
    // are (300 - 10) / 2 = 145 wide. The height is capped, so a few previews do not stretch over
    // the whole area.
    g->cellSize = Vector2((area.width - g->spacing.x * (columns - 1)) / columns,
                          std::min(maxPreviewHeight, (area.height - g->spacing.y * (rows - 1)) / rows));
}

void UIScreen_CaptionPreview::OnShow() {
    // Layout reads the grid's rectangle, which has to be up to date before the cells are sized
    // from it.
    engine::ui::Canvas::ForceUpdateCanvases();
    Layout();
    if (!isGathered) {
        // Gather ends with RefreshPage itself, hence the early return.
        Gather();
        return;
    }
    RefreshPage();
}

void UIScreen_CaptionPreview::OnClick_Next() {
    PlayUI1();
    ++pageIndex;
    RefreshPage();
}

void UIScreen_CaptionPreview::OnClick_Prev() {
    PlayUI1();
    --pageIndex;
    RefreshPage();
}

void UIScreen_CaptionPreview::OnClick_Category() {
    PlayUI1();
    // The page number belongs to the old category, so the new one starts at its first page.
    pageIndex = 0;
    category = static_cast<ZLXGameMode>((static_cast<int>(category) + 1) % kCategories);
    RefreshPage();
}

void UIScreen_CaptionPreview::Back() {
    PlayUI1();
    // Closing comes before the event, so onBack's listeners run after the screen has been told to
    // close.
    Close();
    onBack.Raise();
}

UIScreen_CaptionPreview* UIScreen_CaptionPreview::Create(GameObject* parent, const PopupStyle& style,
                                                         int previewCount) {
    GameObject* root = PopupParts::PopupRoot("CaptionPreview", parent);
    root->SetActive(false);
    auto* screen = root->AddComponent<UIScreen_CaptionPreview>();
    screen->previewCount = previewCount;
    const engine::Weak<UIScreen_CaptionPreview> self = screen;
    PopupParts::Fill(PopupParts::Stretch("Background", root)->gameObject(), style.cover, true);

    RectTransform* top =
        PopupParts::Place("Top", root, Vector2(0.5f, 1), Vector2(0, -style.margin / 2), Vector2(476, kBarHeight));
    RectTransform* category = PopupParts::Place("Category", top->gameObject(), Vector2(0, 0.5f), Vector2(0, 0),
                                                Vector2(230, AdminParts::kButtonHeight));
    engine::ui::Button* categoryButton = AdminParts::Button("Button", category->gameObject(), style, "", 230, [self] {
        if (UIScreen_CaptionPreview* s = self.Get()) s->OnClick_Category();
    });
    // The lookup relies on the button keeping its label in a child named "Text".
    screen->categoryLabel = categoryButton->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Label>();
    RectTransform* page = PopupParts::Place("Page", top->gameObject(), Vector2(1, 0.5f), Vector2(0, 0),
                                            Vector2(220, AdminParts::kButtonHeight));
    screen->pageLabel = PopupParts::Text("Text", page->gameObject(), "", style.body, true, style.ink);

    RectTransform* list = PopupParts::Stretch("Previews", root);
    const float listTop = style.margin / 2 + kBarHeight + style.spacing;
    const float listBottom = style.margin + AdminParts::kButtonHeight + style.spacing;
    // The list fills what the two bars leave free. With listTop 150 and listBottom 110 it is 260
    // shorter than the root, and its centre moves by (110 - 150) / 2 = -20, which puts the larger
    // gap at the top.
    list->SetSizeDelta(Vector2(-2 * style.margin, -(listTop + listBottom)));
    list->SetAnchoredPosition(Vector2(0, (listBottom - listTop) / 2));
    auto* grid = list->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    grid->spacing = Vector2(style.spacing / 2, style.spacing / 2);
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    screen->grid = grid;
    for (int i = 0; i < previewCount; ++i) {
        // The row height of 0 does not matter, because the grid gives the cards their size in
        // Layout.
        UICaptionPreview::Build(list->gameObject(), style, "Preview" + std::to_string(i), 0);
    }

    RectTransform* bottom = PopupParts::Place("Bottom", root, Vector2(0.5f, 0), Vector2(0, style.margin),
                                              Vector2(476, AdminParts::kButtonHeight));
    struct Action {
        const char* name;
        const char* text;
        float x;
        void (UIScreen_CaptionPreview::*handler)();
    };
    const Action actions[] = {{"Prev", "Previous", -160, &UIScreen_CaptionPreview::OnClick_Prev},
                              {"Back", "Back", 0, &UIScreen_CaptionPreview::Back},
                              {"Next", "Next", 160, &UIScreen_CaptionPreview::OnClick_Next}};
    for (const Action& a : actions) {
        const auto handler = a.handler;
        engine::ui::Button* button =
            AdminParts::Button(a.name, bottom->gameObject(), style, a.text, 150, [self, handler] {
                if (UIScreen_CaptionPreview* s = self.Get()) (s->*handler)();
            });
        static_cast<RectTransform*>(button->transform())->SetAnchoredPosition(Vector2(a.x, 0));
    }
    // Registration is skipped when there is no controller; the screen is still built and returned.
    if (auto* navigator = Tarnwick::ZeltoCore::UIScreenController::Instance()) navigator->RegisterScreen(screen);
    return screen;
}

}  // namespace zelto::inline ui
