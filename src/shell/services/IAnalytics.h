#pragma once
// What the lower subsystems call of analytics. Every operation catches and
// logs its own failures; the base sends nothing.

#include <string>

class LevelContext;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Starts the analytics services in the background and returns at once.
    virtual void Load() {}
    virtual void StartLevel(const LevelContext& /*context*/) {}
    // `type` is "hint" or "powerup".
    virtual void UseHint(const LevelContext& /*context*/, const std::string& /*type*/) {}
    virtual void Herring(const LevelContext& /*context*/) {}
    virtual void UnlockChapter(int /*chapter*/) {}
};
