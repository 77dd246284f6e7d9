// Gallery pictures of the global popups: the busy indicator, the placeholder
// advert, the fader, every kind of the code-configured dialog, the six
// scene-laid dialogs, the coin header and a reward flight in mid-air, each
// over a plain screen in both house themes and both orientations.

#include <functional>
#include <string>

#include "config/BusinessModelConfig.h"
#include "config/StoreConfig.h"
#include "content/Translation.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ports/IUIGlobal.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/IAdverts.h"
#include "shell/startup/MainCamera.h"
#include "support/TestSupport.h"
#include "ui/PopupsFixture.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/UIBlinger.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIFader.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIGlobalService.h"
#include "ui/popups/UIPopup_Busy.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/popups/UIPopup_PlaceholderAd.h"
#include "ui/store/UIPopup_Bundle.h"
#include "ui/store/UIPopup_RemoveAds.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using namespace zelto::ui;
using engine::Rgba8;

// The popups' look in a gallery theme's colours.
PopupStyle StyleOf(const gallery::Theme& theme) {
    return gallery::PopupStyleOf(theme);
}

// The navigator and the registry over the shot's screen, which shows a
// little of a board-like background so the dimming can be seen.
UIGlobal* Popups(const gallery::Shot& shot) {
    // The gallery takes back only its own canvas and camera: the last
    // picture's popups go first.
    for (const char* root : {"UIGlobal", "ScreenController", "Screen"}) {
        // These three are created at the scene root, so they outlive the shot's canvas and would
        // pile up from picture to picture. DestroyImmediate takes the old one away before a new
        // object of the same name is created below; a later lookup by name can then find just the
        // new one.
        if (engine::GameObject* old = engine::GameObject::Find(root)) engine::DestroyImmediate(old);
    }
    // The layers are applied before any popup or header canvas exists, because Header later puts
    // its canvas on one of them by name.
    SpriteLayers::Apply();
    // The gallery brings a fresh camera, so the component has to be added again here. Without a
    // camera of that name the step is skipped.
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
    engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
    engine::ui::RectTransform* column = gallery::Column(shot);
    gallery::Caption(column, "Behind the popup", shot.theme);
    for (const char* word : {"WORD", "PUZZLE", "PHRASE"}) {
        engine::ui::RectTransform* row = gallery::Row(column, word, 88);
        PopupParts::RoundedFill(row->gameObject(), 18, shot.theme.tile);
        PopupParts::Text("Text", row->gameObject(), word, 44, true, shot.theme.ink);
    }
    // A null parent puts the registry at the scene root, which is why its name is in the clean-up
    // loop above. The tests mostly reach the popups through UIGlobal's static accessors, so this
    // call has to come before them; the returned pointer serves the fader picture.
    return UIGlobal::Create(nullptr, StyleOf(shot.theme));
}

class PopupsGallery : public UiGallery {
protected:
    // Render calls `open` for two themes in two orientations, hence four frames. EXPECT rather
    // than ASSERT lets the later pictures of the same test still be taken when one fails, and the
    // name tells which one it was. `settle` is how long the scene runs before the picture is
    // taken.
    void Picture(const std::string& name, const std::function<void(const gallery::Shot&)>& open, float settle = 0.5f) {
        EXPECT_EQ(Render(name, open, settle).size(), 4u) << name;
    }
};

TEST_F(PopupsGallery, BusyPlaceholderAndFader) {
    Picture("popup_busy", [](const gallery::Shot& shot) {
        Popups(shot);
        UIPopup_Busy* busy = UIGlobal::BusyIndicator();
        busy->OpenPopup();
        // Set after OpenPopup, so that nothing the opening does to the message can replace this
        // text.
        busy->message->SetText("Buying coins...");
    });
    Picture("popup_placeholder_ad", [](const gallery::Shot& shot) {
        Popups(shot);
        UIGlobal::PlaceholderAd()->OpenPopup();
    });
    // Half-way through covering the screen.
    Picture(
        "popup_fader", [](const gallery::Shot& shot) { Popups(shot)->fader->FadeOut(); }, 0.15f);
}

TEST_F(PopupsGallery, DynamicDialogKinds) {
    Translation::Init("en");
    Picture("dialog_info", [](const gallery::Shot& shot) {
        Popups(shot);
        UIGlobal::Dialog()->Info("Your progress was saved to the cloud.", "Saved", nullptr, false, "Great");
    });
    Picture("dialog_error", [](const gallery::Shot& shot) {
        Popups(shot);
        UIGlobal::Dialog()->Error("Not enough coins.", "");
    });
    Picture("dialog_confirm", [](const gallery::Shot& shot) {
        Popups(shot);
        // The callback does nothing, since no button is pressed in a still picture.
        UIGlobal::Dialog()->Confirm([](bool) {}, "Not enough coins.", "", "Get more coins", false, "Close");
    });
    Picture("dialog_serious_confirm", [](const gallery::Shot& shot) {
        Popups(shot);
        UIGlobal::Dialog()->SeriousConfirm([](bool) {}, "All your progress will be lost.", "Reset game?", "", false);
    });
    // Reached even when a picture above fails, because Picture's EXPECT does not leave the test.
    // The translation therefore doesn't leak into the next test.
    Translation::Reset();
}

