// Gallery pictures of the chapter list (its top, a level grid, chapters under
// the time lock), the coming-soon popup, the daily puzzle landing, the past
// days popup and the special event landing, over the shipped content and a
// loaded player data, in both house themes and both orientations.

#include <chrono>
#include <functional>
#include <string>

#include "config/ChapterConfig.h"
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
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"
#include "shell/startup/MainCamera.h"
#include "support/TestSupport.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeManager.h"
#include "ui/landings/UIDailyPuzzleLanding.h"
#include "ui/landings/UIPopup_PrevDaily.h"
#include "ui/landings/UISpecialEventLanding.h"
#include "ui/levelselect/UIPopup_ComingSoon.h"
#include "ui/levelselect/UIScreen_LevelSelect.h"
#include "ui/popups/UIGlobal.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using namespace zelto::ui;
using namespace std::chrono;

// Renders the level list, its popups and the landings over real content and player data, checking
// only that four frames come back. The fixture prepares storage, a fixed game date, player data
// and content once per test; a test then adjusts progress or date and calls Picture. Picture's
// callback runs for each shot and starts with Popups, which clears the previous shot's roots and
// creates a new navigator and registry in the shot's theme. Screens and landings are built after
// that, so they find both in place.
ListStyle StyleOf(const gallery::Theme& theme) {
    ListStyle style = theme.isDark ? ListStyle::Dark() : ListStyle::Light();
    style.popup.card = theme.panel;
    style.popup.ink = theme.ink;
    style.popup.muted = theme.muted;
    style.popup.primary = theme.primary;
    style.popup.onPrimary = theme.onPrimary;
    style.popup.gold = theme.accent;
    style.popup.serious = theme.herring;
    style.backgroundTop = theme.backgroundTop;
    style.backgroundBottom = theme.backgroundBottom;
    return style;
}

// The navigator and the registry for one picture (the last picture's go first).
void Popups(const gallery::Shot& shot) {
    // These roots stay in the scene after a picture. Each name is searched until Find returns
    // null, so duplicates go too, and DestroyImmediate removes an object at once, without which
    // the loop would keep finding it.
    for (const char* root :
         {"UIGlobal", "ScreenController", "LevelSelect", "DailyPuzzleLanding", "SpecialEventLanding"}) {
        while (engine::GameObject* old = engine::GameObject::Find(root)) engine::DestroyImmediate(old);
    }
    SpriteLayers::Apply();
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
    // Has to exist before a callback asks for a screen through OpenScreen.
    engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
    UIGlobal::Create(nullptr, StyleOf(shot.theme).popup);
}

// The list is built without a parent, so it becomes a root that Popups can find by name for the
// next shot.
void OpenList(const gallery::Shot& shot) {
    Popups(shot);
    UIScreen_LevelSelect::Build(nullptr, StyleOf(shot.theme));
    Tarnwick::ZeltoCore::UIScreenController::OpenScreen<UIScreen_LevelSelect>();
}

