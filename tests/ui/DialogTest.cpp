/*
 * Tests that popup dialogs answer the request that opened them, once, whichever way they are left.
 * The fixture builds the popups and keeps the shared dynamic dialog; tests open it with a
 * callback, leave it by a tap, the back key, a shortcut or the navigator, and compare the recorded
 * answers. The same rule is checked on dialogs with fixed buttons and on a coin purchase that
 * opens a dialog over the busy indicator. Answers are kept as whole lists, so a missing, doubled
 * or misplaced one fails the comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Translation.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ports/IUIGlobal.h"
#include "playerdata/SoftCurrencyManager.h"
#include "shell/ports/IAdverts.h"
#include "ui/PopupsFixture.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobalService.h"
#include "ui/popups/UIPopup_Busy.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

using namespace zelto;

using namespace zelto::ui;
using Tarnwick::ZeltoCore::UIScreenController;
using Result = UIPopup_Dialog::Result;

namespace {

// An empty coin store that records what was open when it opened.
class FakeStore : public UIPopup_Store {
public:
    std::function<void()> onOpened;
    void OnShow() override {
        // The base runs first, so the hook sees the state after the store's own opening work.
        UIPopup_Store::OnShow();
        if (onOpened) onOpened();
    }
};

class DialogTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        uitest::PopupsTest::SetUp();
        // The expected labels and messages are English, so the language is set before the dialog
        // is fetched and any text is compared.
        Translation::Init("en");
        dialog = UIGlobal::Dialog();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp.
        Translation::Reset();
        uitest::PopupsTest::TearDown();
    }

    FakeStore* MakeStore() {
        engine::GameObject* root = PopupParts::PopupRoot("Store", nullptr);
        auto* store = root->AddComponent<FakeStore>();
        root->SetActive(false);
        // Registering the store here is what lets the dialogs' store shortcut reach it. It starts
        // inactive, and a test or a shortcut opens it later.
        global->store = store;
        return store;
    }
    static std::string ButtonText(const engine::Weak<engine::GameObject>& button) {
        return button->GetComponentInChildren<engine::ui::Label>(true)->text();
    }
    static bool Shown(const engine::Weak<engine::GameObject>& object) { return object->activeSelf(); }
    engine::GameObject* ButtonOf(const engine::Weak<engine::GameObject>& row) {
        return row->GetComponentInChildren<engine::ui::Button>()->gameObject();
    }

    UIPopup_DynamicDialog* dialog = nullptr;
    // Constructed with the fixture, before SetUp runs, so messages logged while the popups are
    // built are recorded too.
    testsupport::LogCapture log;
};

// One dialog object is opened in each of its forms in turn, so the table also shows that nothing
// visible carries over from the previous form.
TEST_F(DialogTest, EachKindBuildsItsButtonsAndRows) {
    struct Case {
        const char* name;
        std::function<void(UIPopup_DynamicDialog&)> open;
        // Labels of confirm, serious and cancel; "-" when hidden.
        std::string confirm, serious, cancel;
        bool headerRow, message, globalHeader;
        int ui2Sounds;
    };
    // The header row is expected where a header text such as "Question", "Quit" or "Done" is
    // given, and the message row where a message is given. The default labels differ in case: "Ok"
    // on the confirm button, "OK" on the serious one.
    const std::vector<Case> cases = {
        {"Confirm without texts",
         [](UIPopup_DynamicDialog& d) { d.Confirm([](bool) {}, "Sure?", "Question", "", false, "No"); }, "Ok", "-",
         "No", true, true, false, 1},
        {"SeriousConfirm", [](UIPopup_DynamicDialog& d) { d.SeriousConfirm([](bool) {}, "Reset?", "", "", true); }, "-",
         "OK", "Cancel", false, true, true, 0},
        {"SeriousConfirm with text",
         [](UIPopup_DynamicDialog& d) { d.SeriousConfirm([](bool) {}, "", "Quit", "Leave", false); }, "-", "Leave",
         "Cancel", true, false, false, 0},
        {"Error", [](UIPopup_DynamicDialog& d) { d.Error("Broken", ""); }, "Ok", "-", "-", false, true, true, 0},
        {"Info", [](UIPopup_DynamicDialog& d) { d.Info("Saved", "Done", nullptr, false, "Great"); }, "Great", "-", "-",
         true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and would otherwise still hold the sound of the case
        // before.
        sounds.clear();
        c.open(*dialog);
        ASSERT_TRUE(dialog->isOpen());
        // A hidden button counts as "-" whatever label it still carries, since the dialog is
        // reused.
        EXPECT_EQ(Shown(dialog->confirmButton) ? ButtonText(dialog->confirmButton) : "-", c.confirm);
        EXPECT_EQ(Shown(dialog->seriousButton) ? ButtonText(dialog->seriousButton) : "-", c.serious);
        EXPECT_EQ(Shown(dialog->cancelButton) ? ButtonText(dialog->cancelButton) : "-", c.cancel);
        EXPECT_EQ(Shown(dialog->headerRoot), c.headerRow);
        EXPECT_EQ(dialog->messageLabel->gameObject()->activeSelf(), c.message);
        EXPECT_EQ(Shown(dialog->gloablHeader), c.globalHeader);
        EXPECT_EQ(Count(sounds, SoundscapeEvents::UI2), c.ui2Sounds);
        // Needed before the next case, because opening an open dialog is refused.
        dialog->Close();
    }
}

TEST_F(DialogTest, AButtonAnswersAfterTheDialogClosedAndMayOpenItAgain) {
    std::vector<std::string> answers;
    dialog->Confirm(
        [&](bool yes) {
            // Recording isOpen inside the callback proves the order: the dialog closes first and
            // answers afterwards. If it were still open here, the follow-up question would be
            // refused.
            answers.push_back(std::string(yes ? "yes" : "no") + (dialog->isOpen() ? " open" : " closed"));
            // A question followed by a serious one, as quitting does.
            if (!yes)
                dialog->SeriousConfirm([&](bool sure) { answers.push_back(sure ? "sure" : "unsure"); }, "", "", "",
                                       false);
        },
        "Sure?", "", "", false, "No");
    engine.Step(kStep);
    Tap(ButtonOf(dialog->cancelButton));
    ASSERT_EQ(answers, std::vector<std::string>{"no closed"});
    // The dialog is open again, now with the serious question that the first answer asked.
    ASSERT_TRUE(dialog->isOpen());
    Tap(ButtonOf(dialog->seriousButton));
    EXPECT_EQ(answers, (std::vector<std::string>{"no closed", "sure"}));
    EXPECT_FALSE(dialog->isOpen());
    // The settings of the second request must be gone too, so no callback is left behind to be
    // answered later.
    EXPECT_FALSE(dialog->buttonSettings().has_value());
}

// Every route that ends a dynamic dialog answers its request exactly once.
TEST_F(DialogTest, EveryRouteOutOfTheDynamicDialogAnswersOnce) {
    FakeStore* store = MakeStore();
    std::vector<std::string> events;
    // The text depends on whether the dialog is still open when the store appears, so an overlap
    // shows up as a different event.
    store->onOpened = [&] { events.push_back(dialog->isOpen() ? "store over dialog" : "store"); };
    struct Case {
        const char* name;
        bool question;  // Confirm, else Info
        std::function<void()> leave;
        std::vector<std::string> expected;
    };
    // A note left by any of these routes reports "ok" and a question reports "false". For the
    // store shortcut the order counts as well: the answer comes first, then the store opens with
    // the dialog already closed.
    const std::vector<Case> cases = {
        {"back key on a note", false, [&] { PressKey(engine::KeyCode::Escape); }, {"ok"}},
        {"back key on a question", true, [&] { PressKey(engine::KeyCode::Escape); }, {"false"}},
        {"store shortcut", true, [&] { dialog->OnClick_Store(); }, {"false", "store"}},
        {"closed by the navigator", false, [&] { navigator->Close(dialog); }, {"ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        if (c.question) {
            dialog->Confirm([&](bool yes) { events.push_back(yes ? "true" : "false"); }, "Sure?", "", "", false, "No");
        } else {
            dialog->Info(
                "Note", "", [&] { events.push_back("ok"); }, false, "Ok");
        }
        engine.Step(kStep);
        c.leave();
        // One more frame gives a late second answer the chance to appear before the lists are
        // compared.
        engine.Step(kStep);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(dialog->isOpen());
        // The shortcut leaves the store open; closing it gives the next case a clean start.
        if (store->isOpen()) store->Close();
    }
}

TEST_F(DialogTest, ASecondOpenIsRefusedAndAnsweredWhileTheFirstKeepsItsButtons) {
    std::vector<std::string> events;
    dialog->Confirm([&](bool yes) { events.push_back(std::string("first ") + (yes ? "yes" : "no")); }, "First", "",
                    "Go", false, "Stay");
    dialog->Confirm([&](bool yes) { events.push_back(std::string("second ") + (yes ? "yes" : "no")); }, "Second", "",
                    "Go", false, "Stay");
    // Checked before any frame has run, so the refused request is answered inside its own call.
    EXPECT_EQ(events, std::vector<std::string>{"second no"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Popup is already open"));
    // The refused request must not have overwritten the texts on screen, and the tap below must
    // still reach the first callback.
    EXPECT_EQ(dialog->messageLabel->mainText()->text(), "First");
    engine.Step(kStep);
    Tap(ButtonOf(dialog->confirmButton));
    EXPECT_EQ(events, (std::vector<std::string>{"second no", "first yes"}));
}

TEST_F(DialogTest, SceneLaidDialogAnswersEachRequestOnce) {
    Services::Install<IAdverts>(std::make_unique<uitest::LoadedVideoAdverts>());
    // The VIP free-coins dialog has one button.
    UIPopup_Dialog* single = UIGlobal::FreeCoinVIPDialog();
    UIPopup_Dialog* freeCoins = UIGlobal::FreeCoinDialog();
    std::vector<Result> answers;
    auto record = [&](Result r) { answers.push_back(r); };

    // The buttons.
    freeCoins->Confirm(record);
    // The dialog is opened again straight after this, without a frame between, so the answer must
    // leave it fully closed.
    freeCoins->OnClick_Alternative();
    freeCoins->Confirm(record);
    engine.Step(kStep);
    // Found by object names: renaming "Card" or "Confirm" in the dialog breaks this lookup.
    Tap(ButtonOf(freeCoins->gameObject()->transform()->Find("Card/Confirm")->gameObject()));
    EXPECT_EQ(answers, (std::vector<Result>{Result::Alternative, Result::Confirm}));

    // A second request while open is refused and answered; the first stays.
    answers.clear();
    std::vector<Result> second;
    single->Confirm(record);
    // A separate list for the second request shows which of the two callbacks was run.
    single->Confirm([&](Result r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<Result>{Result::Dismissed});
    EXPECT_TRUE(answers.empty());
    // The back key presses its only button.
    engine.Step(kStep);
    // With a single button the back key counts as pressing it, hence Confirm; further down the
    // same key gives Dismissed.
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(single->isOpen());
    EXPECT_EQ(answers, std::vector<Result>{Result::Confirm});
    EXPECT_FALSE(single->hasPendingCallback());

    // The back key on a dialog with a cancel button dismisses it.
    answers.clear();
    freeCoins->Confirm(record);
    engine.Step(kStep);
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(answers, std::vector<Result>{Result::Dismissed});

    // Closed by another way, the request is still answered.
    answers.clear();
    freeCoins->Confirm(record);
    // No frame is run after this, so the answer has to come during Close itself.
    navigator->Close(freeCoins);
    EXPECT_EQ(answers, std::vector<Result>{Result::Dismissed});
}

TEST_F(DialogTest, SceneLaidStoreShortcutAnswersWithTheStoreResult) {
    FakeStore* store = MakeStore();
    UIPopup_Dialog* adFree = UIGlobal::AdFreeTimeDialog();
    // The result that the shortcut reports is a setting of the dialog; Alternative sets it apart
    // from a plain confirm or dismissal.
    adFree->storeOpenResult = Result::Alternative;
    std::vector<Result> answers;

    // With the store open the answer comes at once and the store stays.
    store->OpenPopup();
    adFree->Confirm([&](Result r) { answers.push_back(r); });
    adFree->OnClick_Store();
    EXPECT_EQ(answers, std::vector<Result>{Result::Alternative});
    EXPECT_FALSE(adFree->isOpen());
    EXPECT_TRUE(store->isOpen());
    store->Close();

    // Otherwise the dialog closes and the store opens.
    answers.clear();
    adFree->Confirm([&](Result r) { answers.push_back(r); });
    adFree->OnClick_Store();
    EXPECT_EQ(answers, std::vector<Result>{Result::Alternative});
    EXPECT_TRUE(store->isOpen());
}

// The coin economy's "Not enough coins." over the busy indicator a purchase
// opened: the back key answers it, and the purchase's answer closes the
// indicator, so nothing is left blocking the game.
TEST_F(DialogTest, ShortPurchaseOverTheBusyIndicatorIsAnsweredByTheBackKey) {
    Services::Install<IUIGlobal>(std::make_unique<UIGlobalService>());
    SetCoins(0);
    UIPopup_Busy* busy = UIGlobal::BusyIndicator();
    std::vector<bool> answers;
    auto buy = [&] {
        // The indicator must open before the purchase starts, because the answer can arrive during
        // that call, as the last part below shows. Opened afterwards, it would miss its Close and
        // stay up.
        busy->OpenPopup();
        SoftCurrencyManager::PurchaseWithCoins("AD_FREE_DAYS_1", {100, 100}, [&](bool ok) {
            answers.push_back(ok);
            busy->Close();
        });
    };
    buy();
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->messageLabel->mainText()->text(), "Not enough coins.");
    // The note must have the focus and be drawn above the indicator; otherwise the back key would
    // not reach it or the player would not see it.
    EXPECT_EQ(navigator->GetFocusedScreen(), dialog);
    EXPECT_GT(dialog->GetComponent<engine::ui::Canvas>()->sortingOrder(),
              busy->GetComponent<engine::ui::Canvas>()->sortingOrder());
    EXPECT_EQ(Count(sounds, SoundscapeEvents::Herring), 1);
    engine.Step(kStep);
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(busy->isOpen());
    EXPECT_FALSE(UIScreenController::isPopupOpen());

    // Enough coins: the ad-free question, dismissed by the back key.
    answers.clear();
    // The price is 100, so 1000 coins lead past the "Not enough coins." note to the question
    // itself.
    SetCoins(1000);
    buy();
    ASSERT_TRUE(UIGlobal::AdFreeTimeDialog()->isOpen());
    EXPECT_EQ(UIGlobal::AdFreeTimeDialog()->headerText->text(), "Go ad free");
    engine.Step(kStep);
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(busy->isOpen());
    // Dismissing the question costs nothing: the balance is still the full 1000.
    EXPECT_EQ(data->GetCoinBalance(), 1000);

    // A purchase refused because the note is already open is still answered.
    answers.clear();
    SetCoins(0);
    // Occupies the shared dialog, so the purchase cannot show its own note. That refusal counts as
    // a "no", which still runs the callback and closes the indicator.
    dialog->Info("Something else", "", nullptr, false, "Ok");
    buy();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(busy->isOpen());
}

}  // namespace
