/*
 * Chooses the token sets to show and feeds them to a recycling list as typed rows. Each showing
 * runs LoadData, which fills sets and totalElements, and then gives the list the new count. The
 * list calls back for a row's kind, size, view and content, and those answers are worked out from
 * the two fields, so they must be loaded before the count is set. Create builds the hidden scene,
 * with the close bar outside the scrolled area.
 */
#include "ui/collection/UIPopup_Collection.h"

#include "content/PackRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/kit/KeyedText.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Shared by the close button and the bar that holds it, so the two stay equally wide.
constexpr float kCloseWidth = 320.0f;

// The set row's header: the chapter of a classic set, "Special Event" for an event's.
void SetHeader(UITokenSet& row, const UITokenSet::TokenSetInfo& info) {
    auto* label = row.headerLabel.Get();
    auto* localized = label ? label->gameObject()->GetComponent<LocalizedLabel>() : nullptr;
    // CreateRow adds this component to the header label; without it the row keeps whatever header
    // it had.
    if (!localized) return;
    if (info.specialEvent) {
        const std::string title = info.specialEvent->GetTitleText();
        if (!title.empty()) {
            localized->SetText(title);
        } else {
            localized->SetKey("special_event");
        }
        return;
    }
    std::shared_ptr<ZLXPackEntryData> entry;
    const auto& tokens = info.set->tokens;
    // A classic set finds its chapter through its first token: that token's pack gives the number.
    // Chapter 3 fills the numbered text with 3, while a missing number or 0 falls through to the
    // tutorial heading.
    if (!tokens.empty() && tokens.front()->id && PackRepository::FindPackByToken(*tokens.front()->id, entry) && entry &&
        entry->ChapterNumber().value_or(0) > 0) {
        localized->SetKeyFormat("chapters_chapter_n", FormatArgs{*entry->ChapterNumber()});
    } else {
        localized->SetKey("chapters_tutorial");
    }
}

}  // namespace

bool UIPopup_Collection::HasTokensToShow() {
    return TokenRepository::hasUnlockedTokens();
}

std::vector<UIPopup_Collection::TokenSetInfo> UIPopup_Collection::ListSets(DateTime now) {
    std::vector<TokenSetInfo> current;
    std::vector<TokenSetInfo> completed;
    std::vector<TokenSetInfo> classic;
    // Looked up once for the whole pass; in a week without an event, IsSpecialCurrent below is
    // given null.
    const std::optional<SpecialEventsManager::SpecialEventContext> thisWeek = SpecialEventsManager::GetEvent(now);
    for (const auto& set : TokenRepository::GetSets()) {
        if (!set || set->tokens.empty()) {
            if (set) engine::Log::Warning("UIPopup_Collection: set " + set->id + " has no tokens; it is not listed");
            continue;
        }
        switch (set->gameMode) {
            case ZLXGameMode::Classic: {
                std::shared_ptr<ZLXPackEntryData> entry;
                const auto& first = set->tokens.front();
                // The first token stands for the whole set here too: a set whose first token has
                // no id, or belongs to no known pack, is left out.
                if (first->id && PackRepository::FindPackByToken(*first->id, entry) && entry &&
                    !entry->isComingSoon()) {
                    classic.push_back({set, nullptr});
                }
                break;
            }
            case ZLXGameMode::SpecialEvent: {
                const auto event = SpecialEventsManager::GetEvent(set->id);
                if (!event) break;
                // The current event is tested first, so one that is also complete is listed once,
                // at the top. An event that is neither current nor complete is left out.
                if (TokenRepository::IsSpecialCurrent(*event, thisWeek ? &*thisWeek : nullptr)) {
                    current.push_back({set, event});
                } else if (TokenRepository::IsSpecialComplete(*event)) {
                    completed.push_back({set, event});
                }
                break;
            }
            case ZLXGameMode::Daily:
                break;
        }
    }
    // The groups are gathered apart and joined here, because the repository may return the kinds
    // in any mixture; within a group its order is kept.
    std::vector<TokenSetInfo> ordered = std::move(current);
    ordered.insert(ordered.end(), completed.begin(), completed.end());
    ordered.insert(ordered.end(), classic.begin(), classic.end());
    return ordered;
}

