/*
 * Writes small JSON assets into a temporary content root and checks what the config classes make
 * of them: the values read, the defaults kept and the errors logged. Get loads an asset on first
 * use and keeps it, so files and the log capture must be in place before the first Get, and the
 * fixtures unload the classes around each test. A second fixture runs on the shipped assets and
 * checks that their values and cross references agree with the code.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "config/BusinessModelConfig.h"
#include "config/ChapterConfig.h"
#include "config/ServiceConfig.h"
#include "config/StoreConfig.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"

using namespace zelto;

using engine::LogLevel;

namespace {

// A config class added to the tests must be added here too, or values loaded by one test would
// still be there in the next.
void UnloadAll() {
    AppConfig::Unload();
    BusinessModelConfig::Unload();
    ChapterConfig::Unload();
    ServiceConfig::Unload();
    StoreConfig::Unload();
}

// Each test reads its assets from a content root of its own.
class ConfigAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Storage::SetContentPath(dir_.Path());
        // Drops whatever an earlier test loaded, so the next Get reads from the new root.
        UnloadAll();
    }
    void TearDown() override {
        UnloadAll();
        platform::Storage::ResetToDefaults();
    }
    void WriteAsset(const std::string& typeName, const std::string& text) {
        testsupport::WriteFile(dir_ / "resources" / "Config" / (typeName + ".json"), text);
    }

    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(ConfigAssetsTest, MissingOrMalformedFilesGiveTheDefaultsWithAnError) {
    // The object is cut off after a complete pair. The 5 must not survive: the value checked below
    // is the default of 18000.
    WriteAsset("BusinessModelConfig", "{ \"FreeCoinsCollectSeconds\": 5,");
    WriteAsset("ChapterConfig", "[250, 15, 11]");
    testsupport::LogCapture log;

    EXPECT_EQ(AppConfig::Get().hints.clueCoinCost, 100);
    EXPECT_EQ(AppConfig::Get().puzzlePieces.placementSpeed, 25.0f);
    EXPECT_FALSE(AppConfig::Get().prizes.dailyPrizePool.has_value());
    EXPECT_EQ(BusinessModelConfig::Get().FreeCoinsCollectSeconds, 18000);
    EXPECT_EQ(ChapterConfig::Get().chapterUnlockCost, 250);
    EXPECT_EQ(ServiceConfig::Get().intervals.minimumIntervalBetweenAdsDay1, 720.0f);
    EXPECT_TRUE(StoreConfig::Get().coinPurchasableProducts.empty());

    // One error for each class: three files are missing, one does not parse and one holds a list.
    // The three calls of AppConfig::Get add a single error, as a failed load is not tried again.
    EXPECT_EQ(log.Errors(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Config/AppConfig"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Config/BusinessModelConfig: invalid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Config/ChapterConfig is not an object"));
}

TEST_F(ConfigAssetsTest, PartialFileKeepsTheDefaultsOfAbsentKeys) {
    // Leaves gaps at three depths: whole settings such as systemFontSize, single keys inside a
    // section that is there, and one pool beside another. None of them counts as an error.
    WriteAsset("AppConfig", R"({"hints": {"clueCoinCost": 7}, "phrase": {"maxLines": 2},
                                "prizes": {"dailyPrizePool": {"prizeIds": ["A", "B"]}}})");
    testsupport::LogCapture log;
    const AppConfig& config = AppConfig::Get();
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(config.hints.clueCoinCost, 7);
    EXPECT_EQ(config.hints.powerupCoinCost, 150);
    EXPECT_EQ(config.phrase.maxLines, 2);
    EXPECT_FLOAT_EQ(config.phrase.scaleAdjust, 1.1f);
    EXPECT_EQ(config.systemFontSize, 16);
    ASSERT_TRUE(config.prizes.dailyPrizePool.has_value());
    EXPECT_EQ(config.prizes.dailyPrizePool->prizeIds, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(config.prizes.chapterCompletePrizePool.has_value());
}

TEST_F(ConfigAssetsTest, WrongKindsAreLoggedWithTypeAndKeyAndKeepTheDefault) {
    // Each bad value spoils only its own key. Good neighbours, such as clueShowDuration or the
    // second reward, must still be read, which is why good and bad entries are mixed in one file.
    WriteAsset("AppConfig", R"({
        "systemFontSize": "big",
        "dailyPuzzleForceIndex": 4294967296,
        "hints": 5,
        "phrase": {"maxLines": 3.5, "scaleAdjust": true, "clueShowDuration": 2},
        "dailyPuzzleStreakTiers": {"text": "x", "streak": 1},
        "prizes": {"prizes": [{"id": "A", "rewards": [{"type": 9, "amount": 4}, {"type": 3, "amount": 2}]}, 7]},
        "localeFonts": [{"id": "ja", "systemFonts": ["Noto", 3, "Sans"]}]
    })");
    testsupport::LogCapture log;
    const AppConfig& config = AppConfig::Get();

    struct Expected {
        const char* text;
    };
    // Keys are named by their full path with indexes from 0, so the second entry of the prizes
    // list is prizes.prizes[1].
    const Expected errors[] = {
        {"AppConfig::Read() 'systemFontSize' is not a 32-bit integer; keeping the default"},
        {"AppConfig::Read() 'dailyPuzzleForceIndex' is not a 32-bit integer"},
        {"AppConfig::Read() 'hints' is not an object"},
        {"AppConfig::Read() 'phrase.maxLines' is not a 32-bit integer"},
        {"AppConfig::Read() 'phrase.scaleAdjust' is not a finite number"},
        {"AppConfig::Read() 'dailyPuzzleStreakTiers' is not a list"},
        {"AppConfig::Read() 'prizes.prizes[0].rewards[0].type' is not a value from 0 to 3"},
        {"AppConfig::Read() 'prizes.prizes[1]' is not an object; skipped"},
        {"AppConfig::Read() 'localeFonts[0].systemFonts[1]' is not a text; skipped"},
    };
    for (const auto& e : errors) EXPECT_TRUE(log.Contains(LogLevel::Error, e.text)) << e.text;
    // The exact count catches surplus errors, which the text search above would miss. A bad value
    // added to the asset needs a row in the table.
    EXPECT_EQ(log.Errors(), static_cast<int>(std::size(errors)));

    EXPECT_EQ(config.systemFontSize, 16);
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; the default of 12 shows that it was
    // refused instead.
    EXPECT_EQ(config.dailyPuzzleForceIndex, 12);
    EXPECT_EQ(config.hints.clueCoinCost, 100);
    // Cutting 3.5 would also give 3, so here the logged error is what shows the refusal.
    EXPECT_EQ(config.phrase.maxLines, 3);
    EXPECT_FLOAT_EQ(config.phrase.scaleAdjust, 1.1f);
    EXPECT_FLOAT_EQ(config.phrase.clueShowDuration, 2.0f);  // an integer is a fine number
    EXPECT_TRUE(config.dailyPuzzleStreakTiers.empty());
    ASSERT_EQ(config.prizes.prizes.size(), 1u);
    ASSERT_EQ(config.prizes.prizes[0].rewards.size(), 2u);
    // A reward with a bad type stays in the list: type 9 falls back to Coin, and its amount of 4
    // is kept.
    EXPECT_EQ(config.prizes.prizes[0].rewards[0].type, AppConfig::PrizeSettings::PrizeType::Coin);
    EXPECT_EQ(config.prizes.prizes[0].rewards[0].amount, 4);
    EXPECT_EQ(config.prizes.prizes[0].rewards[1].type, AppConfig::PrizeSettings::PrizeType::Clue);
    ASSERT_EQ(config.localeFonts.size(), 1u);
    EXPECT_EQ(config.localeFonts[0].systemFonts, (std::vector<std::string>{"Noto", "Sans"}));
}

TEST_F(ConfigAssetsTest, CurvesVectorsAndColours) {
    // Two usable curves and four broken ones, each broken in its own way: two keys at one time, a
    // key without a value, an object instead of a list, and a tangent that is text.
    WriteAsset("AppConfig", R"({
        "phrase": {
            "collectCurve": [{"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 2}],
            "suggestNudgeCurve": [{"time": 0, "value": 3}],
            "hintCollectCurve": [{"time": 0, "value": 0}, {"time": 0, "value": 1}],
            "blingAlphaCurve": [{"time": 0}],
            "blingStartSizeCurve": {"time": 0, "value": 1},
            "appearAndMoveToEffectCurve": [{"time": 0, "value": 0, "inTangent": "steep"}]
        },
        "nudgeDistance": {"x": 2, "y": -3},
        "tutorial": {"viewOffset": [1, 2]},
        "puzzlePieces": {"herringFlash": {"color": "#FF000080", "duration": 0.5}, "completeFlash": {"color": "red"}}
    })");
    testsupport::LogCapture log;
    const AppConfig& config = AppConfig::Get();
    const auto& phrase = config.phrase;

    // The keys were written with time 1 first, so these two values show that the order in the file
    // does not matter.
    EXPECT_FLOAT_EQ(phrase.collectCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(phrase.collectCurve.Evaluate(1.0f), 2.0f);
    ASSERT_TRUE(phrase.suggestNudgeCurve.has_value());
    // A single key makes a constant curve: 3 at any time, also away from the key.
    EXPECT_FLOAT_EQ(phrase.suggestNudgeCurve->Evaluate(0.7f), 3.0f);
    // Rejected curves keep the straight default.
    for (const auto* curve : {&phrase.hintCollectCurve, &phrase.blingAlphaCurve, &phrase.blingStartSizeCurve,
                              &phrase.appearAndMoveToEffectCurve}) {
        // On the straight curve the value equals the time, so 0.25 gives 0.25.
        EXPECT_FLOAT_EQ(curve->Evaluate(0.25f), 0.25f);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'phrase.hintCollectCurve' is not a curve: two keys share a time"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'phrase.blingAlphaCurve' is not a curve: each key needs"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'phrase.blingStartSizeCurve' is not a curve (a list of keys)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'phrase.appearAndMoveToEffectCurve' is not a curve"));

    EXPECT_EQ(config.nudgeDistance, engine::Vector2(2.0f, -3.0f));
    EXPECT_EQ(config.tutorial.viewOffset, engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'tutorial.viewOffset' is not a 2D vector"));

    const TileFlash& herring = config.puzzlePieces.herringFlash;
    EXPECT_FLOAT_EQ(herring.color.r, 1.0f);
    EXPECT_FLOAT_EQ(herring.color.g, 0.0f);
    // The alpha byte is hex 80, or 128 / 255 = 0.502, which is why the comparison needs a
    // tolerance.
    EXPECT_NEAR(herring.color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(herring.duration, 0.5f);
    // No alphaCurve was given. The default is not the straight one, which would give 0.5 here.
    EXPECT_FLOAT_EQ(herring.alphaCurve.Evaluate(0.5f), 1.0f);
    // Red would have a green part of 0, so 1 shows that the default colour stayed.
    EXPECT_FLOAT_EQ(config.puzzlePieces.completeFlash.color.g, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'puzzlePieces.completeFlash.color' is not a colour"));
    // Four curves, the vector and the colour.
    EXPECT_EQ(log.Errors(), 6);
}

// A flight along a curve that stays below 1 at its end would never arrive, and the board would wait for it for
// ever: such curves are logged and the straight default flies instead; a curve past 1 arrives early and stays.
TEST_F(ConfigAssetsTest, FlightCurvesThatNeverReachOneAreReplacedByTheStraightOne) {
    // The first curve ends at 0.8 and must be replaced, the second ends at 1.5 and must be left as
    // written.
    WriteAsset("AppConfig", R"({
        "phrase": {
            "collectCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 0.8}],
            "hintCollectCurve": [{"time": 0, "value": 0, "outTangent": 3}, {"time": 1, "value": 1.5}]
        }
    })");
    testsupport::LogCapture log;
    const auto& phrase = AppConfig::Get().phrase;
    EXPECT_FLOAT_EQ(phrase.collectCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(phrase.collectCurve.Evaluate(0.3f), 0.3f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "collectCurve reaches 0.8"));
    EXPECT_FLOAT_EQ(phrase.hintCollectCurve.Evaluate(1.0f), 1.5f);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ConfigAssetsTest, AdMediationKeysAreNeverLogged) {
    // The second key has the wrong kind on purpose: an error about it could easily quote the value
    // it found. The two errors come from that key and from childDirected, which is a text.
    WriteAsset("ServiceConfig", R"({"adMediation": {"androidAppKey": "KEY-4F2A-SECRET", "iOSAppKey": ["KEY-99-SECRET"],
                                                     "childDirected": "yes"}})");
    testsupport::LogCapture log;
    EXPECT_EQ(ServiceConfig::Get().adMediation.androidAppKey, "KEY-4F2A-SECRET");
    EXPECT_EQ(ServiceConfig::Get().adMediation.iOSAppKey, "");
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'adMediation.iOSAppKey' is not a text"));
    // All captured records are searched, not just the errors. Both sample keys share one word, so
    // one search covers them.
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.text.find("SECRET"), std::string::npos) << record.text;
    }
}

TEST_F(ConfigAssetsTest, StoreLookupsTakeTheFirstRowOfTheExactId) {
    // The rows are tied by id: a product grants what the row of the same id in currency or
    // adFreeDays says. The repeated product costs 400 first and 1 later, so the cost tells which
    // row was taken.
    WriteAsset("StoreConfig", R"({
        "coinPurchasableProducts": [{"id": "AD_FREE_DAYS_1", "cost": 400}, {"id": "AD_FREE_DAYS_1", "cost": 1},
                                    {"id": "COIN_PACK", "cost": 10}],
        "currency": [{"id": "COIN_PACK", "value": 90}],
        "adFreeDays": [{"id": "AD_FREE_DAYS_1", "value": 1}]
    })");
    const StoreConfig& store = StoreConfig::Get();
    const auto day = store.GetCoinPurchasableProduct("AD_FREE_DAYS_1");
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(day->cost, 400);
    ASSERT_TRUE(day->GetAdFreeDays().has_value());
    EXPECT_EQ(day->GetAdFreeDays()->value, 1);
    EXPECT_FALSE(day->GetCurrency().has_value());

    const auto coins = store.GetCoinPurchasableProduct("COIN_PACK");
    ASSERT_TRUE(coins.has_value());
    EXPECT_EQ(coins->GetCurrency()->value, 90);
    EXPECT_FALSE(coins->GetAdFreeDays().has_value());

    // Same letters in lower case: the comparison minds case.
    EXPECT_FALSE(store.GetCoinPurchasableProduct("ad_free_days_1").has_value());
    EXPECT_FALSE(store.GetCurrency("").has_value());
}

// The shipped assets: they load cleanly, carry the tuning values the game is
// designed with, and their rows refer to one another correctly.
class ShippedConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Storage::ResetToDefaults();
        UnloadAll();
    }
    void TearDown() override { UnloadAll(); }
};

TEST_F(ShippedConfigTest, AllAssetsLoadWithoutErrors) {
    testsupport::LogCapture log;
    // Called only to make each class load its file; the log is what is checked.
    AppConfig::Get();
    BusinessModelConfig::Get();
    ChapterConfig::Get();
    ServiceConfig::Get();
    StoreConfig::Get();
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ShippedConfigTest, TuningValuesMatchTheDesignedDefaults) {
    // A default-built object carries the defaults written in the class, so the file is compared
    // with the code and no number is repeated here. If both change together, this still passes.
    const BusinessModelConfig defaults;
    const auto& business = BusinessModelConfig::Get();
    // Member pointers let one loop compare the fields. A new field has to be added by hand, and
    // only one of the same type fits in the list.
    for (auto field :
         {&BusinessModelConfig::FirstTimeFreeCoinsCollectSeconds, &BusinessModelConfig::FreeCoinsCollectInitialSeconds,
          &BusinessModelConfig::FreeCoinsCollectInitialSecondsDebug, &BusinessModelConfig::FreeCoinsCollectSeconds,
          &BusinessModelConfig::FreeCoinsCollectSecondsDebug, &BusinessModelConfig::FreeCoinsCollectAmmount,
          &BusinessModelConfig::DebugCoinsCollectAmmount, &BusinessModelConfig::FirstAdsOffOfferAdNumber,
          &BusinessModelConfig::SubsequenctAdsOffOfferAdNumber, &BusinessModelConfig::PlayRecentDailyCost,
          &BusinessModelConfig::ExpiryOfWelcomeBundleSeconds,
          &BusinessModelConfig::ExpiryOfWelcomeBundleSecondsDebug}) {
        EXPECT_EQ(business.*field, defaults.*field);
    }

    using Intervals = ServiceConfig::AdIntervalConfig;
    const Intervals intervalDefaults;
    const auto& intervals = ServiceConfig::Get().intervals;
    for (auto field : {&Intervals::minimumIntervalBetweenAdsChapter1,
                       &Intervals::minimumIntervalBetweenAdsChapter1Short,
                       &Intervals::minimumIntervalBetweenAdsChapter2,
                       &Intervals::minimumIntervalBetweenAdsChapter2Short,
                       &Intervals::minimumIntervalBetweenAdsChapter3,
                       &Intervals::minimumIntervalBetweenAdsChapter3Short,
                       &Intervals::minimumIntervalBetweenAdsDay1,
                       &Intervals::minimumIntervalBetweenAdsDay1Short,
                       &Intervals::minimumIntervalBetweenAdsDay2,
                       &Intervals::minimumIntervalBetweenAdsDay2Short,
                       &Intervals::minimumIntervalBetweenAdsDay3,
                       &Intervals::minimumIntervalBetweenAdsDay3Short,
                       &Intervals::minimumIntervalBetweenAdsDayDefault,
                       &Intervals::minimumIntervalBetweenAdsDayDefaultShort,
                       &Intervals::minimumTimeTillFirstAdDay1,
                       &Intervals::minimumTimeTillFirstAdDay1Short,
                       &Intervals::minimumTimeTillFirstAdDay2,
                       &Intervals::minimumTimeTillFirstAdDay2Short,
                       &Intervals::minimumTimeTillFirstAdDay3,
                       &Intervals::minimumTimeTillFirstAdDay3Short,
                       &Intervals::minimumTimeTillFirstAdDayDefault,
                       &Intervals::minimumTimeTillFirstAdDayDefaultShort,
                       &Intervals::minimumTimeFromFocus}) {
        EXPECT_EQ(intervals.*field, intervalDefaults.*field);
    }
    EXPECT_TRUE(intervals.minimumIntervalEnabled);
    EXPECT_FALSE(intervals.minimumIntervalUseChapter);
    EXPECT_TRUE(intervals.minimumIntervalUseDaysSinceInstall);

    const auto& chapters = ChapterConfig::Get();
    // Fixed numbers: retuning these in the asset means changing them here too.
    EXPECT_EQ(chapters.chapterUnlockCost, 250);
    EXPECT_EQ(chapters.chapterNumberCap, 15);
    EXPECT_EQ(chapters.firstLockedChapterIndex, 11);

    const auto& app = AppConfig::Get();
    EXPECT_EQ(app.hints.clueCoinCost, 100);
    EXPECT_EQ(app.hints.powerupCoinCost, 150);
    EXPECT_EQ(app.rewards.classicCointReward, 5);
    EXPECT_EQ(app.rewards.dailyCoinReward, 10);
    EXPECT_EQ(app.puzzlePieces.staggerThreshSlow, 4);
    EXPECT_EQ(app.puzzlePieces.staggerThreshMed, 7);
    EXPECT_FLOAT_EQ(app.phrase.hintCollectDuration, 0.9f);
}

TEST_F(ShippedConfigTest, CatalogueAndPrizeRowsReferToExistingRows) {
    const auto& store = StoreConfig::Get();
    const auto& business = BusinessModelConfig::Get();
    for (const auto& id : {business.ProductIdAdsFree1, business.ProductIdAdsFree7}) {
        const auto product = store.GetCoinPurchasableProduct(id);
        ASSERT_TRUE(product.has_value()) << id;
        EXPECT_GT(product->cost, 0);
        EXPECT_TRUE(product->GetAdFreeDays().has_value()) << id;
    }
    // Either grant is enough, but a product with none would take coins for nothing.
    for (const auto& product : store.coinPurchasableProducts) {
        EXPECT_TRUE(product.GetAdFreeDays() || product.GetCurrency()) << product.id << " grants nothing";
    }

    const auto& prizes = AppConfig::Get().prizes;
    // Exact search through the prize rows; false for an id without a row.
    auto known = [&](const std::string& id) {
        for (const auto& item : prizes.prizes) {
            if (item.id == id) return true;
        }
        return false;
    };
    EXPECT_TRUE(known(prizes.overrideBigPrizeId));
    EXPECT_TRUE(known(prizes.overridePrizeId));
    for (const auto* pool : {&prizes.dailyPrizePool, &prizes.specialEventPrizePool, &prizes.chapterCompletePrizePool,
                             &prizes.forcedNthDailyPuzzlePrizePool, &prizes.forcedNthSpecialEventPrizePool,
                             &prizes.forcedNthChapterCompletePrizePool, &prizes.debugPrizePool}) {
        // Must be ASSERT: the lines below dereference the optional, which is undefined when it is
        // empty. The first missing pool therefore ends the test.
        ASSERT_TRUE(pool->has_value());
        EXPECT_FALSE((*pool)->prizeIds.empty());
        for (const auto& id : (*pool)->prizeIds) EXPECT_TRUE(known(id)) << id;
    }
}
