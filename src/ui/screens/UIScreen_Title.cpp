/*
 * Builds the title page, fills its cards from the player's progress, the daily puzzle and the
 * current event, and runs its entrance. OnShow() refreshes the cards and starts one routine
 * according to enterMode; the routine waits for the player data, may let one bundle popup go
 * first, and then reveals the sections held in enterCanvases. While an animated entrance runs,
 * enterTargetAlpha holds the alphas to end on, so CompleteEntrance() can finish it either at the
 * end of the fade or early from OnDisable(). The buttons call back through weak handles and choose
 * their destination from the state at the time of the tap.
 */
#include "ui/screens/UIScreen_Title.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "config/AppSettings.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "config/GameTime.h"
#include "content/DailyPuzzleRepository.h"
#include "content/PackRepository.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "content/ZLXPackEntryData.h"
#include "core/screens/UIScreenController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameContext.h"
#include "shell/level/Main.h"
#include "ui/admin/UITimeTravel.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/kit/UITextureAnimation.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/MenuScene.h"
#include "ui/screens/UIAchievementButton.h"
#include "ui/screens/UIOrientationLayout.h"
#include "ui/screens/UIScreen_News.h"
#include "ui/store/UIPopup_Bundle.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void Play(SoundscapeEvents e) {
    Services::Get<ISoundEvents>().Play(e);
}

// Takes handles to objects and to components alike: a GameObject is switched directly, a component
// through the object it sits on. An expired handle does nothing, so parts that a scene lacks need
// no check by the caller.
template <typename T>
void SetActive(const engine::Weak<T>& weak, bool active) {
    if (T* t = weak.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            t->SetActive(active);
        } else {
            t->gameObject()->SetActive(active);
        }
    }
}

// Asked anew on each poll of the entrance routines, so it must stay cheap and free of side
// effects.
bool PlayerDataReady() {
    return Services::Get<IPlayerData>().isInitialised();
}

