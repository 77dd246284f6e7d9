#pragma once
// Plays clips on a scene object: the source's own clip (once or looping,
// now or after a delay, paused and resumed, from any time) and one-shot
// clips laid over it.
//
// Time is kept on the engine's unscaled clock (Time::unscaledDeltaTime), so
// sounds are not slowed by the time scale and the game behaves the same with
// or without a sound device. Playback counts from the first frame that
// begins after the call (Play, PlayDelayed, PlayOneShot, UnPause); a clip
// that does not loop stops in the frame its time reaches its length, and its
// time goes back to 0.
//
// The volume heard is volume x the one-shot's scale x the gain of the mixer
// group the source outputs to (and of the groups above it); 0 while muted.
// Disabling the source or its object stops it; a source with playOnAwake
// starts its clip each time it is enabled.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Designer values.
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Plays the clip from its start (from the time set while stopped).
    void Play();
    // Plays the clip after `delay` seconds; a source waiting to start counts
    // as playing.
    void PlayDelayed(float delay);
    // Stops the clip and every one-shot; the time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `shot` once over whatever the source plays, at volumeScale times
    // the source's volume; Stop ends it, Pause does not touch it.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);

    // The clip plays or waits to start, or a one-shot plays.
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    // Moves the clip to `seconds` (kept within its length).
    void SetTime(float seconds);
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(shots_.size()); }
    // The gain the output gets: volume, mute and the mixer groups.
    float effectiveVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Waiting, Playing, Paused };
    struct Shot {
        std::shared_ptr<AudioClip> clip;
        float scale = 1.0f;
        double time = 0.0;
        int startFrame = 0;
        VoiceId voice = 0;
    };
    void StartVoice();
    void StopVoice();
    void StopAll();

    State state_ = State::Stopped;
    double time_ = 0.0;
    double delay_ = 0.0;
    int startFrame_ = 0;
    bool pausedWhileWaiting_ = false;
    VoiceId voice_ = 0;
    std::shared_ptr<AudioClip> voiceClip_;  // the clip the voice plays
    std::vector<Shot> shots_;
};

}  // namespace engine
