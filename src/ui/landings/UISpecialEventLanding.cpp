/*
 * Presents a special event and hands over to the board when the player starts it. Show stores the
 * context, works out the starting phrase and switches the parts built by Build on or off. A press
 * on either play button goes through OnClick_Play and the advert gate to Play, which configures
 * the level and starts ExitRoutine to fade the page out. The stored context and currentPhraseIndex
 * link these steps, so Show must have run before a press can start anything. The page object is
 * reused, and Show undoes what the last exit left behind.
 */
#include "ui/landings/UISpecialEventLanding.h"

#include <algorithm>
#include <chrono>

#include "config/AppConfig.h"
#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "content/SpecialEventData.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "shell/level/GameContext.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IAnalytics.h"
#include "ui/kit/SunRays.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/UICountdownTimer.h"
#include "ui/landings/UISpecialEventTimer.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// The phrase count of puzzle 0 of the event's pack; -1 when it is not loaded.
int PhraseCountOf(const SpecialEventData& event) {
    // The -1 is handled further on: StartingPhrase turns it into phrase 0, ShowProgress hides the
    // progress for it, and OnClick_SkipToEnd refuses to go on.
    return event.packEntry ? event.packEntry->GetPhraseCount(0) : -1;
}

}  // namespace

int UISpecialEventLanding::StartingPhrase(bool isComplete, int progress, std::optional<int> currentLevelPhrase,
                                          int count, bool skipToLast) {
    int phrase = isComplete ? currentLevelPhrase.value_or(0) : progress;
    // The override comes before the range check, so a count of 0 or -1, which gives -1 or -2 here,
    // still ends at 0. With 5 phrases a progress of 3 stays 3, a progress of 5 wraps to 0 and the
    // skip gives 4.
    if (skipToLast) phrase = count - 1;
    if (phrase >= count || phrase < 0) phrase = 0;
    return phrase;
}