// Every canvas of the entrance set to one alpha; `touches` whether they take taps.
void SetCanvases(const std::vector<engine::Weak<engine::ui::CanvasGroup>>& canvases, float alpha, bool touches) {
    // Alpha and touch are set together, so that a section made invisible does not go on taking
    // taps.
    for (const auto& weak : canvases) {
        if (engine::ui::CanvasGroup* group = weak.Get()) {
            group->SetAlpha(alpha);
            group->SetBlocksRaycasts(touches);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- layout

void UIScreen_Title::RefreshLayout() {
    // Debug tools are for admin mode only.
    SetActive(debugButton, DebugFlags::SHOW_TITLE_DEBUG_BUTTON && AppSettings::isAdminMode());

    // Chapter button. After the last chapter the progress stands one past the
    // manifest: no entry means every chapter is complete.
    IPlayerData& player = Services::Get<IPlayerData>();
    const IPlayerData::ClassicMode progress = player.GetClassicData();
    // The cast gives null both for a missing entry and for an entry of another type; the next line
    // treats the two alike.
    const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(progress.chapterIndex));
    const bool allComplete = !entry || entry->gameMode != ZLXGameMode::Classic;
    // `allComplete` has to be tested first, as it covers the null entry that the right side would
    // dereference. With a cap of 20, a locked chapter 12 shows the notice, while a locked chapter
    // 20 keeps the normal button because 20 is not below the cap.
    const bool comingSoon = allComplete || (entry->GetThrottleState() != ZLXPackEntryData::ThrottleState::Unlocked &&
                                            progress.chapterIndex < ChapterConfig::Get().chapterNumberCap);
    // The title and subtitle pair and the coming-soon group fill the same place on the button, so
    // they are switched in opposite senses.
    SetActive(chapterTitle, !comingSoon);
    SetActive(chapterSubtitle, !comingSoon);
    SetActive(chapterNotification, false);
    SetActive(comingSoonRoot, comingSoon);
    if (comingSoon) {
        if (LocalizedLabel* label = comingSoonChapterTitle.Get()) {
            // With every chapter done there is no next chapter to name, so a fixed line replaces
            // the numbered one.
            if (allComplete) {
                label->SetKey(MenuCopy::ALL_CHAPTERS_COMPLETE);
            } else {
                label->SetKeyFormat(MenuCopy::CHAPTER_N, FormatArgs{progress.chapterIndex});
            }
        }
    } else if (LocalizedLabel* subtitle = chapterSubtitle.Get()) {
        const PlayerData* data = PlayerData::Current();
        // OnShow() gets here before the entrance has waited for the player data, so there may be
        // none yet; the count is then 0 and the level is clamped to 0.
        const int levelCount = data ? data->GetLevelCount(false) : 0;
        // The progress is held between 0 and the level count: with 15 levels, 18 becomes 15 and -1
        // becomes 0. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp does not allow.
        const int level = std::clamp(player.GetLevelProgress(progress.chapterIndex, progress.puzzleIndex), 0,
                                     std::max(levelCount, 0));
        subtitle->SetText(PlayerData::GetLevelHeader(progress.chapterIndex, level));
    }

    // Daily button.
    if (LocalizedLabel* subtitle = dailySubtitle.Get()) {
        subtitle->SetText(Translation::GetTranslatedDateString(TranslationKeys::DATE_LONG, GameTime::Today()));
    }
    SetActive(dailyTick, DailyPuzzleRepository::GetDailyComplete(GameTime::Now()));
    SetActive(dailyNotification, false);

    // Event button.
    specialEventContext = SpecialEventsManager::GetEvent(GameTime::Now());
    // Null when there is no event and also when the event has no data; either way the card is
    // hidden. The context itself stays in the member, so that a tap opens the event shown on the
    // card.
    const std::shared_ptr<SpecialEventData> event = specialEventContext ? specialEventContext->data : nullptr;
    SetActive(eventButton, event != nullptr);
    if (event) {
        if (LocalizedLabel* subtitle = eventSubtitle.Get()) subtitle->SetText(event->title.value_or(""));
        SetActive(eventTick, event->isComplete());
        SetActive(eventNotification, false);
        // Stays null unless the event's pack unlocks a token and a sprite is found for it. The
        // image is then hidden, and a token left from an earlier event cannot remain on view.
        std::shared_ptr<engine::Sprite> token;
        if (event->packEntry && event->packEntry->hasTokenUnlock()) {
            if (const auto display = event->packEntry->GetDisplayToken()) token = MenuParts::TokenSpriteOf(*display);
        }
        if (engine::ui::Image* image = eventToken.Get()) {
            image->sprite = token;
            image->gameObject()->SetActive(token != nullptr);
        }
    }

    // The news dot, when the scene has the news screen.
    if (UIScreen_News* news = newsScreen.Get()) SetActive(newsNotification, news->GetHasNews());
}

// Picks the one offer to show before the entrance, or none if this screen has already shown one.
// The order is a running welcome bundle, then the coin promo on its day, then the value bundle; a
// welcome bundle with two hours left wins even on a promo day. It only chooses: ShowBundle() is
// what marks the offer as shown. False also comes back when the chosen popup does not exist.
bool UIScreen_Title::TryGetBundle(UIPopup_Bundle*& bundle) const {
    bundle = nullptr;
    if (hasShownBundle) return false;
    PlayerData* data = PlayerData::Current();
    const AppTimers* timers = data ? data->appTimers() : nullptr;
    // The expiry is compared as time remaining, so exactly zero already counts as over. Without
    // player data there are no timers, and the choice falls through to the value bundle.
    if (timers && timers->ExpiryOfWelcomeBundle() > TimeSpan::zero()) {
        bundle = UIGlobal::BundleWelcome();
    } else if (timers && timers->IsCoinPromoDay()) {
        bundle = UIGlobal::BundleCoinPromo();
    } else {
        bundle = UIGlobal::BundleValue();
    }
    // The debug flags replace the choice made above, the coin promo winning if both are set. They
    // do not get past the once-only check at the top.
    if (DebugFlags::ALWAYS_SHOW_COIN_PROMO) {
        bundle = UIGlobal::BundleCoinPromo();
    } else if (DebugFlags::ALWAYS_SHOW_VALUE_BUNDLE) {
        bundle = UIGlobal::BundleValue();
    }
    return bundle != nullptr;
}

// ---------------------------------------------------------------- showing

void UIScreen_Title::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    UIGlobalHeader::SetAllowFreeCoinNotification(true);
    // The cards are filled before any entrance starts, so that the sections fade in with their
    // current content.
    RefreshLayout();
    SetActive(collectionButton, MenuScene::CollectionHasTokensToShow());
    // CompleteEntrance() leaves enterMode at Snap, so after one animated entrance the next showing
    // appears at once unless the mode is set again.
    switch (enterMode) {
        case EnterMode::Snap:
            StartRoutine(ImmediateEntrance());
            break;
        case EnterMode::Full:
            StartRoutine(AnimatedEntrance(true));
            break;
        case EnterMode::Half:
            StartRoutine(AnimatedEntrance(false));
            break;
    }
    SetActive(timeTravel, DebugFlags::TIME_TRAVEL_ON && AppSettings::isAdminMode());
    SetActive(achievementsButton, true);
}

// Hides the sections, waits for the player data, lets a bundle popup come and go, and then fades
// the sections in one by one. The flip book and the still title are alternatives chosen by
// `withFlipBook`.
engine::Routine UIScreen_Title::AnimatedEntrance(bool withFlipBook) {
    // Until this is true again, OnFocusChanged() and OnApplicationFocus() leave the page alone.
    hasCompletedEntrance = false;
    SetActive(titleStatic, !withFlipBook);
    SetActive(titleAnimated, withFlipBook);
    if (!withFlipBook) {
        if (CorvitLib::Tween::TweenBehaviour* still = titleStatic.Get()) still->Reset(true);
    }
    std::vector<float> recorded;
    for (const auto& weak : enterCanvases) {
        engine::ui::CanvasGroup* group = weak.Get();
        // The alpha is read before it is set to zero. A missing canvas still records 1, which
        // keeps the indices of `recorded` in step with enterCanvases.
        recorded.push_back(group ? group->alpha() : 1.0f);
        if (group) {
            group->SetAlpha(0.0f);
            group->SetBlocksRaycasts(false);
        }
    }
    // Set before the first wait, so that a screen disabled at any later point can be restored.
    // Without that restoring, the next animated entrance would record the zeros of this one as its
    // targets.
    enterTargetAlpha = recorded;

    // The choice of bundle reads the player's timers, so it has to wait for the data.
    co_await engine::WaitUntil{[] { return PlayerDataReady(); }};
    UIPopup_Bundle* bundle = nullptr;
    if (TryGetBundle(bundle)) {
        // The fade is held back until the popup has closed; the sections are invisible and take no
        // taps in the meantime.
        co_await ShowBundle(bundle);
        co_await engine::NextFrame{};
    }
    // The flip book gets enterFadeDelay seconds to itself before the sections follow, while the
    // still title's tween runs alongside the fade.
    if (withFlipBook) {
        if (UITextureAnimation* book = titleAnimated.Get()) book->Play();
        co_await engine::WaitSeconds{enterFadeDelay};
    } else if (CorvitLib::Tween::TweenBehaviour* still = titleStatic.Get()) {
        still->Play();
    }

    // The canvases fade in one after another. A fade of no length ends at
    // once: a canvas counts as faded as soon as its turn has come.
    const std::size_t count = std::min(enterCanvases.size(), recorded.size());
    // The last canvas starts after all the others' staggers and still needs its full fade: 5
    // canvases with a fade of 0.5 s and a stagger of 0.1 s take 0.5 + 4 * 0.1 = 0.9 s. The test
    // for zero keeps the unsigned `count - 1` from wrapping round.
    const float total = enterFadeDuration + enterStagger * static_cast<float>(count > 0 ? count - 1 : 0);
    float t = 0.0f;
    // With no time to fill the loop is skipped, and CompleteEntrance() sets the final alphas by
    // itself.
    while (total > t) {
        t += engine::Time::deltaTime();
        for (std::size_t i = 0; i < count; ++i) {
            // Fetched again on every frame, since a canvas may disappear while the routine is
            // waiting.
            engine::ui::CanvasGroup* group = enterCanvases[i].Get();
            if (!group) continue;
            const float start = enterStagger * static_cast<float>(i);
            // The canvas's own progress from 0 to 1. With a stagger of 0.1 and a fade of 0.5, the
            // third canvas starts at 0.2, and at t = 0.45 it stands at 0.25 / 0.5 = 0.5. The other
            // branch avoids a division by zero.
            const float normalised = enterFadeDuration > 0.0f
                                         ? std::clamp(t - start, 0.0f, enterFadeDuration) / enterFadeDuration
                                         : (t >= start ? 1.0f : 0.0f);
            // The curve scales the recorded alpha instead of replacing it: a section designed at
            // 0.8 stands at 0.4 when the curve gives 0.5.
            group->SetAlpha(enterFadeCurve.Evaluate(normalised) * recorded[i]);
            // A section takes taps only when its own fade is done, even if later ones are still on
            // their way.
            group->SetBlocksRaycasts(normalised >= 1.0f);
        }
        co_await engine::NextFrame{};
    }
    // Called directly because a focus change during the entrance was ignored; this passes on the
    // focus as it is now.
    ShowAccessPoint();
    // Sets the exact recorded alphas, whatever value the curve ended on, and marks the entrance as
    // done.
    CompleteEntrance();
}

// Shows the page without a fade. The sections are hidden only if a bundle is to be shown first, so
// normally nothing disappears. It leaves enterTargetAlpha unset, which means OnDisable() has
// nothing to finish for it.
engine::Routine UIScreen_Title::ImmediateEntrance() {
    co_await engine::WaitUntil{[] { return PlayerDataReady(); }};
    UIPopup_Bundle* bundle = nullptr;
    if (TryGetBundle(bundle)) {
        SetActive(titleStatic, false);
        SetActive(titleAnimated, false);
        SetCanvases(enterCanvases, 0.0f, false);
        co_await ShowBundle(bundle);
    }
    // Runs with or without a bundle, so it also brings back what the branch above has hidden.
    SetCanvases(enterCanvases, 1.0f, true);
    SetActive(titleStatic, true);
    if (CorvitLib::Tween::TweenBehaviour* still = titleStatic.Get()) still->Reset(false);
    SetActive(titleAnimated, false);
    ShowAccessPoint();
}

// Opens the popup and returns once it has closed. The handle is a weak copy kept in the routine,
// because the popup may be destroyed during the waits.
engine::Routine UIScreen_Title::ShowBundle(engine::Weak<UIPopup_Bundle> bundle) {
    // Marked before the first wait, so that an entrance started again in the meantime does not
    // offer a second bundle.
    hasShownBundle = true;
    co_await engine::NextFrame{};
    if (UIPopup_Bundle* popup = bundle.Get()) popup->OpenPopup();
    // A popup that has gone ends the wait just as a closed one does; otherwise the entrance would
    // hang with its sections hidden.
    co_await engine::WaitWhile{[&] {
        const UIPopup_Bundle* popup = bundle.Get();
        return popup && popup->isActiveAndEnabled();
    }};
}

// Brings an animated entrance to its end state from any point of the fade. A second call does
// nothing, as the first one clears the recorded alphas.
void UIScreen_Title::CompleteEntrance() {
    if (!enterTargetAlpha) return;
    // This refers into the optional, so the reset below has to come after the loop.
    const std::vector<float>& recorded = *enterTargetAlpha;
    // Bounded by both lists, in case canvases were added or removed after the alphas were
    // recorded.
    for (std::size_t i = 0; i < enterCanvases.size() && i < recorded.size(); ++i) {
        if (engine::ui::CanvasGroup* group = enterCanvases[i].Get()) {
            group->SetAlpha(recorded[i]);
            group->SetBlocksRaycasts(true);
        }
    }
    enterMode = EnterMode::Snap;
    enterTargetAlpha.reset();
    hasCompletedEntrance = true;
}

void UIScreen_Title::ShowAccessPoint() {
    // Passes on the current focus, so one call serves both gaining and losing it.
    Services::Get<IGameService>().ShowGlobalAchievementAccessPoint(isFocused());
}

void UIScreen_Title::OnDisable() {
    // The fade may be caught halfway here; without this the sections could stay transparent and
    // deaf to taps.
    if (enterTargetAlpha) CompleteEntrance();
}

void UIScreen_Title::OnFocusChanged() {
    // A change during the animated entrance is skipped, as that routine calls ShowAccessPoint()
    // itself at its end.
    if (hasCompletedEntrance) ShowAccessPoint();
}

// A game left at 23:50 and resumed at 00:10 gets the new day's date, tick and event this way. A
// closed screen is skipped, because OnShow() refreshes it on the next opening.
void UIScreen_Title::OnApplicationFocus(bool focused) {
    // The date may have changed while the game was away.
    if (focused && hasCompletedEntrance && isOpen()) RefreshLayout();
}

// ---------------------------------------------------------------- buttons

void UIScreen_Title::OnClick_Chapter() {
    Play(SoundscapeEvents::UI3);
    // The destination is worked out again from the current data instead of from what the button
    // displays, as the progress may have moved on since the last refresh.
    IPlayerData& player = Services::Get<IPlayerData>();
    if (player.AllClassicLevelsComplete()) {
        MenuScene::OpenLevelSelect();
        return;
    }
    const auto entry =
        std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(player.GetClassicData().chapterIndex));
    if (!entry || entry->gameMode != ZLXGameMode::Classic) {
        // Past the last chapter: the chapter list shows what there is.
        MenuScene::OpenLevelSelect();
        return;
    }
    // An entry that is not unlocked leads to the coming-soon page and never to a puzzle.
    if (entry->GetThrottleState() != ZLXPackEntryData::ThrottleState::Unlocked) {
        MenuScene::OpenComingSoon();
        return;
    }
    // Set before the load, so that the context is already in place when the puzzle starts.
    GameContext::current().SetNavigation(NavigationContext::ChapterPlay);
    Main::LoadLatestClassicPuzzle(true);
}

