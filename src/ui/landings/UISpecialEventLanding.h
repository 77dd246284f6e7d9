#pragma once
// The page before a week's special event, over the empty board of the game
// scene: the event's title, body text and token pictures, the phrase progress,
// the countdown to its end, the reminder opt-in and, once the event is
// complete, next week's event. Play passes the interstitial gate, configures
// the event's level at the starting phrase and starts the board's fast load
// from here. Main::LoadSpecialEventLanding prepares the game scene and calls
// Show.

#include <optional>
#include <vector>

#include "content/SpecialEventsManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/level/GameController.h"
#include "ui/levelselect/ListParts.h"

namespace zelto::inline ui {

class UISpecialEventTimer;

class UISpecialEventLanding : public engine::Component, public IUISpecialEventLandingView {
public:
    std::optional<SpecialEventsManager::SpecialEventContext> context;
    std::optional<SpecialEventsManager::SpecialEventContext> nextContext;
    int currentPhraseIndex = 0;
    int phraseCount = 0;
    float phraseEnterDelay = 0.3f;
    float hideSeconds = 0.3f;

    ListStyle style;
    engine::Weak<engine::ui::CanvasGroup> screenCanvasGroup;
    engine::Weak<engine::GameObject> cardRoot;
    engine::Weak<engine::GameObject> buttonsRoot;
    engine::Weak<engine::ui::Label> eventTitle;
    engine::Weak<engine::ui::Label> eventDescription;
    engine::Weak<engine::ui::Label> nextEventTitle;
    std::vector<engine::Weak<engine::ui::Image>> currentEventToken;
    std::vector<engine::Weak<engine::ui::Image>> nextEventToken;
    engine::Weak<engine::ui::Image> nextEventBackground;
    engine::Weak<engine::GameObject> currentEventRoot;
    engine::Weak<engine::GameObject> nextEventRoot;
    engine::Weak<engine::GameObject> notificationRoot;
    engine::Weak<engine::GameObject> completedRoot;
    engine::Weak<engine::GameObject> progressRoot;
    engine::Weak<engine::ui::Label> progressText;
    std::vector<engine::Weak<engine::ui::Image>> progressPips;
    engine::Weak<engine::GameObject> noEventRoot;
    engine::Weak<engine::GameObject> playNextButton;
    engine::Weak<engine::GameObject> playCompleteButton;
    engine::Weak<engine::GameObject> skipToEndButton;
    engine::Weak<UISpecialEventTimer> activeTimer;
    engine::Rgba8 pipDone{246, 190, 48};
    engine::Rgba8 pipToDo{255, 255, 255, 90};
    float pipStep = 26.0f;
    // The card's height with and without next week's preview.
    float plainHeight = 384.0f;
    float previewHeight = 460.0f;

    // The landing (inactive) under the game scene's root `parent`.
    static UISpecialEventLanding* Build(engine::GameObject* parent, const ListStyle& style);

    // The phrase play starts with. A complete event restarts at the phrase of
    // the current level when that level is the event's (`currentLevelPhrase`),
    // else at 0; an incomplete one at its progress; under `skipToLast` at the
    // last phrase. A phrase at or beyond the count, or below 0, becomes 0.
    static int StartingPhrase(bool isComplete, int progress, std::optional<int> currentLevelPhrase, int phraseCount,
                              bool skipToLast);

    void Show(const std::optional<SpecialEventsManager::SpecialEventContext>& eventContext) override;
    void Hide() override;
    void OnClick_Play();
    void OnClick_Notify();
    void OnClick_SkipToEnd();
    void Back() {}
    void UpdateNotificationsButton();
    void HideSpotlights() {}

private:
    void ShowTokens(const std::vector<engine::Weak<engine::ui::Image>>& images,
                    const std::shared_ptr<SpecialEventData>& event);
    void ShowProgress(int index, int count);
    void Play();
    engine::Routine ExitRoutine(float seconds);
};

}  // namespace zelto::inline ui
