// The in-game header and footer in the composed game: the headings of a
// classic and a daily puzzle, the streak popup's answers, the back button's
// gating and landing, and the collection button's showing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/TokenModel.h"
#include "content/TokenRepository.h"
#include "core/screens/UIScreenController.h"
#include "e2e/GameFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/ports/ISharing.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "shell/ports/IAnalytics.h"
#include "ui/game/UIClassicHeader.h"
#include "ui/game/UIClassicMode.h"
#include "ui/game/UICollectionButton.h"
#include "ui/game/UIGame.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/screens/UIScreen_Title.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using zelto::ui::UIClassicHeader;
using zelto::ui::UIGame;

// Stands in for the share sheet. Both overloads add to the same counter, so asked tells how often
// a sheet was requested, whichever form was used. The callback is run with true before the call
// returns, so whatever waits on a successful share carries on at once; an empty callback is
// skipped, because calling an empty std::function throws.
struct RecordingSharing : ISharing {
    int asked = 0;
    void ShowShareSheet(const std::string&, const std::string&, std::function<void(bool)> callback) override {
        ++asked;
        if (callback) callback(true);
    }
    void ShowShareSheet(const std::string&, const std::shared_ptr<engine::Texture>&,
                        std::function<void(bool)> callback) override {
        ++asked;
        if (callback) callback(true);
    }
};

// Keeps the type of each Share call in order and ignores the level state. Everything else in
// IAnalytics keeps its base behaviour.
struct RecordingAnalytics : IAnalytics {
    std::vector<std::string> shares;
    void Share(const std::string& type, const ZLXLevelState*) override { shares.push_back(type); }
};

// Noon of the given day, so Day(2026, 3, 7) is 12:00 on 7 March, twelve hours clear of the date
// change on either side.
DateTime Day(int y, unsigned m, unsigned d) {
    return DateTime{std::chrono::local_days{std::chrono::year{y} / m / d}} + std::chrono::hours{12};
}

// The ui and header pointers are borrowed from the running game and stay null until Ready has run,
// so each test calls StartUp, then Ready, before touching them.
class HudInGameTest : public GameFixture {
protected:
    // Finds the interface through the GameController, so the game must already be started. It
    // returns void because gtest's ASSERT macros need that.
    void Ready() {
        ui = dynamic_cast<UIGame*>(GameController::Instance()->uiGame);
        ASSERT_TRUE(ui);
        header = dynamic_cast<UIClassicHeader*>(&ui->classic().header());
        ASSERT_TRUE(header);
        // The tests read final states such as full header opacity and a clickable back button, so
        // the entrance has to be over first.
        ASSERT_TRUE(engine.RunUntil([&] { return !ui->isEntering(); }, 5.0f));
    }
    std::string Heading() const { return header->label.Get()->text(); }

    UIGame* ui = nullptr;
    UIClassicHeader* header = nullptr;
};

TEST_F(HudInGameTest, HeadingsOfClassicAndDailyPuzzles) {
    StartUp();
    Ready();
    EXPECT_EQ(Heading(), "Tutorial 1");
    EXPECT_FALSE(header->streakHeaderRoot.Get()->activeSelf());
    EXPECT_FALSE(ui->dailyPuzzleHeader()->activeInHierarchy());
    EXPECT_EQ(header->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.0f);

    // The old model is noted before the load, because WaitForNewModel recognises the new board by
    // its model differing from this one.
    const ZLXGameModel* before = player.model();
    ASSERT_TRUE(Main::LoadDailyPuzzle(Day(2026, 3, 7), false));
    ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
    EXPECT_EQ(Heading(), "Mar 07") << "a phone-shaped screen drops the year";
    EXPECT_TRUE(header->streakHeaderRoot.Get()->activeSelf());
    EXPECT_TRUE(ui->dailyPuzzleHeader()->activeInHierarchy()) << "the daily ribbon under the heading";
    // Compared with the header's own count instead of a fixed number, so the check holds whatever
    // streak the save carries.
    EXPECT_EQ(header->streakHeaderLabel.Get()->text(), std::to_string(header->dailyStreakCurrent));

    // The heading's form is chosen when the puzzle is loaded into the header, so the load is
    // repeated after the resize: the wide 960 by 540 screen keeps the year that the tall one
    // dropped. The size is static state, hence the return to 540 by 960 at the end.
    engine::Screen::SetSize(960, 540);
    header->LoadDailyPuzzle(Day(2026, 3, 7));
    EXPECT_EQ(Heading(), "Mar 07, 2026");
    engine::Screen::SetSize(540, 960);
}