namespace {

// Reads the time when the landing opens rather than at the tap, since the notification request may
// lie between the two.
void OpenDailyLanding() {
    GameContext::current().SetNavigation(NavigationContext::DailyPuzzle);
    Main::LoadDailyPuzzleLanding(GameTime::Now());
}

}  // namespace

void UIScreen_Title::OnClick_DailyPuzzle() {
    Play(SoundscapeEvents::UI2);
    // The landing is opened by the callback and not after the call, so it waits for the request to
    // be settled.
    Services::Get<INotifications>().RequestNotificationsIfRequired(this, [] { OpenDailyLanding(); });
}

void UIScreen_Title::OnClick_Event() {
    Play(SoundscapeEvents::UI2);
    if (!specialEventContext) return;
    // A copy, because RefreshLayout() may replace the member before the callback runs; the player
    // still gets the event that was tapped.
    const SpecialEventsManager::SpecialEventContext context = *specialEventContext;
    Services::Get<INotifications>().RequestNotificationsIfRequired(
        this, [context] { Main::LoadSpecialEventLanding(context); });
}

void UIScreen_Title::OnClick_LevelSelect() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenLevelSelect();
}

void UIScreen_Title::OnClick_Collection() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenCollection();
}

void UIScreen_Title::OnClick_Settings() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenSettings();
}

