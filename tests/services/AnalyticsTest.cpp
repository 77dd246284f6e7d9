/*
 * Sends analytics events and reads back the lines that the local back ends write. A table covers
 * the name, parameters, order and types of the events on both the mobile and the product side, and
 * separate tests cover the attribution service, value types, broken files and a back end that
 * throws. The player data is a fixed double with 140 coins at level 57, so those numbers in the
 * expected lines come from it and not from the level passed in. The back ends append to files, so
 * a test that needs a clean start removes them first.
 */
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "AnalyticsTestSupport.h"
#include "engine/core/MainThread.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "services/analytics/Analytics.h"
#include "support/EngineFixture.h"
#include "utility/Services.h"

using namespace zelto;

using engine::LogLevel;
using engine::json::OrderedJson;
using platform::LocalAttribution;
using platform::LocalMobileAnalytics;
using platform::LocalProductAnalytics;
using testsupport::ReadJsonLines;

namespace {

class AnalyticsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto data = std::make_unique<testsupport::FixedPlayerData>();
        player = data.get();
        player->coins = 140;
        player->level = 57;
        Services::Install<IPlayerData>(std::move(data));
    }
    void TearDown() override {
        // Puts back whatever a test installed, such as the throwing back end. The empty pointers
        // are typed because a bare nullptr would fit both overloads of Install().
        platform::AnalyticsBackends::Install(std::unique_ptr<platform::IProductAnalytics>());
        platform::AnalyticsBackends::Install(std::unique_ptr<platform::IMobileAnalytics>());
    }

    // The pack and puzzle numbers do not turn up in the expected events; the level sent is the
    // player's 57. Only the phrase index differs between the cases.
    static ZLXLevelState Classic(int phraseIndex) {
        ZLXLevelState level;
        level.packIndex = 5;
        level.puzzleIndex = 3;
        level.phraseIndex = phraseIndex;
        return level;
    }
    static ZLXLevelState Daily(int phraseIndex) {
        ZLXLevelState level = Classic(phraseIndex);
        // This date is what the daily herring event sends as its level, written as year, month and
        // day in one number: 20230814.
        level.dailyPuzzleDate = std::chrono::local_days{std::chrono::year{2023} / 8 / 14};
        return level;
    }
    static ZLXLevelState Event() {
        ZLXLevelState level = Daily(1);  // an event is tested before a date
        level.specialEventPackId = "special_01";
        return level;
    }

    testsupport::DataFolderScope folder;
    testsupport::FixedPlayerData* player = nullptr;
};

// The mobile line's parameters as [name, type, value] triples.
OrderedJson Typed(std::initializer_list<OrderedJson> triples) {
    OrderedJson out = OrderedJson::array();
    // The JSON library reads a braced list of pairs that start with a string as an object, while
    // the three-element triples stay arrays. The objects keep the order name, type, value, and the
    // outer array keeps the order of the parameters, so a swapped parameter fails the comparison.
    for (const auto& t : triples) out.push_back({{"name", t[0]}, {"type", t[1]}, {"value", t[2]}});
    return out;
}

// The call is wrapped in a function so that the loop can remove the old files before the event is
// sent.
struct EventCase {
    const char* label;
    std::function<void()> send;
    const char* event;
    OrderedJson parameters;  // as the mobile back end logs them
};

