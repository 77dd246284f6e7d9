// Theme assets, the active theme's rules and the board's animated background.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "config/AppConfig.h"
#include "content/SpecialEventRepository.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"
#include "shell/audio/GameAudio.h"
#include "shell/audio/Soundscape.h"
#include "shell/ports/IThemeManager.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "ui/kit/BackgroundThemeFX.h"
#include "ui/kit/GameBackground.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/ThemeManager.h"
#include "utility/Services.h"
#include "utility/io/AssetCache.h"

using namespace zelto;

namespace {

using zelto::ui::BackgroundThemeFX;
using zelto::ui::GameBackground;
using zelto::ui::ThemeManager;

// Checks how themes are loaded from files, which theme is active and saved, and how the animated
// background fades and swaps with it. ThemeTest installs a real ThemeManager over a temporary data
// folder, fills the shared theme table with two light themes and a dark one, and records the name
// from each change event in `raised`. BackgroundFXTest adds a BackgroundThemeFX on top of that,
// and its tests configure the active theme before they load the effects. Time moves in steps of
// kDt, so a fade of one second takes about 100 steps.
constexpr float kDt = 0.01f;

std::shared_ptr<ThemeData> MakeTheme(const std::string& name, bool dark) {
    auto theme = std::make_shared<ThemeData>();
    theme->name = name;
    theme->isDark = dark;
    return theme;
}

// WCAG relative luminance and contrast.
float Luminance(engine::Color c) {
    // Undoes the gamma curve of each channel, since luminance is a weighted sum of linear light.
    // The three weights add up to 1, which gives white a luminance of 1 and black 0.
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black against
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class ThemeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The data path has to be set before the preferences are reloaded, so that they are read
        // from the temporary folder and not from the place the last test left.
        platform::Storage::SetDataPath(data.Path());
        platform::Preferences::Reload();
        PlayerData::Install();
        manager = &ThemeManager::Install();
        light = MakeTheme("THEME_LIGHT", false);
        light2 = MakeTheme("THEME_LIGHT_2", false);
        dark = MakeTheme("THEME_DARK", true);
        // Get() hands out a const configuration, and the cast lets the tests write into the shared
        // table. Such edits last until TearDown unloads AppConfig.
        AppConfig::ThemeConfig& config = const_cast<AppConfig::ThemeConfig&>(AppConfig::Get().theme);
        config.themes = {{light->name, light}, {light2->name, light2}, {dark->name, dark}};
        config.defaultTheme = light;
        config.defaultThemeName = light->name;
        changed = Services::Get<IThemeManager>().onThemeChange().Subscribe(
            [this](const ThemeData* t) { raised.push_back(t ? t->name : "none"); });
    }
    void TearDown() override {
        // The subscription goes first because its callback captures this fixture. Further down,
        // the storage paths return to their defaults before the preferences are reloaded, so the
        // reload no longer reads from the temporary folder.
        changed.Reset();
        engine.Shutdown();
        Services::Reset();
        AppConfig::Unload();
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }

    // Steps until `done` holds; answers the number of steps taken (capped).
    int StepsUntil(const std::function<bool()>& done, int cap = 1000) {
        int n = 0;
        // The condition is tested before the first step, so the answer is 0 when it already holds.
        // If it never holds, the cap is returned: 1000 steps, or 10 s of engine time, which a
        // caller sees as a far too long fade and not as a hang.
        while (!done() && n < cap) {
            engine.Step(kDt);
            ++n;
        }
        return n;
    }

    testsupport::TempDir data;
    ThemeManager* manager = nullptr;
    // The two light themes differ in name only. This lets a test change the active theme while the
    // kind of background stays the same.
    std::shared_ptr<ThemeData> light, light2, dark;
    std::vector<std::string> raised;
    engine::Subscription changed;
};

// ---------------------------------------------------------------- assets

