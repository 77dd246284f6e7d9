#pragma once
// How code below the shell (the board, the piece views, the sequences) plays
// the game's sounds without reaching the audio subsystem: the value of the
// sound (SoundscapeEvents) goes to the current soundscape. The base plays
// nothing; the audio subsystem installs the real one when its manager wakes.
//
//   Services::Get<ISoundEvents>().Play(SoundscapeEvents::Drop);
//   Services::Get<ISoundEvents>().PlayMeld(phraseProgress);

#include "gameplay/ports/SoundscapeEvents.h"

namespace zelto::inline gameplay {

class ISoundEvents {
public:
    virtual ~ISoundEvents() = default;
    // Plays the current soundscape's event for `e` (its sound and haptic);
    // nothing for None, PreLightning, PunchlineSting or an unknown value.
    virtual void Play(SoundscapeEvents /*e*/) {}
    // Plays the current soundscape's own event for `e`, even when it is marked
    // to use the default soundscape's; nothing without a current soundscape.
    virtual void PlayOwn(SoundscapeEvents /*e*/) {}
    // The meld of a found word: the meld melody's step follows the phrase's
    // progress (0..1, clamped; step floor(progress x 7)), then it plays.
    virtual void PlayMeld(float /*progress*/) {}
};

}  // namespace zelto::inline gameplay