TEST_F(AnalyticsTest, EachEventCarriesItsParametersInOrderToBothBackEnds) {
    // levelPhrase is level * 1000 plus a phrase number, and the number differs by event. A start
    // counts phrases from 1, so index 2 gives 57003, while hint, herring and share use the index
    // as it is: 57002 for 2, 57004 for 4, 57001 for 1. The daily start also counts from 1 and
    // sends phrase 1 for index 0.
    const std::vector<EventCase> cases = {
        {"classic start", [] { Analytics::StartLevel(Classic(2)); }, "startClassicPuzzle",
         Typed({{"coinTotal", "int", 140}, {"level", "int", 57}, {"levelPhrase", "int", 57003}})},
        {"classic hint", [] { Analytics::UseHint(Classic(2), "hint"); }, "useHint",
         Typed({{"type", "text", "hint"},
                {"coinTotal", "int", 140},
                {"level", "int", 57},
                {"levelPhrase", "int", 57002}})},
        {"daily start", [] { Analytics::StartLevel(Daily(0)); }, "startDailyPuzzle",
         Typed({{"coinTotal", "int", 140}, {"phrase", "int", 1}})},
        {"daily hint", [] { Analytics::UseHint(Daily(0), "powerup"); }, "useHintDaily",
         Typed({{"type", "text", "powerup"}, {"coinTotal", "int", 140}})},
        {"daily herring", [] { Analytics::Herring(Daily(0)); }, "herringDetected",
         Typed({{"level", "int", 20230814}, {"mode", "text", "daily"}})},
        {"event hint", [] { Analytics::UseHint(Event(), "hint"); }, "useHintSpecialEvent",
         Typed({{"type", "text", "hint"}, {"coinTotal", "int", 140}})},
        {"event herring", [] { Analytics::Herring(Event()); }, "herringDetected", Typed({{"mode", "text", "special"}})},
        {"classic herring", [] { Analytics::Herring(Classic(4)); }, "herringDetected",
         Typed({{"mode", "text", "classic"}, {"level", "int", 57}, {"levelPhrase", "int", 57004}})},
        {"event start", [] { Analytics::StartSpecialEvent(); }, "startSpecialEvent",
         Typed({{"coinTotal", "int", 140}})},
        {"free coins", [] { Analytics::StoreItem("freeCoins", std::nullopt); }, "storeItemClick",
         Typed({{"storeItem", "text", "freeCoins"}})},
        {"social share", [] { Analytics::StoreItem("share", "twitter"); }, "storeItemClick",
         Typed({{"storeItem", "text", "share"}, {"type", "text", "twitter"}})},
        {"puzzle share",
         [] {
             // Share() takes a pointer, so the level needs a variable to live in. The streak share
             // passes nullptr, and its event then has no level parameters.
             const ZLXLevelState level = Classic(1);
             Analytics::Share("puzzle", &level);
         },
         "share", Typed({{"type", "text", "puzzle"}, {"level", "int", 57}, {"levelPhrase", "int", 57001}})},
        {"streak share", [] { Analytics::Share("streak", nullptr); }, "share", Typed({{"type", "text", "streak"}})},
        {"ad-free days", [] { Analytics::PurchaseAdFreeDaysWithCoins(300, 7, "AD_FREE_DAYS_7"); },
         "purchaseAdFreeDaysWithCoins",
         Typed({{"coinTotal", "int", 140},
                {"cost", "int", 300},
                {"quantity", "int", 7},
                {"productID", "text", "AD_FREE_DAYS_7"}})},
        {"ad cancelled", [] { Analytics::UserCancelledAd(); }, "adCancelled", OrderedJson::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts without files, so the size check below also catches an event that is
        // sent twice.
        std::filesystem::remove(LocalMobileAnalytics::File());
        std::filesystem::remove(LocalProductAnalytics::File());
        c.send();

        const auto mobile = ReadJsonLines(LocalMobileAnalytics::File());
        ASSERT_EQ(mobile.size(), 1u);
        EXPECT_EQ(mobile[0]["event"], c.event);
        EXPECT_EQ(mobile[0]["parameters"], c.parameters);

        const auto product = ReadJsonLines(LocalProductAnalytics::File());
        ASSERT_EQ(product.size(), 1u);
        EXPECT_EQ(product[0]["event"], c.event);
        OrderedJson values = OrderedJson::object();
        // The product side gets the same names and values as one plain object, without the types,
        // so its expected form is built from the mobile one.
        for (const auto& p : c.parameters) values[p["name"].get<std::string>()] = p["value"];
        EXPECT_EQ(product[0]["values"], values);
    }
}

TEST_F(AnalyticsTest, ClassicStartAlsoReachesTheAttributionServiceButDailyStartDoesNot) {
    // The daily start goes first, while the attribution file must still be empty. After the
    // classic start that check would no longer show anything.
    Analytics::StartLevel(Daily(0));
    EXPECT_TRUE(ReadJsonLines(LocalAttribution::File()).empty());

    Analytics::StartLevel(Classic(2));
    const auto lines = ReadJsonLines(LocalAttribution::File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "af_level_achieved");
    // The attribution values are texts, "57" and "140", where the other two back ends get numbers.
    EXPECT_EQ(lines[0]["values"], OrderedJson({{"af_level", "57"}, {"af_score", "140"}}));
}

TEST_F(AnalyticsTest, SendEventWithoutParametersAndTheTypesOfOtherValues) {
    Analytics::SendEvent("plain");
    // 2^40 does not fit in 32 bits, so the first value shows that whole numbers keep 64 bits under
    // the type "int". A boolean has no type of its own and is sent as the text "true".
    const Analytics::Parameters p{{"big", std::int64_t{1} << 40}, {"ratio", 0.25}, {"flag", true}};
    Analytics::SendEvent("typed", &p);

    const auto mobile = ReadJsonLines(LocalMobileAnalytics::File());
    ASSERT_EQ(mobile.size(), 2u);
    EXPECT_EQ(mobile[0]["parameters"], OrderedJson::array());
    EXPECT_EQ(mobile[1]["parameters"],
              Typed({{"big", "int", std::int64_t{1} << 40}, {"ratio", "double", 0.25}, {"flag", "text", "true"}}));
    const auto product = ReadJsonLines(LocalProductAnalytics::File());
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0]["values"], OrderedJson::object());
}

