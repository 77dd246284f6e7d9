// Gallery pictures of the menu screens: the welcome screen, the title (with
// this week's event, a completed daily puzzle and the news dot, and in its
// coming-soon state), the settings, the about and the news page, over a
// loaded player data and the shipped content, in both house themes and both
// orientations.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "config/ChapterConfig.h"
#include "config/GameTime.h"
#include "config/StoreConfig.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "core/screens/UIScreenController.h"
#include "core/screens/UIScreenGroup.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/IUIGlobal.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"
#include "shell/startup/MainCamera.h"
#include "support/TestSupport.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIGlobalService.h"
#include "ui/screens/MenuStyle.h"
#include "ui/screens/UIScreen_About.h"
#include "ui/screens/UIScreen_News.h"
#include "ui/screens/UIScreen_Settings.h"
#include "ui/screens/UIScreen_Title.h"
#include "ui/screens/UIScreen_Welcome.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using namespace zelto::ui;
using Tarnwick::ZeltoCore::UIScreenController;

// Renders the menu screens over loaded player data and content, checking only the number of
// frames. For each shot a test calls Screens with a small build function, which makes the screens
// under a common root in the shot's theme, and then opens one by its type. The order is fixed: old
// roots go, the navigator and popup registry come up, the screens are built and grouped, and only
// then can one be opened. The fixture holds the state that lasts for a whole test, including a
// game date inside an event.
MenuStyle StyleOf(const gallery::Theme& theme) {
    MenuStyle style = theme.isDark ? MenuStyle::Dark() : MenuStyle::Light();
    style.popup.card = theme.panel;
    style.popup.ink = theme.ink;
    style.popup.muted = theme.muted;
    style.popup.primary = theme.primary;
    style.popup.onPrimary = theme.onPrimary;
    style.popup.gold = theme.accent;
    style.popup.serious = theme.herring;
    style.backgroundTop = theme.backgroundTop;
    style.backgroundBottom = theme.backgroundBottom;
    style.tile = theme.tile;
    return style;
}

// The navigator, the popups' registry and the screens the build makes,
// registered as the menu scene registers them.
void Screens(const gallery::Shot& shot, const std::function<void(engine::GameObject*, const MenuStyle&)>& build) {
    // The screens are children of "Menus", so removing that root takes them along.
    // DestroyImmediate clears the old objects before new ones with the same names are created.
    for (const char* root : {"UIGlobal", "ScreenController", "Menus"}) {
        if (engine::GameObject* old = engine::GameObject::Find(root)) engine::DestroyImmediate(old);
    }
    SpriteLayers::Apply();
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
    engine::GameObject::Create("ScreenController")->AddComponent<UIScreenController>();
    PopupStyle popups = StyleOf(shot.theme).popup;
    UIGlobal::Create(nullptr, popups);
    // The common parent is created with a RectTransform, since the screens are laid out as
    // interface elements beneath it.
    engine::GameObject* menus = engine::GameObject::Create<engine::ui::RectTransform>("Menus", nullptr);
    build(menus, StyleOf(shot.theme));
    // Added last, when the screens are already children of this object. A screen built after this
    // point would not be there when the group is added.
    menus->AddComponent<Tarnwick::ZeltoCore::UIScreenGroup>();
}

