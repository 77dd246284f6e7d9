/*
 * Turns moments of play into named events: a builder gathers parameters from the level state and
 * the saved player data and passes them to SendEvent, which converts the list twice, to JSON for
 * the product back end and to typed values for the mobile one. Load starts the back ends through a
 * chain of callbacks, and the last one sets the flag that hasMobileAnalyticsApp returns. SendEvent
 * catches its own exceptions, so the try in a builder covers the reads before that call and, in
 * StartLevel, the attribution event after it.
 */
#include "services/analytics/Analytics.h"

#include <exception>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "playerdata/PlayerData.h"
#include "utility/Services.h"

namespace zelto::inline services {

using platform::AnalyticsBackends;
using platform::AnalyticsParameter;

namespace {

// Written only by Load: cleared at its start and set by the innermost callback, so it reads false
// until the dependency check has answered.
bool mobileAppReady = false;

void LogFailure(const char* where, const std::exception& e) {
    engine::Log::Error(std::string("Analytics::") + where + "(): " + e.what());
}

std::int32_t CoinTotal() {
    return Services::Get<IPlayerData>().GetCoinBalance();
}

int LevelOf(const ZLXLevelState& context) {
    return Services::Get<IPlayerData>().GetLevelProgress(context.packIndex, context.puzzleIndex);
}

// Packs level and phrase into one number: level 12 with phrase index 3 gives 12003. The two parts
// can be told apart only while the phrase index stays below 1000.
int LevelPhrase(const ZLXLevelState& context, int level) {
    return context.phraseIndex + level * 1000;
}

engine::json::OrderedJson ToJson(const Analytics::Parameters& parameters) {
    engine::json::OrderedJson values = engine::json::OrderedJson::object();
    for (const auto& [name, value] : parameters) {
        // std::visit passes the stored alternative with its own type, so a bool is assigned as a
        // bool here, whereas ToTyped turns it into text.
        std::visit([&values, &name = name](const auto& v) { values[name] = v; }, value);
    }
    return values;
}

// Reduces the five alternatives to three: an int32 widens to int64 and a bool becomes text. After
// the four checks only the string is left for std::get; a new alternative in Analytics::Value
// needs its own line before it, or std::get throws.
AnalyticsParameter::Value ToTyped(const Analytics::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return static_cast<std::int64_t>(*i);
    if (auto* l = std::get_if<std::int64_t>(&value)) return *l;
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* b = std::get_if<bool>(&value)) return std::string(*b ? "true" : "false");
    return std::get<std::string>(value);
}

}  // namespace

// Each nested callback has a try of its own, because it may run after Load has returned, when the
// outer try no longer covers it. The steps build on each other: the consent check waits for the
// product back end, and the mobile check waits for the consent answer.
void Analytics::Load() {
    try {
        mobileAppReady = false;
        AnalyticsBackends::Product().Initialise([] {
            try {
                // The consent answer is not used, and a failed check is ignored.
                AnalyticsBackends::Product().CheckRequiredConsents([](bool, const std::vector<std::string>&) {
                    try {
                        AnalyticsBackends::Mobile().CheckAndFixDependencies([](platform::DependencyStatus status) {
                            if (status == platform::DependencyStatus::Available) {
                                mobileAppReady = true;
                            } else {
                                engine::Log::Error(std::string("Analytics::Load(): Could not resolve all "
                                                               "mobile analytics dependencies: ") +
                                                   platform::ToString(status));
                            }
                        });
                    } catch (const std::exception& e) {
                        LogFailure("Load", e);
                    }
                });
            } catch (const std::exception& e) {
                LogFailure("Load", e);
            }
        });
    } catch (const std::exception& e) {
        LogFailure("Load", e);
    }
}

bool Analytics::hasMobileAnalyticsApp() {
    return mobileAppReady;
}

// A null pointer stands for an empty list, so both conversions run the same way with and without
// parameters. The two sends share one try: an exception on the product side ends the call before
// the mobile side is reached.
void Analytics::SendEvent(const std::string& name, const Parameters* parameters) {
    static const Parameters kNone;
    const Parameters& values = parameters ? *parameters : kNone;
    try {
        auto& product = AnalyticsBackends::Product();
        product.RecordCustomEvent(name, ToJson(values));
        product.Flush();

        std::vector<AnalyticsParameter> typed;
        typed.reserve(values.size());
        for (const auto& [key, value] : values) typed.push_back({key, ToTyped(value)});
        AnalyticsBackends::Mobile().LogEvent(name, typed);
    } catch (const std::exception& e) {
        LogFailure("SendEvent", e);
    }
}

// A daily puzzle sends coins and phrase and returns before the level lookup and the attribution
// event. Phrases count from one here: level 12 at phrase index 0 goes out as 12 * 1000 + 0 + 1 =
// 12001.
void Analytics::StartLevel(const ZLXLevelState& context) {
    try {
        const std::int32_t coins = CoinTotal();
        if (context.dailyPuzzleDate) {
            const Parameters p{{"coinTotal", coins}, {"phrase", context.phraseIndex + 1}};
            SendEvent("startDailyPuzzle", &p);
            return;
        }
        const int level = LevelOf(context);
        const Parameters p{{"coinTotal", coins}, {"level", level}, {"levelPhrase", LevelPhrase(context, level) + 1}};
        SendEvent("startClassicPuzzle", &p);
        AnalyticsBackends::Attribution().SendEvent(
            "af_level_achieved", {{"af_level", std::to_string(level)}, {"af_score", std::to_string(coins)}});
    } catch (const std::exception& e) {
        LogFailure("StartLevel", e);
    }
}