TEST_F(ThemeTest, ShippedThemesCoverEveryNamedIdAndSoundAndReadWell) {
    const IThemeManager::ThemeAssets assets = manager->LoadThemeAssets();
    std::set<std::string> names;
    for (const auto& [name, theme] : assets) {
        names.insert(name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(theme);
        EXPECT_EQ(theme->name, name);
        EXPECT_TRUE(theme->music()) << theme->musicName;
        ASSERT_TRUE(theme->soundscape());
        EXPECT_EQ(theme->soundscape()->name, theme->soundscapeName);
        ASSERT_TRUE(theme->backgroundImage);
        // Text in the theme's ink stays legible on both ends of the background.
        EXPECT_GE(Contrast(theme->ink, theme->backgroundTop), 4.5f);
        EXPECT_GE(Contrast(theme->ink, theme->backgroundBottom), 4.5f);
        EXPECT_GE(Contrast(engine::Color::white(), theme->primaryColour), 4.5f) << "white button text";
        EXPECT_NE(theme->backgroundFX(), "");
    }
    std::vector<std::string> wanted{"THEME_DEFAULT", "THEME_SPRING_GARDEN", "THEME_WINTER_FAIR"};
    // Chapters 0 to 12 inclusive add thirteen ids to the three above, so sixteen entries are
    // looked up among the loaded names.
    for (int chapter = 0; chapter <= 12; ++chapter) wanted.push_back(AppConfig::ThemeConfig::GetPackId(chapter));
    for (const std::string& id : wanted) EXPECT_TRUE(names.count(id)) << id;

    AppConfig::ThemeConfig& config = const_cast<AppConfig::ThemeConfig&>(AppConfig::Get().theme);
    // SetUp left the in-memory light theme as the default, by name and by pointer. The name is
    // changed before the preload so that the default is looked up among the loaded themes.
    config.defaultThemeName = "THEME_DEFAULT";
    config.PreloadThemes(Services::Get<IThemeManager>().LoadThemeAssets());
    ASSERT_TRUE(config.defaultTheme);
    EXPECT_EQ(config.defaultTheme->name, "THEME_DEFAULT");
    EXPECT_TRUE(config.GetTheme("THEME_03")->isDark);
    EXPECT_EQ(config.GetTheme("THEME_03")->backgroundFX(), GameBackground::DARK);
    EXPECT_EQ(config.GetTheme("THEME_01")->backgroundFX(), GameBackground::LIGHT);
}

TEST_F(ThemeTest, BrokenThemeFilesAreSkippedAndTheirIdsFallBackToTheDefault) {
    testsupport::TempDir folder;
    testsupport::WriteFile(folder / "THEME_GOOD.json",
                           R"({"music": "Music_Calm", "soundscape": "Soundscape_Calm", "isDark": true,
                               "primaryColour": "#102030", "backgroundTop": "#000000", "backgroundBottom": "#FFFFFF"})");
    testsupport::WriteFile(folder / "THEME_CUT.json", R"({"music": "Music_Calm",)");
    testsupport::WriteFile(folder / "THEME_LIST.json", R"([1, 2])");
    testsupport::WriteFile(folder / "THEME_NOISE.json", R"({"music": "Music_Missing"})");
    testsupport::WriteFile(folder / "THEME_HUSH.json", R"({"soundscape": "Soundscape_Missing"})");
    testsupport::WriteFile(folder / "THEME_ODD.json", R"({"isDark": "yes", "primaryColour": 12})");
    testsupport::WriteFile(folder / "notes.txt", "not a theme");
    testsupport::LogCapture log;

    const auto themes = ThemeData::LoadFolder(folder.Path());

    // Of the six JSON files two remain. The cut one does not parse, the list is not an object, and
    // two name a sound that does not exist. A value of the wrong kind, as in THEME_ODD, costs only
    // that value and not the whole theme.
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0].first, "THEME_GOOD");
    const ThemeData& good = *themes[0].second;
    EXPECT_TRUE(good.isDark);
    // The hex digits are read as red, green and blue in that order: 10, 20 and 30 become the bytes
    // 16, 32 and 48.
    EXPECT_EQ(good.primaryColour, engine::Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(good.music(), GameAudio::GetMusic("Music_Calm"));
    // The background picture runs from the top colour down to the bottom one.
    const engine::Bitmap& picture = good.backgroundImage->image();
    EXPECT_EQ(picture.At(0, 0), engine::Rgba8(0, 0, 0));
    EXPECT_EQ(picture.At(0, picture.Height() - 1), engine::Rgba8(255, 255, 255));
    // Wrong kinds keep the defaults.
    EXPECT_EQ(themes[1].first, "THEME_ODD");
    EXPECT_FALSE(themes[1].second->isDark);
    EXPECT_EQ(themes[1].second->primaryColour, engine::Color::white());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "THEME_CUT"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "THEME_LIST"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Music_Missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Soundscape_Missing"));

    // A level whose theme did not load plays in the default theme.
    EXPECT_EQ(AppConfig::Get().theme.GetTheme("THEME_CUT"), light.get());
}

