#pragma once
// A theme's set of named sound events. The current soundscape follows the
// active theme (the audio manager sets it); each static property answers the
// current soundscape's event of that name, or the default soundscape's when
// the current one's is marked useDefault. Callers play what they get:
//
//   Soundscape::Drop().Play();
//   Soundscape::Play(SoundscapeEvents::UI2);   // buttons configured in scenes
//
// Without a current soundscape the properties answer a silent event.
// Main thread only.

#include <memory>
#include <string>

#include "gameplay/ports/SoundscapeEvents.h"
#include "shell/audio/AudioEvent.h"

namespace zelto::inline shell {

class Soundscape {
public:
    static constexpr int NUM_TONES = 8;

    // The asset name.
    std::string name;
    // This soundscape's default; when unset, the default theme's soundscape.
    std::shared_ptr<Soundscape> customDefault;

    // The soundscape in use; written by the audio manager's theme refresh.
    static inline std::shared_ptr<Soundscape> current;

    AudioClipEvent TokenCelebrationEvent;
    AudioClipEvent TokenAndPrizeCollectEvent;
    AudioClipEvent PrizeMachineSpinEvent;
    AudioClipEvent PrizeMachineFinishEvent;
    AudioClipEvent PurchaseCompleteEvent;
    AudioClipEvent LightningEvent;
    AudioClipEvent TokenSpawnEvent;
    AudioClipEvent TokenSpawnLandEvent;
    AudioClipEvent CompleteChapterEvent;
    AudioClipEvent PickUpEvent;
    AudioClipEvent DropEvent;
    AudioClipEvent StartPuzzleEvent;
    AudioMelodyEvent MeldEvent;
    AudioClipEvent HerringEvent;
    AudioClipEvent CollectWord1Event;
    AudioClipEvent CollectWord2Event;
    AudioClipEvent UI1Event;
    AudioClipEvent UI2Event;
    AudioClipEvent UI3Event;
    AudioClipEvent ButtonPressEvent;
    AudioClipEvent ResultsSparkleEvent;
    AudioClipEvent CoinFirstEvent;
    AudioClipEvent CoinEvent;
    AudioClipEvent CoinFinalEvent;
    AudioClipEvent RewardReadyEvent;
    AudioClipEvent Hint0Event;
    AudioClipEvent Hint1Event;
    AudioClipEvent Hint2Event;

    // customDefault when set, else the soundscape of the configuration's
    // default theme; may be none.
    Soundscape* defaultSoundscape() const;

    // The resolved events of the current soundscape.
    static AudioClipEvent& TokenCelebration();
    static AudioClipEvent& TokenAndPrizeCollect();
    static AudioClipEvent& PrizeMachineSpin();
    static AudioClipEvent& PrizeMachineFinish();
    static AudioClipEvent& PurchaseComplete();
    static AudioClipEvent& Lightning();
    static AudioClipEvent& TokenSpawn();
    static AudioClipEvent& TokenSpawnLand();
    static AudioClipEvent& CompleteChapter();
    static AudioClipEvent& PickUp();
    static AudioClipEvent& Drop();
    static AudioClipEvent& StartPuzzle();
    static AudioMelodyEvent& Meld();
    static AudioClipEvent& Herring();
    static AudioClipEvent& CollectWord1();
    static AudioClipEvent& CollectWord2();
    static AudioClipEvent& UI1();
    static AudioClipEvent& UI2();
    static AudioClipEvent& UI3();
    static AudioClipEvent& ButtonPress();
    static AudioClipEvent& ResultsSparkle();
    static AudioClipEvent& CoinFirst();
    static AudioClipEvent& Coin();
    static AudioClipEvent& CoinFinal();
    static AudioClipEvent& RewardReady();
    static AudioClipEvent& Hint0();
    static AudioClipEvent& Hint1();
    static AudioClipEvent& Hint2();

    // Plays the event SoundscapeLookup::Get(e) answers; nothing for none.
    static void Play(SoundscapeEvents e);
};

class SoundscapeLookup {
public:
    // The resolved event for a value; none for None, PreLightning,
    // PunchlineSting and any other value.
    static AudioEvent* Get(SoundscapeEvents e);
    // The current soundscape's own event for a value, without the fall-back
    // to the default soundscape; none without a current soundscape.
    static AudioEvent* GetOwn(SoundscapeEvents e);
};

}  // namespace zelto::inline shell
