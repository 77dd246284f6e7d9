/*
 * Runs the scrolling list of chapters. OnShow reads the listed packs and the progress, sets the
 * item count and scrolls to the player's place, while the recycling list calls back for the kind,
 * height, view and content of an item. Header and title come first, then one item per listed
 * chapter, then the footer, so chapter i sits at i + HEADER_ITEMS. KindOf alone decides what an
 * index is; ItemHeight and CreateItem follow its answer. The callbacks read chapterPacks and
 * totalElements, so these must be current before the list is refreshed.
 */
#include "ui/levelselect/UIScreen_LevelSelect.h"

#include <algorithm>

#include "config/ChapterConfig.h"
#include "content/PackRepository.h"
#include "content/ZLXPackEntryData.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/level/Main.h"
#include "ui/kit/HardwareBackButton.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/levelselect/UIChapterComingSoon.h"
#include "ui/levelselect/UIChapterLevelList.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/screens/MenuScene.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;
using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Null both when there is no such pack and when its entry is of another type; callers check for
// it.
std::shared_ptr<ZLXPackEntryData> Entry(int packIndex) {
    return std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(packIndex));
}

}  // namespace

// Stops at the first pack that does not fit instead of skipping it, so the result is an unbroken
// run from 0, such as 0, 1, 2, and position and pack index agree.
std::vector<int> UIScreen_LevelSelect::ListedChapterPacks() {
    std::vector<int> packs;
    const int count = PackRepository::numPacks();
    for (int i = 0; i < count; ++i) {
        const auto entry = Entry(i);
        // As the chapter count of the player data: the classic packs at the
        // head of the manifest; a pack of another mode ends them.
        if (!entry || entry->gameMode != ZLXGameMode::Classic) break;
        // A coming-soon pack ends the list too, so packs after it stay unlisted whatever their own
        // state.
        if (entry->isComingSoon()) break;
        packs.push_back(i);
    }
    return packs;
}

// The edges are settled first, so the code below deals with chapters only.
int UIScreen_LevelSelect::KindOf(int index) const {
    if (index <= 0) return Header;
    if (index == 1) return Title;
    if (index >= totalElements - FOOTER_ITEMS) return Footer;
    const int chapter = index - HEADER_ITEMS;
    // Keeps the access below in range if the index lies beyond the listed packs.
    if (chapter >= static_cast<int>(chapterPacks.size())) return Footer;
    const int pack = chapterPacks[chapter];
    const auto entry = Entry(pack);
    using State = ZLXPackEntryData::ThrottleState;
    // A bought chapter counts as unlocked even while its entry still reports a lock, and so does a
    // pack without an entry.
    const State state = entry && !UIChapterComingSoon::IsBought(pack) ? entry->GetThrottleState() : State::Unlocked;
    switch (state) {
        case State::Unlocked:
            break;
        case State::Throttled:
            return Throttled;
        // Both states use the short template, so they share one kind and a view can be reused
        // between them. Throttled is taller and needs its own.
        case State::Locked:
        case State::Pending:
            return ComingSoon;
    }
    // Each button grid is a kind of its own, because a card built for 10 levels cannot show 20.
    switch (UIChapterLevelList::TemplateFor(pack)) {
        case UIChapterLevelList::Template::Starter:
            return Starter;
        case UIChapterLevelList::Template::Ten:
            return Ten;
        case UIChapterLevelList::Template::Twenty:
            break;
    }
    return Twenty;
}

// Returns the item to scroll to, with 0 for the very top. The first chapter also maps to 0, so
// that header and title stay in view above it.
int UIScreen_LevelSelect::ScrollTarget() const {
    const IPlayerData& player = Services::Get<IPlayerData>();
    const PlayerData* facade = PlayerData::Current();
    // With all levels done there is no current chapter to show. If more chapters are announced,
    // the target is the item just after the first chapterNumberCap chapters: a cap of 12 skips
    // chapters 0 to 11.
    if (player.AllClassicLevelsComplete()) {
        if (!facade || !facade->HasComingSoonChapters()) return 0;
        const int item = ChapterConfig::Get().chapterNumberCap + HEADER_ITEMS;
        return item > HEADER_ITEMS ? item : 0;
    }
    // The item of the progress's chapter among the listed ones.
    const int chapter = classicData.chapterIndex;
    const auto it = std::find(chapterPacks.begin(), chapterPacks.end(), chapter);
    // A chapter that is not listed falls back to the place its index would have.
    const int item =
        it == chapterPacks.end() ? chapter + HEADER_ITEMS : static_cast<int>(it - chapterPacks.begin()) + HEADER_ITEMS;
    return item > HEADER_ITEMS ? item : 0;
}

// Height of the strip above the safe area, in canvas units. The safe area is measured from the
// bottom: on a screen 2400 high with y 60 and height 2220, 120 pixels remain on top, or 60 units
// at a scale of 2.
float UIScreen_LevelSelect::TopInset() const {
    const int h = engine::Screen::height();
    if (h <= 0) return 0;
    const engine::Rect safe = engine::Screen::safeArea();
    const auto* scaler = GetComponentInParent<engine::ui::CanvasScaler>();
    // Without a canvas scaler a pixel counts as one unit.
    const float scale =
        scaler ? scaler->ComputeScaleFactor(Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(h)))
               : 1.0f;
    return (h - (safe.height + safe.y)) / scale;
}

