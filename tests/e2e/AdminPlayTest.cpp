// The administration tools in the composed game: outside admin mode the
// bar's keys change nothing and the bar stays hidden; in admin mode the keys
// step through the puzzles and packs, and a caption saved to the built-in
// content is refused in front of the admin.

#include <gtest/gtest.h>

#include "config/AppSettings.h"
#include "e2e/GameFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/model/ZLXGameModel.h"
#include "shell/level/LevelContext.h"
#include "support/TestSupport.h"
#include "ui/admin/UIAdmin.h"
#include "ui/admin/UIAdminNavBar.h"
#include "ui/admin/UIAdminPuzzlePanel.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"

using namespace zelto;

namespace e2e {
namespace {

class AdminPlayTest : public GameFixture {
protected:
    // Admin mode is set through a static call, not on the fixture, so it is switched off here even
    // when a test stops early on a failed assertion.
    void TearDown() override {
        AppSettings::EnableAdminMode(false);
        GameFixture::TearDown();
    }
    // Down and up get a frame each, so the key is up again before the next press.
    void Press(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        engine.Step();
        engine::Input::InjectKey(key, false);
        engine.Step();
    }
    // Presses `key` and waits for the level it loads (false when none loads).
    bool StepWith(engine::KeyCode key) {
        // Taken before the key goes down, because the load may already replace the model during
        // the two frames of the press.
        const ZLXGameModel* before = LevelContext::current().gameModel.get();
        Press(key);
        return player.WaitForNewModel(before, 5.0f);
    }
};

TEST_F(AdminPlayTest, KeysNavigateOnlyInAdminMode) {
    StartUp();
    const int pack = LevelContext::current().packIndex;
    const int puzzle = LevelContext::current().puzzleIndex;
    auto* bar = engine::FindObjectOfType<zelto::ui::UIAdminNavBar>(true);
    ASSERT_NE(bar, nullptr) << "the game scene has the administration bar";
    EXPECT_FALSE(bar->content->activeInHierarchy());
    for (engine::KeyCode key : {engine::KeyCode::Period, engine::KeyCode::Comma, engine::KeyCode::RightBracket,
                                engine::KeyCode::LeftBracket}) {
        // Nothing should load here, so each of the four keys waits out its full time limit before
        // giving false.
        EXPECT_FALSE(StepWith(key));
    }
    EXPECT_EQ(LevelContext::current().packIndex, pack);
    EXPECT_EQ(LevelContext::current().puzzleIndex, puzzle);
    EXPECT_EQ(zelto::ui::UIAdmin::Find()->isOpen(), false);
    // Opening is ignored outside admin mode, so the panel is still closed afterwards.
    zelto::ui::UIAdmin::Find()->Open();
    EXPECT_FALSE(zelto::ui::UIAdmin::Find()->isOpen());

    AppSettings::EnableAdminMode(true);
    ASSERT_TRUE(StepWith(engine::KeyCode::Period));
    EXPECT_EQ(LevelContext::current().packIndex, pack);
    EXPECT_EQ(LevelContext::current().puzzleIndex, puzzle + 1);
    ASSERT_TRUE(player.WaitForPlay());
    EXPECT_TRUE(bar->content->activeInHierarchy());
    // The label is pack id, colon, pack index, dot, puzzle index, with both indices counted from
    // zero: pack 0 and puzzle 1 end in ":0.1".
    EXPECT_EQ(bar->levelLabel->text(),
              LevelContext::current().packId() + ":" + std::to_string(pack) + "." + std::to_string(puzzle + 1));
    // Stepping to the next pack starts at its first puzzle, whichever puzzle was open before.
    ASSERT_TRUE(StepWith(engine::KeyCode::RightBracket));
    EXPECT_EQ(LevelContext::current().packIndex, pack + 1);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
    // From puzzle 0 there is no earlier puzzle in the pack, so stepping back crosses into the
    // previous pack. Which puzzle it opens there is not checked.
    ASSERT_TRUE(StepWith(engine::KeyCode::Comma));
    EXPECT_EQ(LevelContext::current().packIndex, pack);
}

TEST_F(AdminPlayTest, ARefusedCaptionSaveIsShownAndTheEditStaysInMemory) {
    StartUp();
    AppSettings::EnableAdminMode(true);
    zelto::ui::UIAdmin* admin = zelto::ui::UIAdmin::Find();
    ASSERT_NE(admin, nullptr);
    admin->Open();
    engine.Step();
    ASSERT_TRUE(admin->isOpen());
    auto* panel = admin->gameObject()->GetComponentInChildren<zelto::ui::UIAdminPuzzlePanel>(true);
    ASSERT_NE(panel, nullptr);
    admin->SelectPanel(panel->gameObject());
    engine.Step();
    EXPECT_EQ(panel->captionTextInput->text(), LevelContext::current().gameModel->puzzleModel->caption);
    panel->captionTextInput->SetText("A caption of the admin's");
    // The capture has to exist before the save, or the error would be logged without being seen.
    testsupport::LogCapture log;
    panel->SaveCaption();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Embedded cache saving is only allowed in the editor"));
    EXPECT_EQ(panel->statusLabel->text(), "Not saved: Embedded cache saving is only allowed in the editor");
    // Gives the dialog some frames to open; the status label, by contrast, is set by the time the
    // save returns.
    engine.RunFor(0.3f);
    EXPECT_TRUE(zelto::ui::UIGlobal::Dialog()->isOpen());
    // The refusal does not roll the edit back: the model in memory keeps the new caption although
    // nothing was stored.
    EXPECT_EQ(LevelContext::current().gameModel->puzzleModel->caption, "A caption of the admin's");
}

}  // namespace
}  // namespace e2e
