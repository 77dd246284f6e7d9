/*
 * Plays one-shot effects through a source per channel and looping music through a pair of sources
 * that take turns. Transition prepares the idle source and swaps the roles; Update then moves the
 * volumes each frame until the old source stops. The user's settings act both as flags checked
 * before playing and as mixer levels. A theme change starts a music transition and replaces the
 * current soundscape. Awake must fill the channel lookup before Play can find a source, and a
 * duplicate instance subscribes to nothing.
 */
#include "shell/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/audio/Soundscape.h"
#include "shell/ports/IThemeManager.h"
#include "utility/Services.h"

namespace zelto::inline shell {

namespace {

// The sound events of the code below the shell, played through the current
// soundscape.
class SoundscapeSoundEvents : public ISoundEvents {
public:
    void Play(SoundscapeEvents e) override { Soundscape::Play(e); }
    void PlayOwn(SoundscapeEvents e) override {
        if (AudioEvent* event = SoundscapeLookup::GetOwn(e)) event->Play();
    }
    // Maps progress to steps 0 to 7: 0.5 gives 3, and only a full 1.0 gives 7. SetAlignment then
    // limits the step to the melody's length, and has no effect on a melody of another type.
    void PlayMeld(float progress) override {
        AudioMelodyEvent& meld = Soundscape::Meld();
        meld.SetAlignment(static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 7.0f)), false);
        meld.Play();
    }
};

// The unscaled clock as a transition start: a start must be positive to
// count as running, so a fade begun on the engine's very first frame (time 0)
// still runs.
float TransitionClock() {
    return std::max(engine::Time::unscaledTime(), 1e-6f);
}

}  // namespace

// ChannelAudioSource

void AudioManager::ChannelAudioSource::Setup() {
    for (engine::AudioSource* source : {channel0.Get(), channel1.Get()}) {
        if (!source) continue;
        source->Stop();
        source->playOnAwake = false;
        source->loop = true;
    }
}

void AudioManager::ChannelAudioSource::Play() {
    if (engine::AudioSource* source = current()) source->Play();
}

void AudioManager::ChannelAudioSource::Stop() {
    // Both sources are stopped, since during a transition the old one may still be audible.
    if (engine::AudioSource* source = channel0.Get()) source->Stop();
    if (engine::AudioSource* source = channel1.Get()) source->Stop();
}

void AudioManager::ChannelAudioSource::Pause() {
    if (engine::AudioSource* source = channel0.Get()) source->Pause();
    if (engine::AudioSource* source = channel1.Get()) source->Pause();
}

bool AudioManager::ChannelAudioSource::isPlaying() const {
    const engine::AudioSource* source = current();
    return source && source->isPlaying();
}

void AudioManager::ChannelAudioSource::Crossfade(std::shared_ptr<engine::AudioClip> clip, float volume,
                                                 float duration) {
    Transition(std::move(clip), TransitionMode::Crossfade, volume, duration, 0.0f);
}

void AudioManager::ChannelAudioSource::FadeOut(std::shared_ptr<engine::AudioClip> clip, float volume, float duration,
                                               float startDelay) {
    Transition(std::move(clip), TransitionMode::FadeOut, volume, duration, startDelay);
}

void AudioManager::ChannelAudioSource::Transition(std::shared_ptr<engine::AudioClip> clip, TransitionMode mode,
                                                  float volume, float duration, float startDelay) {
    if (!clip) return;
    engine::AudioSource* currentSource = current();
    engine::AudioSource* nextSource = next();
    if (!currentSource || !nextSource) {
        engine::Log::Error("AudioManager::ChannelAudioSource::Transition() needs both music sources");
        return;
    }
    transitionMode = mode;
    // With nothing playing there is nothing to fade, so the clip is only put in place at its
    // target volume and waits for Play. The first theme's music takes this path, as Setup has
    // stopped both sources.
    if (duration <= 0.0f || !currentSource->isPlaying()) {
        nextSource->volume = 0.0f;
        currentSource->volume = volume;
        currentSource->clip = std::move(clip);
        return;
    }
    transitionStart = TransitionClock();
    transitionDuration = duration;
    transitionInVolume = volume;
    // Fading starts from the volume the source has now, so interrupting a crossfade causes no
    // jump: a source that had reached 0.4 fades from 0.4.
    transitionOutVolume = currentSource->volume;
    transitionInStartDelay = startDelay;
    nextSource->volume = 0.0f;
    nextSource->Stop();
    nextSource->clip = clip;
    if (mode == TransitionMode::FadeOut) {
        // The incoming clip waits at its start; UpdateTransition plays it once the old one is
        // silent.
        nextSource->SetTime(0.0f);
    } else {
        // The new clip joins at the old one's position, wrapped to its own length: at 70 seconds,
        // a 60-second clip starts at 10.
        nextSource->SetTime(std::fmod(currentSource->time(), clip->length()));
        nextSource->Play();
    }
    // Swapped last, because the pointers above were taken with the old roles. From here current()
    // is the incoming source and next() the outgoing one.
    isChannel0 = !isChannel0;
}