float UIPopup_Collection::HeaderGrowth(float screenHeight, float safeHeight, float safeBottom, float refHeight) {
    if (screenHeight <= 0) return 0.0f;
    // What remains above the safe area is the top band in pixels, scaled to canvas units. With a
    // screen of 2400, a safe area 2200 high starting at 80 and a reference of 960, that is 120 *
    // 0.4 = 48.
    return (screenHeight - (safeHeight + safeBottom)) * (refHeight / screenHeight);
}

float UIPopup_Collection::FooterGrowth(float screenHeight, float safeBottom, float refHeight) {
    if (screenHeight <= 0) return 0.0f;
    // With the same screen, a bottom inset of 80 pixels gives 80 * 0.4 = 32 units.
    return safeBottom * (refHeight / screenHeight);
}

void UIPopup_Collection::LoadData() {
    sets = ListSets(GameTime::Now());
    // Four sets make seven items: 0 is the header, 1 the title, 2 to 5 the sets and 6 the footer.
    // With no sets, item 2 is the footer.
    totalElements = static_cast<int>(sets.size()) + HEADER_ITEMS + FOOTER_ITEMS;
}

void UIPopup_Collection::OnShow() {
    UIPopup::OnShow();
    LoadData();
    if (GameObject* root = collectionRoot.Get()) root->SetActive(true);
    if (GameObject* footer = footerRoot.Get()) footer->SetActive(true);
    engine::ui::RecyclingListView* list = listViewController.Get();
    if (!list) return;
    // The callbacks are installed once, before the list first gets a count. They read the popup's
    // fields when called, so a later showing needs just fresh data and a new count. Each holds the
    // popup weakly and gives a null or zero answer once it is gone.
    if (!isInit) {
        const engine::Weak<UIPopup_Collection> self = this;
        list->createView = [self](engine::ui::RecyclingListView&, int kind) -> RectTransform* {
            UIPopup_Collection* popup = self.Get();
            return popup ? popup->CreateRow(kind) : nullptr;
        };
        list->bindView = [self](RectTransform& view, int index) {
            if (UIPopup_Collection* popup = self.Get()) popup->OnGetItemByIndex(view, index);
        };
        list->kindOf = [self](int index) {
            const UIPopup_Collection* popup = self.Get();
            return popup ? popup->KindOf(index) : 0;
        };
        list->sizeOf = [self](int index) {
            const UIPopup_Collection* popup = self.Get();
            return popup ? popup->SizeOf(index) : 0.0f;
        };
        isInit = true;
    }
    list->SetItemCount(totalElements, true);
    list->Refresh();
}

void UIPopup_Collection::Back() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    Close();
}

RectTransform* UIPopup_Collection::GetHeaderObject() {
    RectTransform* title = titleXform.Get();
    // The heading is the title row's first child, made in CreateRow; until the list has asked for
    // that row there is nothing to return.
    if (!title || title->childCount() == 0) return nullptr;
    return dynamic_cast<RectTransform*>(title->GetChild(0));
}

int UIPopup_Collection::KindOf(int index) const {
    if (index < 0) return -1;
    if (index == 0) return HeaderRow;
    if (index == 1) return TitleRow;
    // The footer's place depends on totalElements, so it moves whenever LoadData finds a different
    // number of sets.
    if (index == totalElements - 1) return FooterRow;
    return SetRow;
}

float UIPopup_Collection::SizeOf(int index) const {
    // The screen is read at each call, so a changed safe area counts the next time the list asks
    // for a size. The safe area's y is its bottom inset.
    const engine::Rect safe = engine::Screen::safeArea();
    const auto height = static_cast<float>(engine::Screen::height());
    switch (KindOf(index)) {
        case HeaderRow:
            return headerHeight + HeaderGrowth(height, safe.height, safe.y, referenceHeight);
        case TitleRow:
            return titleHeight;
        case FooterRow:
            return footerHeight + FooterGrowth(height, safe.y, referenceHeight);
        case SetRow:
            return setHeight;
        default:
            return 0.0f;
    }
}