// The strip below the safe area is its y itself: the same 60 pixels at a scale of 2 give 30 units.
float UIScreen_LevelSelect::BottomInset() const {
    const int h = engine::Screen::height();
    if (h <= 0) return 0;
    const auto* scaler = GetComponentInParent<engine::ui::CanvasScaler>();
    const float scale =
        scaler ? scaler->ComputeScaleFactor(Vector2(static_cast<float>(engine::Screen::width()), static_cast<float>(h)))
               : 1.0f;
    return engine::Screen::safeArea().y / scale;
}

// For level cards these are the same Height calls that Build sizes the card with, so the space
// reserved in the list matches the view. Header and footer grow by the screen insets, which keeps
// the first and last cards clear of them.
float UIScreen_LevelSelect::ItemHeight(int index) const {
    switch (KindOf(index)) {
        case Header:
            return style.edgeHeight + TopInset();
        case Title:
            return style.titleHeight;
        case Starter:
            return UIChapterLevelList::Height(UIChapterLevelList::Template::Starter, style);
        case Ten:
            return UIChapterLevelList::Height(UIChapterLevelList::Template::Ten, style);
        case Twenty:
            return UIChapterLevelList::Height(UIChapterLevelList::Template::Twenty, style);
        case Throttled:
            return UIChapterComingSoon::Height(true, style);
        case ComingSoon:
            return UIChapterComingSoon::Height(false, style);
        default:
            break;
    }
    return style.edgeHeight + BottomInset();
}

// Makes a view for a kind, not for an index: the chapter arrives later through BindItem, and the
// view may serve several chapters in turn. The list's object must carry a ScrollRect; if that has
// no content, the view goes under the list itself.
RectTransform* UIScreen_LevelSelect::CreateItem(engine::ui::RecyclingListView& list, int kind) {
    engine::GameObject* content = list.GetComponent<engine::ui::ScrollRect>()->content.Get()
                                      ? list.GetComponent<engine::ui::ScrollRect>()->content.Get()->gameObject()
                                      : list.gameObject();
    switch (kind) {
        case Header:
            return PopupParts::Rect("Header", content);
        case Title: {
            RectTransform* title = PopupParts::Rect("Title", content);
            ListParts::PlacedText("Text", title->gameObject(), Vector2(0.5f, 1), Vector2(0, -8),
                                  Vector2(style.columnWidth, 60), ListTexts::LIST_TITLE, style.popup.heading, true,
                                  style.popup.ink);
            ListParts::PlacedText("Subtitle", title->gameObject(), Vector2(0.5f, 1), Vector2(0, -68),
                                  Vector2(style.columnWidth, 36), ListTexts::LIST_SUBTITLE, style.popup.small, false,
                                  style.popup.muted);
            return title;
        }
        case Starter:
        case Ten:
        case Twenty: {
            // Reverses the mapping at the end of KindOf; a new template has to be added in both
            // places and in ItemHeight.
            const auto t = kind == Starter ? UIChapterLevelList::Template::Starter
                                           : (kind == Ten ? UIChapterLevelList::Template::Ten
                                                          : UIChapterLevelList::Template::Twenty);
            UIChapterLevelList* item = UIChapterLevelList::Build(content, t, style);
            // Called here so that the card knows its buttons before BindItem loads the first pack
            // into it.
            item->Init();
            return static_cast<RectTransform*>(item->transform());
        }
        case Throttled:
        case ComingSoon: {
            UIChapterComingSoon* item = UIChapterComingSoon::Build(content, kind == Throttled, style);
            item->Init();
            return static_cast<RectTransform*>(item->transform());
        }
        default:
            break;
    }
    // Header and footer are empty rects that only take up room.
    return PopupParts::Rect("Footer", content);
}

void UIScreen_LevelSelect::BindItem(RectTransform& view, int index) {
    // Remembers the title's view for GetHeaderObject.
    if (index == 1) firstElement = &view;
    const int chapter = index - HEADER_ITEMS;
    // Header, title and footer have no chapter; for the header the difference is negative.
    if (chapter < 0 || chapter >= static_cast<int>(chapterPacks.size())) return;
    // Going through the interface lets open and closed chapter cards load in the same way.
    for (IUIChapterLevelItem* item : view.GetComponents<IUIChapterLevelItem>())
        item->LoadPackIndex(chapterPacks[chapter]);
}

