/*
 * Tracks playback on the engine clock and drives device voices alongside it. The public calls
 * change the state and start, pause or stop voices; Update then advances the delay, the clip time
 * and the one-shots, ends what has run out and last sends the current gains to the voices. Nothing
 * is read back from the device, so the state moves on in the same way when Start answered 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
bool Playable(const std::shared_ptr<AudioClip>& clip) {
    return clip && clip->samples() > 0;
}
}  // namespace

AudioSource::~AudioSource() {
    // Voices live in the device and would sound on after the source is gone.
    StopVoice();
    for (Shot& s : shots_) AudioDevice::Stop(s.voice);
}

float AudioSource::effectiveVolume() const {
    if (mute) return 0.0f;
    // The field is public, so its range is enforced on reading. A group above 0 dB can still lift
    // the result over 1.
    float g = std::clamp(volume, 0.0f, 1.0f);
    if (outputAudioMixerGroup) g *= outputAudioMixerGroup->gain();
    return g;
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing || state_ == State::Waiting || !shots_.empty();
}

void AudioSource::StartVoice() {
    StopVoice();
    voiceClip_ = clip;
    voice_ = AudioDevice::Start(clip, time_, loop, effectiveVolume());
}

void AudioSource::StopVoice() {
    AudioDevice::Stop(voice_);
    voice_ = 0;
}

void AudioSource::Play() {
    if (!Playable(clip)) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::Play() cannot play the disabled audio source on " + name());
        return;
    }
    // A stopped source keeps the time given by SetTime; in any other state Play starts over.
    if (state_ != State::Stopped) time_ = 0.0;
    state_ = State::Playing;
    // Update skips the frame noted here, so that frame's delta is not counted as playback.
    startFrame_ = Time::frameCount();
    StartVoice();
}

void AudioSource::PlayDelayed(float delay) {
    if (!Playable(clip)) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::PlayDelayed() cannot play the disabled audio source on " + name());
        return;
    }
    // The negated test sends a NaN delay down the immediate path as well.
    if (!(delay > 0.0f)) {
        Play();
        return;
    }
    StopVoice();
    if (state_ != State::Stopped) time_ = 0.0;
    // Recorded though no voice runs yet; otherwise Update would take the clip for a new one and
    // cancel the wait.
    voiceClip_ = clip;
    state_ = State::Waiting;
    delay_ = delay;
    startFrame_ = Time::frameCount();
}

void AudioSource::StopAll() {
    StopVoice();
    for (Shot& s : shots_) AudioDevice::Stop(s.voice);
    shots_.clear();
    state_ = State::Stopped;
    time_ = 0.0;
    delay_ = 0.0;
}

void AudioSource::Stop() {
    StopAll();
}

void AudioSource::Pause() {
    if (state_ != State::Playing && state_ != State::Waiting) return;
    // Remembered so that UnPause resumes the countdown rather than the clip. While waiting voice_
    // is 0, so the device call below does nothing.
    pausedWhileWaiting_ = state_ == State::Waiting;
    state_ = State::Paused;
    AudioDevice::SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = pausedWhileWaiting_ ? State::Waiting : State::Playing;
    startFrame_ = Time::frameCount();
    AudioDevice::SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!Playable(shot)) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::PlayOneShot() cannot play the disabled audio source on " + name());
        return;
    }
    Shot s;
    s.scale = std::max(0.0f, volumeScale);
    s.startFrame = Time::frameCount();
    s.voice = AudioDevice::Start(shot, 0.0, false, effectiveVolume() * s.scale);
    s.clip = std::move(shot);
    shots_.push_back(std::move(s));
}

void AudioSource::SetTime(float seconds) {
    const double length = clip ? clip->length() : 0.0;
    // Without a clip the length is 0, so the time becomes 0. Infinite and NaN values also give 0.
    time_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
    // While stopped or waiting there is no voice to move; the time is used when one starts.
    if (state_ == State::Playing || state_ == State::Paused) AudioDevice::Seek(voice_, time_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && Playable(clip)) Play();
}

void AudioSource::OnDisable() {
    StopAll();
}

void AudioSource::Update() {
    const double dt = Time::unscaledDeltaTime();
    const int frame = Time::frameCount();

    // A new clip given to a playing source stops it.
    if (state_ != State::Stopped && clip != voiceClip_) {
        StopVoice();
        state_ = State::Stopped;
        time_ = 0.0;
    }

    // The check above leaves clip equal to voiceClip_, which was playable, so it is not null in
    // either branch.
    if (state_ == State::Waiting && startFrame_ != frame) {
        delay_ -= dt;
        if (delay_ <= 0.0) {
            // delay_ is now zero or negative, and its size is the overshoot: 0.1 s left and a 0.25
            // s frame start the clip 0.15 s further in.
            time_ = std::min(time_ - delay_, static_cast<double>(clip->length()));
            delay_ = 0.0;
            state_ = State::Playing;
            StartVoice();
            startFrame_ = frame;  // the overshoot is counted already
        }
    } else if (state_ == State::Playing && startFrame_ != frame) {
        time_ += dt;
        const double length = clip->length();
        if (time_ >= length) {
            if (loop) {
                // Only the clock wraps here, 2.25 s in a 2 s clip becoming 0.25 s; the device
                // loops its voice by itself.
                time_ = std::fmod(time_, length);
            } else {
                StopVoice();
                state_ = State::Stopped;
                time_ = 0.0;
            }
        }
    }

    for (Shot& s : shots_) {
        if (s.startFrame != frame) s.time += dt;
    }
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                                [](const Shot& s) {
                                    if (s.time < s.clip->length()) return false;
                                    // The voice id is lost with the shot, so the voice is stopped
                                    // before the shot is erased.
                                    AudioDevice::Stop(s.voice);
                                    return true;
                                }),
                 shots_.end());

    // Sent on every update, so changes to volume, mute or the mixer groups reach voices already
    // playing.
    const float gain = effectiveVolume();
    AudioDevice::SetGain(voice_, gain);
    for (const Shot& s : shots_) AudioDevice::SetGain(s.voice, gain * s.scale);
}

}  // namespace engine
