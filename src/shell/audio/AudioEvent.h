#pragma once
// Sound events: designer data naming what a sound plays (a clip, or one tone
// of a melody), on which channel, how loud and with which haptic kind.
// Playing an event plays its sound through AudioManager::instance (nothing
// while sound effects are off or without a manager) and then, always, its
// haptic through the haptics controller, so an event without a clip can be a
// haptic alone.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "shell/audio/AudioChannel.h"
#include "shell/audio/HapticsEvent.h"

namespace zelto::inline shell {

class Tones;

class AudioEvent {
public:
    virtual ~AudioEvent() = default;

    // Take the default soundscape's event of the same name instead of this one.
    bool useDefault = true;
    AudioChannel channel = AudioChannel::UI;
    HapticsEvent hapticEvent = HapticsEvent::None;
    // Volume scale of the one-shot playback.
    float volume = 1.0f;

    virtual void Play() = 0;
    virtual void Preload() {}

protected:
    // Plays `clip` (when set) on the event's channel at its volume, then the
    // haptic in every case.
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;
};

class AudioClipEvent : public AudioEvent {
public:
    std::shared_ptr<engine::AudioClip> clip;

    void Play() override;
    // Clips are synthesised in memory, so there is nothing to load.
    void Preload() override {}
};

class AudioMelodyEvent : public AudioEvent {
public:
    enum class MelodyType : int {
        aligned = 0,        // the caller sets the step (SetAlignment)
        resetToRandom = 1,  // starts at a random step, then steps forward, wrapping
        continuous = 2,     // starts at step 0, then steps forward, wrapping
        random = 3,         // starts at step 0, then a random step after every tone
    };

    struct MelodyContext {
        int sequenceIndex = 0;  // the step that plays next
        bool isReverse = false;
        std::vector<int> melodySequence;  // tone indices
    };

    std::shared_ptr<Tones> tones;
    MelodyType type = MelodyType::aligned;
    int melodyIndex = 0;
    // Created on first use, discarded by Reset().
    std::optional<MelodyContext> context;

    // Plays the tone of the current step, then steps on by the type. A step
    // or tone out of range logs an error and plays nothing.
    void Play() override;
    // For aligned melodies only: the step to play (clamped to the melody) and
    // whether the reversed tones play.
    void SetAlignment(int index, bool isReverse);
    // Forgets the context, so the next use starts afresh.
    void Reset() { context.reset(); }

private:
    void CreateContext();
};

}  // namespace zelto::inline shell
