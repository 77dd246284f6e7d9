#pragma once
// What the player does, recorded for the product and mobile analytics back
// ends (platform/analytics). One operation per kind of event builds its
// parameters and sends them through SendEvent to both back ends; the start of
// a classic level also goes to the attribution service. Nothing in the game
// reads analytics back, and no operation ever throws: each catches and logs
// its own failure. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "config/GameTime.h"
#include "gameplay/ports/ZLXLevelState.h"

namespace zelto::inline services {

class Analytics {
public:
    using Value = std::variant<std::int32_t, std::int64_t, double, bool, std::string>;
    // A level is read from its level state (the level context derives from it).
    // Parameter name and value, in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, Value>>;

    // Starts the back ends in the background and returns at once.
    static void Load();
    // Whether the mobile analytics service answered that it is available.
    static bool hasMobileAnalyticsApp();

    // Sends `name` with its parameters (none: no parameters) to both back ends.
    static void SendEvent(const std::string& name, const Parameters* parameters = nullptr);

    static void StartLevel(const ZLXLevelState& context);
    static void StartSpecialEvent();
    // The result of the last phrase of a chapter.
    static void CompleteChapter(const ZLXPhraseResult& result);
    static void UnlockChapter(int chapter);
    // `type` is "hint" for a clue and "powerup" for a powerup.
    static void UseHint(const ZLXLevelState& context, const std::string& type);
    static void Share(const std::string& type, const ZLXLevelState* context);
    static void StoreItem(const std::string& item, const std::optional<std::string>& type);
    static void PurchaseAdFreeDaysWithCoins(int cost, int quantity, const std::string& productId);
    static void Herring(const ZLXLevelState& context);
    static void UserCancelledAd();

    // The date as the number yyyyMMdd (2023-08-14 gives 20230814).
    static int DateNumber(DateTime date);
};

}  // namespace zelto::inline services
