/*
 * Checks how loudness is worked out, from decibels through a tree of mixer groups to a source, and
 * how voices are added into one stereo buffer. A group's gain includes those of the groups above
 * it, and a source multiplies its own volume by its group's gain. The voice tests call Mix
 * directly with tiny clips and low sample rates, so each output frame can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

TEST(AudioMixerTest, DecibelConversions) {
    struct Case {
        float db, gain;
    };
    // The gain is 10^(dB / 20): -20 dB gives 10^-1 = 0.1. From -80 dB down the gain is taken as 0.
    const Case cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.gain, 1e-4) << c.db << " dB";
    EXPECT_NEAR(AudioMixer::LinearToDb(1.0f), 0.0f, 1e-5);
    EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3);
    // 20 * log10(0.0001) is just -80, the floor. A gain of 0 has no finite logarithm and gets the
    // floor as well.
    EXPECT_EQ(AudioMixer::LinearToDb(0.0001f), -80.0f);
    EXPECT_EQ(AudioMixer::LinearToDb(0.0f), -80.0f);
}

TEST(AudioMixerTest, ExposedParametersSetGroupVolumesDownTheTree) {
    auto mixer = AudioMixer::Create("Master Mixer");
    // Added without a parent, SFX hangs below the master group; the gain of UI checked below
    // depends on it.
    auto sfx = mixer->AddGroup("SFX");
    auto ui = mixer->AddGroup("UI", sfx.get());
    ASSERT_TRUE(sfx && ui);
    ASSERT_TRUE(mixer->ExposeVolume("volSfx", sfx.get()));
    ASSERT_TRUE(mixer->ExposeVolume("volMaster", mixer->master().get()));

    EXPECT_TRUE(mixer->SetFloat("volSfx", -6.0206f));
    EXPECT_TRUE(mixer->SetFloat("volMaster", -6.0206f));
    // 0.5 for the master times 0.5 for SFX times 1 for UI itself.
    EXPECT_NEAR(ui->gain(), 0.25f, 1e-4) << "a group sounds at the gains of every group above it";
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("volSfx", value));
    EXPECT_NEAR(value, -6.0206f, 1e-5);

    EXPECT_TRUE(mixer->SetFloat("volSfx", -500.0f));
    mixer->GetFloat("volSfx", value);
    EXPECT_EQ(value, -80.0f) << "kept within [-80, 20] dB";
    EXPECT_EQ(ui->gain(), 0.0f);

    testsupport::LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("volMusic", 0.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "exposes no parameter 'volMusic'"));
    // A value no parameter has, to show that a failed GetFloat leaves its output argument alone.
    value = 3.0f;
    EXPECT_FALSE(mixer->GetFloat("volMusic", value));
    EXPECT_EQ(value, 3.0f);
    // A group name already taken and a parameter name already exposed are both refused, each with
    // an error. These make the count of 2; the unknown parameter is a warning.
    EXPECT_EQ(mixer->AddGroup("UI"), nullptr);
    EXPECT_FALSE(mixer->ExposeVolume("volSfx", ui.get()));
    EXPECT_EQ(log.Errors(), 2);
}

TEST(AudioMixerTest, AGroupKeepsItsMixerAlive) {
    std::shared_ptr<AudioMixerGroup> group;
    {
        auto mixer = AudioMixer::Create("m");
        group = mixer->AddGroup("Music");
    }
    // The local pointer to the mixer is gone by now, so what keeps the mixer reachable is the
    // group.
    group->SetVolumeDb(-20.0f);
    EXPECT_EQ(group->mixer().name(), "m");
    EXPECT_NEAR(group->gain(), 0.1f, 1e-5);
}

class AudioMixerSourceTest : public testsupport::EngineFixture {};

TEST_F(AudioMixerSourceTest, ASourceSoundsThroughItsGroup) {
    auto mixer = AudioMixer::Create("m");
    auto music = mixer->AddGroup("Music");
    mixer->ExposeVolume("volMusic", music.get());
    auto* source = GameObject::Create("music")->AddComponentWith<AudioSource>([&](AudioSource& s) {
        s.volume = 0.5f;
        s.outputAudioMixerGroup = music;
    });
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.5f);
    mixer->SetFloat("volMusic", -80.0f);
    EXPECT_EQ(source->effectiveVolume(), 0.0f);
    // Back at 0 dB the group no longer silences the source, so the zero that follows comes from
    // mute alone.
    mixer->SetFloat("volMusic", 0.0f);
    source->mute = true;
    EXPECT_EQ(source->effectiveVolume(), 0.0f);
}

// The mixing of voices, apart from any device.
TEST(VoiceMixerTest, MixesVoicesAtTheirGainsOnceOrLooping) {
    // Four mono frames at 4 frames per second, mixed below at the same rate: one output frame
    // takes one clip frame.
    auto clip = AudioClip::Create("steps", {0.1f, 0.2f, 0.3f, 0.4f}, 1, 4);
    VoiceMixer voices;
    const VoiceId once = voices.Start(clip, 0.0, false, 1.0f);
    voices.Start(clip, 0.5, true, 0.5f);  // from its third frame
    std::vector<float> out(2 * 6, 0.0f);
    voices.Mix(out.data(), 6, 4);
    // The first term is the voice that plays once, the second the looping one at half gain. That
    // one starts at 0.5 * 4 = frame 2 and gives 0.15, 0.2, then wraps to 0.05, 0.1. After four
    // frames it sounds alone.
    const float expectedLeft[] = {0.1f + 0.15f, 0.2f + 0.2f, 0.3f + 0.05f, 0.4f + 0.1f, 0.15f, 0.2f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[2 * i], expectedLeft[i], 1e-5) << "frame " << i;
        EXPECT_NEAR(out[2 * i + 1], expectedLeft[i], 1e-5) << "a mono clip plays on both sides";
    }
    EXPECT_EQ(voices.voiceCount(), 1u) << "the voice that played to its end is gone";
    voices.Stop(once);  // gone already: nothing happens
    EXPECT_EQ(voices.voiceCount(), 1u);
}

TEST(VoiceMixerTest, ResamplesPausesAndSeeks) {
    auto clip = AudioClip::Create("ramp", {0.0f, 1.0f}, 1, 2);
    VoiceMixer voices;
    // Kept because the later calls address the voice by its id.
    const VoiceId v = voices.Start(clip, 0.0, false, 1.0f);
    std::vector<float> out(2 * 3, 0.0f);
    voices.Mix(out.data(), 3, 4);  // twice the clip's rate: halfway values between frames
    EXPECT_NEAR(out[0], 0.0f, 1e-6);
    EXPECT_NEAR(out[2], 0.5f, 1e-6);
    EXPECT_NEAR(out[4], 1.0f, 1e-6);

    // Three output frames of half a clip frame each leave the voice at 1.5 of its 2 frames, so it
    // still exists and can be paused and moved.
    voices.SetPaused(v, true);
    std::vector<float> silent(2 * 2, 0.0f);
    voices.Mix(silent.data(), 2, 4);
    EXPECT_EQ(silent, std::vector<float>(4, 0.0f));
    voices.SetPaused(v, false);
    voices.Seek(v, 0.0);
    voices.SetGain(v, 0.5f);
    std::vector<float> again(2 * 1, 0.0f);
    voices.Mix(again.data(), 1, 2);
    EXPECT_NEAR(again[0], 0.0f, 1e-6);
    voices.Mix(again.data(), 1, 2);
    // The output rate now equals the clip's, so the second call reads frame 1: 1.0 * 0.5. The
    // first call left 0 in the buffer, so nothing older is mixed in.
    EXPECT_NEAR(again[0], 0.5f, 1e-6);
    // With no clip there is nothing to start, and the id 0 stands for no voice.
    EXPECT_EQ(voices.Start(nullptr, 0.0, false, 1.0f), 0u);
}

}  // namespace