void UIScreen_Title::OnClick_News() {
    Play(SoundscapeEvents::UI2);
    MenuScene::OpenNews();
}

void UIScreen_Title::OnClick_Debug() {
    // Checked here as well as in RefreshLayout(), because the button's visibility is only as fresh
    // as the last refresh.
    if (!AppSettings::isAdminMode()) return;
    Play(SoundscapeEvents::UI3);
    MenuScene::OpenCaptionPreview();
}

void UIScreen_Title::Back() {
    MenuScene::AskToQuit();
}

// ---------------------------------------------------------------- scene

namespace {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::RectTransform;
using P = UIOrientationLayout::Placement;

// Used for the footer's width as well as for the spacing of its row; the two have to agree for
// four buttons to fit exactly.
constexpr float kFooterGap = 40.0f;
// Room on the right of a card's texts for its tick.
constexpr float kRightInset = 64.0f;
constexpr float kDesignPortraitHeight = 920.0f;
constexpr float kDesignLandscapeHeight = 540.0f;

// A section of the title that fades in as one canvas.
RectTransform* Section(const std::string& name, GameObject* parent, Vector2 size, UIScreen_Title& title) {
    RectTransform* rect = PopupParts::Place(name, parent, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
    // The order of the Section() calls is the order of the fade, since the index in this list sets
    // each canvas's stagger.
    title.enterCanvases.emplace_back(rect->gameObject()->AddComponent<engine::ui::CanvasGroup>());
    return rect;
}

// Only the look handed to ZLXButton::Build(); the callers paint the button's image themselves
// afterwards.
ZLXButtonStyle CardLook(const MenuStyle& style, bool primary, Vector2 size) {
    ZLXButtonStyle look;
    look.primary = primary;
    look.fill = style.popup.primary;
    look.text = style.popup.onPrimary;
    look.background = style.popup.card;
    look.width = size.x;
    look.height = size.y;
    return look;
}

// The white card of the daily and event buttons with the primary rim.
void CardFace(ZLXButton* button, const MenuStyle& style, Vector2 size) {
    // Half the height as the corner size gives the card fully round ends.
    MenuParts::Face(button->gameObject()->GetComponent<engine::ui::Image>(), size, size.y / 2,
                    engine::Paint::Solid(style.popup.card), 3.0f, engine::Paint::Solid(style.popup.primary));
}

// A label at `y` from the middle of `parent`, left-aligned after `left`.
LocalizedLabel* Line(const std::string& name, GameObject* parent, const std::string& key, float size, bool bold,
                     engine::Rgba8 colour, float left, float y, float height) {
    LocalizedLabel* label = MenuParts::Label(name, parent, key, size, bold, colour);
    auto* rect = static_cast<RectTransform*>(label->transform());
    rect->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
    // The anchors span the parent's width, so the negative size cuts `left` and the tick's room
    // off it. With a centred pivot, a parent 400 wide and `left` 100 give a width of 400 - 164 =
    // 236, shifted by (100 - 64) / 2 = 18, so the text runs from 100 to 336.
    rect->SetSizeDelta(Vector2(-(left + kRightInset), height));
    rect->SetAnchoredPosition(Vector2((left - kRightInset) / 2, y));
    label->mainText()->alignment = engine::TextAlign::Left;
    // A long translation stays on one line and shrinks instead of wrapping, down to 60% of its
    // size: from 20 to 12 at most.
    label->mainText()->enableWordWrapping = false;
    label->mainText()->enableAutoSizing = true;
    label->mainText()->fontSizeMin = size * 0.6f;
    label->mainText()->fontSizeMax = size;
    return label;
}

// The daily card's picture: a little calendar page with today's day.
void CalendarIcon(GameObject* parent, const MenuStyle& style, float size) {
    RectTransform* icon =
        PopupParts::Place("Calendar", parent, Vector2(0, 0.5f), Vector2(style.popup.spacing, 0), Vector2(size, size));
    auto* page = icon->gameObject()->AddComponent<engine::ui::Image>();
    // The picture lies on top of the button and must let taps through to it; the band and the
    // event token do the same.
    page->raycastTarget = false;
    MenuParts::Face(page, Vector2(size, size), size * 0.2f, engine::Paint::Solid(style.popup.card), 3.0f,
                    engine::Paint::Solid(style.popup.primary));
    RectTransform* band =
        PopupParts::Place("Band", icon->gameObject(), Vector2(0.5f, 1), Vector2(0, 0), Vector2(size, size * 0.3f));
    auto* bandImage = band->gameObject()->AddComponent<engine::ui::Image>();
    bandImage->raycastTarget = false;
    MenuParts::Face(bandImage, Vector2(size, size * 0.3f), size * 0.15f, engine::Paint::Solid(style.popup.primary));
    RectTransform* day = PopupParts::Stretch("Day", icon->gameObject());
    // Centres the number in the part of the page below the band. At size 40 the band takes 12,
    // leaving a height of 28 whose middle lies 6 below that of the page.
    day->SetSizeDelta(Vector2(0, -size * 0.3f));
    day->SetAnchoredPosition(Vector2(0, -size * 0.15f));
    // The time is cut down to whole days because year_month_day is made from a day count, not from
    // a finer time.
    const auto ymd = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(GameTime::Today())};
    PopupParts::Text("Text", day->gameObject(), std::to_string(static_cast<unsigned>(ymd.day())), size * 0.42f, true,
                     style.popup.ink);
}

}  // namespace

