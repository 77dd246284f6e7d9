#pragma once
// The named sounds that scenes store in buttons' sound fields, with their
// fixed 32-bit values. Soundscape::Play (or Services::Get<ISoundEvents>().Play from
// code below the shell) plays the current soundscape's event for a value;
// None, PreLightning and PunchlineSting play nothing.

#include <cstdint>

namespace zelto::inline gameplay {

enum class SoundscapeEvents : std::int32_t {
    None = 0,
    PurchaseComplete = -1633611246,
    PrizeMachineSpin = 293831449,
    PrizeMachineFinish = -1434027704,
    PreLightning = -1326962033,
    Lightning = -556728408,
    TokenSpawn = -1873792078,
    TokenSpawnLand = 1135665375,
    CompleteChapter = 220303034,
    PickUp = 1454441430,
    Drop = -1018757647,
    PunchlineSting = 1568929249,
    StartPuzzle = 906428642,
    Meld = -158744520,
    Herring = 1389177501,
    CollectWord1 = -210963739,
    CollectWord2 = 1355120202,
    UI1 = -1085121059,
    UI2 = -1085121058,
    UI3 = -1085121057,
    ButtonPress = -109944079,
    ResultsSparkle = 1039271462,
    Coin = 1367191875,
    CoinFinal = -1450051033,
    RewardReady = -1602602996,
    Hint0 = 1366571403,
    Hint1 = 1366571402,
    Hint2 = 1366571401,
};

}  // namespace zelto::inline gameplay
