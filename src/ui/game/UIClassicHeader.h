#pragma once
// The heading above the phrase box: the chapter and level of a classic
// puzzle, or the date of a daily puzzle with its streak badge (and a small
// bubble under it). A special-event puzzle keeps the header without a heading
// of its own. The header's canvas group carries its visibility.
//
// The streak badge opens the global streak popup with the current and best
// streak; its answers lead to the past daily puzzles (Alternative) or the
// share sheet (Confirm).

#include <string>

#include "config/GameTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IUIGlobal.h"

namespace zelto::inline ui {

class UIClassicHeader : public engine::Component, public IUIClassicHeader {
public:
    static constexpr const char* kPhonePattern = "{mmm} {dd}";
    static constexpr const char* kWidePattern = "{mmm} {dd}, {yyyy}";
    static constexpr const char* kStreakFormat = "{0}";
    static constexpr const char* kBestFormat = "Best: {0}";
    static constexpr const char* kStreakRepaired = "Streak repaired";

    engine::Weak<engine::ui::Label> label;
    engine::Weak<engine::GameObject> streakHeaderRoot;
    engine::Weak<engine::ui::Label> streakHeaderLabel;
    engine::Weak<engine::GameObject> streakInfoRoot;
    engine::Weak<engine::ui::Label> streakInfoText;
    engine::Weak<engine::ui::CanvasGroup> canvasGroup;
    // The daily puzzle's decoration under the heading (the HUD's dailyPuzzleHeaderRoot): shown with a daily
    // heading, hidden with any other.
    engine::Weak<engine::GameObject> dailyDecoration;
    int dailyStreakCurrent = 0;
    int dailyStreakBest = 0;

    void Load() override;
    void LoadDailyPuzzle(DateTime puzzleDate);
    void CompleteDailyPuzzle();
    void ShowStreakText(const std::string& text);
    void HideStreakText();
    void Show() override;
    void Hide() override;
    void OnClick_DailyStreak();

    // The streak popup's answer (after the popup has closed).
    static void OnStreakPopupResult(DialogResult result);

private:
    void ReadStreak();
};

}  // namespace zelto::inline ui
