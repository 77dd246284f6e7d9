/*
 * Sums playing clips into SDL's 16-bit output stream. Game code starts and adjusts voices by id,
 * and the hook that SDL2_mixer calls on its audio thread advances them; both sides meet in the
 * mixer's list, guarded by its mutex. Each hook call mixes into a zeroed float buffer, then adds
 * that to the stream with clamping. One static Device holds the open flags and the mixer; no voice
 * starts through AudioDevice until Open has succeeded, and Close unhooks the callback before it
 * clears the voices.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// ---------------------------------------------------------------- voices

VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    // Callers hold mutex_ already; it is not recursive, so locking here again would deadlock. The
    // pointer is good only until voices_ changes.
    for (Voice& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

VoiceId VoiceMixer::Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float gain) {
    // Refusing empty clips here means Mix never takes a remainder by a zero length.
    if (!clip || clip->samples() == 0) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    Voice v;
    // Ids count up from 1, which leaves 0 free to mean no voice.
    v.id = nextId_++;
    // Seconds become clip frames: 0.5 s into a 44100 Hz clip is position 22050. This must come
    // before clip is moved from.
    v.position = std::clamp(offset, 0.0, static_cast<double>(clip->length())) * clip->frequency();
    v.clip = std::move(clip);
    v.loop = loop;
    v.gain = gain;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void VoiceMixer::SetGain(VoiceId voice, float gain) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(voice)) v->gain = gain;
}

void VoiceMixer::SetPaused(VoiceId voice, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(voice)) v->paused = paused;
}

void VoiceMixer::Seek(VoiceId voice, double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(voice)) {
        v->position = std::clamp(seconds, 0.0, static_cast<double>(v->clip->length())) * v->clip->frequency();
    }
}

void VoiceMixer::Stop(VoiceId voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

void VoiceMixer::StopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.clear();
}

std::size_t VoiceMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

void VoiceMixer::Mix(float* out, int frames, int outputFrequency) {
    if (frames <= 0 || outputFrequency <= 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const AudioClip& clip = *v.clip;
        const double length = clip.samples();
        // Clip frames to advance per output frame: a 22050 Hz clip at 44100 Hz output steps by
        // 0.5, so each of its frames spans two output frames.
        const double step = static_cast<double>(clip.frequency()) / outputFrequency;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) break;
                // The remainder keeps the part past the end, so loops do not drift: with length
                // 100, position 100.5 becomes 0.5. It also copes with a step longer than the clip.
                v.position = std::fmod(v.position, length);
            }
            const int f = static_cast<int>(v.position);
            const float frac = static_cast<float>(v.position - f);
            int g = f + 1;
            // The frame after the last is frame 0 in a loop, which joins the seam smoothly;
            // otherwise the last frame is held.
            if (g >= clip.samples()) g = v.loop ? 0 : f;
            for (int c = 0; c < 2; ++c) {
                const float a = clip.Sample(f, c);
                const float b = clip.Sample(g, c);
                // Linear interpolation: a = 0.2, b = 0.6 and frac = 0.5 give 0.4, before the gain.
                out[2 * i + c] += (a + (b - a) * frac) * v.gain;
            }
            v.position += step;
        }
    }
    // Ended voices are removed after the loop, as erasing inside it would invalidate the
    // iteration. Looping voices stay until they are stopped.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.position >= v.clip->samples(); }),
                  voices_.end());
}

// ---------------------------------------------------------------- device

namespace {

struct Device {
    bool open = false;
    bool audioInitialised = false;
    VoiceMixer voices;
    std::vector<float> scratch;  // used on the audio thread only
};

// The one Device is built on first use and shared by the game side and the audio hook.
Device& D() {
    static Device device;
    return device;
}

// SDL2_mixer's music hook: our voices are the whole output.
void MixHook(void* /*user*/, Uint8* stream, int bytes) {
    Device& d = D();
    // A stereo S16 frame takes 4 bytes, so 4096 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(Sint16));
    // Mix adds to what is there, so the buffer has to start at zero on every call.
    d.scratch.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    d.voices.Mix(d.scratch.data(), frames, AudioDevice::kFrequency);
    auto* samples = reinterpret_cast<Sint16*>(stream);
    for (int i = 0; i < frames * 2; ++i) {
        const float s = std::clamp(d.scratch[static_cast<std::size_t>(i)], -1.0f, 1.0f);
        // The sum is made in int so that it cannot wrap: 30000 plus a sample of 0.5 (16384) is
        // 46384, which the clamp below brings to 32767.
        const int mixed = samples[i] + static_cast<int>(std::lround(s * 32767.0f));
        samples[i] = static_cast<Sint16>(std::clamp(mixed, -32768, 32767));
    }
}

}  // namespace

bool AudioDevice::Open() {
    Device& d = D();
    if (d.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("AudioDevice::Open() no audio, the game stays silent: ") + SDL_GetError());
        return false;
    }
    d.audioInitialised = true;
    // No format changes allowed: SDL converts to the device, we always mix S16 stereo.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("AudioDevice::Open() no audio device, the game stays silent: ") + Mix_GetError());
        // Gives back the audio subsystem taken above, so a later Open starts afresh and Close does
        // not release it a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d.audioInitialised = false;
        return false;
    }
    Mix_HookMusic(MixHook, nullptr);
    d.open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("AudioDevice::Open() sound through ") + (driver ? driver : "an unknown driver"));
    return true;
}

void AudioDevice::Close() {
    Device& d = D();
    if (d.open) {
        // The hook goes before the device, so MixHook is not called while the rest is torn down.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        d.open = false;
    }
    d.voices.StopAll();
    if (d.audioInitialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d.audioInitialised = false;
    }
}

bool AudioDevice::isOpen() {
    return D().open;
}

VoiceId AudioDevice::Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float gain) {
    // Without a device no callback would advance or remove voices, so none are added.
    if (!D().open) return 0;
    return D().voices.Start(std::move(clip), offset, loop, gain);
}

void AudioDevice::SetGain(VoiceId voice, float gain) {
    if (voice != 0) D().voices.SetGain(voice, gain);
}

void AudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (voice != 0) D().voices.SetPaused(voice, paused);
}

void AudioDevice::Seek(VoiceId voice, double seconds) {
    if (voice != 0) D().voices.Seek(voice, seconds);
}

void AudioDevice::Stop(VoiceId voice) {
    if (voice != 0) D().voices.Stop(voice);
}

std::size_t AudioDevice::voiceCount() {
    return D().voices.voiceCount();
}

}  // namespace engine