void UISpecialEventLanding::Show(const std::optional<SpecialEventsManager::SpecialEventContext>& eventContext) {
    context = eventContext;
    // Cleared at once because the path without an event returns before the lookup, which would
    // leave the preview data of an earlier showing in place.
    nextContext.reset();
    gameObject()->SetActive(true);
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    if (cardRoot.Get() && buttonsRoot.Get()) ListParts::PlaceLanding(cardRoot.Get(), buttonsRoot.Get(), style);
    // Starts from a fixed set of visible roots, since an earlier showing may have left the
    // preview, the completed text or the empty notice on.
    SetActive(currentEventRoot, true);
    SetActive(nextEventRoot, false);
    SetActive(completedRoot, false);
    SetActive(noEventRoot, false);
    // Play switches off input and ExitRoutine fades the group to 0. Without this reset a second
    // showing would be invisible and deaf to presses.
    if (engine::ui::CanvasGroup* group = screenCanvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (GameController* game = GameController::Instance()) game->game().classic().phrase().AnimateEnter();
    // The rays stay hidden while the page is up; Play displays them again.
    if (SunRays* rays = SunRays::current()) rays->SetDisplayed(false);
    UpdateNotificationsButton();
    SetActive(skipToEndButton, AppSettings::isAdminMode());

    // A missing context and a context without data are treated alike. The local shared pointer
    // keeps the event alive to the end of this method.
    const std::shared_ptr<SpecialEventData> event = context ? context->data : nullptr;
    if (!event) {
        engine::Log::Error("No active special event");
        SetActive(currentEventRoot, false);
        SetActive(noEventRoot, true);
        // Both play buttons go, since there is nothing to start. The reminder was already set
        // above and may stay visible, so the player can still opt in from the empty page.
        SetActive(playNextButton, false);
        SetActive(playCompleteButton, false);
        SetActive(progressRoot, false);
        if (UISpecialEventTimer* timer = activeTimer.Get()) timer->Hide();
        return;
    }
    // Events are looked up by week: the next one is whatever GetEvent finds exactly seven days
    // after this one's start.
    nextContext = SpecialEventsManager::GetEvent(context->startDate + std::chrono::days(7));
    const bool complete = event->isComplete();
    // The preview needs both a finished event and data for the following week; if either is
    // missing the card keeps its plain form.
    const bool preview = complete && nextContext && nextContext->data;

    phraseCount = PhraseCountOf(*event);
    std::optional<int> levelPhrase;
    // The phrase of the current level counts only when that level comes from this event's pack.
    // Otherwise levelPhrase stays empty and a complete event restarts at 0.
    if (LevelContext::hasGameModel() && event->packEntry && LevelContext::current().packId() == event->packEntry->id)
        levelPhrase = LevelContext::current().phraseIndex;
    currentPhraseIndex = StartingPhrase(complete, SpecialEventsManager::GetPhraseProgress(*event), levelPhrase,
                                        phraseCount, DebugFlags::SKIP_TO_LAST_SPECIAL_EVENT_PHRASE);

    if (engine::ui::Label* label = eventTitle.Get()) label->SetText(event->GetTitleText());
    if (engine::ui::Label* label = eventDescription.Get()) label->SetText(event->GetBodyText());
    ShowTokens(currentEventToken, event);

    if (preview) {
        SetActive(nextEventRoot, true);
        if (engine::ui::Label* label = nextEventTitle.Get()) label->SetText(nextContext->data->GetTitleText());
        if (engine::ui::Image* bg = nextEventBackground.Get()) {
            const ThemeData* theme =
                AppConfig::Get().theme.GetTheme(nextContext->data->themeId.value_or(std::string()));
            // When no theme is found the background keeps the colour it had, at first the primary
            // colour given by Build.
            if (theme) bg->SetColor(theme->primaryColour);
        }
        ShowTokens(nextEventToken, nextContext->data);
    }
    if (auto* card = cardRoot.Get()) {
        auto* rect = static_cast<RectTransform*>(card->transform());
        // Changes only the height and keeps the width: 460 with the preview and 384 without it by
        // default. Build's 470 is just the size until the first event is shown.
        rect->SetSizeDelta(Vector2(rect->sizeDelta().x, preview ? previewHeight : plainHeight));
    }
    // The two play buttons share one row, so each branch sets both and leaves exactly one on. The
    // progress and the completed text also overlap and are switched against each other;
    // completedRoot was already turned off at the top.
    if (complete) {
        if (UISpecialEventTimer* timer = activeTimer.Get()) timer->Hide();
        SetActive(progressRoot, false);
        SetActive(playNextButton, false);
        SetActive(playCompleteButton, true);
        SetActive(completedRoot, true);
    } else {
        ShowProgress(currentPhraseIndex, phraseCount);
        if (UISpecialEventTimer* timer = activeTimer.Get()) timer->Show(*context);
        SetActive(playNextButton, true);
        SetActive(playCompleteButton, false);
    }
}

void UISpecialEventLanding::ShowTokens(const std::vector<engine::Weak<engine::ui::Image>>& images,
                                       const std::shared_ptr<SpecialEventData>& event) {
    // Stays null when the event, its pack, the token unlock or the display token is missing, and a
    // null sprite hides the pictures below.
    std::shared_ptr<engine::Sprite> sprite;
    if (event && event->packEntry && event->packEntry->hasTokenUnlock()) {
        if (const std::optional<TokenSprite> token = event->packEntry->GetDisplayToken())
            sprite = ListParts::TokenPicture(*token);
    }
    for (const auto& weak : images) {
        engine::ui::Image* image = weak.Get();
        if (!image) continue;
        // Assigned even when null, so a picture from an earlier event is not kept. All images in
        // the list get the same sprite.
        image->sprite = sprite;
        image->gameObject()->SetActive(sprite != nullptr);
    }
}

// The index counts from 0 and the text from 1: index 1 of 5 reads as 2 of 5, with one pip in the
// done colour because the phrase about to be played still counts as open. A count of 0 or less
// hides the whole block, and the text is given 0 instead of a negative total.
void UISpecialEventLanding::ShowProgress(int index, int count) {
    SetActive(progressRoot, count > 0);
    if (engine::ui::Label* label = progressText.Get())
        label->SetText(ListParts::Text(ListTexts::EVENT_PROGRESS, {index + 1, std::max(count, 0)}));
    for (std::size_t i = 0; i < progressPips.size(); ++i) {
        engine::ui::Image* pip = progressPips[i].Get();
        if (!pip) continue;
        const int n = static_cast<int>(i);
        // Build makes a fixed number of pips, and those at or past the count are hidden. For 5
        // phrases and a step of 26 the shown ones sit at -52, -26, 0, 26 and 52; their height in
        // the row is kept.
        pip->gameObject()->SetActive(n < count);
        // The shown pips centred under the text.
        if (auto* rect = dynamic_cast<RectTransform*>(pip->transform()))
            rect->SetAnchoredPosition(Vector2((n - (count - 1) / 2.0f) * pipStep, rect->anchoredPosition().y));
        pip->SetColor(PopupParts::ToColor(n < index ? pipDone : pipToDo));
    }
}

void UISpecialEventLanding::Hide() {
    gameObject()->SetActive(false);
}

// The reminder is offered only while the user has not enabled notifications, so the row disappears
// once the opt-in succeeds.
void UISpecialEventLanding::UpdateNotificationsButton() {
    if (engine::GameObject* root = notificationRoot.Get())
        root->SetActive(!Services::Get<INotifications>().GetUserEnabled());
}

void UISpecialEventLanding::OnClick_Notify() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    // The reply arrives through a callback, possibly when the page is gone, hence the weak handle.
    // An unchanged setting leaves the button as it is.
    const engine::Weak<UISpecialEventLanding> self = this;
    Services::Get<INotifications>().SetEnabled(true, this, [self](bool changed) {
        if (!changed) return;
        if (UISpecialEventLanding* landing = self.Get()) landing->UpdateNotificationsButton();
    });
}

