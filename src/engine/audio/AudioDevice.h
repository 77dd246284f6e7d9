#pragma once
// The sound output. With a device open (SDL2_mixer, 44.1 kHz stereo), the
// voices that sources start are mixed on SDL's audio thread; without one
// (headless runs, CI, no sound card) nothing sounds and Start answers 0, and
// the sources keep their time on the engine clock all the same, so the game
// behaves identically with and without sound.
//
// VoiceMixer is the mixing itself, apart from any device, so it can be
// tested: voices play clips from an offset, once or looping, at a gain,
// resampled to the output rate.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

class VoiceMixer {
public:
    // A voice playing `clip` from `offset` seconds; 0 for a null clip.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float gain);
    void SetGain(VoiceId voice, float gain);
    void SetPaused(VoiceId voice, bool paused);
    void Seek(VoiceId voice, double seconds);
    void Stop(VoiceId voice);
    void StopAll();
    // Voices still sounding (a voice that played to its end is gone).
    std::size_t voiceCount() const;

    // Adds `frames` stereo frames of every voice to `out` (interleaved left,
    // right) at `outputFrequency`, and moves the voices on.
    void Mix(float* out, int frames, int outputFrequency);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip frames
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(VoiceId voice);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

class AudioDevice {
public:
    static constexpr int kFrequency = 44100;

    // Opens the default output through SDL2_mixer; false (with a logged
    // warning) when there is none, and the game stays silent.
    static bool Open();
    static void Close();
    static bool isOpen();

    // Voices on the open device; Start answers 0 and the others do nothing
    // when no device is open.
    static VoiceId Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float gain);
    static void SetGain(VoiceId voice, float gain);
    static void SetPaused(VoiceId voice, bool paused);
    static void Seek(VoiceId voice, double seconds);
    static void Stop(VoiceId voice);
    // Voices sounding on the open device (diagnostics and tests).
    static std::size_t voiceCount();
};

}  // namespace engine