// Differs from a plain gallery test in that everything runs on its own storage directory, which is
// a member and so outlasts TearDown.
class MenuGallery : public UiGallery {
protected:
    void SetUp() override {
        UiGallery::SetUp();
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        // Clears any date left over before the search below picks one.
        GameTime::ResetDate();
        Translation::Init("en");
        // The serializer comes before the packs, the sheet source before the tokens and the event
        // repository before its manager, since each load relies on what was set or loaded ahead of
        // it.
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        PackRepository::LoadAsync();
        TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
        TokenRepository::Load();
        SpecialEventRepository::Load();
        SpecialEventsManager::Load();
        data = &PlayerData::Install();
        // Installed once per test, while the UIGlobal object itself is made anew for each shot by
        // Screens.
        Services::Install<IUIGlobal>(std::make_unique<UIGlobalService>());
        bool done = false;
        data->Load([&done] { done = true; });
        // Waits for the load callback while the engine runs. Coins and progress are set after
        // this, so that they are applied to data that has finished loading.
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, 30.0f, 0.05f));
        data->EarnCoins(480, true);
        data->SetClassicData(IPlayerData::ClassicMode(1, 5, 0));
        // A day of the shipped event's week.
        for (DateTime day = DateTime{std::chrono::local_days{std::chrono::year{2027} / 1 / 1}};
             !SpecialEventsManager::GetEvent(day); day += std::chrono::days{1}) {
            // Bounds the search: with no event before March the set-up fails instead of looping
            // for ever.
            ASSERT_LT(day, DateTime{std::chrono::local_days{std::chrono::year{2027} / 3 / 1}});
            // Sets the day after the one just found empty. If the 3rd has no event and the 4th
            // has, the pass for the 3rd sets the 4th, the loop's condition then stops on the 4th,
            // and date and event agree.
            GameTime::SetDate(day + std::chrono::days{1});
        }
        // Comes after the search, because the puzzle has to be marked complete for the day that
        // the title will show.
        data->SetDailyPuzzleComplete(GameTime::Now());
    }
    void TearDown() override {
        Services::Reset();
        StoreConfig::Unload();
        PackRepository::Reset();
        TokenRepository::Reset();
        SpecialEventRepository::Reset();
        SpecialEventsManager::Reset();
        // Releases the serializer that SetUp installed, after the pack repository has been reset.
        PackCache::SetPackSerializer(nullptr);
        Translation::Reset();
        // Removes the configuration set by the test with the locked chapter, so the next test does
        // not inherit it.
        ChapterConfig::Unload();
        GameTime::ResetDate();
        // Restores the paths before the reload, so the preferences are no longer taken from the
        // temporary directory.
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
        UiGallery::TearDown();
    }
    void Picture(const std::string& name, const std::function<void(const gallery::Shot&)>& open, float settle = 0.6f) {
        // Reports a wrong count under the picture's name and carries on with the next picture.
        EXPECT_EQ(Render(name, open, settle).size(), 4u) << name;
    }

    testsupport::TempDir dir;
    PlayerData* data = nullptr;
};

TEST_F(MenuGallery, WelcomeAndTitle) {
    // The welcome screen gets a settle time of 1.2, twice the default of 0.6 that the other menu
    // pictures use.
    Picture(
        "menu_welcome",
        [](const gallery::Shot& shot) {
            Screens(shot,
                    [](engine::GameObject* menus, const MenuStyle& style) { UIScreen_Welcome::Build(menus, style); });
            UIScreenController::OpenScreen<UIScreen_Welcome>();
        },
        1.2f);
    Picture("menu_title", [](const gallery::Shot& shot) {
        Screens(shot, [](engine::GameObject* menus, const MenuStyle& style) {
            UIScreen_Title* title = UIScreen_Title::Build(menus, style);
            // The title is given the news screen built beside it under the same root. Both this
            // link and the flag below are set before OpenScreen, so the title has them when it
            // opens.
            title->newsScreen = UIScreen_News::Build(menus, style);
            title->hasShownBundle = true;
        });
        UIScreenController::OpenScreen<UIScreen_Title>();
    });
}

TEST_F(MenuGallery, TitleWithTheNextChapterLocked) {
    // The shipped chapters end at 6: chapter 6 waits for its time lock.
    auto config = std::make_unique<ChapterConfig>();
    // The same number is used for the progress below, so the player stands exactly at the first
    // locked chapter. TearDown unloads this configuration.
    config->firstLockedChapterIndex = 6;
    ChapterConfig::Set(std::move(config));
    data->SetClassicData(IPlayerData::ClassicMode(6, 0, 0));
    Picture("menu_title_coming_soon", [](const gallery::Shot& shot) {
        Screens(shot, [](engine::GameObject* menus, const MenuStyle& style) {
            // No news screen is built or linked here, unlike in the ordinary title picture.
            UIScreen_Title::Build(menus, style)->hasShownBundle = true;
        });
        UIScreenController::OpenScreen<UIScreen_Title>();
    });
}

// Each picture builds just the screen it opens, so the three do not depend on one another or on
// their order.
TEST_F(MenuGallery, SettingsAboutAndNews) {
    Picture("menu_settings", [](const gallery::Shot& shot) {
        Screens(shot,
                [](engine::GameObject* menus, const MenuStyle& style) { UIScreen_Settings::Build(menus, style); });
        UIScreenController::OpenScreen<UIScreen_Settings>();
    });
    Picture("menu_about", [](const gallery::Shot& shot) {
        Screens(shot, [](engine::GameObject* menus, const MenuStyle& style) { UIScreen_About::Build(menus, style); });
        UIScreenController::OpenScreen<UIScreen_About>();
    });
    Picture("menu_news", [](const gallery::Shot& shot) {
        Screens(shot, [](engine::GameObject* menus, const MenuStyle& style) { UIScreen_News::Build(menus, style); });
        UIScreenController::OpenScreen<UIScreen_News>();
    });
}

}  // namespace
