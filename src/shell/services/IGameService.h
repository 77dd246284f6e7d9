#pragma once
// What the lower subsystems call of the platform's game services
// (sign-in and achievements). The base reports nothing.

#include "shell/services/HintType.h"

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
};