// Reads everything afresh on each showing, as a level played or a chapter bought since the last
// one changes kinds, heights and the scroll target.
void UIScreen_LevelSelect::OnShow() {
    UIScreen::OnShow();
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    chapterPacks = ListedChapterPacks();
    totalChapters = static_cast<int>(chapterPacks.size());
    totalElements = totalChapters + HEADER_ITEMS + FOOTER_ITEMS;
    classicData = Services::Get<IPlayerData>().GetClassicData();
    engine::ui::RecyclingListView* list = listViewController.Get();
    if (!list) {
        engine::Log::Error("UIScreen_LevelSelect::OnShow() has no list");
        return;
    }
    // The callbacks are installed once. They look up the screen's members at each call, so later
    // showings only need new data, and the weak reference lets them return an empty answer after
    // the screen is gone.
    if (!isInit) {
        const engine::Weak<UIScreen_LevelSelect> self = this;
        list->kindOf = [self](int index) {
            const UIScreen_LevelSelect* s = self.Get();
            return s ? s->KindOf(index) : 0;
        };
        list->sizeOf = [self](int index) {
            const UIScreen_LevelSelect* s = self.Get();
            return s ? s->ItemHeight(index) : 0.0f;
        };
        list->createView = [self](engine::ui::RecyclingListView& l, int kind) -> RectTransform* {
            UIScreen_LevelSelect* s = self.Get();
            return s ? s->CreateItem(l, kind) : nullptr;
        };
        list->bindView = [self](RectTransform& view, int index) {
            if (UIScreen_LevelSelect* s = self.Get()) s->BindItem(view, index);
        };
        isInit = true;
    }
    // The count comes first, so that the refresh and the scroll work on the new range of items.
    list->SetItemCount(totalElements);
    list->Refresh();
    list->ScrollToIndex(ScrollTarget(), panelLoadOffset);
}

// The sound belongs to the back action; BackToTitle leaves without playing it here.
void UIScreen_LevelSelect::Back() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    BackToTitle();
}

void UIScreen_LevelSelect::BackToTitle() {
    MenuScene::OpenTitle();
}

// Gives the first child of the title's view, the heading text that CreateItem adds before the
// subtitle. Null until the title item has been bound.
RectTransform* UIScreen_LevelSelect::GetHeaderObject() {
    RectTransform* first = firstElement.Get();
    if (!first || first->childCount() == 0) return nullptr;
    return dynamic_cast<RectTransform*>(first->GetChild(0));
}

// The prefab ------------------------------------------------------------------

UIScreen_LevelSelect* UIScreen_LevelSelect::Build(engine::GameObject* parent, const ListStyle& look) {
    const PopupStyle& ps = look.popup;
    engine::GameObject* root = PopupParts::PopupRoot("LevelSelect", parent);
    root->SetActive(false);
    // The look is kept on the screen because ItemHeight and CreateItem need it long after Build
    // has returned.
    auto* screen = root->AddComponentWith<UIScreen_LevelSelect>([&](UIScreen_LevelSelect& s) { s.style = look; });
    const engine::Weak<UIScreen_LevelSelect> self = screen;

    RectTransform* bg = PopupParts::Stretch("Background", root);
    // Reaches 200 units past the screen on each side, so no edge of the gradient shows.
    bg->SetSizeDelta(Vector2(400, 400));
    auto* gradient = bg->gameObject()->AddComponent<engine::ui::Image>();
    gradient->sprite = engine::Sprite::FromBitmap(
        *engine::Art::Gradient(8, 256, engine::Paint::Vertical(look.backgroundTop, look.backgroundBottom)));
    // Takes the touches that miss the list, so they do not fall through to what lies behind the
    // screen.
    gradient->raycastTarget = true;

    // The list between the coin header and the foot of the screen.
    RectTransform* scroll = PopupParts::Stretch("List", root);
    scroll->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
    // Wider than the column by the blur on both sides, or the mask would cut off the card shadows.
    // The height is the screen's less the header; moving down by half of that, 50 for a header of
    // 100, keeps the lower edge at the foot.
    scroll->SetSizeDelta(Vector2(look.columnWidth + 2 * ps.shadowBlur, -ps.headerHeight));
    scroll->SetAnchoredPosition(Vector2(0, -ps.headerHeight / 2));
    // Drawn clear, but it lets a drag start in the gaps between cards.
    PopupParts::Fill(scroll->gameObject(), engine::Rgba8(0, 0, 0, 0), true);
    scroll->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* scrollRect = scroll->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scrollRect->horizontal = false;
    RectTransform* content = PopupParts::Rect("Content", scroll->gameObject());
    // Pinned to the top edge with its pivot there, so the content grows downwards when its height
    // is set.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 0));
    content->SetAnchoredPosition(Vector2(0, 0));
    scrollRect->content = content;
    scrollRect->viewport = scroll;
    auto* list = scroll->gameObject()->AddComponent<engine::ui::RecyclingListView>();
    list->scrollRect = scrollRect;
    list->spacing = look.spacing;
    list->paddingStart = 0;
    list->paddingEnd = 0;
    list->buffer = 1;
    screen->listViewController = list;

    // Added after the list so that it lies above it.
    UIGlobalHeader::Create(root, ps);
    // Without a navigator the screen is still built and returned, but not registered.
    if (UIScreenController* navigator = UIScreenController::Instance()) navigator->RegisterScreen(screen);
    return screen;
}

}  // namespace zelto::inline ui