// ---------------------------------------------------------------- active theme

TEST_F(ThemeTest, SameNameRaisesNothingSweepsNothingButIsStillSaved) {
    manager->SetTheme(light.get());
    ASSERT_EQ(raised, std::vector<std::string>{"THEME_LIGHT"});
    EXPECT_EQ(manager->activeTheme(), light.get());

    // A picture nobody holds stays cached until the next sweep.
    testsupport::TempDir folder;
    engine::Bitmap(2, 2, engine::Rgba8(1, 2, 3)).SavePng(folder / "left.png");
    const std::string path = (folder / "left.png").string();
    // Loading takes a reference and Release gives it back, which leaves a count of 0: cached but
    // held by nobody. A count of -1 means that the path is not in the cache at all, and the checks
    // below tell a sweep from no sweep by this difference.
    CorvitLib::IO::ContentCache::LoadTexture(path)->Release();
    ASSERT_EQ(CorvitLib::IO::ContentCache::ReferenceCount(path), 0);

    // Overwriting the saved name by hand makes the next save visible. Without this the preference
    // would already read THEME_LIGHT, and a SetTheme that skipped saving would go unnoticed.
    platform::Preferences::SetString(PlayerData::ACTIVE_THEME_KEY, "SOMETHING_ELSE");
    // This is another object with the opposite isDark, yet the manager compares names. The first
    // light theme therefore stays active and the new object is not taken up.
    auto sameName = MakeTheme("THEME_LIGHT", true);
    manager->SetTheme(sameName.get());
    EXPECT_EQ(raised.size(), 1u) << "no event for a theme of the same name";
    EXPECT_EQ(manager->activeTheme(), light.get());
    EXPECT_EQ(CorvitLib::IO::ContentCache::ReferenceCount(path), 0) << "no sweep";
    EXPECT_EQ(platform::Preferences::GetString(PlayerData::ACTIVE_THEME_KEY), "THEME_LIGHT") << "saved again";

    // Configuring leaves the saved choice alone; a new name sweeps and raises.
    manager->ConfigureActiveTheme(dark.get());
    EXPECT_EQ(raised, (std::vector<std::string>{"THEME_LIGHT", "THEME_DARK"}));
    EXPECT_EQ(CorvitLib::IO::ContentCache::ReferenceCount(path), -1) << "swept";
    EXPECT_EQ(platform::Preferences::GetString(PlayerData::ACTIVE_THEME_KEY), "THEME_LIGHT");
}

TEST_F(ThemeTest, LoadActiveThemeTakesTheSavedNameElseTheDefault) {
    struct Case {
        const char* saved;  // null: nothing saved
        const char* active;
    };
    for (const Case& c :
         {Case{"THEME_DARK", "THEME_DARK"}, Case{"THEME_GONE", "THEME_LIGHT"}, Case{nullptr, "THEME_LIGHT"}}) {
        SCOPED_TRACE(c.saved ? c.saved : "(none)");
        // Each case installs its own manager, so the theme found at the end comes from
        // LoadActiveTheme and not from an earlier case. Use `fresh` in this loop, not the
        // `manager` of SetUp.
        Services::Reset();
        PlayerData::Install();
        ThemeManager& fresh = ThemeManager::Install();
        // The last case saves nothing and depends on this, because the case before it left
        // THEME_GONE in the preferences.
        platform::Preferences::DeleteKey(PlayerData::ACTIVE_THEME_KEY);
        if (c.saved) platform::Preferences::SetString(PlayerData::ACTIVE_THEME_KEY, c.saved);
        fresh.LoadActiveTheme();
        ASSERT_TRUE(fresh.activeTheme());
        EXPECT_EQ(fresh.activeTheme()->name, c.active);
    }
}