void AudioManager::ChannelAudioSource::UpdateTransition() {
    if (!isTransitioning()) return;
    engine::AudioSource* currentSource = current();
    engine::AudioSource* oldSource = next();
    if (!currentSource || !oldSource) {
        transitionStart = -1.0f;
        return;
    }
    const float t = transitionDuration > 0.0f
                        ? std::clamp((engine::Time::unscaledTime() - transitionStart) / transitionDuration, 0.0f, 1.0f)
                        : 1.0f;
    switch (transitionMode) {
        case TransitionMode::FadeOut:
            oldSource->volume = (1.0f - t) * transitionOutVolume;
            if (t >= 1.0f) {
                currentSource->volume = transitionInVolume;
                oldSource->Stop();
                currentSource->PlayDelayed(transitionInStartDelay);
                transitionStart = -1.0f;
            }
            break;
        case TransitionMode::Crossfade:
            currentSource->volume = t * transitionInVolume;
            oldSource->volume = (1.0f - t) * transitionOutVolume;
            // Also ends early when the incoming source has stopped, so the old one does not go on
            // fading beside silence.
            if (t >= 1.0f || !currentSource->isPlaying()) {
                currentSource->volume = transitionInVolume;
                oldSource->Stop();
                transitionStart = -1.0f;
            }
            break;
        default:
            transitionStart = -1.0f;
            break;
    }
}

// AudioManager

float AudioManager::GetDbLevel(float volume) {
    // The floor keeps the logarithm finite: 0.0001 gives -80 dB and 1.0 gives 0 dB. NaN is
    // replaced first, because std::clamp would let it through.
    const float clamped = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0001f, 1.0f);
    return 20.0f * std::log10(clamped);
}

void AudioManager::Awake() {
    if (AudioManager* existing = instance_.Get(); existing && existing != this) {
        // Makes OnEnable return without subscribing, in case it still runs before the object is
        // gone.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    music.Setup();
    // A channel listed twice keeps its last entry.
    for (const Channel& entry : sfxChannels) channelLookup_[static_cast<std::int32_t>(entry.channel)] = entry;
    Services::Install<ISoundEvents>(std::make_unique<SoundscapeSoundEvents>());
}

void AudioManager::OnEnable() {
    if (duplicate_) return;
    musicEnabledChanged_ = AppSettings::onMusicEnabledChanged.Subscribe([this](bool on) { EnableMusic(on); });
    soundEnabledChanged_ = AppSettings::onSoundEnabledChanged.Subscribe([this](bool on) { EnableSound(on); });
    themeChanged_ =
        Services::Get<IThemeManager>().onThemeChange().Subscribe([this](const ThemeData*) { RefreshTheme(); });
    // Settings are read afresh because changes made while disabled were not heard; the mixer
    // refresh below needs both flags. The theme is refreshed for the same reason.
    musicEnabled_ = AppSettings::GetMusicEnabled();
    sfxEnabled_ = AppSettings::GetSoundEnabled();
    RefreshMixerVolumes();
    RefreshTheme();
}

void AudioManager::OnDisable() {
    musicEnabledChanged_.Reset();
    soundEnabledChanged_.Reset();
    themeChanged_.Reset();
}

void AudioManager::OnDestroy() {
    OnDisable();
}

void AudioManager::Update() {
    if (music.isTransitioning()) music.UpdateTransition();
}

void AudioManager::Play(AudioChannel channel, const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!sfxEnabled_ || !clip) return;
    const auto found = channelLookup_.find(static_cast<std::int32_t>(channel));
    engine::AudioSource* source = found != channelLookup_.end() ? found->second.audioSource.Get() : nullptr;
    if (!source) {
        engine::Log::Warning("AudioManager::Play() has no audio source for channel " +
                             std::to_string(static_cast<int>(channel)));
        return;
    }
    source->PlayOneShot(clip, volume);
}

void AudioManager::PlayMusic() {
    if (musicEnabled_ && !music.isPlaying()) music.Play();
}

void AudioManager::EnableMusic(bool isEnabled) {
    if (isEnabled == musicEnabled_) return;
    musicEnabled_ = isEnabled;
    if (isEnabled && !music.isPlaying()) {
        music.Play();
    } else if (!isEnabled && music.isPlaying()) {
        music.Stop();
    }
    RefreshMixerVolumes();
}

void AudioManager::EnableSound(bool isEnabled) {
    sfxEnabled_ = isEnabled;
    // The mixer level also reaches effects already sounding, while the flag only keeps Play from
    // starting new ones.
    RefreshMixerVolumes();
}

void AudioManager::RefreshMixerVolumes() {
    if (!masterMixer) return;
    masterMixer->SetFloat(MIXER_VAR_SFX_VOL, GetDbLevel(sfxEnabled_ ? 1.0f : 0.0001f));
    masterMixer->SetFloat(MIXER_VAR_MUSIC_VOL, GetDbLevel(musicEnabled_ ? 1.0f : 0.0001f));
}

void AudioManager::RefreshTheme() {
    IThemeManager& themes = Services::Get<IThemeManager>();
    const ThemeData* theme = themes.activeTheme();
    if (!theme) return;
    // The old music fades for 1.5 seconds and the new one starts 0.2 seconds later. When MusicOf
    // gives no clip, Transition returns at once and the music already playing goes on.
    music.Transition(themes.MusicOf(theme), ChannelAudioSource::TransitionMode::FadeOut, 1.0f, 1.5f, 0.2f);
    Soundscape::current = themes.SoundscapeOf(theme);
}

}  // namespace zelto::inline shell