TEST_F(AnalyticsTest, AnUnwritableFileIsLoggedAndTheOtherBackEndStillGetsTheEvent) {
    // A folder at the file's path makes opening it for writing fail, while the path of the other
    // back end stays usable.
    std::filesystem::create_directories(LocalProductAnalytics::File());  // a folder where the file should be
    testsupport::LogCapture log;
    Analytics::UserCancelledAd();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalProductAnalytics::Flush(): cannot write"));
    EXPECT_EQ(ReadJsonLines(LocalMobileAnalytics::File()).size(), 1u);

    // The next event is not held back by the failure.
    Analytics::UserCancelledAd();
    EXPECT_EQ(ReadJsonLines(LocalMobileAnalytics::File()).size(), 2u);
}

// A line cut off in the middle must not swallow the next event. The writer begins a new line after
// the torn text, and the two events sent are the two lines read back. The warning comes once, not
// with each event.
TEST_F(AnalyticsTest, AnUnfinishedLastLineIsLeftAloneAndNewLinesStartAfterIt) {
    testsupport::WriteFile(LocalMobileAnalytics::File(), "{\"event\":\"torn");
    testsupport::LogCapture log;
    Analytics::UserCancelledAd();
    Analytics::UserCancelledAd();
    EXPECT_EQ(log.Count(LogLevel::Warning, "is unfinished"), 1);
    const auto lines = ReadJsonLines(LocalMobileAnalytics::File());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "adCancelled");
}

// Fails on every event, which shows what the sender does when one back end throws. The dependency
// check never calls back.
class ThrowingMobile : public platform::IMobileAnalytics {
public:
    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)>) override {}
    void LogEvent(const std::string&, const std::vector<platform::AnalyticsParameter>&) override {
        throw std::runtime_error("mobile analytics is down");
    }
    void LogAdImpression(const std::vector<platform::AnalyticsParameter>&) override {}
};

// A classic start goes to three places. The product file has its line although the mobile back end
// threw, and the attribution line shows that the exception did not end StartLevel() early.
TEST_F(AnalyticsTest, AFailingMobileBackEndIsCaughtAfterTheProductBackEndHasTheEvent) {
    platform::AnalyticsBackends::Install(std::make_unique<ThrowingMobile>());
    testsupport::LogCapture log;
    EXPECT_NO_THROW(Analytics::StartLevel(Classic(0)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Analytics::SendEvent(): mobile analytics is down"));
    EXPECT_EQ(ReadJsonLines(LocalProductAnalytics::File()).size(), 1u);
    EXPECT_EQ(ReadJsonLines(LocalAttribution::File()).size(), 1u);
}

// Loading and sending are independent: the event is on file while the app flag is still false,
// since the dependency check answers only in a later frame.
TEST_F(AnalyticsTest, LoadAnswersInLaterFramesAndEventsDoNotWaitForIt) {
    Analytics::Load();
    Analytics::UserCancelledAd();
    EXPECT_FALSE(Analytics::hasMobileAnalyticsApp());
    EXPECT_EQ(ReadJsonLines(LocalMobileAnalytics::File()).size(), 1u);
    engine.RunFor(0.1f);
    EXPECT_TRUE(Analytics::hasMobileAnalyticsApp());

    // The second load starts with the flag true from the first one. A back end that reports a
    // missing dependency has to set it back to false, and the status is named in the error log.
    platform::AnalyticsBackends::Install(
        std::make_unique<LocalMobileAnalytics>(platform::DependencyStatus::UnavailableMissing));
    testsupport::LogCapture log;
    Analytics::Load();
    engine.RunFor(0.1f);
    EXPECT_FALSE(Analytics::hasMobileAnalyticsApp());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UnavailableMissing"));
}

}  // namespace
