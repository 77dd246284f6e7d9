#pragma once
// What the lower subsystems call of the ad service (start-up, pause and the
// interstitial gate). Until the platform services install theirs, the gate
// shows nothing and goes on at once, and the rest does nothing.

#include <functional>
#include <string>

#include "config/ZLXGameMode.h"

class IInterstitials;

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
