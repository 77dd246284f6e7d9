/*
 * Drives the audio manager through an engine stepped by hand and checks which of the music sources
 * plays, at what volume, and what the mixer reports. A typical case configures a theme, creates
 * the manager, calls PlayMusic and then changes a theme or a switch, so the order of those calls
 * decides which path is taken. Time passes only through engine steps, which makes fade positions
 * computable. Sources are fetched before a change and compared after it, since current() then
 * names another one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "config/AppSettings.h"

using namespace zelto;

using audiotest::AudioFixture;

namespace {

class MusicTest : public AudioFixture {
protected:
    // Runs frames of 0.05 s for `seconds`.
    void Run(float seconds) {
        // The quotient is rounded before the cast because a float division can land just below a
        // whole number, and truncation would then run one frame too few. For example, 0.75 s gives
        // 15 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i) engine.Step(0.05f);
    }
};

}  // namespace

TEST_F(MusicTest, FirstTrackStartsAtFullVolumeWithoutFade) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    engine::AudioSource* current = manager->music.current();
    EXPECT_EQ(current->clip, themeA_.music);
    EXPECT_FALSE(current->isPlaying());  // put on the idle source, not started
    EXPECT_TRUE(current->loop);

    manager->PlayMusic();
    engine.Step(0.05f);
    EXPECT_TRUE(current->isPlaying());
    // Full volume after a single 0.05 s frame rules out a fade-in for the first track.
    EXPECT_FLOAT_EQ(current->volume, 1.0f);
    EXPECT_FALSE(manager->music.isTransitioning());
    EXPECT_EQ(manager->music.current(), current);
}

TEST_F(MusicTest, ThemeChangeFadesOldTrackOutThenStartsNewOneAfterDelay) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    manager->PlayMusic();
    Run(0.5f);
    // Taken before the theme changes, because current() moves to the incoming source as soon as
    // the change is raised.
    engine::AudioSource* oldSource = manager->music.current();

    themes_->Configure(&themeB_);
    engine::AudioSource* newSource = manager->music.current();
    ASSERT_NE(newSource, oldSource);
    EXPECT_EQ(newSource->clip, themeB_.music);
    EXPECT_EQ(Soundscape::current, themeB_.soundscape);

    Run(0.75f);  // half of the 1.5 s fade
    // After 15 frames the old volume is 1 - 0.75 / 1.5 = 0.5. One frame moves it by about 0.033,
    // so the tolerance of 0.05 allows for being a frame off.
    EXPECT_NEAR(oldSource->volume, 0.5f, 0.05f);
    EXPECT_TRUE(oldSource->isPlaying());
    EXPECT_FALSE(newSource->isPlaying());

    // This brings the total to 1.55 s: beyond the 1.5 s fade but still short of 1.7 s, where the
    // delay ends.
    Run(0.8f);  // past the end of the fade
    EXPECT_FALSE(oldSource->isPlaying());
    EXPECT_FALSE(manager->music.isTransitioning());
    EXPECT_FLOAT_EQ(newSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(newSource->time(), 0.0f);  // waiting out the 0.2 s delay

    // The total is now 1.85 s, about 0.15 s after the delayed start, hence a play position above 0
    // but below 0.2 s.
    Run(0.3f);
    EXPECT_TRUE(newSource->isPlaying());
    EXPECT_GT(newSource->time(), 0.0f);
    EXPECT_LT(newSource->time(), 0.2f);
}

TEST_F(MusicTest, FadeRunsOnUnscaledClock) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    manager->PlayMusic();
    Run(0.2f);
    engine::AudioSource* oldSource = manager->music.current();
    // With the scale at 0 a fade on the scaled clock would stand still. The 1.6 s run below
    // outlasts the 1.5 s fade only on the unscaled clock.
    engine::Time::SetTimeScale(0.0f);
    themes_->Configure(&themeB_);
    Run(1.6f);
    EXPECT_FALSE(oldSource->isPlaying());
    EXPECT_FALSE(manager->music.isTransitioning());
    // The scale is static engine state, so it is put back by hand. The EXPECT checks above do not
    // leave the test on failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MusicTest, FadeBegunOnTheFirstFrameStillRuns) {
    themes_->Configure(&themeA_);
    AudioManager* manager = GameAudio::CreateManager();  // no frame has run: the clock reads 0
    // The source is started directly, without a step, so that a playing track exists to fade out
    // while the clock is still at 0.
    manager->music.current()->Play();
    themes_->Configure(&themeB_);
    EXPECT_TRUE(manager->music.isTransitioning());
    // 2 s covers the 1.5 s fade and the 0.2 s delay. A fade that took a start time of 0 to mean
    // "no fade" could stall here.
    Run(2.0f);
    EXPECT_TRUE(manager->music.current()->isPlaying());
    EXPECT_EQ(manager->music.current()->clip, themeB_.music);
}

TEST_F(MusicTest, ThemeChangeWhileMusicOffWaitsForTheSwitch) {
    // The switch is set before the manager exists, so PlayMusic below meets music that is already
    // off.
    AppSettings::SetMusicEnabled(false);
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    manager->PlayMusic();
    themes_->Configure(&themeB_);
    engine.Step(0.05f);
    EXPECT_FALSE(manager->music.isTransitioning());
    // With nothing audible to fade, the new clip is in place after one frame, and no transition is
    // left pending.
    EXPECT_EQ(manager->music.current()->clip, themeB_.music);
    EXPECT_FALSE(manager->music.isPlaying());

    AppSettings::SetMusicEnabled(true);
    engine.Step(0.05f);
    // Turning the switch on is enough to start the waiting clip; PlayMusic is not called a second
    // time.
    EXPECT_TRUE(manager->music.isPlaying());
    EXPECT_EQ(manager->music.current()->clip, themeB_.music);
}

TEST_F(MusicTest, SameThemeOrThemeWithoutMusicKeepsTrack) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    manager->PlayMusic();
    Run(0.2f);
    engine::AudioSource* source = manager->music.current();

    themes_->Configure(&themeA_);  // same name: no change raised
    // A theme with null music leaves the running track alone, yet its soundscape is still taken
    // over, as the last check shows.
    audiotest::FakeTheme silent{"THEME_SILENT", nullptr, themeB_.soundscape};
    themes_->Configure(&silent);
    // Longer than fade and delay together, so a transition begun by mistake would have swapped the
    // source by now.
    Run(2.0f);
    EXPECT_EQ(manager->music.current(), source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, themeA_.music);
    EXPECT_EQ(Soundscape::current, themeB_.soundscape);
}

TEST_F(MusicTest, SwitchingMusicOffDuringFadeStillStartsNewTrackMuted) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    manager->PlayMusic();
    Run(0.2f);
    themes_->Configure(&themeB_);
    Run(0.5f);
    AppSettings::SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(MixerValue(*manager, AudioManager::MIXER_VAR_MUSIC_VOL), -80.0f);
    // 0.5 s and 1.5 s make 2 s, past the 1.7 s at which the new track starts. The fade is not
    // cancelled by the switch: the track plays, but its effective volume is 0.
    Run(1.5f);
    EXPECT_TRUE(manager->music.current()->isPlaying());
    EXPECT_EQ(manager->music.current()->clip, themeB_.music);
    EXPECT_FLOAT_EQ(manager->music.current()->effectiveVolume(), 0.0f);
}

// The rows fit 20 * log10(volume): 0.1 gives -20 and 0.0001 gives -80. Volumes above 1 stay at 0
// dB, and zero or negative ones, which have no logarithm, give the floor of -80.
TEST(AudioManagerDb, LevelsClampToTheMixerRange) {
    const struct {
        float volume;
        float db;
    } cases[] = {{1.0f, 0.0f}, {2.0f, 0.0f}, {0.1f, -20.0f}, {0.0001f, -80.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f}};
    for (const auto& c : cases) EXPECT_NEAR(AudioManager::GetDbLevel(c.volume), c.db, 1e-4f) << c.volume;
}

TEST_F(AudioFixture, SwitchesSetMixerAndPersist) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    EXPECT_FLOAT_EQ(MixerValue(*manager, AudioManager::MIXER_VAR_SFX_VOL), 0.0f);
    EXPECT_FLOAT_EQ(MixerValue(*manager, AudioManager::MIXER_VAR_MUSIC_VOL), 0.0f);
    manager->PlayMusic();
    engine.Step(0.05f);

    AppSettings::SetSoundEnabled(false);
    AppSettings::SetMusicEnabled(false);
    // No step is needed in between: the mixer follows a switch within the setter call.
    EXPECT_FLOAT_EQ(MixerValue(*manager, AudioManager::MIXER_VAR_SFX_VOL), -80.0f);
    EXPECT_FLOAT_EQ(MixerValue(*manager, AudioManager::MIXER_VAR_MUSIC_VOL), -80.0f);
    EXPECT_FALSE(manager->music.isPlaying());

    // Sound effects off: nothing plays.
    Soundscape::Drop().Play();
    EXPECT_EQ(Channel(*manager, AudioChannel::PieceSelect)->oneShotCount(), 0);

    // A later run reads the stored switches.
    engine::Object::DestroyImmediate(manager->gameObject());
    // Reloading makes the next manager depend on what was stored, not on values still held in
    // memory.
    platform::Preferences::Reload();
    AudioManager* again = CreateManager();
    EXPECT_FALSE(again->sfxEnabled());
    EXPECT_FALSE(again->musicEnabled());
    again->PlayMusic();
    engine.Step(0.05f);
    EXPECT_FALSE(again->music.isPlaying());
    EXPECT_FLOAT_EQ(MixerValue(*again, AudioManager::MIXER_VAR_SFX_VOL), -80.0f);

    AppSettings::SetSoundEnabled(true);
    Soundscape::Drop().Play();
    // The same event now reaches this channel, which shows that the zero count above came from the
    // switch and not from other routing.
    EXPECT_EQ(Channel(*again, AudioChannel::PieceSelect)->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(MixerValue(*again, AudioManager::MIXER_VAR_SFX_VOL), 0.0f);
}

TEST_F(AudioFixture, SecondManagerDestroysItselfAndFirstKeepsPlaying) {
    themes_->Configure(&themeA_);
    AudioManager* first = CreateManager();
    // Capturing starts after the first manager is up, so the error count covers just the
    // duplicate's creation and removal.
    testsupport::LogCapture log;
    GameAudio::CreateManager();
    engine.Step(0.02f);
    EXPECT_EQ(AudioManager::instance(), first);
    EXPECT_EQ(log.Errors(), 0);

    // Only the first manager follows the switches.
    AppSettings::SetSoundEnabled(false);
    EXPECT_FALSE(first->sfxEnabled());
    Soundscape::Drop().Play();
    EXPECT_EQ(Channel(*first, AudioChannel::PieceSelect)->oneShotCount(), 0);
}

TEST_F(MusicTest, CrossfadeStartsNextTrackInStepAndCrossesVolumes) {
    themes_->Configure(&themeA_);
    AudioManager* manager = CreateManager();
    manager->PlayMusic();
    Run(1.0f);
    engine::AudioSource* oldSource = manager->music.current();
    // Saved before the crossfade, as the new track's start position is worked out from it.
    const float oldTime = oldSource->time();
    auto shortClip = audiotest::TestClip("Short", 0.5f);

    manager->music.Crossfade(shortClip, 0.8f, 1.0f);
    engine::AudioSource* newSource = manager->music.current();
    ASSERT_NE(newSource, oldSource);
    EXPECT_TRUE(newSource->isPlaying());
    // The new clip starts at the old position wrapped to its own length: with a 0.5 s clip, an old
    // position of 1.3 s would give 0.3 s.
    EXPECT_NEAR(newSource->time(), std::fmod(oldTime, 0.5f), 1e-4f);

    Run(0.5f);
    // Halfway through the 1 s crossfade the new track has half of its 0.8 target, 0.4, while the
    // old one has dropped from 1 to 0.5. Unlike a theme change, both play at once and there is no
    // delay.
    EXPECT_NEAR(newSource->volume, 0.4f, 0.05f);
    EXPECT_NEAR(oldSource->volume, 0.5f, 0.05f);
    Run(0.6f);
    EXPECT_FALSE(manager->music.isTransitioning());
    EXPECT_FLOAT_EQ(newSource->volume, 0.8f);
    EXPECT_FALSE(oldSource->isPlaying());
}