RectTransform* UIPopup_Collection::CreateRow(int kind) {
    GameObject* content = gameObject();
    switch (kind) {
        case TitleRow: {
            RectTransform* row = PopupParts::Rect("Title", content);
            RectTransform* text = PopupParts::Stretch("Heading", row->gameObject());
            KeyedText::Make("Text", text->gameObject(), "collection_title", std::nullopt, style_.heading, true,
                            style_.ink);
            // Kept for GetHeaderObject, which hands out the heading inside this row.
            titleXform = row;
            return row;
        }
        case SetRow: {
            RectTransform* row = PopupParts::Rect("Set", content);
            UITokenSetStyle look;
            look.popup = style_;
            UITokenSet* set = UITokenSet::Build(row->gameObject(), look);
            // SetHeader looks for this component at every bind and does nothing without it.
            if (auto* header = set->headerLabel.Get()) header->gameObject()->AddComponent<LocalizedLabel>();
            set->Init();
            return row;
        }
        case FooterRow:
            return PopupParts::Rect("Footer", content);
        default:
            // Header and footer rows are empty spacers; their size comes from SizeOf.
            return PopupParts::Rect("Header", content);
    }
}

void UIPopup_Collection::OnGetItemByIndex(RectTransform& view, int index) {
    // The other kinds get their fixed content in CreateRow and need no binding.
    if (KindOf(index) != SetRow) return;
    // Item 2 is set 0, as the header and title rows come first.
    const int setIndex = index - HEADER_ITEMS;
    if (setIndex < 0 || setIndex >= static_cast<int>(sets.size())) return;
    UITokenSet* row = view.gameObject()->GetComponentInChildren<UITokenSet>(true);
    if (!row) return;
    const TokenSetInfo& info = sets[static_cast<std::size_t>(setIndex)];
    // A recycled view may still show another set, so each bind replaces its tokens, header and
    // name.
    row->Load(info, UITokenSet::LoadMode::Unlocked, false);
    SetHeader(*row, info);
    view.gameObject()->SetName("Set" + std::to_string(setIndex));
}

UIPopup_Collection* UIPopup_Collection::Create(GameObject* parent, const PopupStyle& style) {
    GameObject* root = PopupParts::PopupRoot("Collection", parent);
    // Switched off before the popup component is added, so that building the scene does not show
    // it.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopup_Collection>();
    popup->style_ = style;
    const engine::Weak<UIPopup_Collection> self = popup;
    PopupParts::Backdrop(root, style)->ShowImmediate();
    RectTransform* panel = PopupParts::Stretch("Panel", root);
    // On a stretched rect the size delta adds to the parent's size, so the cover reaches past the
    // root's edges.
    panel->SetSizeDelta(Vector2(400, 400));
    PopupParts::Fill(panel->gameObject(), style.cover, true);

    RectTransform* scroll = PopupParts::Stretch("Scroll", root);
    // The list ends above the close bar.
    const float bar = style.margin + style.buttonHeight + style.spacing;
    // Shrinking the height by bar and moving the centre up by half of it leaves the top edge in
    // place: a bar of 80 lifts the bottom edge by 80 with a shift of 40.
    scroll->SetSizeDelta(Vector2(0, -bar));
    scroll->SetAnchoredPosition(Vector2(0, bar / 2));
    PopupParts::Fill(scroll->gameObject(), engine::Rgba8(0, 0, 0, 0), true);
    scroll->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* scrollRect = scroll->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scrollRect->horizontal = false;
    RectTransform* content = PopupParts::Rect("Content", scroll->gameObject());
    // Anchored to the viewport's top edge with the pivot at its top, the content spans the full
    // width and grows downwards.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 0));
    scrollRect->content = content;
    scrollRect->viewport = scroll;
    auto* list = scroll->gameObject()->AddComponent<engine::ui::RecyclingListView>();
    list->scrollRect = scrollRect;
    list->spacing = style.spacing;
    popup->listViewController = list;
    popup->collectionRoot = scroll->gameObject();

    RectTransform* footer = PopupParts::Place("FooterBar", root, Vector2(0.5f, 0), Vector2(0, style.margin),
                                              Vector2(kCloseWidth, style.buttonHeight));
    // Closing from the button runs Back, so it sounds the same as the back step. The button is
    // made with an empty text, and its label then gets the translated key.
    engine::ui::Button* close = PopupParts::PillButton("Close", footer->gameObject(), style,
                                                       PopupParts::ButtonKind::Primary, "", kCloseWidth, [self] {
                                                           if (UIPopup_Collection* p = self.Get()) p->Back();
                                                       });
    if (auto* label = close->gameObject()->GetComponentInChildren<LocalizedLabel>(true))
        KeyedText::Set(label, "collection_close");
    popup->footerRoot = footer->gameObject();
    return popup;
}

}  // namespace zelto::inline ui
