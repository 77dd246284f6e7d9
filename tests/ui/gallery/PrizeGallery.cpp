// Gallery pictures of the prize machine (the capsule waiting over a daily
// puzzle's results, and the open prize), the token collection over the
// shipped content, the administration window and the caption preview.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "shell/startup/MainCamera.h"
#include "support/ContentRoots.h"
#include "support/TestSupport.h"
#include "ui/admin/UIAdmin.h"
#include "ui/admin/UIAdminNavBar.h"
#include "ui/admin/UIScreen_CaptionPreview.h"
#include "ui/collection/TokenArt.h"
#include "ui/collection/UIPopup_Collection.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using namespace zelto::ui;

// Shared by the registry, the administration window and the caption preview, so that they appear
// in the same colours within a shot.
PopupStyle StyleOf(const gallery::Theme& theme) {
    return gallery::PopupStyleOf(theme);
}

// The registry and the navigator over a results-like card, where the
// capsule waits.
engine::ui::RectTransform* Registry(const gallery::Shot& shot) {
    SpriteLayers::Apply();
    // Added to the shot's own camera, if there is one.
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
    // Everything under the shot's canvas, so it goes with the picture.
    engine::GameObject::Create("ScreenController", shot.canvas)
        ->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
    // In landscape the capsule waits beside the results' card.
    const std::vector<engine::ui::RectTransform*> columns = gallery::Columns(shot);
    // In portrait there may be a single column, and then front() and back() are the same one: the
    // capsule's place lands below the card. With two columns the card is in the first and the
    // capsule in the last. At least one column is required.
    gallery::Caption(columns.front(), "Daily puzzle complete", shot.theme);
    engine::ui::RectTransform* card = gallery::Row(columns.front(), "Results", 260);
    PopupParts::RoundedFill(card->gameObject(), 24, shot.theme.panel);
    PopupParts::Text("Text", card->gameObject(), "A PENNY SAVED IS A PENNY EARNED", 30, true, shot.theme.ink);
    // Moves the capsule's place down when it has a column to itself; in a single column the
    // caption and card already do that.
    if (columns.size() > 1) gallery::Row(columns.back(), "Gap", 60);
    engine::ui::RectTransform* spot = gallery::Row(columns.back(), "CapsuleSpot", 220);
    // Parented to the shot's canvas, so unlike the other galleries this one needs no clean-up of
    // old roots by name.
    UIGlobal::Create(shot.canvas, StyleOf(shot.theme));
    return spot;
}

class PrizeGallery : public UiGallery {
protected:
    // The sheet source and the pack serializer are set before the repositories load, because the
    // loads depend on them. The player comes last and is a fake with fixed token masks, so nothing
    // is read from a saved game.
    void SetUp() override {
        UiGallery::SetUp();
        Translation::Init("en");
        TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        PackRepository::Load();
        TokenRepository::Load();
        SpecialEventRepository::Load();
        SpecialEventsManager::Load();
        auto player = std::make_unique<FakePlayerData>();
        // One bit stands for one token: 0b10111 has four of five set with the fourth missing,
        // 0b00011 has the first two and 0b11111 has all five. The collection thus shows a nearly
        // full, a started and a complete set. Filled in before the move, after which `player` is
        // empty.
        player->masks = {{"critters", 0b10111}, {"kitchen", 0b00011}, {"garden", 0b11111}};
        Services::Install<IPlayerData>(std::move(player));
    }
    // The debug flag and the admin mode are switched off here and not in the tests that set them,
    // so they are cleared even when a test ends early.
    void TearDown() override {
        DebugFlags::IGNORE_PRIZE_RESTRICTIONS = false;
        AppSettings::EnableAdminMode(false);
        TokenRepository::Reset();
        SpecialEventsManager::Reset();
        SpecialEventRepository::Reset();
        PackRepository::Reset();
        TokenArt::Clear();
        Translation::Reset();
        Services::Reset();
        UiGallery::TearDown();
    }
    // Four frames are two themes times two orientations. A wrong count is reported under the
    // picture's name, and the test goes on to its next picture.
    void Picture(const std::string& name, const Build& build, float settle = 0.5f) {
        EXPECT_EQ(Render(name, build, settle).size(), 4u) << name;
    }
    // With one id in the pool there is nothing else to draw, so the picture shows the same prize
    // on every run.
    static AppConfig::PrizeSettings::PrizePool Pool(const std::string& id) {
        AppConfig::PrizeSettings::PrizePool pool;
        pool.prizeIds = {id};
        return pool;
    }
};

TEST_F(PrizeGallery, Collection) {
    Picture("collection", [](const gallery::Shot& shot) {
        Registry(shot);
        UIGlobal::Collection()->OpenPopup();
    });
}

TEST_F(PrizeGallery, CapsuleAndOpenPrize) {
    Picture("prize_capsule", [](const gallery::Shot& shot) {
        engine::ui::RectTransform* spot = Registry(shot);
        // Opened but not collected, so the capsule is still waiting at `spot` when the picture is
        // taken.
        UIGlobal::PrizeMachine()->OpenPopup(Pool("COINS_50"), spot, nullptr);
    });
    // Set after the capsule picture, and it stays on until TearDown clears it.
    DebugFlags::IGNORE_PRIZE_RESTRICTIONS = true;
    Picture(
        "prize_open",
        [](const gallery::Shot& shot) {
            engine::ui::RectTransform* spot = Registry(shot);
            UIPopup_PrizeMachine* machine = UIGlobal::PrizeMachine();
            machine->OpenPopup(Pool("BUNDLE_SMALL"), spot, nullptr);
            // Collect stands in for the player's press. The longer settle time of 2.4 seconds lets
            // the opening play before the picture is taken.
            machine->Collect(nullptr);
        },
        2.4f);
}

TEST_F(PrizeGallery, AdminWindowAndCaptionPreview) {
    // Switched on before the window is created; TearDown switches it off.
    AppSettings::EnableAdminMode(true);
    Picture("admin_packs", [](const gallery::Shot& shot) {
        Registry(shot);
        UIAdmin::Create(shot.canvas, StyleOf(shot.theme))->Open();
    });
    Picture("admin_clock", [](const gallery::Shot& shot) {
        Registry(shot);
        UIAdmin* admin = UIAdmin::Create(shot.canvas, StyleOf(shot.theme));
        admin->Open();
        // Selected after Open, so the opening cannot replace the choice. Index 2 is the third
        // panel, so a change in the panels' order changes what this picture shows.
        admin->SelectPanel(admin->panels[2].Get());
    });
    Picture("caption_preview", [](const gallery::Shot& shot) {
        Registry(shot);
        UIScreen_CaptionPreview* screen = UIScreen_CaptionPreview::Create(shot.canvas, StyleOf(shot.theme));
        // Opened through the navigator that Registry created for this shot, so Registry has to run
        // first.
        Tarnwick::ZeltoCore::UIScreenController::Instance()->OpenScreen(screen);
    });
}

}  // namespace
