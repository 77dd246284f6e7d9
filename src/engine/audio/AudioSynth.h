#pragma once
// A small synthesiser for the game's sounds: tones, chords and noise bursts
// shaped by ADSR envelopes, rendered into mono clips at 44.1 kHz. The same
// arguments always give the same samples.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw };

// Attack, decay and release in seconds; sustain is the level (0..1) held
// between decay and release. The release takes the last `release` seconds
// of the sound; when the three do not fit the sound's length they are
// shortened in proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    // The level at `time` seconds into a sound `length` seconds long.
    float LevelAt(float time, float length) const;
};

class AudioSynth {
public:
    static constexpr int kFrequency = 44100;

    // A tone of `frequency` Hz lasting `duration` seconds, peaking at `volume`.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float duration,
                                           Waveform waveform = Waveform::Sine, Envelope envelope = {},
                                           float volume = 0.5f);
    // Tones sounded together; the peak of the sum is `volume`.
    static std::shared_ptr<AudioClip> Chord(std::string name, const std::vector<float>& frequencies, float duration,
                                            Waveform waveform = Waveform::Sine, Envelope envelope = {},
                                            float volume = 0.5f);
    // White noise from `seed`, softened by a one-pole low-pass filter
    // (`smoothing` 0 for none, up to 0.99 for a dull rumble).
    static std::shared_ptr<AudioClip> Noise(std::string name, float duration, Envelope envelope = {},
                                            float volume = 0.5f, float smoothing = 0.0f, std::uint64_t seed = 1);

    // The frequency of a MIDI note number (69 is A4, 440 Hz; 60 is middle C).
    static float NoteFrequency(int midiNote);
};

}  // namespace engine
