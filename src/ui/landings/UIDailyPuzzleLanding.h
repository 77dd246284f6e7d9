#pragma once
// The page before a day's daily puzzle, over the empty board of the game
// scene: the day's clue, whether the day is complete, the player's streak
// tier, Play (configures the day's level and starts the board's fast load
// from here, without the interstitial gate) and "Play recent" / "Repair
// streak" (the past days popup). Main::LoadDailyPuzzleLanding prepares the
// game scene and calls Show.
//
// A day whose pack is not loaded shows no clue, the note "No puzzle for this
// day yet" and a Play that does nothing.

#include <optional>
#include <string>

#include "config/GameTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/ports/IUIScreens.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/levelselect/ListParts.h"

namespace zelto::inline ui {

class UIDailyPuzzleLanding : public engine::Component, public IUIDailyPuzzleLanding {
public:
    DateTime puzzleDate{};
    bool isExiting = false;
    // The day has a loaded pack (Play can start it).
    bool hasPuzzle = false;
    // Seconds of the fade that hides the landing once Play is pressed.
    float hideSeconds = 0.3f;
    // Seconds before the tier text shows, and from it to the buttons.
    float tierDelay = 0.3f;
    float buttonsDelay = 0.1f;
    ListStyle style;

    engine::Weak<engine::ui::CanvasGroup> screenCanvasGroup;
    // The day's card and the buttons, placed for the screen's shape on Show.
    engine::Weak<engine::GameObject> cardRoot;
    engine::Weak<engine::GameObject> buttonsRoot;
    engine::Weak<engine::GameObject> completedRoot;
    engine::Weak<engine::ui::Label> clueText;
    engine::Weak<engine::ui::Label> dateText;
    engine::Weak<engine::GameObject> noPuzzleRoot;
    engine::Weak<engine::GameObject> tierRoot;
    engine::Weak<engine::ui::Label> tierText;
    engine::Weak<engine::GameObject> playButton;
    engine::Weak<engine::GameObject> playRecentRoot;
    engine::Weak<LocalizedLabel> playRecentLabel;

    // The landing (inactive) under the game scene's root `parent`.
    static UIDailyPuzzleLanding* Build(engine::GameObject* parent, const ListStyle& style);

    // The text of the streak tier at `date`: of the configured tiers sorted
    // by streak (stable), the last one the current streak reaches; with no
    // streak, the broken tier's text when the streak can be repaired; else none.
    static std::optional<std::string> GetStreakTier(DateTime date);

    bool isOpen() const override;
    void Show(DateTime date) override;
    void Hide() override;
    void OnClick_Play();
    void OnClick_PlayRecent();
    void Back() {}

private:
    engine::Routine ShowRoutine(std::optional<std::string> tier, std::string replayLabel);
    engine::Routine ExitRoutine(float seconds);
};

}  // namespace zelto::inline ui