TEST_F(PopupsGallery, SceneLaidDialogs) {
    // Accessors are kept here, not dialogs: Popups destroys and rebuilds the registry for each
    // shot, so a dialog pointer taken at this point would belong to a registry that is gone by the
    // time it is opened.
    const std::pair<const char*, UIPopup_Dialog* (*)()> dialogs[] = {
        {"dialog_ad_free_time", &UIGlobal::AdFreeTimeDialog},
        {"dialog_free_coins", &UIGlobal::FreeCoinDialog},
        {"dialog_free_coins_vip", &UIGlobal::FreeCoinVIPDialog},
        {"dialog_notification_request", &UIGlobal::NotificationRequestDialog},
        {"dialog_streak", &UIGlobal::StreakPopup},
    };
    for (const auto& [name, dialog] : dialogs) {
        // An ordinary copy for the lambda to capture; C++17 does not allow a structured binding to
        // be captured by name.
        auto open = dialog;
        Picture(name, [open](const gallery::Shot& shot) {
            Popups(shot);
            // Called after Popups, so the accessor finds the dialog of the registry just built.
            open()->Confirm(nullptr);
        });
    }
    Picture("dialog_quit_confirmation", [](const gallery::Shot& shot) {
        Popups(shot);
        // Kept out of the table because this call opens the dialog itself, where the others hand
        // one back to be confirmed.
        UIGlobal::PopupQuitConfirmation();
    });
}

// The header on a screen: coins with the free-coin dot, "+25" rising, the
// ad-free days and the tooltip.
UIGlobalHeader* Header(const gallery::Shot& shot) {
    // Has to come first: Popups destroys the root named "Screen", so a screen built before it
    // would be removed again.
    Popups(shot);
    engine::GameObject* screen = PopupParts::Stretch("Screen", nullptr)->gameObject();
    PopupParts::ScreenCanvas(screen, engine::ui::RenderMode::ScreenSpaceOverlay);
    // The canvas is fetched without a null check and so relies on ScreenCanvas having run on this
    // object just above.
    screen->GetComponent<engine::ui::Canvas>()->SetSortingLayerName(SpriteLayers::UI);
    UIGlobalHeader* header = UIGlobalHeader::Create(screen, StyleOf(shot.theme));
    header->ShowCoins(1250);
    header->ShowNoAds();
    header->IncrementNoAds(3);
    return header;
}

TEST_F(PopupsGallery, CoinHeader) {
    Picture("coin_header", [](const gallery::Shot& shot) {
        UIGlobalHeader* header = Header(shot);
        header->coinNotification->SetActive(true);
        header->PlayCoinsAddedAnimation(25);
        header->ShowCoinTooltip(true);
    });
}

TEST_F(PopupsGallery, FlightInMidAir) {
    Picture(
        "reward_flight",
        [](const gallery::Shot& shot) {
            UIGlobalHeader* header = Header(shot);
            UIBlinger* blinger = UIGlobal::Blinger();
            // The header was built in this same call, so its layout is brought up to date before
            // the flights ask where their targets are.
            engine::ui::Canvas::ForceUpdateCanvases();
            // Twelve coins leave from the middle of the screen, for a 960 by 540 shot from (480,
            // 270). The weak reference matters because the callback may come after the header has
            // been destroyed for the next shot; it then does nothing.
            blinger->Bling(
                blinger->tokens.coin, 12, {shot.width / 2.0f, shot.height / 2.0f}, header->coinBlingTarget,
                [h = engine::Weak<UIGlobalHeader>(header)](int n) {
                    if (h) h->IncrementCoins(n);
                },
                nullptr);
            // Starting at a third of the width and height, (320, 180) in the same shot, keeps this
            // flight apart from the coins. With no callbacks, the day count stays as Header set
            // it.
            blinger->Bling(blinger->tokens.adFree, 3, {shot.width / 3.0f, shot.height / 3.0f}, header->noAdsBlingTarget,
                           nullptr, nullptr);
        },
        0.45f);
}

