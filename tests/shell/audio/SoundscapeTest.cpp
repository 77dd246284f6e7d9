/*
 * Follows a sound event from its enum value to the one-shot it adds on a channel's audio source.
 * The value is looked up in the current soundscape, which may pass it on to a default soundscape,
 * and the tests tell the outcome apart by event address or by one-shot counts per channel. The
 * melody tests go a level deeper: a melody's text is parsed into steps, the type decides how the
 * step moves between plays, and the step names the tone to play. Soundscape::current is shared
 * static state, set through a theme or directly, and the audio fixture clears it.
 */
#include <set>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/Random.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/audio/Tones.h"
#include "utility/Services.h"

using namespace zelto;

using audiotest::AudioFixture;
using audiotest::TestClip;

namespace {

// Two soundscapes whose events land on different channels, so a test sees
// which one played.
class SoundscapeRouting : public AudioFixture {
protected:
    void SetUp() override {
        // Must run first, since it creates themes_, which is used further down.
        AudioFixture::SetUp();
        fallback_ = std::make_shared<Soundscape>();
        fallback_->DropEvent.clip = TestClip("FallbackDrop", 0.2f);
        fallback_->DropEvent.channel = AudioChannel::PieceSelect;
        fallback_->DropEvent.useDefault = true;  // ignored on the default itself
        own_ = std::make_shared<Soundscape>();
        own_->customDefault = fallback_;
        own_->DropEvent.clip = TestClip("OwnDrop", 0.2f);
        own_->DropEvent.channel = AudioChannel::UI;
        theme_ = {"THEME_OWN", TestClip("Music"), own_};
        // The theme is made active before the manager is created, so own_ is the current
        // soundscape by the time a test body starts.
        themes_->Configure(&theme_);
        manager_ = CreateManager();
    }
    int Shots(AudioChannel channel) { return Channel(*manager_, channel)->oneShotCount(); }

    std::shared_ptr<Soundscape> fallback_;
    std::shared_ptr<Soundscape> own_;
    audiotest::FakeTheme theme_;
    AudioManager* manager_ = nullptr;
};

}  // namespace

TEST_F(SoundscapeRouting, UseDefaultPicksTheDefaultSoundscapesEvent) {
    own_->DropEvent.useDefault = true;
    // Drop() returns a reference to the chosen event itself, so comparing addresses shows which
    // soundscape supplied it.
    EXPECT_EQ(&Soundscape::Drop(), &fallback_->DropEvent);
    Soundscape::Play(SoundscapeEvents::Drop);
    EXPECT_EQ(Shots(AudioChannel::PieceSelect), 1);
    EXPECT_EQ(Shots(AudioChannel::UI), 0);

    own_->DropEvent.useDefault = false;
    EXPECT_EQ(&Soundscape::Drop(), &own_->DropEvent);
    Soundscape::Play(SoundscapeEvents::Drop);
    EXPECT_EQ(Shots(AudioChannel::UI), 1);
}

TEST_F(SoundscapeRouting, WithoutCustomDefaultTheDefaultThemesSoundscapeIsUsed) {
    // Without a custom default the lookup falls back to the soundscape of the theme named in
    // AppConfig.
    own_->customDefault.reset();
    own_->DropEvent.useDefault = true;
    audiotest::FakeTheme defaultTheme{"THEME_DEFAULT", nullptr, fallback_};
    // Built from an empty owner and a bare address, this pointer owns nothing, so it never tries
    // to delete the record on the stack.
    AppConfig::Get().theme.defaultTheme =
        std::shared_ptr<const ThemeData>(std::shared_ptr<void>(), defaultTheme.data());
    EXPECT_EQ(own_->defaultSoundscape(), fallback_.get());
    Soundscape::Play(SoundscapeEvents::Drop);
    EXPECT_EQ(Shots(AudioChannel::PieceSelect), 1);
    // AppConfig outlives the test, while defaultTheme is a local; leaving the pointer set would
    // make it dangle.
    AppConfig::Get().theme.defaultTheme.reset();
}

TEST_F(SoundscapeRouting, CodeBelowTheShellPlaysThroughTheCurrentSoundscape) {
    own_->DropEvent.useDefault = false;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Drop);
    EXPECT_EQ(Shots(AudioChannel::UI), 1);

    // The theme changes the soundscape the same call reaches.
    audiotest::FakeTheme other{"THEME_OTHER", TestClip("Other"), fallback_};
    themes_->Configure(&other);
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Drop);
    EXPECT_EQ(Shots(AudioChannel::PieceSelect), 1);
}

