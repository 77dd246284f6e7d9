/*
 * Follows the playing time of audio sources step by step. The clips hold 10 frames per second and
 * a step is 0.1 s, so one step moves a source by one clip frame and expected times can be counted
 * off. Most tests open no audio device; one repeats looping, ending and one-shots on SDL's dummy
 * driver and counts the device's voices as well. The last test covers which sample data a clip
 * accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

constexpr float kDt = 0.1f;

// A clip of `seconds` at a rate of 10 frames per second, so lengths are exact.
std::shared_ptr<AudioClip> Clip(float seconds, const char* name = "clip") {
    // The product is rounded, not cut off, so a result just below a whole number would not cost
    // the clip a frame.
    return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(std::lround(seconds * 10)), 0.5f), 1,
                             10);
}

class AudioSourceTest : public testsupport::EngineFixture {
protected:
    // Play on awake is switched off so that a test decides itself when the sound starts. The clip
    // may be null, as in the one-shot test.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        return GameObject::Create("speaker")->AddComponentWith<AudioSource>([&](AudioSource& s) {
            s.clip = std::move(clip);
            s.loop = loop;
            s.playOnAwake = false;
        });
    }
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsWhenItsTimeReachesItsLength) {
    AudioSource* source = MakeSource(Clip(0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    std::vector<float> times;
    for (int i = 0; i < 6; ++i) {
        engine.Step(kDt);
        // -1 marks a step at which the source was not playing. The time alone would not do, since
        // a finished source reads 0. The fifth step reaches 0.5 s, the clip's length, and already
        // counts as stopped.
        times.push_back(source->isPlaying() ? source->time() : -1.0f);
    }
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.4f, -1.0f, -1.0f};
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 1e-4) << "frame " << i + 1;
    EXPECT_EQ(source->time(), 0.0f) << "a finished clip goes back to its start";
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndTheTimeScaleDoesNotSlowIt) {
    AudioSource* source = MakeSource(Clip(0.3f), true);
    // With a time scale of 0 the scaled game time stands still, yet the source must go on: 0.5 s
    // in a 0.3 s loop leaves 0.2 s.
    Time::SetTimeScale(0.0f);
    source->Play();
    engine.RunFor(0.5f, kDt);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
}

TEST_F(AudioSourceTest, DelayPauseAndSeek) {
    AudioSource* source = MakeSource(Clip(2.0f));
    source->PlayDelayed(0.25f);
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_TRUE(source->isPlaying()) << "a source waiting to start counts as playing";
    EXPECT_EQ(source->time(), 0.0f);
    engine.Step(kDt);
    // Three steps make 0.3 s, which is 0.05 s more than the delay of 0.25 s.
    EXPECT_NEAR(source->time(), 0.05f, 1e-4) << "the overshoot past the delay is played";

    source->Pause();
    engine.RunFor(0.5f, kDt);
    EXPECT_FALSE(source->isPlaying());
    // The 0.5 s spent in pause does not count, so the step after UnPause gives 0.05 + 0.1 = 0.15.
    EXPECT_NEAR(source->time(), 0.05f, 1e-4);
    source->UnPause();
    engine.Step(kDt);
    EXPECT_NEAR(source->time(), 0.15f, 1e-4);

    source->SetTime(5.0f);
    EXPECT_EQ(source->time(), 2.0f) << "kept within the clip";
    source->Stop();
    // The time is set after Stop and before Play: 1.0 plus one step gives 1.1.
    source->SetTime(1.0f);
    source->Play();  // from the time set while stopped
    engine.Step(kDt);
    EXPECT_NEAR(source->time(), 1.1f, 1e-4);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClips) {
    // No clip of its own is needed: one-shots bring theirs, and while one sounds the source counts
    // as playing.
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(Clip(0.2f, "short"));
    source->PlayOneShot(Clip(0.4f, "long"), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 2);
    engine.Step(kDt);
    engine.Step(kDt);
    // After 0.2 s the short one has ended while the long one has 0.2 s left.
    EXPECT_EQ(source->oneShotCount(), 1);
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsOnEnable) {
    // The callback runs before the source wakes, so the clip is in place when play on awake, left
    // at its default here, starts it.
    AudioSource* source = GameObject::Create("speaker")->AddComponentWith<AudioSource>([](AudioSource& s) {
        s.clip = Clip(1.0f);
        s.loop = true;
    });
    EXPECT_TRUE(source->isPlaying());
    engine.Step(kDt);
    // Switching the object off stops the source and takes it back to the start, unlike Pause,
    // which keeps the time.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    testsupport::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource::Play() cannot play the disabled audio source"));
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, GivingAPlayingSourceANewClipStopsIt) {
    AudioSource* source = MakeSource(Clip(1.0f));
    source->Play();
    engine.Step(kDt);
    // The clip is a plain field, and the stop is looked for after the next step, not right after
    // the assignment.
    source->clip = Clip(1.0f, "other");
    engine.Step(kDt);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    engine.Step(kDt);
    // 0.1 and not 0.2: the new clip starts from its beginning instead of taking over the old one's
    // time.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4);
}

TEST_F(AudioSourceTest, SourcesBehaveTheSameOnTheSilentDriver) {
    // SDL's dummy driver: a device opens and plays nowhere, as on a CI machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    AudioSource* looping = MakeSource(Clip(0.3f), true);
    AudioSource* once = MakeSource(Clip(0.2f));
    looping->Play();
    once->Play();
    once->PlayOneShot(Clip(0.1f));
    // One voice for the loop, one for the clip played once and one for the one-shot.
    EXPECT_EQ(AudioDevice::voiceCount(), 3u);
    engine.RunFor(0.5f, kDt);
    // The same 0.2 s as without a device.
    EXPECT_NEAR(looping->time(), 0.2f, 1e-4);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(AudioDevice::voiceCount(), 1u) << "the stopped voices are gone";
    // Destroying a source that still plays must release its voice; otherwise the loop would go on
    // with no owner.
    Object::DestroyImmediate(looping->gameObject());
    EXPECT_EQ(AudioDevice::voiceCount(), 0u);
    // The device is reached through static calls and so is shared by the whole process; left open,
    // it would change the conditions for tests that run later.
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
}

TEST(AudioClipTest, BadClipsAreRefused) {
    struct Case {
        int values, channels, frequency;
        const char* error;
    };
    // Each row breaks one rule and keeps the others. In the last, 5 values in 2 channels would
    // make 2.5 frames.
    const Case cases[] = {
        {4, 3, 44100, "has 3 channels"},
        {4, 1, 0, "has the sample rate 0"},
        {5, 2, 44100, "does not fill whole frames"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        EXPECT_EQ(
            AudioClip::Create("bad", std::vector<float>(static_cast<std::size_t>(c.values)), c.channels, c.frequency),
            nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
    }
    // Four values in two channels are 2 frames, and at 2 frames per second they last 1 s.
    auto stereo = AudioClip::Create("st", {0.1f, 0.2f, 0.3f, 0.4f}, 2, 2);
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->samples(), 2);
    EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
    // Arguments are frame, then channel, on interleaved data: 1 * 2 + 1 = index 3, which holds
    // 0.4. Frame 2 lies past the end and reads as silence.
    EXPECT_FLOAT_EQ(stereo->Sample(1, 1), 0.4f);
    EXPECT_FLOAT_EQ(stereo->Sample(2, 0), 0.0f);
}

}  // namespace
