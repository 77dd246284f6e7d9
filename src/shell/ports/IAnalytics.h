#pragma once
// What the lower subsystems call of analytics. A level is passed as its level
// state (the shell's LevelContext derives from it). Every operation catches
// and logs its own failures; the base sends nothing.

#include <optional>
#include <string>

namespace zelto::inline gameplay {
class ZLXLevelState;
struct ZLXPhraseResult;
}  // namespace zelto::inline gameplay

namespace zelto::inline shell {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Starts the analytics services in the background and returns at once.
    virtual void Load() {}
    virtual void StartLevel(const ZLXLevelState& /*context*/) {}
    virtual void StartSpecialEvent() {}
    virtual void CompleteChapter(const ZLXPhraseResult& /*result*/) {}
    virtual void UnlockChapter(int /*chapter*/) {}
    // `type` is "hint" or "powerup".
    virtual void UseHint(const ZLXLevelState& /*context*/, const std::string& /*type*/) {}
    // `context` may be none ("store", "streak", "news", "settings").
    virtual void Share(const std::string& /*type*/, const ZLXLevelState* /*context*/) {}
    virtual void StoreItem(const std::string& /*item*/, const std::optional<std::string>& /*type*/) {}
    virtual void PurchaseAdFreeDaysWithCoins(int /*cost*/, int /*quantity*/, const std::string& /*productId*/) {}
    virtual void Herring(const ZLXLevelState& /*context*/) {}
    virtual void UserCancelledAd() {}
};

}  // namespace zelto::inline shell