UIScreen_Title* UIScreen_Title::Build(GameObject* parent, const MenuStyle& style) {
    GameObject* safe = MenuParts::ScreenRoot("Title", parent, style);
    GameObject* root = safe->transform()->parent()->gameObject();
    // The component sits on the root and not on the inner object, so that the SetActive() at the
    // end hides the entire screen.
    auto* title = root->AddComponent<UIScreen_Title>();
    const engine::Weak<UIScreen_Title> self = title;
    // Makes a button callback out of a handler. It holds a weak handle, so a callback that
    // outlives the screen does nothing.
    auto on = [self](void (UIScreen_Title::*handler)()) {
        return [self, handler] {
            if (UIScreen_Title* t = self.Get()) (t->*handler)();
        };
    };
    // Each section added to this layout brings two placements. The first stacks them in one column
    // at x 0.5; the second splits them into two, with the name and footer at 0.26 and the three
    // cards at 0.73. The header and the top-right buttons are not part of it.
    auto* layout = safe->AddComponent<UIOrientationLayout>();
    layout->portraitHeight = kDesignPortraitHeight;
    layout->landscapeHeight = kDesignLandscapeHeight;
    UIGlobalHeader::Create(safe, style.popup);

    // News and settings beside the coins.
    const float icon = style.iconButton;
    RectTransform* top = Section("Top", safe, Vector2(2 * icon + style.popup.spacing, icon), *title);
    // Anchor and pivot both sit in the top right corner, so the negative offsets move the pair
    // inwards from there.
    top->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    top->SetPivot(Vector2(1, 1));
    top->SetAnchoredPosition(Vector2(-style.popup.margin, -style.popup.spacing / 2));
    ZLXButton* news =
        MenuParts::IconButton(top->gameObject(), "News", "\u2709", "", style, on(&UIScreen_Title::OnClick_News));
    // News and settings stand half an icon and half a gap either side of the middle: with icons of
    // 56 and a gap of 16 that is 36 to the left and 36 to the right, which fills the section's
    // width of 128.
    static_cast<RectTransform*>(news->transform())->SetAnchoredPosition(Vector2(-(icon + style.popup.spacing) / 2, 0));
    title->newsButton = news->gameObject();
    title->newsNotification = MenuParts::Dot(news->gameObject(), style);
    ZLXButton* settings = MenuParts::IconButton(top->gameObject(), "Settings", "\u2699", "", style,
                                                on(&UIScreen_Title::OnClick_Settings));
    static_cast<RectTransform*>(settings->transform())
        ->SetAnchoredPosition(Vector2((icon + style.popup.spacing) / 2, 0));

    // The game's name.
    const MenuParts::Title mark = MenuParts::TitleMark(safe, style);
    layout->Add(static_cast<RectTransform*>(mark.root->transform()), P{{0.5f, 0.735f}, {0, 0}},
                P{{0.26f, 0.58f}, {0, 0}});
    // Both forms of the name are kept, since each entrance shows one and hides the other.
    title->titleStatic = mark.still->GetComponent<CorvitLib::Tween::TweenBehaviour>();
    title->titleAnimated = mark.animated;

    // The chapter button: the next level, or the coming-soon notice.
    const Vector2 playSize(style.playWidth, style.playHeight);
    RectTransform* chapter = Section("Chapter", safe, playSize, *title);
    layout->Add(chapter, P{{0.5f, 0.515f}, {0, 0}}, P{{0.73f, 0.68f}, {0, 0}});
    // Built without a caption, because the card's texts are separate lines that RefreshLayout()
    // fills and switches.
    ZLXButton* play = ZLXButton::Build(chapter->gameObject(), "Button", "", CardLook(style, true, playSize));
    MenuParts::Face(
        play->gameObject()->GetComponent<engine::ui::Image>(), playSize, playSize.y / 2,
        engine::Paint::Vertical(Rgba8::Lerp(style.popup.primary, Rgba8::White(), 0.12f), style.popup.primary));
    play->onClick.Add(on(&UIScreen_Title::OnClick_Chapter));
    GameObject* playGo = play->gameObject();
    RectTransform* glyph = PopupParts::Place("Glyph", playGo, Vector2(0, 0.5f), Vector2(style.popup.margin, 0),
                                             Vector2(style.playHeight * 0.5f, style.playHeight * 0.5f));
    PopupParts::Circle(glyph->gameObject(), static_cast<int>(style.playHeight), style.popup.onPrimary);
    PopupParts::Text("Text", glyph->gameObject(), "\u25B6", style.popup.body, true, style.popup.primary);
    // The texts start where the glyph ends: a margin of 24 and a height of 96 give 24 + 48 = 72.
    const float textLeft = style.popup.margin + style.playHeight * 0.5f;
    title->chapterTitle = Line("ChapterTitle", playGo, MenuCopy::PLAY, style.popup.heading, true, style.popup.onPrimary,
                               textLeft, style.playHeight * 0.14f, style.playHeight * 0.5f);
    title->chapterSubtitle = Line("ChapterSubtitle", playGo, "", style.popup.body, false, style.popup.onPrimary,
                                  textLeft, -style.playHeight * 0.2f, style.playHeight * 0.36f);
    title->chapterNotification = MenuParts::Dot(playGo, style);
    // Stretched over the same button, with its lines at the same heights as the normal title and
    // subtitle, so that switching between the two moves nothing.
    GameObject* soon = PopupParts::Stretch("ComingSoon", playGo)->gameObject();
    Line("Caption", soon, MenuCopy::COMING_SOON, style.popup.body, false, style.popup.onPrimary, textLeft,
         -style.playHeight * 0.2f, style.playHeight * 0.36f);
    title->comingSoonChapterTitle =
        Line("ChapterTitle", soon, MenuCopy::CHAPTER_N, style.popup.heading, true, style.popup.onPrimary, textLeft,
             style.playHeight * 0.14f, style.playHeight * 0.5f);
    soon->SetActive(false);
    title->comingSoonRoot = soon;
    title->chapterButton = playGo;
    title->defaultSelectable = play;

    // Today's daily puzzle.
    const Vector2 cardSize(style.playWidth, style.cardHeight);
    const float cardIcon = style.tokenSize;
    // A gap, the picture and another gap: 16 + 48 + 16 = 80. The event card uses the same value,
    // which keeps the texts of both cards in line.
    const float cardLeft = style.popup.spacing * 2 + cardIcon;
    RectTransform* daily = Section("Daily", safe, cardSize, *title);
    layout->Add(daily, P{{0.5f, 0.37f}, {0, 0}}, P{{0.73f, 0.44f}, {0, 0}});
    ZLXButton* dailyButton = ZLXButton::Build(daily->gameObject(), "Button", "", CardLook(style, false, cardSize));
    CardFace(dailyButton, style, cardSize);
    dailyButton->onClick.Add(on(&UIScreen_Title::OnClick_DailyPuzzle));
    CalendarIcon(dailyButton->gameObject(), style, cardIcon);
    Line("Heading", dailyButton->gameObject(), MenuCopy::DAILY, style.popup.body, true, style.popup.ink, cardLeft,
         style.cardHeight * 0.15f, style.cardHeight * 0.4f);
    title->dailySubtitle = Line("Subtitle", dailyButton->gameObject(), "", style.popup.small, false, style.popup.muted,
                                cardLeft, -style.cardHeight * 0.2f, style.cardHeight * 0.32f);
    title->dailyTick = MenuParts::TickBadge(dailyButton->gameObject(), style, style.cardHeight * 0.4f);
    title->dailyNotification = MenuParts::Dot(dailyButton->gameObject(), style);
    title->dailyButton = dailyButton->gameObject();

    // This week's special event.
    RectTransform* event = Section("Event", safe, cardSize, *title);
    layout->Add(event, P{{0.5f, 0.235f}, {0, 0}}, P{{0.73f, 0.2f}, {0, 0}});
    ZLXButton* eventButton = ZLXButton::Build(event->gameObject(), "Button", "", CardLook(style, false, cardSize));
    CardFace(eventButton, style, cardSize);
    eventButton->onClick.Add(on(&UIScreen_Title::OnClick_Event));
    RectTransform* token = PopupParts::Place("Token", eventButton->gameObject(), Vector2(0, 0.5f),
                                             Vector2(style.popup.spacing, 0), Vector2(cardIcon, cardIcon));
    auto* tokenImage = token->gameObject()->AddComponent<engine::ui::Image>();
    tokenImage->raycastTarget = false;
    title->eventToken = tokenImage;
    Line("Heading", eventButton->gameObject(), MenuCopy::EVENT, style.popup.body, true, style.popup.ink, cardLeft,
         style.cardHeight * 0.15f, style.cardHeight * 0.4f);
    title->eventSubtitle = Line("Subtitle", eventButton->gameObject(), "", style.popup.small, false, style.popup.muted,
                                cardLeft, -style.cardHeight * 0.2f, style.cardHeight * 0.32f);
    title->eventTick = MenuParts::TickBadge(eventButton->gameObject(), style, style.cardHeight * 0.4f);
    title->eventNotification = MenuParts::Dot(eventButton->gameObject(), style);
    // This is the whole section and not the inner button, so RefreshLayout() switches off the
    // section together with its canvas.
    title->eventButton = event->gameObject();

    // The footer: chapter list, collection, achievements and the debug button.
    const float captionHeight = style.popup.small * 1.4f;
    // Wide enough for four icons and the three gaps between them: with icons of 56 that is 224 +
    // 120 = 344. The height leaves room for the captions under the icons.
    RectTransform* footer = Section("Footer", safe, Vector2(4 * icon + 3 * kFooterGap, icon + captionHeight), *title);
    layout->Add(footer, P{{0.5f, 0.075f}, {0, 0}}, P{{0.26f, 0.17f}, {0, 0}});
    // One row of the footer table. A null `handler` marks the button that is served by a component
    // of its own instead of by this screen.
    struct FooterButton {
        const char* name;
        const char* glyph;
        const char* caption;
        void (UIScreen_Title::*handler)();
    };
    const FooterButton buttons[] = {
        {"Chapters", "\u2630", MenuCopy::CHAPTERS, &UIScreen_Title::OnClick_LevelSelect},
        {"Collection", "\u2756", MenuCopy::COLLECTION, &UIScreen_Title::OnClick_Collection},
        {"Achievements", "\u2605", MenuCopy::ACHIEVEMENTS, nullptr},
        {"Debug", "\u270E", MenuCopy::DEBUG, &UIScreen_Title::OnClick_Debug},
    };
    // The shown buttons stand in one centred row.
    auto* row = footer->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = kFooterGap;
    row->childAlignment = engine::ui::TextAnchor::UpperCenter;
    // Control and expansion are off, so the buttons keep their own size and the row only positions
    // them.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    for (const FooterButton& b : buttons) {
        // Both branches are spelled out as std::function, because the conditional operator needs
        // one common type for the closure and the empty case.
        ZLXButton* button =
            MenuParts::IconButton(footer->gameObject(), b.name, b.glyph, b.caption, style,
                                  b.handler ? std::function<void()>(on(b.handler)) : std::function<void()>());
        if (!b.handler) {
            auto* achievements = button->gameObject()->AddComponent<UIAchievementButton>();
            // The same guard as in `on`, but tied to the achievement component, which is what
            // handles this tap.
            const engine::Weak<UIAchievementButton> link = achievements;
            button->onClick.Add([link] {
                if (UIAchievementButton* a = link.Get()) a->OnClick_Button();
            });
            title->achievementsButton = button->gameObject();
        }
    }
    // The date shifter under the coins, for testing dated content.
    UITimeTravel* shifter = UITimeTravel::Create(safe, style.popup);
    auto* shifterRect = static_cast<RectTransform*>(shifter->transform());
    shifterRect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    shifterRect->SetPivot(Vector2(0.5f, 1));
    // Hangs below the header, one gap above it and one beneath: with a spacing of 16 and a header
    // of 64 it starts 96 under the top edge.
    shifterRect->SetAnchoredPosition(
        Vector2(0, -(style.popup.spacing + style.popup.headerHeight + style.popup.spacing)));
    // The screen keeps the subscription, and a shifted date arrives through the same weak guard as
    // a tap.
    title->timeTravelSubscription = shifter->onShifted.Subscribe(on(&UIScreen_Title::OnChangeDate));
    title->timeTravel = shifter->gameObject();
    shifter->gameObject()->SetActive(false);

    // Both names have to match the footer table above. The results are used without a check, so
    // renaming an entry there means renaming it here too.
    title->collectionButton = footer->transform()->Find("Collection")->gameObject();
    title->debugButton = footer->transform()->Find("Debug")->gameObject();

    // Left hidden with its texts unfilled; OnShow() does the first refresh and starts the
    // entrance.
    root->SetActive(false);
    return title;
}

}  // namespace zelto::inline ui