void Analytics::StartSpecialEvent() {
    try {
        const Parameters p{{"coinTotal", CoinTotal()}};
        SendEvent("startSpecialEvent", &p);
    } catch (const std::exception& e) {
        LogFailure("StartSpecialEvent", e);
    }
}

// Without current player data the time is TimeSpan::min() in seconds, a huge negative number that
// cannot be mistaken for a real duration. The pack index of the result is sent as the chapter.
void Analytics::CompleteChapter(const ZLXPhraseResult& result) {
    try {
        const auto* data = PlayerData::Current();
        const TimeSpan taken = data ? data->GetChapterTimeTaken() : TimeSpan::min();
        const Parameters p{{"coinTotal", CoinTotal()},
                           {"chapter", result.packIndex},
                           {"time", std::chrono::duration<double>(taken).count()}};
        SendEvent("finishChapter", &p);
    } catch (const std::exception& e) {
        LogFailure("CompleteChapter", e);
    }
}

void Analytics::UnlockChapter(int chapter) {
    try {
        const auto* data = PlayerData::Current();
        const auto left = Services::Get<IPlayerData>().GetNextChapterThrottleExpiry();
        // -1 marks that there is no expiry to report; otherwise the time left goes out in seconds,
        // so 90 minutes become 5400.0.
        const double remaining = left ? std::chrono::duration<double>(*left).count() : -1.0;
        const Parameters p{{"coinTotal", CoinTotal()},
                           {"chapter", chapter},
                           {"timeRemaining", remaining},
                           {"totalManuallyUnlocked", data ? data->GetPurchasedChapterCount() : 0}};
        SendEvent("unlockChapter", &p);
    } catch (const std::exception& e) {
        LogFailure("UnlockChapter", e);
    }
}

// The special event is tested before the daily date, so a state that carries both counts as an
// event. Only the classic branch looks up a level.
void Analytics::UseHint(const ZLXLevelState& context, const std::string& type) {
    try {
        if (!context.specialEventPackId.empty()) {
            const Parameters p{{"type", type}, {"coinTotal", CoinTotal()}};
            SendEvent("useHintSpecialEvent", &p);
        } else if (context.dailyPuzzleDate) {
            const Parameters p{{"type", type}, {"coinTotal", CoinTotal()}};
            SendEvent("useHintDaily", &p);
        } else {
            const int level = LevelOf(context);
            const Parameters p{{"type", type},
                               {"coinTotal", CoinTotal()},
                               {"level", level},
                               {"levelPhrase", LevelPhrase(context, level)}};
            SendEvent("useHint", &p);
        }
    } catch (const std::exception& e) {
        LogFailure("UseHint", e);
    }
}

void Analytics::Share(const std::string& type, const ZLXLevelState* context) {
    try {
        Parameters p{{"type", type}};
        if (context) {
            const int level = LevelOf(*context);
            p.emplace_back("level", level);
            p.emplace_back("levelPhrase", LevelPhrase(*context, level));
        }
        SendEvent("share", &p);
    } catch (const std::exception& e) {
        LogFailure("Share", e);
    }
}

void Analytics::StoreItem(const std::string& item, const std::optional<std::string>& type) {
    try {
        Parameters p{{"storeItem", item}};
        if (type) p.emplace_back("type", *type);
        SendEvent("storeItemClick", &p);
    } catch (const std::exception& e) {
        LogFailure("StoreItem", e);
    }
}

// The coin total is read at the moment of the call, so whether the cost is already taken off
// depends on when the caller pays.
void Analytics::PurchaseAdFreeDaysWithCoins(int cost, int quantity, const std::string& productId) {
    try {
        const Parameters p{
            {"coinTotal", CoinTotal()}, {"cost", cost}, {"quantity", quantity}, {"productID", productId}};
        SendEvent("purchaseAdFreeDaysWithCoins", &p);
    } catch (const std::exception& e) {
        LogFailure("PurchaseAdFreeDaysWithCoins", e);
    }
}

void Analytics::Herring(const ZLXLevelState& context) {
    try {
        Parameters p;
        if (!context.specialEventPackId.empty()) {
            // A literal is a pointer, which can also convert to bool; the explicit std::string
            // makes sure the text alternative of Value is chosen.
            p.emplace_back("mode", std::string("special"));
        } else if (context.dailyPuzzleDate) {
            // In daily mode the level parameter carries the date as a number, so whoever evaluates
            // the event must look at the mode first.
            p.emplace_back("level", DateNumber(*context.dailyPuzzleDate));
            p.emplace_back("mode", std::string("daily"));
        } else {
            const int level = LevelOf(context);
            p.emplace_back("mode", std::string("classic"));
            p.emplace_back("level", level);
            p.emplace_back("levelPhrase", LevelPhrase(context, level));
        }
        SendEvent("herringDetected", &p);
    } catch (const std::exception& e) {
        LogFailure("Herring", e);
    }
}

void Analytics::UserCancelledAd() {
    try {
        SendEvent("adCancelled");
    } catch (const std::exception& e) {
        LogFailure("UserCancelledAd", e);
    }
}

// floor rounds towards the past, so times before 1970 keep their own day: 1969-12-31 18:00 gives
// 19691231, where truncation would give 19700101. A result that is not a valid calendar date
// yields 0.
int Analytics::DateNumber(DateTime date) {
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(date)};
    if (!ymd.ok()) return 0;
    return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(ymd.day()));
}

}  // namespace zelto::inline services