TEST_F(SoundscapeRouting, SilentValuesPlayNothing) {
    EXPECT_EQ(SoundscapeLookup::Get(SoundscapeEvents::None), nullptr);
    EXPECT_EQ(SoundscapeLookup::Get(SoundscapeEvents::PreLightning), nullptr);
    EXPECT_EQ(SoundscapeLookup::Get(SoundscapeEvents::PunchlineSting), nullptr);
    // A number outside the enum's named values is treated like a silent one: null, not a failure.
    EXPECT_EQ(SoundscapeLookup::Get(static_cast<SoundscapeEvents>(12345)), nullptr);
    for (auto e : {SoundscapeEvents::None, SoundscapeEvents::PreLightning, SoundscapeEvents::PunchlineSting}) {
        Soundscape::Play(e);
    }
    EXPECT_EQ(Shots(AudioChannel::UI) + Shots(AudioChannel::PieceSelect) + Shots(AudioChannel::Celebration), 0);
}

TEST_F(AudioFixture, ValuesReachTheirNamedEvents) {
    auto s = std::make_shared<Soundscape>();
    Soundscape::current = s;
    const std::pair<SoundscapeEvents, AudioEvent*> cases[] = {
        {SoundscapeEvents::PurchaseComplete, &s->PurchaseCompleteEvent},
        {SoundscapeEvents::PickUp, &s->PickUpEvent},
        {SoundscapeEvents::Meld, &s->MeldEvent},
        {SoundscapeEvents::Herring, &s->HerringEvent},
        {SoundscapeEvents::UI1, &s->UI1Event},
        {SoundscapeEvents::UI3, &s->UI3Event},
        {SoundscapeEvents::CoinFinal, &s->CoinFinalEvent},
        {SoundscapeEvents::Hint2, &s->Hint2Event},
    };
    for (auto& [value, event] : cases) {
        // With useDefault on, the lookup could return the default soundscape's event instead of
        // the one in s.
        event->useDefault = false;
        EXPECT_EQ(SoundscapeLookup::Get(value), event) << static_cast<int>(value);
    }
}

// No theme is configured, so there is no current soundscape. The accessors must still return an
// event that can be played, one that makes no sound and logs no error.
TEST_F(AudioFixture, WithoutSoundscapeEventsAreSilent) {
    AudioManager* manager = CreateManager();
    testsupport::LogCapture log;
    Soundscape::Drop().Play();
    Soundscape::Meld().Play();
    Services::Get<ISoundEvents>().PlayMeld(0.5f);
    EXPECT_EQ(Channel(*manager, AudioChannel::PieceSelect)->oneShotCount(), 0);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(AudioFixture, GameSoundscapesAreComplete) {
    for (const char* name : {"Soundscape_Default", "Soundscape_Bright", "Soundscape_Calm", "Soundscape_Night"}) {
        SCOPED_TRACE(name);
        Soundscape::current = GameAudio::GetSoundscape(name);
        for (AudioClipEvent* e : {&Soundscape::PickUp(), &Soundscape::Drop(), &Soundscape::Herring(),
                                  &Soundscape::CollectWord1(), &Soundscape::UI2(), &Soundscape::CoinFirst(),
                                  &Soundscape::TokenCelebration(), &Soundscape::StartPuzzle()}) {
            // ASSERT leaves the test here when the clip is missing, before the lines below
            // dereference it.
            ASSERT_TRUE(e->clip);
            EXPECT_GT(e->clip->length(), 0.02f);
            EXPECT_LT(e->clip->length(), 2.0f);
        }
        ASSERT_TRUE(Soundscape::Meld().tones);
        EXPECT_EQ(Soundscape::Meld().tones->values.size(), 8u);
        // Adding the prefix length to the char pointer skips the 11 characters of "Soundscape_",
        // so "Soundscape_Calm" becomes "Music_Calm".
        const std::string musicName = std::string("Music_") + (name + std::string("Soundscape_").size());
        auto music = GameAudio::GetMusic(musicName);
        ASSERT_TRUE(music) << musicName;
        EXPECT_GT(music->length(), 4.0f);
    }
    // Unknown names differ by kind: a soundscape falls back to the very same default object, while
    // music comes back null.
    EXPECT_EQ(GameAudio::GetSoundscape("nope"), GameAudio::GetSoundscape("Soundscape_Default"));
    EXPECT_EQ(GameAudio::GetMusic("nope"), nullptr);
}

// Melodies.

namespace {

// Supplies eight forward and eight reversed tones, numbered 0 to 7, and a melody event on the
// Celebration channel, where one-shots are counted.
class MelodyTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        tones_ = std::make_shared<Tones>();
        tones_->name = "TestTones";
        for (int i = 0; i < 8; ++i) {
            tones_->values.push_back(TestClip("Tone" + std::to_string(i), 0.1f));
            tones_->reverseValues.push_back(TestClip("Reverse" + std::to_string(i), 0.1f));
        }
        melody_.tones = tones_;
        melody_.channel = AudioChannel::Celebration;
        manager_ = CreateManager();
    }
    void SetMelody(const std::string& sequence, AudioMelodyEvent::MelodyType type) {
        Tones::Melody m;
        m.name = "Test";
        m.sequence = sequence;
        tones_->melodies = {m};
        melody_.type = type;
        // Reset comes after the new text and type are in place, so the next play starts afresh
        // with them.
        melody_.Reset();
    }
    // Plays the melody `count` times (not for resetToRandom); the tones it
    // played, in order. Each play adds one sound.
    std::vector<int> PlayTimes(int count) {
        std::vector<int> played;
        engine::AudioSource* source = Channel(*manager_, AudioChannel::Celebration);
        for (int i = 0; i < count; ++i) {
            // Read before Play, because playing may move the index on. Without a context the first
            // play is taken to be step 0, which is why a type that starts at a random step cannot
            // use this helper.
            const int step = melody_.context ? melody_.context->sequenceIndex : 0;
            const int before = source->oneShotCount();
            melody_.Play();
            EXPECT_EQ(source->oneShotCount(), before + 1);
            // at() throws for a step outside the sequence, so a bad index cannot pass as a tone.
            played.push_back(melody_.context->melodySequence.at(static_cast<std::size_t>(step)));
        }
        return played;
    }

    std::shared_ptr<Tones> tones_;
    AudioMelodyEvent melody_;
    AudioManager* manager_ = nullptr;
};

}  // namespace

