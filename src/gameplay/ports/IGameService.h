#pragma once
// What the lower subsystems call of the platform's game services
// (sign-in and achievements). The base reports nothing.

#include "config/HintType.h"

namespace zelto::inline gameplay {

struct ZLXPhraseResult;

class IGameService {
public:
    virtual ~IGameService() = default;
    // Activates the game services and asks the local user to sign in.
    virtual void Authenticate() {}
    // Reports every achievement the saved progress has already earned.
    virtual void CheckAllAchievements() {}
    // Logs "ResetAchievements()"; resets nothing at the game services.
    virtual void ResetAchievements() {}
    // Reports the hint-use achievement of that kind when `hintCount` is one of its tiers.
    virtual void HintUsed(HintType /*hintType*/, int /*hintCount*/, bool /*show*/) {}
    // The chapter of the result's pack index is complete.
    virtual void CompleteChapter(const ZLXPhraseResult& /*result*/) {}
    // A solved puzzle: reports the daily and special-event tiers it reached.
    virtual void CompletePuzzle(const ZLXPhraseResult& /*result*/) {}
    // Counts a free-coin collection and reports its tiers.
    virtual void FreeBonusCollected() {}
    // Opens the achievements view, signing in first when needed.
    virtual void ShowAchievements() {}
    // Whether the achievement access point was showing (never, on this platform).
    virtual bool isShowingAccessPoint() const { return false; }
    virtual void ShowGlobalAchievementAccessPoint(bool /*isVisible*/) {}
};

}  // namespace zelto::inline gameplay