// The temporary directory is a member, so it outlasts both SetUp and TearDown, which still use the
// paths.
class ListsGallery : public UiGallery {
protected:
    void SetUp() override {
        UiGallery::SetUp();
        // Storage is redirected before the preferences are reloaded and the player data is
        // installed, so a run starts from an empty directory and leaves the real data alone.
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        // Fixes the day that the past-day tests count back from.
        GameTime::SetDate(DateTime{local_days{year{2024} / 3 / 14}} + hours(10));
        data = &PlayerData::Install();
        ThemeManager::Install();
        bool done = false;
        data->Load([&done] { done = true; });
        // Loading reports back through the callback while the engine runs. If it does not finish
        // in time the ASSERT ends SetUp and the test body is skipped.
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, 30.0f, 0.05f));
        data->EarnCoins(400, true);
        Translation::Init("en");
        // Needs the theme manager installed above, which it fetches from Services.
        AppConfig::Get().theme.PreloadThemes(Services::Get<IThemeManager>().LoadThemeAssets());
        // The serializer is set before the packs are loaded, and likewise the sheet source before
        // the tokens.
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        PackRepository::LoadAsync();
        TokenRepository::SetSpriteSheetSource(TokenSheets::FromResources);
        TokenRepository::Load();
        SpecialEventRepository::Load();
        SpecialEventsManager::Load();
    }
    void TearDown() override {
        SpecialEventsManager::Reset();
        SpecialEventRepository::Reset();
        TokenRepository::Reset();
        PackRepository::Reset();
        Translation::Reset();
        // Drops the chapter configuration that ComingSoon puts in place, so it does not reach
        // later tests.
        ChapterConfig::Unload();
        Services::Reset();
        GameTime::ResetDate();
        // The paths go back first, so that the reload below no longer reads from the temporary
        // directory.
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
        UiGallery::TearDown();
    }
    void Picture(const std::string& name, const std::function<void(const gallery::Shot&)>& open, float settle = 0.6f) {
        // An EXPECT lets the remaining pictures of a test be drawn after a failure; the name tells
        // which one it was.
        EXPECT_EQ(Render(name, open, settle).size(), 4u) << name;
    }

    testsupport::TempDir dir;
    PlayerData* data = nullptr;
};

// Each Picture has finished its frames before the progress changes, so one fixture serves both.
TEST_F(ListsGallery, ChapterList) {
    data->SetClassicData({0, 2, 0});
    Picture("lists_chapters", OpenList);
    data->SetClassicData({3, 6, 0});
    Picture("lists_level_grid", OpenList);
}

TEST_F(ListsGallery, ComingSoon) {
    // Chapter 5 under its time lock, 6 next in line.
    auto config = std::make_unique<ChapterConfig>();
    // The index counts from 0, so 4 is the chapter numbered 5; the time lock started below uses
    // the same index.
    config->firstLockedChapterIndex = 4;
    ChapterConfig::Set(std::move(config));
    data->StartThrottleChapter(4);
    data->SetClassicData({5, 0, 0});
    Picture("lists_coming_soon_chapters", OpenList);
    Picture("lists_coming_soon_popup", [](const gallery::Shot& shot) {
        // The popup belongs to the registry that OpenList creates for this shot, so the list has
        // to come first.
        OpenList(shot);
        UIGlobal::ComingSoon()->OpenPopup();
    });
}

TEST_F(ListsGallery, DailyLandingAndPastDays) {
    // Counting back from the 14th, the 13th to the 10th are complete, the 9th is left untouched
    // and the 8th is purchased, which gives the list three different states.
    for (int i = 1; i <= 4; ++i) data->SetDailyPuzzleComplete(GameTime::Now() - days(i));
    data->SetDailyPuzzlePurchased(GameTime::Now() - days(6));
    Picture("lists_daily_landing", [](const gallery::Shot& shot) {
        Popups(shot);
        UIDailyPuzzleLanding::Build(nullptr, StyleOf(shot.theme))->Show(GameTime::Now());
    });
    Picture("lists_past_days", [](const gallery::Shot& shot) {
        Popups(shot);
        // The landing is built again because Popups has removed the one from the last shot; the
        // popup then opens over it.
        UIDailyPuzzleLanding::Build(nullptr, StyleOf(shot.theme))->Show(GameTime::Now());
        UIGlobal::PrevDaily()->OpenPopup();
    });
}

TEST_F(ListsGallery, SpecialEventLanding) {
    // The last day of the first shipped event: the countdown in its "soon" colours.
    GameTime::SetDate(DateTime{local_days{year{2027} / 1 / 15}} + hours(10));
    // Stops here if the content has no event on this date, before the callback passes the result
    // on to Show.
    ASSERT_TRUE(SpecialEventsManager::GetEvent(GameTime::Now()));
    Picture("lists_event_landing", [](const gallery::Shot& shot) {
        Popups(shot);
        UISpecialEventLanding::Build(nullptr, StyleOf(shot.theme))
            ->Show(SpecialEventsManager::GetEvent(GameTime::Now()));
    });
}

}  // namespace