TEST_F(MelodyTest, ContinuousWrapsAroundItsSequence) {
    SetMelody("0,2,4", AudioMelodyEvent::MelodyType::continuous);
    // Five plays over three steps: after tone 4 the index returns to the first step.
    EXPECT_EQ(PlayTimes(5), (std::vector<int>{0, 2, 4, 0, 2}));
}

TEST_F(MelodyTest, AlignedHoldsItsClampedStep) {
    SetMelody("0,1,2,3,4,5,6,7", AudioMelodyEvent::MelodyType::aligned);
    // Eight steps allow 0 to 7, so 9 is held at 7 and, below, -3 at 0. Playing does not advance an
    // aligned melody, hence the repeats.
    melody_.SetAlignment(9, false);
    EXPECT_EQ(PlayTimes(3), (std::vector<int>{7, 7, 7}));
    melody_.SetAlignment(-3, false);
    EXPECT_EQ(PlayTimes(1), (std::vector<int>{0}));
    melody_.SetAlignment(4, false);
    EXPECT_EQ(PlayTimes(2), (std::vector<int>{4, 4}));
}

TEST_F(MelodyTest, AlignmentIgnoredByOtherTypes) {
    SetMelody("0,1,2", AudioMelodyEvent::MelodyType::continuous);
    melody_.SetAlignment(2, true);
    // For a continuous melody the call does not even create a context, so the first play still
    // begins at step 0.
    EXPECT_FALSE(melody_.context);
    EXPECT_EQ(PlayTimes(2), (std::vector<int>{0, 1}));
}

TEST_F(MelodyTest, ResetToRandomStartsAtARandomStepAfterReset) {
    SetMelody("0,1,2,3,4,5,6,7", AudioMelodyEvent::MelodyType::resetToRandom);
    // A fixed seed makes the random starts repeat from run to run.
    engine::Random::Shared().Seed(42);
    std::set<int> starts;
    for (int i = 0; i < 12; ++i) {
        melody_.Reset();
        melody_.Play();
        const int next = melody_.context->sequenceIndex;
        // Play has already moved the index on, so the step played is one before it. Adding 7
        // instead of subtracting 1 keeps the value from going negative: next 0 gives 7, next 3
        // gives 2.
        const int played = (next + 7) % 8;
        starts.insert(played);
        melody_.Play();  // then steps forward
        EXPECT_EQ(melody_.context->sequenceIndex, (next + 1) % 8);
    }
    EXPECT_GT(starts.size(), 2u);
}