// The store and the offers over a loaded player data, so that balances,
// timers and the catalogue are the real ones.
class StoreGallery : public PopupsGallery {
protected:
    void SetUp() override {
        PopupsGallery::SetUp();
        // The path is changed before the reload and the player data's load, so both work on the
        // test's own folder and not on what an earlier run left.
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        GameTime::ResetDate();
        data = &PlayerData::Install();
        Services::Install<IUIGlobal>(std::make_unique<UIGlobalService>());
        bool done = false;
        data->Load([&done] { done = true; });
        // The load reports back through the callback while the engine runs, so the engine is
        // stepped until `done` is set. If that takes too long, the fatal assertion ends SetUp and
        // the test body is not run.
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, 30.0f, 0.05f));
        // Added after the load has finished, so the coins go on top of the loaded balance.
        data->EarnCoins(1250, true);
    }
    void TearDown() override {
        Services::Reset();
        StoreConfig::Unload();
        GameTime::ResetDate();
        // Storage goes back to its default place before the preferences are reloaded; the other
        // way round they would be read from the temporary folder again.
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
        PopupsGallery::TearDown();
    }
    // Free coins last collected `secondsAgo` seconds ago.
    void LastCollected(double secondsAgo) {
        // Counted back from the present game time: LastCollected(60.0) stores a moment one minute
        // ago. It is set once before a Picture, so its four shots share the same stored moment.
        data->appTimers()->SetLastFreeCoinCollectionDate(
            GameTime::Now() - std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(secondsAgo)));
    }

    testsupport::TempDir dir;
    PlayerData* data = nullptr;
};

TEST_F(StoreGallery, StoreReadyWaitingAndVip) {
    const int interval = BusinessModelConfig::Get().GetFreeCoinsCollectSeconds();
    // One minute beyond the waiting time, so the coins are ready. With a five-hour interval of
    // 18000 seconds this is 18060 seconds ago.
    LastCollected(interval + 60.0);
    Picture("store_ready", [](const gallery::Shot& shot) {
        Popups(shot);
        UIGlobal::Store()->OpenPopup();
    });
    // One minute after a collection: "4h 59m ".
    LastCollected(60.0);
    Picture("store_waiting", [](const gallery::Shot& shot) {
        Popups(shot);
        UIGlobal::Store()->OpenPopup();
    });
    LastCollected(interval + 60.0);
    // The ad-free days stay in the player data, so this picture has to follow the two taken
    // without them.
    data->AddAdFreeDays(3, true);
    Picture(
        "store_vip_hurry",
        [](const gallery::Shot& shot) {
            Popups(shot);
            UIPopup_Store* store = UIGlobal::Store();
            store->OpenPopup();
            // Switched on by hand after the opening, which could otherwise set it back.
            store->vipRewardHurry->SetActive(true);
        },
        0.6f);
}

// The free-coin dialog with a reward video ready and without one.
TEST_F(StoreGallery, FreeCoinDialogWithVideoOnAndOff) {
    auto open = [](const gallery::Shot& shot) {
        Popups(shot);
        UIPopup_Dialog* dialog = UIGlobal::FreeCoinDialog();
        dialog->coinRewardText->SetText("30 coins");
        dialog->Confirm(nullptr);
    };
    Picture("free_coins_video_off", open);
    Services::Install<IAdverts>(std::make_unique<uitest::LoadedVideoAdverts>());
    Picture("free_coins_video_on", open);
}

TEST_F(StoreGallery, RemoveAdsOfferPerTile) {
    const StoreConfig& store = StoreConfig::Get();
    // Prices come from the catalogue so the pictures follow a price change. Both products are used
    // without a null check and must exist.
    const int cost1 = store.GetCoinPurchasableProduct("AD_FREE_DAYS_1")->cost;
    const int cost7 = store.GetCoinPurchasableProduct("AD_FREE_DAYS_7")->cost;
    // The balances sit on the edges of what can be bought. At a one-day price of 100, the first
    // picture has 99 coins and the second exactly 100; the third has just the seven-day price.
    const std::pair<const char*, int> balances[] = {
        {"offer_remove_ads_30", cost1 - 1}, {"offer_remove_ads_1", cost1}, {"offer_remove_ads_7", cost7}};
    for (const auto& [name, coins] : balances) {
        const int balance = data->GetCoinBalance();
        // The balance is read once, so at most one of these two lines acts. Going from 1250 coins
        // to 99 spends 1151, going from 99 to 100 earns 1, and an equal balance is left alone.
        if (coins > balance) data->EarnCoins(coins - balance, true);
        if (coins < balance) data->SpendCoin(balance - coins);
        Picture(name, [](const gallery::Shot& shot) {
            Popups(shot);
            UIGlobal::RemoveAds()->OpenPopup(nullptr);
        });
    }
}

TEST_F(StoreGallery, EachBundle) {
    // Accessors again, looked up after Popups has rebuilt the registry for the shot.
    const std::pair<const char*, UIPopup_Bundle* (*)()> bundles[] = {
        {"bundle_welcome", &UIGlobal::BundleWelcome},
        {"bundle_coin_promo", &UIGlobal::BundleCoinPromo},
        {"bundle_value", &UIGlobal::BundleValue},
    };
    for (const auto& [name, bundle] : bundles) {
        auto open = bundle;
        Picture(name, [open](const gallery::Shot& shot) {
            Popups(shot);
            open()->OpenPopup();
        });
    }
}

}  // namespace