TEST_F(HudInGameTest, TheStreakPopupShowsTheStreaksAndItsAnswersLeadOn) {
    StartUp();
    Ready();
    // Install takes ownership of each recorder, so the raw pointers are taken before the move and
    // are good only while the recorders stay installed.
    auto sharing = std::make_unique<RecordingSharing>();
    RecordingSharing* shares = sharing.get();
    Services::Install<ISharing>(std::move(sharing));
    auto analytics = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics* events = analytics.get();
    Services::Install<IAnalytics>(std::move(analytics));
    // Two different values, set before the popup is opened, so that a current streak shown in
    // place of the best one would fail the text checks below.
    header->dailyStreakCurrent = 4;
    header->dailyStreakBest = 9;

    zelto::ui::UIPopup_Dialog* popup = zelto::ui::UIGlobal::StreakPopup();
    ASSERT_TRUE(popup);
    header->OnClick_DailyStreak();
    engine.RunFor(0.3f);
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->messageText.Get()->text(), "4");
    EXPECT_EQ(popup->messageText2.Get()->text(), "Best: 9");
    ASSERT_FALSE(popup->customElements.empty());
    EXPECT_FALSE(popup->customElements.front().Get()->activeSelf()) << "repairs only on the daily landing";

    // Confirming has to lead to exactly one share request and one "streak" event. The run
    // afterwards gives the popup time to act on the answer.
    popup->OnClick_Confirm();
    engine.RunFor(0.5f);
    EXPECT_EQ(shares->asked, 1);
    EXPECT_EQ(events->shares, (std::vector<std::string>{"streak"}));

    // The count of 1 from the confirmed popup carries over, so opening it again, cancelling and
    // then pressing the alternative must add nothing to it.
    header->OnClick_DailyStreak();
    engine.RunFor(0.3f);
    popup->OnClick_Cancel();
    engine.RunFor(0.5f);
    popup->OnClick_Alternative();  // closed: nothing pending, nothing happens
    EXPECT_EQ(shares->asked, 1);
}

TEST_F(HudInGameTest, BackWaitsForTheEntranceAndReturnsToTheTitle) {
    StartUp();
    Ready();
    engine::ui::CanvasGroup* footer = ui->footerCanvas();
    // The two conditions for going back are broken one at a time: first a half-faded footer with
    // the button active, then a full footer with the button hidden. OnClick_Back is called in both
    // states, and the Step lets a wrongly accepted click take effect before isLoaded is checked.
    footer->SetAlpha(0.5f);
    EXPECT_FALSE(ui->GetCanClickBack());
    ui->OnClick_Back();
    ui->backButton.Get()->SetActive(false);
    footer->SetAlpha(1.0f);
    EXPECT_FALSE(ui->GetCanClickBack()) << "a hidden back button does nothing";
    ui->OnClick_Back();
    engine.Step();
    EXPECT_TRUE(GameController::Instance()->isLoaded());

    // With the footer already opaque, showing the button again meets both conditions, and the same
    // click now leaves the board.
    ui->backButton.Get()->SetActive(true);
    ASSERT_TRUE(ui->GetCanClickBack());
    ui->OnClick_Back();
    engine.Step();
    // The menus come up on the title; the board's root is switched off.
    ASSERT_TRUE(engine.RunUntil(
        [] { return Tarnwick::ZeltoCore::UIScreenController::IsOpen<zelto::ui::UIScreen_Title>(); }, 5.0f))
        << "back did not return to the title";
    EXPECT_FALSE(GameController::Instance()->isLoaded());
}

TEST_F(HudInGameTest, TheCollectionButtonShowsOnceATokenIsUnlocked) {
    StartUp();
    Ready();
    zelto::ui::UICollectionButton* button = ui->collectableButton.Get();
    ASSERT_TRUE(button);
    // The test needs to see the button hidden first, which a save with unlocked tokens cannot
    // show, so it skips instead of failing.
    if (TokenRepository::hasUnlockedTokens()) GTEST_SKIP() << "the shipped save starts with tokens";
    EXPECT_FALSE(button->gameObject()->activeSelf());
    const auto sets = TokenRepository::GetSets();
    ASSERT_FALSE(sets.empty());
    ASSERT_FALSE(sets.front()->tokens.empty());
    // Unlocking alone leaves the button as it was; ShowFooter is what makes it look at the tokens
    // again, so the order of these calls is the point of the test.
    TokenRepository::UnlockToken(*sets.front()->tokens.front(), false);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "it waits for the footer or the interface to show";
    ui->ShowFooter(true);
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

}  // namespace
}  // namespace e2e