TEST_F(ThemeTest, TheActiveThemeOutlivesAReloadedThemeTable) {
    manager->ConfigureActiveTheme(dark.get());
    const ThemeData* active = manager->activeTheme();
    AppConfig::ThemeConfig& config = const_cast<AppConfig::ThemeConfig&>(AppConfig::Get().theme);
    // The table and the fixture's own pointer are the two owners made in SetUp. Once both let go,
    // the raw pointer from activeTheme() stays valid only because the manager holds a share of its
    // own.
    config.themes.clear();
    dark.reset();
    EXPECT_EQ(manager->activeTheme(), active);
    EXPECT_EQ(manager->activeTheme()->name, "THEME_DARK");
    EXPECT_EQ(manager->SoundscapeOf(nullptr), nullptr);
}

// ---------------------------------------------------------------- animated background

class BackgroundFXTest : public ThemeTest {
protected:
    void SetUp() override {
        ThemeTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Theme FX");
        fx = go->AddComponent<BackgroundThemeFX>();
    }
    // Steps until the fade reaches `alpha`; answers the seconds it took,
    // counting the step the fade starts with.
    float SecondsToReach(float alpha) {
        // One step is added because the fade has already moved once when it starts: a whole fade
        // is seen to end after 99 more steps, and 99 + 1 steps of 0.01 s make 1.00 s. An alpha
        // that is never reached answers about 10 s and fails the comparison in the caller.
        return static_cast<float>(StepsUntil([&] { return std::abs(fx->alpha() - alpha) < 1e-5f; }) + 1) * kDt;
    }
    BackgroundThemeFX* fx = nullptr;
};

TEST_F(BackgroundFXTest, FadesLastOneSecondScaledByHowFarTheyHaveToGo) {
    engine.Step(kDt);
    manager->ConfigureActiveTheme(light.get());
    EXPECT_EQ(BackgroundThemeFX::instance(), fx);

    fx->Load(light.get());
    // The tolerance of one and a half steps allows the end to fall one step early or late, with
    // room for rounding.
    EXPECT_NEAR(SecondsToReach(1.0f), 1.0f, kDt * 1.5f);

    // Out for 0.6 s: alpha 0.4; from there a fade-out takes 0.4 s and a fade-in 0.6 s.
    fx->FadeOut();
    StepsUntil([&] { return fx->alpha() <= 0.4f + 1e-4f; });
    ASSERT_NEAR(fx->alpha(), 0.4f, 0.011f);
    const float at = fx->alpha();
    fx->FadeOut();
    // The time left equals the alpha left. A second FadeOut goes on from about 0.4 and needs about
    // 0.4 s; a restart from full alpha would need a whole second.
    EXPECT_NEAR(SecondsToReach(0.0f), at, kDt * 1.5f);

    fx->Load(light.get());
    StepsUntil([&] { return fx->alpha() >= 0.4f - 1e-4f; });
    // Stopping the routines freezes the fade part way, so the next Load begins at `from`. With
    // `from` at 0.4 the way to 1 is 0.6 and takes 0.6 s.
    fx->StopAllRoutines();
    const float from = fx->alpha();
    fx->Load(light.get());
    EXPECT_NEAR(SecondsToReach(1.0f), 1.0f - from, kDt * 1.5f);

    // Enabling again starts from nothing: a whole second.
    fx->SetEnabled(false);
    EXPECT_EQ(BackgroundThemeFX::instance(), nullptr);
    fx->SetEnabled(true);
    EXPECT_EQ(fx->alpha(), 0.0f);
    fx->Load(light.get());
    EXPECT_NEAR(SecondsToReach(1.0f), 1.0f, kDt * 1.5f);
    // Fully shown already: nothing left to fade.
    fx->Load(light.get());
    engine.Step(kDt);
    EXPECT_EQ(fx->alpha(), 1.0f);
}

