#pragma once
// What the lower subsystems call of the ad service (start-up, pause, the
// interstitial gate and the reward video). Until the platform services install
// theirs, the gate shows nothing and goes on at once, the reward video is never
// loaded and answers "not rewarded", and the rest does nothing.

#include <functional>
#include <string>

#include "config/ZLXGameMode.h"
#include "engine/scene/Routine.h"

namespace zelto::inline shell {

class IInterstitials;
class IRewardedVideos;

class IAdverts {
public:
    // Where the interstitial gate is passed.
    enum class PuzzleContext : int { BeforePuzzle = 0, AfterPuzzle = 1 };

    virtual ~IAdverts() = default;
    // Starts the ad service on first use, then loads an interstitial and a
    // reward video when none is loaded.
    virtual void Preload() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    // The interstitial service (the base answers the neutral gate).
    virtual IInterstitials& Interstitial();
    // The reward-video service (the base has no video).
    virtual IRewardedVideos& Rewarded();
};

class IInterstitials {
public:
    virtual ~IInterstitials() = default;
    // The interstitial gate: BeforePuzzle calls `Next` at once and shows
    // nothing; AfterPuzzle may first show the remove-ads offer or an
    // interstitial. `Next` is called exactly once either way (the base calls it
    // at once).
    virtual void DisplayAdvertIfRequired(ZLXGameMode /*gameMode*/, const std::string& /*packId*/,
                                         IAdverts::PuzzleContext /*puzzleContext*/, std::function<void()> Next,
                                         bool /*wasPurchased*/) {
        if (Next) Next();
    }
};

class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;
    // A video can be shown now.
    virtual bool IsLoaded() const { return false; }
    // Plays a video; `onComplete(rewarded)` runs once, when the flow has ended
    // (true only when the player watched it to the end). Callers run it as a
    // routine of their own component and need not wait on it. The base answers
    // false at once.
    virtual engine::Routine Show(std::function<void(bool)> onComplete);
};

}  // namespace zelto::inline shell