void UISpecialEventLanding::OnClick_Play() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI3);
    if (!context || !context->data) return;
    // An event without a pack still reaches the gate, with an empty id.
    const std::string packId = context->data->packEntry ? context->data->packEntry->id : std::string();
    const engine::Weak<UISpecialEventLanding> self = this;
    Services::Get<IAdverts>().Interstitial().DisplayAdvertIfRequired(
        ZLXGameMode::SpecialEvent, packId, IAdverts::PuzzleContext::BeforePuzzle,
        [self] {
            // The level is started from the gate's callback and not after the call, so Play waits
            // until the gate lets it through. If the landing was destroyed meanwhile, nothing
            // starts.
            if (UISpecialEventLanding* landing = self.Get()) landing->Play();
        },
        false);
}

void UISpecialEventLanding::Play() {
    // Checked again because this runs from the advert callback, and Show may have replaced the
    // context since the press.
    if (!context || !context->data) return;
    // Comes before every visible change: if the level cannot be configured, the page stays up with
    // its buttons working and neither the navigation nor the analytics are touched.
    if (!Main::ConfigureSpecialEventPuzzle(context->data, currentPhraseIndex)) return;
    GameContext::current().SetNavigation(NavigationContext::SpecialEvent);
    if (engine::ui::CanvasGroup* group = screenCanvasGroup.Get()) {
        // Input goes off before the fade starts, so a second press during the fade cannot start
        // the puzzle again.
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    Services::Get<IAnalytics>().StartSpecialEvent();
    if (GameController* game = GameController::Instance()) {
        // The board is activated before it is told to load, and it loads behind the page while the
        // page fades.
        game->board().SetActive(true);
        game->board().LoadPuzzle(false);
    }
    HideSpotlights();
    if (SunRays* rays = SunRays::current()) rays->SetDisplayed(true);
    StartRoutine(ExitRoutine(hideSeconds));
}

// Fades by 1 - k(2 - k), which equals (1 - k) squared: quick at first, then slower. At half the
// time the alpha is already 0.25. A duration of 0 skips the loop, and the page disappears without
// a fade.
engine::Routine UISpecialEventLanding::ExitRoutine(float seconds) {
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        const float k = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
        if (engine::ui::CanvasGroup* group = screenCanvasGroup.Get()) group->SetAlpha(1.0f - k * (2.0f - k));
    }
    // The event header appears only once the fade is over, so it does not show through the page.
    // Switching off the page's own object comes last, after everything this routine has to do.
    if (GameController* game = GameController::Instance()) {
        if (engine::GameObject* header = game->game().specialEventHeaderRoot()) header->SetActive(true);
    }
    gameObject()->SetActive(false);
}