TEST_F(BackgroundFXTest, SpritesAndLiveParticlesFollowTheFade) {
    engine.Step(kDt);
    manager->ConfigureActiveTheme(light.get());
    fx->Load(nullptr);
    ASSERT_FALSE(fx->spriteEffects().empty());
    ASSERT_EQ(fx->particleEffects().size(), 1u);
    engine::ParticleSystem* motes = fx->particleEffects()[0].particleSystem.Get();
    ASSERT_TRUE(motes->isPlaying()) << "a fade-in starts the particles";
    // Sixty steps are 0.6 s of a one-second fade, which puts alpha near 0.6. Away from both 0 and
    // 1, the products below show that the fade is really multiplied in.
    for (int i = 0; i < 60; ++i) engine.Step(kDt);

    const float alpha = fx->alpha();
    ASSERT_GT(alpha, 0.3f);
    ASSERT_LT(alpha, 0.9f);
    for (const auto& effect : fx->spriteEffects()) {
        // Each sprite keeps its own full alpha in the effect, and the fade scales it. A sprite
        // with alpha 0.5 at a fade of 0.6 is drawn at 0.3, so repeated fades do not wear the
        // original value down.
        EXPECT_FLOAT_EQ(effect.sprite.Get()->color.a, effect.alpha * alpha);
    }
    ASSERT_GT(motes->particleCount(), 0);
    const engine::Color start = fx->particleEffects()[0].startColor;
    // Particles already in flight are recoloured as well, not just those still to be emitted. Only
    // their alpha follows the fade; the red channel checked here keeps its start value.
    for (const auto& p : motes->particles()) {
        EXPECT_FLOAT_EQ(p.startColor.a, start.a * alpha);
        EXPECT_FLOAT_EQ(p.startColor.r, start.r);
    }

    fx->FadeOut();
    EXPECT_FALSE(motes->isPlaying()) << "a fade-out stops the particles";
    // Stopping ends the emission but does not clear the system, so the particles in flight remain
    // while the fade goes on.
    const int live = motes->particleCount();
    EXPECT_GT(live, 0) << "the live ones finish";
}

TEST_F(BackgroundFXTest, LightThemesShareTheirBackgroundAndADarkOneReplacesIt) {
    engine.Step(kDt);
    manager->ConfigureActiveTheme(light.get());
    fx->Load(light.get());
    engine::GameObject* shown = fx->currentFX();
    ASSERT_TRUE(shown);
    EXPECT_EQ(fx->shownTemplate(), GameBackground::LIGHT);
    EXPECT_EQ(shown->transform()->parent(), fx->transform());
    // The template's root is still to be destroyed when Load returns. This step lets that happen,
    // and the child count is meaningful only afterwards.
    engine.Step(kDt);
    // Only the effects are kept: the template's root is gone.
    EXPECT_EQ(fx->gameObject()->childCount(), 1);

    manager->ConfigureActiveTheme(light2.get());
    fx->Load(light2.get());
    // Both light themes use the same template, so the second Load keeps the very same object and
    // the animation is not restarted by a change of theme.
    EXPECT_EQ(fx->currentFX(), shown);

    manager->ConfigureActiveTheme(dark.get());
    fx->Load(dark.get());
    EXPECT_EQ(fx->shownTemplate(), GameBackground::DARK);
    EXPECT_NE(fx->currentFX(), shown);
    // The weak handle reads as null once its object is destroyed, which makes it possible to ask
    // about the old effects after the step without touching a dead pointer.
    engine::Weak<engine::GameObject> old = shown;
    engine.Step(kDt);
    EXPECT_FALSE(old.Get()) << "the light effects were destroyed";
    // The sprite list has to be rebuilt along with the effects. An entry left from the light
    // background would lie outside the new root.
    for (const auto& effect : fx->spriteEffects()) {
        EXPECT_TRUE(effect.sprite.Get()->gameObject()->transform()->IsChildOf(fx->currentFX()->transform()));
    }
}

TEST_F(BackgroundFXTest, AMissingTemplateEndsTheLoadWithoutAFade) {
    engine.Step(kDt);
    AppConfig::ThemeConfig& config = const_cast<AppConfig::ThemeConfig&>(AppConfig::Get().theme);
    // Only the template name for light themes is changed, so the theme itself is valid and the
    // load fails at finding its background.
    config.backgroundLight = "GameBackgroundNowhere";
    manager->ConfigureActiveTheme(light.get());
    testsupport::LogCapture log;
    fx->Load(light.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameBackgroundNowhere"));
    EXPECT_FALSE(fx->currentFX());
    // A step is taken because a fade started by mistake would have raised alpha above 0 by now.
    engine.Step(kDt);
    EXPECT_EQ(fx->alpha(), 0.0f);
}

}  // namespace
