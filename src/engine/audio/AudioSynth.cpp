/*
 * Renders waveforms and filtered noise into mono clips. Tones and chords share one path: the waves
 * are summed per frame, shaped by the envelope, and the finished buffer is scaled to the wanted
 * peak. Noise follows the same steps with a seeded generator and a smoothing filter in place of
 * the waves. A duration that yields no frames gives a logged error and a null clip.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

// The phase counts cycles, not radians: 2.25 gives the same value as 0.25.
float Wave(Waveform waveform, double phase) {
    const double p = phase - std::floor(phase);  // 0..1
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Waveform::Triangle:
            // Rises from -1 at p = 0 to 1 at p = 0.5 and falls back, crossing 0 at 0.25 and 0.75.
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Waveform::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Waveform::Saw:
            return static_cast<float>(2.0 * p - 1.0);
    }
    return 0.0f;
}

int FramesFor(float duration) {
    // NaN, infinite, zero and negative durations all give 0 frames, which the callers report as an
    // error. So does a positive duration under half a frame, through the rounding below.
    if (!(duration > 0.0f) || !std::isfinite(duration)) return 0;
    return static_cast<int>(std::lround(static_cast<double>(duration) * AudioSynth::kFrequency));
}

// Scales the samples so their largest magnitude is `volume` (silence stays).
void Normalise(std::vector<float>& samples, float volume) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;
    // Quiet sounds are raised as well as loud ones lowered: a peak of 2 at volume 0.5 scales by
    // 0.25.
    const float k = std::clamp(volume, 0.0f, 1.0f) / peak;
    for (float& s : samples) s *= k;
}

std::shared_ptr<AudioClip> Render(std::string name, const std::vector<float>& frequencies, float duration,
                                  Waveform waveform, const Envelope& envelope, float volume) {
    const int frames = FramesFor(duration);
    if (frames == 0) {
        Log::Error("AudioSynth::Tone() clip '" + name + "' has no length");
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Taken from the index rather than summed step by step, so rounding errors do not build up
        // over a long clip.
        const double t = static_cast<double>(i) / AudioSynth::kFrequency;
        float sum = 0.0f;
        for (float f : frequencies) sum += Wave(waveform, t * f);
        samples[static_cast<std::size_t>(i)] = sum * envelope.LevelAt(static_cast<float>(t), duration);
    }
    // Done after the envelope, so it is the shaped sound that peaks at the volume, however many
    // waves were summed.
    Normalise(samples, volume);
    return AudioClip::Create(std::move(name), std::move(samples), 1, AudioSynth::kFrequency);
}

}  // namespace

float Envelope::LevelAt(float time, float length) const {
    if (time < 0.0f || time > length || length <= 0.0f) return 0.0f;
    float a = std::max(0.0f, attack);
    float d = std::max(0.0f, decay);
    float r = std::max(0.0f, release);
    if (const float total = a + d + r; total > length) {
        // With 0.2, 0.2 and 0.4 s in a 0.4 s sound, k is 0.5 and the stages become 0.1, 0.1 and
        // 0.2 s.
        const float k = length / total;
        a *= k;
        d *= k;
        r *= k;
    }
    const float s = std::clamp(sustain, 0.0f, 1.0f);
    // The level before any release. Halfway through the decay with sustain 0.7 it is 0.85.
    auto held = [&](float t) {
        if (t < a) return a > 0.0f ? t / a : 1.0f;
        if (t < a + d) return 1.0f - (1.0f - s) * (t - a) / d;
        return s;
    };
    const float releaseStart = length - r;
    if (time < releaseStart || r <= 0.0f) return held(time);
    // Fades from the level reached when the release starts, which may still be in the attack or
    // decay, so there is no jump. In a 1 s sound with a 0.2 s release, half of that level is left
    // at 0.9 s.
    return held(releaseStart) * (length - time) / r;
}

std::shared_ptr<AudioClip> AudioSynth::Tone(std::string name, float frequency, float duration, Waveform waveform,
                                            Envelope envelope, float volume) {
    return Render(std::move(name), {frequency}, duration, waveform, envelope, volume);
}

std::shared_ptr<AudioClip> AudioSynth::Chord(std::string name, const std::vector<float>& frequencies, float duration,
                                             Waveform waveform, Envelope envelope, float volume) {
    // Render would turn an empty list into a silent clip, so it is refused here.
    if (frequencies.empty()) {
        Log::Error("AudioSynth::Chord() clip '" + name + "' has no notes");
        return nullptr;
    }
    return Render(std::move(name), frequencies, duration, waveform, envelope, volume);
}

std::shared_ptr<AudioClip> AudioSynth::Noise(std::string name, float duration, Envelope envelope, float volume,
                                             float smoothing, std::uint64_t seed) {
    const int frames = FramesFor(duration);
    if (frames == 0) {
        Log::Error("AudioSynth::Noise() clip '" + name + "' has no length");
        return nullptr;
    }
    // At 1 the filter would take in no new noise and stay at 0, hence the cap.
    const float k = std::clamp(smoothing, 0.0f, 0.99f);
    Random random(seed);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    float filtered = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float white = random.Range(-1.0f, 1.0f);
        // Each output leans on the one before: with k = 0.5, inputs 0.8 then 0 give 0.4 then 0.2.
        filtered = k * filtered + (1.0f - k) * white;
        const float t = static_cast<float>(i) / kFrequency;
        samples[static_cast<std::size_t>(i)] = filtered * envelope.LevelAt(t, duration);
    }
    Normalise(samples, volume);
    return AudioClip::Create(std::move(name), std::move(samples), 1, kFrequency);
}

float AudioSynth::NoteFrequency(int midiNote) {
    // Twelve semitones double the frequency: note 81 gives 880 Hz. The division is in float, as an
    // integer one would lose the steps within an octave.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace engine
