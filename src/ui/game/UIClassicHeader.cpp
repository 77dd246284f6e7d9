/*
 * Fills the level header with a level title or, for a daily puzzle, a date and the player's
 * streak. Load chooses between the two; ReadStreak refreshes the two streak counters, which the
 * badge and the streak popup then show. A tap on the streak prepares the popup and the share
 * image, and the popup's answer comes back to OnStreakPopupResult.
 */
#include "ui/game/UIClassicHeader.h"

#include "config/DebugFlags.h"
#include "content/CompositeFormat.h"
#include "content/Translation.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISharing.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

// A pattern that cannot be formatted falls back to the bare number, so 7 still reads as "7".
std::string Format(const char* pattern, int value) {
    return CompositeFormat::Format(pattern, {value}).value_or(std::to_string(value));
}

}  // namespace

// The daily parts are switched off first, so the early returns leave them hidden when the header
// is reused. Without a game model, or in a special event, the label keeps the text it had.
void UIClassicHeader::Load() {
    SetActive(streakHeaderRoot, false);
    SetActive(streakInfoRoot, false);
    SetActive(dailyDecoration, false);
    if (!LevelContext::hasGameModel()) return;
    const LevelContext& level = LevelContext::current();
    if (level.gameModel->gameMode == ZLXGameMode::SpecialEvent) return;
    if (level.isDailyPuzzle()) {
        LoadDailyPuzzle(*level.dailyPuzzleDate);
        return;
    }
    const int levelNumber = Services::Get<IPlayerData>().GetLevelProgress(level.packIndex, level.puzzleIndex);
    SetText(label, PlayerData::GetLevelHeader(level.packIndex, levelNumber));
}

void UIClassicHeader::LoadDailyPuzzle(DateTime puzzleDate) {
    SetText(label, Translation::FormatDateString(Main::isPhoneLayout() ? kPhonePattern : kWidePattern, puzzleDate));
    SetActive(streakHeaderRoot, true);
    SetActive(streakInfoRoot, false);
    SetActive(dailyDecoration, true);
    ReadStreak();
}

// Without a current player the counters keep their last values, and the badge is still rewritten
// from them.
void UIClassicHeader::ReadStreak() {
    if (PlayerData* player = PlayerData::Current())
        player->GetDailyPuzzleStreak(GameTime::Now(), dailyStreakCurrent, dailyStreakBest);
    SetText(streakHeaderLabel, std::to_string(dailyStreakCurrent));
}

void UIClassicHeader::CompleteDailyPuzzle() {
    // The old badge text has to be taken before ReadStreak overwrites it. A normal first day goes
    // from 0 to 1 and shows no tooltip; a jump from 0 to 5 can only pass the test as a repaired
    // streak.
    const engine::ui::Label* badge = streakHeaderLabel.Get();
    const std::string before = badge ? badge->text() : std::string();
    ReadStreak();
    if (DebugFlags::SHOW_STREAK_REPAIRED_TOOLTIP && before == "0" && dailyStreakCurrent > 1)
        ShowStreakText(kStreakRepaired);
}

void UIClassicHeader::ShowStreakText(const std::string& text) {
    SetText(streakInfoText, text);
    SetActive(streakInfoRoot, true);
}

void UIClassicHeader::HideStreakText() {
    SetActive(streakInfoRoot, false);
}

// Show and Hide change only the group's alpha, so the header's objects stay active and can still
// be updated while hidden.
void UIClassicHeader::Show() {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
}

void UIClassicHeader::Hide() {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

// The numbers shown are those of the last ReadStreak, while the repair check asks the player data
// at the moment of the tap.
void UIClassicHeader::OnClick_DailyStreak() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    UIPopup_Dialog* popup = UIGlobal::StreakPopup();
    if (!popup) {
        engine::Log::Warning("UIClassicHeader::OnClick_DailyStreak() no streak popup");
        return;
    }
    if (engine::ui::Label* message = popup->messageText.Get())
        message->SetText(Format(kStreakFormat, dailyStreakCurrent));
    if (engine::ui::Label* best = popup->messageText2.Get()) best->SetText(Format(kBestFormat, dailyStreakBest));
    if (!popup->customElements.empty()) {
        // hasInstance() must come first, as the later terms use the instance. The popup's first
        // custom element is the repair control, and it shows only while the daily landing is open
        // and the streak can be repaired.
        const bool landingOpen = GameController::hasInstance() && GameController::Instance()->dailyPuzzleLanding() &&
                                 GameController::Instance()->dailyPuzzleLanding()->isOpen();
        const PlayerData* player = PlayerData::Current();
        const bool canRepair = player && player->CanRepairDailyStreak(GameTime::Now());
        if (engine::GameObject* repair = popup->customElements.front().Get())
            repair->SetActive(landingOpen && canRepair);
    }
    // The streak card renders while the popup asks; Share sends it.
    Services::Get<IShareImageGenerator>().GenerateStreakImage(Format(kStreakFormat, dailyStreakCurrent),
                                                              Format(kBestFormat, dailyStreakBest));
    // The handler is passed without an object and uses no header state, so an answer does not
    // depend on this header still existing.
    popup->Confirm(&UIClassicHeader::OnStreakPopupResult);
}

void UIClassicHeader::OnStreakPopupResult(DialogResult result) {
    switch (result) {
        case DialogResult::Alternative:
            if (UIPopup* previous = UIGlobal::PrevDaily()) {
                previous->OpenPopup();
            } else {
                engine::Log::Info("UIClassicHeader::OnStreakPopupResult() the past daily puzzles are not there yet");
            }
            break;
        case DialogResult::Confirm:
            // The share is reported to analytics only when the sheet calls back with success,
            // which may be after this function has returned.
            Services::Get<ISharing>().ShowShareSheet("", Services::Get<IShareImageGenerator>().shareTexture(),
                                                     [](bool shared) {
                                                         if (shared)
                                                             Services::Get<IAnalytics>().Share("streak", nullptr);
                                                     });
            break;
        case DialogResult::Dismissed:
            break;
    }
    // Runs after each of the three answers, so the image renderer that the tap put to work does
    // not stay active once the popup is answered.
    if (engine::Component* renderer = UIGlobal::ShareImageGenerator()) renderer->gameObject()->SetActive(false);
}

}  // namespace zelto::inline ui
