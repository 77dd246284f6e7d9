/*
 * Checks generated sounds by measuring them: the helpers read the peak and the pitch from the
 * samples themselves, so no reference recordings are needed. The envelope is tested first on its
 * own, as the tones rely on it to begin and end silent. Tones, chords and noise follow, along with
 * the input for which no clip can be made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Takes absolute values, so a trough counts as much as a crest; a clip without samples gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Upward zero crossings per second: the fundamental of a simple tone.
float Pitch(const AudioClip& clip) {
    int crossings = 0;
    const auto& d = clip.data();
    // Starts at 1 because each sample is compared with the one before it.
    for (std::size_t i = 1; i < d.size(); ++i) {
        if (d[i - 1] < 0.0f && d[i] >= 0.0f) ++crossings;
    }
    // A 440 Hz tone of 0.5 s has about 220 upward crossings, and 220 / 0.5 = 440. One crossing
    // missed at an edge shifts the result by 2 Hz, which the 2% allowed by the caller covers.
    return static_cast<float>(crossings) / clip.length();
}

TEST(EnvelopeTest, AttackDecaySustainRelease) {
    const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float time, level;
    };
    // At 0.15 s the decay is halfway from 1 to 0.5, so 0.75. The release fills the last 0.2 s of
    // the 1 s sound and is at half of 0.5 at 0.9 s. Times before the start or after the end give
    // 0.
    const Case cases[] = {
        {0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f}, {0.5f, 0.5f},
        {0.8f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {-0.1f, 0.0f},  {1.1f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(env.LevelAt(c.time, 1.0f), c.level, 1e-5) << "t = " << c.time;
    // A sound shorter than its phases: they shrink in proportion (here to half).
    EXPECT_NEAR(env.LevelAt(0.05f, 0.2f), 1.0f, 1e-5) << "the end of the attack";
    // The phases need 0.4 s but the sound has 0.2 s, so attack and decay take 0.05 s each and the
    // release 0.1 s.
    EXPECT_NEAR(env.LevelAt(0.1f, 0.2f), 0.5f, 1e-5) << "the end of the decay";
    EXPECT_NEAR(env.LevelAt(0.15f, 0.2f), 0.25f, 1e-5) << "halfway through the release";
}

TEST(AudioSynthTest, TonesHaveTheirPitchLengthAndPeak) {
    struct Case {
        Waveform waveform;
        float frequency;
    };
    const Case cases[] = {
        {Waveform::Sine, 440.0f}, {Waveform::Triangle, 262.0f}, {Waveform::Square, 330.0f}, {Waveform::Saw, 523.0f}};
    for (const Case& c : cases) {
        // No decay and a sustain level of 1 keep the tone at full level between its short ramps,
        // so the peak can reach the 0.8 asked for.
        auto clip = AudioSynth::Tone("t", c.frequency, 0.5f, c.waveform, Envelope{0.01f, 0.0f, 1.0f, 0.01f}, 0.8f);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->samples(), AudioSynth::kFrequency / 2);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_NEAR(Peak(*clip), 0.8f, 1e-5);
        EXPECT_NEAR(Pitch(*clip), c.frequency, c.frequency * 0.02f) << static_cast<int>(c.waveform);
        EXPECT_NEAR(clip->data().front(), 0.0f, 1e-6) << "the envelope starts silent";
        EXPECT_NEAR(clip->data().back(), 0.0f, 0.01f) << "and ends silent";
    }
    EXPECT_NEAR(AudioSynth::NoteFrequency(69), 440.0f, 1e-3);
    // Twelve notes up doubles the frequency. Nine notes down from 69 gives 440 * 2^(-9/12) =
    // 261.63.
    EXPECT_NEAR(AudioSynth::NoteFrequency(81), 880.0f, 1e-2);
    EXPECT_NEAR(AudioSynth::NoteFrequency(60), 261.63f, 1e-2);
}

TEST(AudioSynthTest, ChordsAndNoise) {
    auto chord = AudioSynth::Chord("c", {261.63f, 329.63f, 392.0f}, 0.3f);
    ASSERT_NE(chord, nullptr);
    // The call gives no volume, so 0.5 is the default. Three tones simply added could go beyond
    // it.
    EXPECT_NEAR(Peak(*chord), 0.5f, 1e-5) << "the sum is scaled to the volume";

    auto a = AudioSynth::Noise("n", 0.2f, {}, 0.6f, 0.5f, 42);
    auto b = AudioSynth::Noise("n", 0.2f, {}, 0.6f, 0.5f, 42);
    auto c = AudioSynth::Noise("n", 0.2f, {}, 0.6f, 0.5f, 43);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->data(), b->data()) << "the same seed gives the same burst";
    EXPECT_NE(a->data(), c->data());
    EXPECT_NEAR(Peak(*a), 0.6f, 1e-5);

    testsupport::LogCapture log;
    EXPECT_EQ(AudioSynth::Tone("empty", 440.0f, 0.0f), nullptr);
    EXPECT_EQ(AudioSynth::Chord("none", {}, 1.0f), nullptr);
    // NaN compares false with every number, so a plain test for a length of 0 or less would let it
    // through.
    EXPECT_EQ(AudioSynth::Noise("nan", std::nanf(""), {}), nullptr);
    // One error for each of the three: no length, no notes, and a length that is not a number.
    EXPECT_EQ(log.Errors(), 3);
}

}  // namespace
