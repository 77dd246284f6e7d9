/*
 * Pins down the rules that turn settings into themes, costs, rewards and waiting times. The tests
 * build configuration objects directly, change single fields where a rule depends on them, and
 * compare lookups with tables of expected values. The theme tests feed a small set of fake assets
 * through PreloadThemes before any lookup. The debug flags are state shared by the whole process,
 * so they are changed only through a scope object that puts the old value back.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "config/BusinessModelConfig.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "config/ServiceConfig.h"
#include "support/TestSupport.h"

using namespace zelto;

// The user interface's theme asset, as far as these tests need one.
namespace zelto::inline ui {
// A full definition is needed here, because make_shared constructs the object and NameOf reads its
// name.
class ThemeData {
public:
    explicit ThemeData(std::string n) : name(std::move(n)) {}
    std::string name;
};
}  // namespace zelto::inline ui

namespace {

// Switches a debug flag for the length of a scope.
class FlagScope {
public:
    // old_ is read from the flag in the initialiser list, before the body overwrites it. Swapping
    // the two would save the new value and leave the switch on for later tests.
    FlagScope(bool& flag, bool value) : flag_(flag), old_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = old_; }

private:
    // A reference to the caller's flag, so the flag must outlive the scope; the static debug flags
    // do.
    bool& flag_;
    bool old_;
};

// The list holds two special entries on purpose: THEME_01 occurs twice, to show that the later
// asset wins, and THEME_EMPTY has a null asset, to show that it counts as absent.
AppConfig::ThemeConfig::ThemeAssets ThemesFolder() {
    auto theme = [](const char* name) { return std::make_shared<const ThemeData>(name); };
    return {{"THEME_DEFAULT", theme("default")},
            {"THEME_01", theme("first")},
            {"THEME_00", theme("tutorial")},
            {"THEME_01", theme("first, replaced")},
            {"THEME_EMPTY", nullptr}};
}

// Turns a missing theme into readable text, so a failed comparison prints "(none)" instead of
// dereferencing null.
std::string NameOf(const ThemeData* theme) {
    return theme ? theme->name : "(none)";
}

}  // namespace

TEST(ConfigRules, ThemeIdOfAChapterWrapsAfterTwelve) {
    // The remainder by 12 fits every row but chapter 12, which keeps its own theme: 13 gives 1, 23
    // gives 11 and 24 gives 0.
    const struct {
        int chapter;
        const char* id;
    } cases[] = {{0, "THEME_00"},  {1, "THEME_01"},  {9, "THEME_09"},  {12, "THEME_12"},
                 {13, "THEME_01"}, {23, "THEME_11"}, {24, "THEME_00"}, {25, "THEME_01"}};
    for (const auto& c : cases) EXPECT_EQ(AppConfig::ThemeConfig::GetPackId(c.chapter), c.id) << c.chapter;
}

TEST(ConfigRules, ThemeTableFallsBackToTheDefaultTheme) {
    AppConfig::ThemeConfig config;
    config.defaultThemeName = "THEME_DEFAULT";
    config.PreloadThemes(ThemesFolder());

    EXPECT_EQ(NameOf(config.GetTheme("THEME_01")), "first, replaced");
    // No asset has this id, so the default answers. The null asset on the next line takes the same
    // path.
    EXPECT_EQ(NameOf(config.GetTheme("THEME_07")), "default");
    EXPECT_EQ(NameOf(config.GetTheme("THEME_EMPTY")), "default");
    // The pack index counts from 0 and the chapter from 1, so index 0 is chapter 1 and yields
    // THEME_01.
    EXPECT_EQ(NameOf(config.GetPackTheme(ZLXGameMode::Classic, 0)), "first, replaced");
    EXPECT_EQ(NameOf(config.GetPackTheme(ZLXGameMode::Classic, 12)), "first, replaced");  // chapter 13
    EXPECT_EQ(NameOf(config.GetPackTheme(ZLXGameMode::Classic, 23)), "tutorial");         // chapter 24
    // Index 0 gave THEME_01 in Classic mode; the other two modes ignore the index and take the
    // default.
    EXPECT_EQ(NameOf(config.GetPackTheme(ZLXGameMode::Daily, 0)), "default");
    EXPECT_EQ(NameOf(config.GetPackTheme(ZLXGameMode::SpecialEvent, 0)), "default");
    struct Event {
        std::string themeId;
    };
    EXPECT_EQ(NameOf(config.GetSpecialEventTheme(Event{"THEME_00"})), "tutorial");

    // A default theme that no asset provides is an error; lookups then find none.
    config.defaultThemeName = "THEME_MISSING";
    testsupport::LogCapture log;
    // A second load must drop the default found by the first one, or THEME_07 would still resolve
    // to it below.
    config.PreloadThemes(ThemesFolder());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no theme asset 'THEME_MISSING'"));
    EXPECT_EQ(config.GetTheme("THEME_07"), nullptr);

    // Without any theme asset the themes are neutral, and that is no error.
    config.defaultThemeName = "THEME_DEFAULT";
    // A new capture is used because the first one already holds the missing asset error.
    testsupport::LogCapture quiet;
    config.PreloadThemes({});
    EXPECT_FALSE(quiet.Contains(engine::LogLevel::Error, "no theme asset"));
    EXPECT_EQ(config.GetTheme("THEME_07"), nullptr);
}

TEST(ConfigRules, LookupsByKindModeAndLineCount) {
    const AppConfig config;
    // A kind other than the two named ones; the lookups answer 0 for it instead of failing.
    const auto other = static_cast<HintType>(7);
    EXPECT_EQ(config.hints.GetHintCost(HintType::Clue), 100);
    EXPECT_EQ(config.hints.GetHintCost(HintType::Powerup), 150);
    EXPECT_EQ(config.hints.GetHintCost(other), 0);
    EXPECT_EQ(config.hints.GetStartTokens(HintType::Clue), 1);
    EXPECT_EQ(config.hints.GetStartTokens(other), 0);

    EXPECT_EQ(config.rewards.GetReward(ZLXGameMode::Classic), 5);
    EXPECT_EQ(config.rewards.GetReward(ZLXGameMode::Daily), 10);
    EXPECT_EQ(config.rewards.GetReward(ZLXGameMode::SpecialEvent), 0);
    EXPECT_EQ(config.rewards.GetReward(static_cast<ZLXGameMode>(3)), 0);

    AppConfig::PhraseConfig phrase;
    phrase.startScaleLine1 = 1.0f;
    phrase.minScaleLine1 = 0.1f;
    phrase.startScaleLine2 = 2.0f;
    phrase.minScaleLine2 = 0.2f;
    phrase.startScaleLine3 = 3.0f;
    phrase.minScaleLine3 = 0.3f;
    const struct {
        int lines;
        float start;
    } cases[] = {{-1, 1.0f}, {0, 1.0f}, {1, 1.0f}, {2, 2.0f}, {3, 3.0f}, {7, 3.0f}};
    for (const auto& c : cases) EXPECT_EQ(phrase.GetScaleLimits(c.lines).first, c.start) << c.lines;
    EXPECT_EQ(phrase.GetScaleLimits(2).second, 0.2f);
}

TEST(ConfigRules, InterstitialPacingByDaysAndShortVariants) {
    const ServiceConfig::AdIntervalConfig intervals;
    // Day 3 and later share one row of values, and a negative day count lands there too: -1 gives
    // 240 and 60 just as 90 does.
    const struct {
        int days;
        float between, firstAd, betweenShort, firstAdShort;
    } cases[] = {
        {0, 720, 600, 10, 10}, {1, 480, 300, 10, 10}, {2, 240, 120, 5, 10},
        {3, 240, 60, 5, 10},   {90, 240, 60, 5, 10},  {-1, 240, 60, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(intervals.GetMinimumIntervalBetweenAds(0, c.days), c.between);
        EXPECT_EQ(intervals.GetMinimumSecondsTillFirstAdInSession(c.days), c.firstAd);
        // Created after the normal values have been checked, and ended with each pass of the loop,
        // so the next row starts with the flag back at its old value.
        FlagScope shortTimes(DebugFlags::USE_SHORT_INTERSTITIAL_TIMEOUTS, true);
        EXPECT_EQ(intervals.GetMinimumIntervalBetweenAds(0, c.days), c.betweenShort);
        EXPECT_EQ(intervals.GetMinimumSecondsTillFirstAdInSession(c.days), c.firstAdShort);
    }
    ServiceConfig::AdIntervalConfig neither;
    // With pacing by days switched off and pacing by chapter not switched on, no rule applies and
    // the interval is 0 instead of the 480 that day 1 gives above.
    neither.minimumIntervalUseDaysSinceInstall = false;
    EXPECT_EQ(neither.GetMinimumIntervalBetweenAds(1, 1), 0.0f);
}

TEST(ConfigRules, InterstitialPacingByChapter) {
    ServiceConfig::AdIntervalConfig intervals;
    // Pacing by days stays at its default here. Day 0 would give 720 by that rule, so the 180 for
    // chapter 1 shows that the chapter rule takes precedence.
    intervals.minimumIntervalUseChapter = true;
    const struct {
        int chapter;
        float between, betweenShort;
    } cases[] = {{0, -1, -1}, {1, 180, 10}, {2, 120, 5}, {14, 120, 5}};
    // Chapter 0 gives -1 with and without the short times, so the flag does not touch that value.
    // From chapter 2 on the interval stays the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        EXPECT_EQ(intervals.GetMinimumIntervalBetweenAds(c.chapter, 0), c.between);
        FlagScope shortTimes(DebugFlags::USE_SHORT_INTERSTITIAL_TIMEOUTS, true);
        EXPECT_EQ(intervals.GetMinimumIntervalBetweenAds(c.chapter, 0), c.betweenShort);
    }
}

TEST(ConfigRules, DebugSwitchesShortenTheTimers) {
    const BusinessModelConfig business;
    EXPECT_EQ(business.GetFreeCoinsCollectSeconds(), 18000);
    EXPECT_EQ(business.GetFreeCoinsCollectInitialSeconds(), 900);
    EXPECT_EQ(ChapterConfig::chapterUnlockTime(), 259200.0f);
    {
        // Both scopes end at the closing brace, in reverse order, so the checks after the block
        // see the flags as they were before.
        FlagScope coins(DebugFlags::SHORT_COIN_COLLECT_TIMEOUT, true);
        FlagScope chapters(DebugFlags::FAST_CHAPTER_UNLOCKS, true);
        EXPECT_EQ(business.GetFreeCoinsCollectSeconds(), 30);
        EXPECT_EQ(business.GetFreeCoinsCollectInitialSeconds(), 30);
        EXPECT_EQ(ChapterConfig::chapterUnlockTime(), 120.0f);
    }
    EXPECT_TRUE(DebugFlags::OMIT_APPLE_ARCADE_SPLASH);
    EXPECT_FALSE(DebugFlags::ADMIN_ON);
}