TEST_F(MelodyTest, RandomStartsAtZeroThenJumps) {
    SetMelody("0,1,2,3,4,5,6,7", AudioMelodyEvent::MelodyType::random);
    engine::Random::Shared().Seed(7);
    const std::vector<int> played = PlayTimes(12);
    // Only the first step is fixed; the steps after it are drawn at random, and the seed above
    // keeps them repeatable.
    EXPECT_EQ(played.front(), 0);
    EXPECT_GT(std::set<int>(played.begin(), played.end()).size(), 2u);
}

TEST_F(MelodyTest, ReverseTonesAndTheirLimits) {
    SetMelody("0,5", AudioMelodyEvent::MelodyType::aligned);
    engine::AudioSource* source = Channel(*manager_, AudioChannel::Celebration);
    tones_->reverseValues.resize(3);  // fewer reversed tones: the last one stands in
    // Step 1 names tone 5, and true selects the reversed tones. Just indexes 0 to 2 are left
    // there, so tone 2 is played in its place.
    melody_.SetAlignment(1, true);
    melody_.Play();
    EXPECT_EQ(source->oneShotCount(), 1);

    tones_->reverseValues.clear();  // none at all: nothing plays
    // The forward tones are still present, but they are not used as a substitute for the reversed
    // ones.
    melody_.Play();
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(MelodyTest, OutOfRangeStepsAndTonesLogAndPlayNothing) {
    engine::AudioSource* source = Channel(*manager_, AudioChannel::Celebration);
    testsupport::LogCapture log;
    // Both steps exist, but the tone set ends at 7, so it is the tone and not the step that is out
    // of range at the second play.
    SetMelody("3,9", AudioMelodyEvent::MelodyType::continuous);
    melody_.Play();  // tone 3
    melody_.Play();  // tone 9 of 8
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Tone index '9' is out of range in Melody 'Test' in Tone Set 'TestTones'"));
    // Two plays over two steps take the index from 0 to 1 and back to 0; the failed play counts as
    // well.
    EXPECT_EQ(melody_.context->sequenceIndex, 0);  // stepped on all the same

    SetMelody("", AudioMelodyEvent::MelodyType::aligned);
    // The highest step is size - 1, which is -1 for an empty sequence, so clamping 2 gives -1 and
    // Play reports it.
    melody_.SetAlignment(2, false);  // an empty melody gives step -1
    melody_.Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Sequence index '-1' is out of range in Melody 'Test' in Tone Set 'TestTones'"));
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(MelodyTest, MeldFollowsPhraseProgress) {
    auto s = std::make_shared<Soundscape>();
    SetMelody("0,1,2,3,4,5,6,7", AudioMelodyEvent::MelodyType::aligned);
    // The event is assigned by value, so the loop reads the context of s->MeldEvent, not that of
    // melody_.
    s->MeldEvent = melody_;
    s->MeldEvent.useDefault = false;
    Soundscape::current = s;
    // The steps fit progress * 7 rounded down, then held within 0 to 7: 0.5 gives 3.5 and so 3,
    // and 0.99 gives 6.93 and so 6. The last step is reached only at full progress.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.5f, 3}, {0.99f, 6}, {1.0f, 7}, {3.0f, 7}, {-1.0f, 0}};
    for (auto [progress, step] : cases) {
        Services::Get<ISoundEvents>().PlayMeld(progress);
        EXPECT_EQ(s->MeldEvent.context->sequenceIndex, step) << progress;
    }
    // One sound for each of the six rows, including those whose progress was clamped.
    EXPECT_EQ(Channel(*manager_, AudioChannel::Celebration)->oneShotCount(), 6);
}

TEST(MelodyParse, SkipsPartsThatAreNotNumbers) {
    testsupport::LogCapture log;
    Tones::Melody m;
    m.name = "Tune";
    m.sequence = "0, 2,x,4";
    EXPECT_EQ(m.GetSequence(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to parse tone index 'x' in melody 'Tune'"));

    EXPECT_EQ(m.GetSequence().size(), 3u);  // cached: no second report
    EXPECT_EQ(log.Errors(), 1);

    // Blanks around a number and a single sign are accepted. Empty parts, fractions, doubled signs
    // and numbers too large for an int are dropped whole, while the rest of the text is kept:
    // "1.5,2" gives 2, not 1 and 2.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {" -1 ,+3,\t7 ", {-1, 3, 7}}, {"1,,2", {1, 2}}, {"5", {5}}, {"1.5,2", {2}},
        {"99999999999,1", {1}},       {"+-2,4", {4}},
    };
    for (const auto& [text, expected] : cases) {
        // The cached result belongs to the text it was parsed from, so assigning new text is
        // enough and no reset call is needed.
        m.sequence = text;  // a changed text is parsed again
        EXPECT_EQ(m.GetSequence(), expected) << text;
    }
}
