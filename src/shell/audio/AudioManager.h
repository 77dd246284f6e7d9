#pragma once
// The one audio component of the main scene: short sound effects on named
// channels (one audio source each) and the music on a pair of looping sources
// that fade from one track to the next. The player's sound and music switches
// (AppSettings) set the mixer's "volSfx" and "volMusic" (0 dB on, -80 dB
// off), and the music and the current soundscape follow the active theme.
// The music fade runs on the unscaled clock. Main thread only.
//
// GameAudio::CreateManager builds the manager's object with its sources and
// mixer.

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "shell/audio/AudioChannel.h"

namespace zelto::inline ui {
class ThemeData;
}

namespace zelto::inline shell {

class AudioManager : public engine::Component {
public:
    static constexpr const char* MIXER_VAR_SFX_VOL = "volSfx";
    static constexpr const char* MIXER_VAR_MUSIC_VOL = "volMusic";

    struct Channel {
        AudioChannel channel = AudioChannel::UI;
        engine::Weak<engine::AudioSource> audioSource;
    };

    // The two music sources; the current one plays the theme's track.
    class ChannelAudioSource {
    public:
        enum class TransitionMode : int { Crossfade = 0, FadeOut = 1 };

        engine::Weak<engine::AudioSource> channel0;
        engine::Weak<engine::AudioSource> channel1;
        bool isChannel0 = true;
        float transitionStart = -1.0f;  // unscaled seconds; running while > 0
        float transitionDuration = 0.0f;
        float transitionInVolume = 0.0f;
        float transitionOutVolume = 0.0f;
        float transitionInStartDelay = 0.0f;
        TransitionMode transitionMode = TransitionMode::Crossfade;

        // Stops both sources, keeps them from playing on their own and makes
        // them loop.
        void Setup();
        void Play();
        void Stop();
        void Pause();
        bool isPlaying() const;
        bool isTransitioning() const { return transitionStart > 0.0f; }
        engine::AudioSource* current() const { return (isChannel0 ? channel0 : channel1).Get(); }
        engine::AudioSource* next() const { return (isChannel0 ? channel1 : channel0).Get(); }

        void Crossfade(std::shared_ptr<engine::AudioClip> clip, float volume, float duration);
        void FadeOut(std::shared_ptr<engine::AudioClip> clip, float volume, float duration, float startDelay);
        // Puts `clip` on the sources: at once on the idle current source, or
        // by a fade to the other source while the current one plays.
        void Transition(std::shared_ptr<engine::AudioClip> clip, TransitionMode mode, float volume, float duration,
                        float startDelay);
        // Advances a running transition on the unscaled clock.
        void UpdateTransition();
    };

    // Designer values.
    std::vector<Channel> sfxChannels;
    ChannelAudioSource music;
    std::shared_ptr<engine::AudioMixer> masterMixer;

    // The live manager (the first that woke), or null.
    static AudioManager* instance() { return instance_.Get(); }

    // Plays `clip` once on the channel's source at `volume` (a scale of the
    // source's volume) while sound effects are on. A channel without a source
    // logs a warning and plays nothing.
    void Play(AudioChannel channel, const std::shared_ptr<engine::AudioClip>& clip, float volume);
    // Starts the current music source when music is on and it is not playing.
    void PlayMusic();

    bool musicEnabled() const { return musicEnabled_; }
    bool sfxEnabled() const { return sfxEnabled_; }

    // 20 log10 of the volume clamped to [0.0001, 1]: 0 dB for 1, -80 dB for
    // 0.0001 and below.
    static float GetDbLevel(float volume);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnableMusic(bool isEnabled);
    void EnableSound(bool isEnabled);
    void RefreshMixerVolumes();
    void RefreshTheme();

    static inline engine::Weak<AudioManager> instance_;

    std::map<std::int32_t, Channel> channelLookup_;
    bool musicEnabled_ = true;
    bool sfxEnabled_ = true;
    bool duplicate_ = false;
    engine::Subscription musicEnabledChanged_;
    engine::Subscription soundEnabledChanged_;
    engine::Subscription themeChanged_;
};

}  // namespace zelto::inline shell