// Records the last phrase as completed, then plays it by the usual route. With 5 phrases it
// completes index 4 and starts index 4; the index must be set before OnClick_Play because Play
// reads it from the member.
void UISpecialEventLanding::OnClick_SkipToEnd() {
    if (!context || !context->data) return;
    const int n = PhraseCountOf(*context->data);
    if (n <= 0) {
        // The event's pack is not loaded: there is no last phrase to skip to.
        engine::Log::Error("UISpecialEventLanding::OnClick_SkipToEnd() the event's pack is not loaded");
        currentPhraseIndex = 0;
        return;
    }
    SpecialEventsManager::CompletePuzzle(*context->data, n - 1);
    currentPhraseIndex = n - 1;
    OnClick_Play();
}

}  // namespace zelto::inline ui

// The prefab ------------------------------------------------------------------

namespace zelto::inline ui {

namespace {

// A row of `count` token pictures centred in `parent` at `y` from its top.
std::vector<engine::Weak<engine::ui::Image>> TokenRow(engine::GameObject* parent, const std::string& name, float y,
                                                      float size, int count) {
    std::vector<engine::Weak<engine::ui::Image>> images;
    const float gap = 8;
    // The gaps lie between pictures only: three of size 60 need 3 * 60 + 2 * 8 = 196 and start at
    // 0, 68 and 136. A single picture has no gap and fills the row.
    const float width = count * size + (count - 1) * gap;
    RectTransform* row = PopupParts::Place(name, parent, Vector2(0.5f, 1), Vector2(0, y), Vector2(width, size));
    for (int i = 0; i < count; ++i) {
        RectTransform* cell = PopupParts::Place("Token_" + std::to_string(i), row->gameObject(), Vector2(0, 0.5f),
                                                Vector2(i * (size + gap), 0), Vector2(size, size));
        auto* image = cell->gameObject()->AddComponent<engine::ui::Image>();
        image->preserveAspect = true;
        // The pictures are decoration and must not catch presses.
        image->raycastTarget = false;
        images.emplace_back(image);
    }
    return images;
}

}  // namespace

// Creates all parts, including those that exclude each other, and stores weak handles to them;
// Show later picks the visible ones. The button handlers capture the weak self, so a late press on
// a destroyed landing is ignored.
UISpecialEventLanding* UISpecialEventLanding::Build(engine::GameObject* parent, const ListStyle& style) {
    const PopupStyle& ps = style.popup;
    engine::GameObject* root = PopupParts::PopupRoot("SpecialEventLanding", parent);
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    auto* landing = root->AddComponent<UISpecialEventLanding>();
    const engine::Weak<UISpecialEventLanding> self = landing;
    const float width = style.landingWidth;
    const float inner = width - 2 * ps.margin;

    engine::GameObject* card = PopupParts::Card(root, ps, Vector2(width, 470));
    engine::GameObject* current = PopupParts::Stretch("Current", card)->gameObject();
    engine::GameObject* title = ListParts::PlacedText("Title", current, Vector2(0.5f, 1), Vector2(0, -24),
                                                      Vector2(inner, 52), "", ps.heading, true, ps.primary);
    engine::GameObject* body = ListParts::PlacedText("Body", current, Vector2(0.5f, 1), Vector2(0, -80),
                                                     Vector2(inner, 76), "", ps.small, false, ps.muted);
    landing->currentEventToken = TokenRow(current, "Tokens", -160, style.tokenSize, 1);

    // The progress: "Phrase 2 of 5" over a row of pips.
    engine::GameObject* progress =
        PopupParts::Place("Progress", current, Vector2(0.5f, 1), Vector2(0, -244), Vector2(inner, 64))->gameObject();
    engine::GameObject* progressLabel = ListParts::PlacedText("Text", progress, Vector2(0.5f, 1), Vector2(0, 0),
                                                              Vector2(inner, 36), "", ps.body, true, ps.ink);
    // The upper limit of pips that can be shown; a longer event still gives its full count in the
    // text. The positions here are for all twelve, and ShowProgress centres the shown ones anew.
    constexpr int kPips = 12;
    const float pipGap = 8;
    for (int i = 0; i < kPips; ++i) {
        RectTransform* pip = PopupParts::Place("Pip_" + std::to_string(i), progress, Vector2(0.5f, 0),
                                               Vector2((i - (kPips - 1) / 2.0f) * (style.pipSize + pipGap), 4),
                                               Vector2(style.pipSize, style.pipSize));
        pip->SetPivot(Vector2(0.5f, 0));
        // Created white, since ShowProgress colours each pip it can reach.
        landing->progressPips.emplace_back(PopupParts::Circle(pip->gameObject(), 64, engine::Rgba8(255, 255, 255)));
    }
    landing->pipToDo = ps.cardBorder;
    // Must match the spacing used in the loop above, because ShowProgress places the pips by it.
    // This and the line before replace the defaults of the members, while pipDone keeps its own.
    landing->pipStep = style.pipSize + pipGap;

    // The countdown pill.
    RectTransform* timerRoot =
        PopupParts::Place("Timer", current, Vector2(0.5f, 1), Vector2(0, -316), Vector2(inner, 52));
    engine::ui::Image* timerBg = PopupParts::RoundedFill(timerRoot->gameObject(), 26, engine::Rgba8(255, 255, 255));
    // The timer lives on the pill, so showing and hiding it takes both.
    engine::ui::Label* timerLabel =
        PopupParts::Text("Text", timerRoot->gameObject(), "", ps.body, true, engine::Rgba8(255, 255, 255));
    timerLabel->enableWordWrapping = false;
    // The timer gets its label, its background and two colours, the second for when little time
    // remains.
    auto* timer = timerRoot->gameObject()->AddComponentWith<UISpecialEventTimer>([&](UISpecialEventTimer& t) {
        t.timerText = timerLabel;
        t.remainingBG = ps.primary;
        t.remainingSoonBG = ps.serious;
        t.timerBackground = timerBg;
    });

    // Lies over the area of the progress block, so the two must not be visible together.
    engine::GameObject* done =
        ListParts::PlacedText("Completed", current, Vector2(0.5f, 1), Vector2(0, -250), Vector2(inner, 48),
                              ListTexts::EVENT_COMPLETE, ps.heading, true, ps.primary);

    // Next week's event, on its theme's colour.
    RectTransform* next = PopupParts::Place("Next", card, Vector2(0.5f, 0), Vector2(0, ps.margin), Vector2(inner, 150));
    engine::ui::Image* nextBg = PopupParts::RoundedFill(next->gameObject(), 18, ps.primary);
    ListParts::PlacedText("Heading", next->gameObject(), Vector2(0.5f, 1), Vector2(0, -10), Vector2(inner, 30),
                          ListTexts::EVENT_NEXT_WEEK, ps.small, false, style.onCard);
    engine::GameObject* nextTitle =
        ListParts::PlacedText("Title", next->gameObject(), Vector2(0.5f, 1), Vector2(0, -40), Vector2(inner, 44), "",
                              ps.body, true, style.onCard);
    // The preview's token is three quarters of the current event's size.
    landing->nextEventToken = TokenRow(next->gameObject(), "Tokens", -86, style.tokenSize * 0.75f, 1);

    // A child of the card and not of the current event's root, so it can be shown while that root
    // is hidden.
    engine::GameObject* none =
        ListParts::PlacedText("NoEvent", card, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(inner, 80),
                              ListTexts::EVENT_NONE, ps.heading, true, ps.muted);

    // The buttons.
    // Play and the reminder; the debugging skip stands above them (admin mode only).
    const float buttonsHeight = 2 * ps.buttonHeight + ps.spacing;
    engine::GameObject* buttons =
        PopupParts::Place("Buttons", root, Vector2(0.5f, 0), Vector2(0, 0), Vector2(inner, buttonsHeight))
            ->gameObject();
    // Row 0 is at the top of the block and positive rows go down. Index -1 gives a positive offset
    // and lands above the block: with a button height of 60 and a spacing of 12 the rows sit at
    // 72, 0 and -72. The block's height counts only rows 0 and 1.
    auto row = [&](const char* name, int index) {
        return PopupParts::Place(name, buttons, Vector2(0.5f, 1), Vector2(0, -index * (ps.buttonHeight + ps.spacing)),
                                 Vector2(inner, ps.buttonHeight))
            ->gameObject();
    };
    engine::GameObject* play = row("Play", 0);
    ListParts::Pill("Button", play, ps, true, ListTexts::EVENT_PLAY, inner, [self] {
        if (UISpecialEventLanding* l = self.Get()) l->OnClick_Play();
    });
    // Takes the same row as Play and has the same handler; only the label differs.
    engine::GameObject* again = row("PlayAgain", 0);
    ListParts::Pill("Button", again, ps, true, ListTexts::EVENT_PLAY_AGAIN, inner, [self] {
        if (UISpecialEventLanding* l = self.Get()) l->OnClick_Play();
    });
    engine::GameObject* notify = row("Notify", 1);
    ListParts::Pill("Button", notify, ps, false, ListTexts::EVENT_NOTIFY, inner, [self] {
        if (UISpecialEventLanding* l = self.Get()) l->OnClick_Notify();
    });
    engine::GameObject* skip = row("SkipToEnd", -1);
    PopupParts::PillButton("Button", skip, ps, PopupParts::ButtonKind::Secondary, "Skip to end", inner, [self] {
        if (UISpecialEventLanding* l = self.Get()) l->OnClick_SkipToEnd();
    });

    // Kept as a member because each Show passes it to PlaceLanding, long after the caller's
    // reference is out of reach.
    landing->style = style;
    landing->cardRoot = card;
    landing->buttonsRoot = buttons;
    landing->screenCanvasGroup = group;
    landing->eventTitle = title->GetComponent<engine::ui::Label>();
    landing->eventDescription = body->GetComponent<engine::ui::Label>();
    landing->nextEventTitle = nextTitle->GetComponent<engine::ui::Label>();
    landing->nextEventBackground = nextBg;
    landing->currentEventRoot = current;
    landing->nextEventRoot = next->gameObject();
    landing->notificationRoot = notify;
    landing->completedRoot = done;
    landing->progressRoot = progress;
    landing->progressText = progressLabel->GetComponent<engine::ui::Label>();
    landing->noEventRoot = none;
    landing->playNextButton = play;
    landing->playCompleteButton = again;
    landing->skipToEndButton = skip;
    landing->activeTimer = timer;
    // Stays inactive until Show, which activates the object before it fills it.
    root->SetActive(false);
    return landing;
}

}  // namespace zelto::inline ui
