/*
 * Synthesises sound effects, meld tones and music loops from note numbers, and assembles the audio
 * manager's object with its sources and mixer. One table, kVariants, ties each soundscape name to
 * its music name, pitches and bar length, and the name checks and both by-name getters search it.
 * Results are kept in function-local statics, so repeated calls hand out the same shared object
 * and a change to it reaches every holder. Asking for a variant soundscape also builds the default
 * one, which in turn builds the shared meld tones. The two maps are filled without a lock, so
 * calls belong on one thread.
 */
#include "shell/audio/GameAudio.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/scene/GameObject.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/Soundscape.h"
#include "shell/audio/Tones.h"

namespace zelto::inline shell {

namespace {

using engine::AudioClip;
using engine::AudioSynth;
using engine::Envelope;
using engine::Waveform;
using Clip = std::shared_ptr<AudioClip>;

// MixAt turns seconds into sample indexes with this rate and Make stamps it on the finished clips,
// so it has to be the rate AudioSynth renders at.
constexpr int kRate = AudioSynth::kFrequency;

float Note(int midi) {
    return AudioSynth::NoteFrequency(midi);
}

// Adds `clip` into `out` from `atSeconds`, growing `out` as needed.
void MixAt(std::vector<float>& out, const Clip& clip, float atSeconds, float gain = 1.0f) {
    if (!clip) return;
    // Rounds down to a whole sample. The time must not be negative, as the cast to an unsigned
    // index would be undefined.
    const auto start = static_cast<std::size_t>(atSeconds * kRate);
    const std::vector<float>& samples = clip->data();
    // The buffer only grows, and new room is zero, so a gap between two notes is silence and
    // overlapping notes add up.
    if (out.size() < start + samples.size()) out.resize(start + samples.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) out[start + i] += samples[i] * gain;
}

// Summed notes can pass full scale, so each sample is cut to [-1, 1] before the buffer becomes a
// one-channel clip.
Clip Make(const std::string& name, std::vector<float> samples) {
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip::Create(name, std::move(samples), 1, kRate);
}

// Notes one after another, each `step` seconds after the last and ringing
// for `ring` seconds.
Clip Arpeggio(const std::string& name, const std::vector<int>& notes, float step, float ring, Waveform wave,
              float volume) {
    std::vector<float> out;
    // The last envelope value follows the ring: 0.42 s for a ring of 0.7 s, but 0.048 s for one of
    // 0.08 s, so short notes keep their shape.
    const Envelope bell{0.004f, 0.08f, 0.45f, ring * 0.6f};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Notes overlap when the ring is longer than the step. TokenCelebration starts its five
        // notes at 0, 0.07, 0.14, 0.21 and 0.28 s, each ringing 0.7 s, so the clip lasts about
        // 0.98 s.
        MixAt(out, AudioSynth::Tone(name, Note(notes[i]), ring, wave, bell, volume), step * static_cast<float>(i));
    }
    return Make(name, std::move(out));
}

// A single note taken straight from the synth, without Make's clamping. The last envelope value is
// half the length, 0.06 s for a note of 0.12 s.
Clip Blip(const std::string& name, int note, float length, Waveform wave, float volume) {
    return AudioSynth::Tone(name, Note(note), length, wave, Envelope{0.003f, 0.02f, 0.5f, length * 0.5f}, volume);
}

// Works on a copy, so the given clip is unchanged; the clip must not be null. The order is turned
// sample by sample, which in an interleaved stereo clip would also swap the channels.
Clip Reversed(const Clip& clip) {
    std::vector<float> samples = clip->data();
    std::reverse(samples.begin(), samples.end());
    return AudioClip::Create(clip->name() + "_Reverse", std::move(samples), clip->channels(), clip->frequency());
}

// A soft loop: four bars of pad chords with a bass note and a plain tune,
// ending in silence so that it loops without a click.
Clip MusicLoop(const std::string& name, int root, float bar, Waveform tuneWave) {
    // Semitones above the root, one chord per bar. With root 60 the rows give 60-64-67, 67-71-74,
    // 69-72-76 and 65-69-72: C, G, A minor and F.
    static const int kProgression[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    // Also semitones above the root, four notes per bar. The smallest is 12, so the tune stays an
    // octave or more above the root.
    static const int kTune[4][4] = {{12, 16, 19, 16}, {14, 19, 23, 19}, {16, 21, 24, 21}, {17, 21, 24, 19}};
    std::vector<float> out;
    // The pad's times scale with the bar, so slow and fast tracks swell alike: a 2 s bar gives
    // 0.4, 0.4 and 0.7 s, while the 0.8 is a fixed level.
    const Envelope pad{bar * 0.2f, bar * 0.2f, 0.8f, bar * 0.35f};
    const Envelope pluck{0.01f, 0.1f, 0.4f, bar * 0.12f};
    for (int b = 0; b < 4; ++b) {
        const float at = bar * static_cast<float>(b);
        std::vector<float> chord;
        for (int n : kProgression[b]) chord.push_back(Note(root + n));
        MixAt(out, AudioSynth::Chord(name, chord, bar, Waveform::Sine, pad, 0.16f), at);
        // The bass is the chord's first note an octave down: in the second bar with root 60, 60 +
        // 7 - 12 = 55.
        MixAt(out, AudioSynth::Tone(name, Note(root + kProgression[b][0] - 12), bar, Waveform::Triangle, pad, 0.12f),
              at);
        for (int q = 0; q < 4; ++q) {
            MixAt(out, AudioSynth::Tone(name, Note(root + kTune[b][q]), bar * 0.25f, tuneWave, pluck, 0.08f),
                  at + bar * 0.25f * static_cast<float>(q));
        }
    }
    // Fixes the loop at exactly four bars, 8 s for a 2 s bar, cutting or padding whatever the
    // rounding of the note lengths left, so the beat holds across the repeat.
    out.resize(static_cast<std::size_t>(bar * 4.0f * kRate), 0.0f);
    return Make(name, std::move(out));
}

std::shared_ptr<Tones> MakeTones(const std::string& name, int root) {
    auto tones = std::make_shared<Tones>();
    tones->name = name;
    // A major scale from the root up to its octave: root 72 gives 72, 74, 76, 77, 79, 81, 83 and
    // 84.
    static const int kScale[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    for (int i = 0; i < 8; ++i) {
        Clip tone = AudioSynth::Tone(name + "_" + std::to_string(i), Note(root + kScale[i]), 0.4f, Waveform::Sine,
                                     Envelope{0.004f, 0.1f, 0.35f, 0.25f}, 0.45f);
        // The reversed copy is made first because the next line moves the tone away. Both lists
        // get one entry per turn, so an index means the same note in each.
        tones->reverseValues.push_back(Reversed(tone));
        tones->values.push_back(std::move(tone));
    }
    Tones::Melody rise;
    rise.name = "Rise";
    rise.sequence = "0,1,2,3,4,5,6,7";
    Tones::Melody arpeggio;
    arpeggio.name = "Arpeggio";
    // The numbers index the tone list, not semitones: with root 72 this plays 72, 76, 79, 84, 79,
    // 76.
    arpeggio.sequence = "0,2,4,7,4,2";
    // "Rise" has to stay first, as the default meld event picks melody 0.
    tones->melodies = {rise, arpeggio};
    return tones;
}

// Clearing useDefault is what makes the soundscape's own event win over the default's; without it
// the clip set here could be passed over.
void Set(AudioClipEvent& event, Clip clip, AudioChannel channel, HapticsEvent haptic = HapticsEvent::None,
         float volume = 1.0f) {
    event.useDefault = false;
    event.clip = std::move(clip);
    event.channel = channel;
    event.hapticEvent = haptic;
    event.volume = volume;
}

// The other soundscapes fall back on these events, so an event added to Soundscape needs an entry
// here as well, or it stays as constructed for them all.
std::shared_ptr<Soundscape> MakeDefaultSoundscape() {
    auto s = std::make_shared<Soundscape>();
    s->name = GameAudio::kDefaultSoundscape;
    const AudioChannel ui = AudioChannel::UI;
    const AudioChannel piece = AudioChannel::PieceSelect;
    const AudioChannel party = AudioChannel::Celebration;
    Set(s->TokenCelebrationEvent,
        Arpeggio("TokenCelebration", {72, 76, 79, 84, 88}, 0.07f, 0.7f, Waveform::Sine, 0.35f), party,
        HapticsEvent::NotificationSuccess);
    Set(s->TokenAndPrizeCollectEvent,
        Arpeggio("TokenAndPrizeCollect", {79, 84, 88}, 0.06f, 0.3f, Waveform::Triangle, 0.3f), party,
        HapticsEvent::ImpactMedium);
    // The ring is shorter than the step, which leaves 0.01 s of silence between the ten notes and
    // keeps them apart as ticks.
    Set(s->PrizeMachineSpinEvent,
        Arpeggio("PrizeMachineSpin", {76, 79, 76, 79, 76, 79, 76, 79, 81, 83}, 0.09f, 0.08f, Waveform::Square, 0.12f),
        party);
    Set(s->PrizeMachineFinishEvent,
        Arpeggio("PrizeMachineFinish", {72, 79, 84, 88, 91}, 0.05f, 0.8f, Waveform::Sine, 0.35f), party,
        HapticsEvent::NotificationSuccess);
    Set(s->PurchaseCompleteEvent, Arpeggio("PurchaseComplete", {83, 88}, 0.07f, 0.35f, Waveform::Sine, 0.35f), ui,
        HapticsEvent::NotificationSuccess);
    Set(s->LightningEvent, AudioSynth::Noise("Lightning", 0.6f, Envelope{0.005f, 0.15f, 0.3f, 0.35f}, 0.35f, 0.55f, 7),
        party, HapticsEvent::ImpactHeavy);
    Set(s->TokenSpawnEvent, Arpeggio("TokenSpawn", {67, 71, 74, 79}, 0.05f, 0.25f, Waveform::Triangle, 0.3f), party);
    Set(s->TokenSpawnLandEvent, Blip("TokenSpawnLand", 60, 0.12f, Waveform::Sine, 0.45f), party,
        HapticsEvent::ImpactLight);
    Set(s->CompleteChapterEvent,
        Arpeggio("CompleteChapter", {60, 64, 67, 72, 76, 79, 84}, 0.11f, 1.0f, Waveform::Sine, 0.3f), party,
        HapticsEvent::NotificationSuccess);
    Set(s->PickUpEvent, Blip("PickUp", 79, 0.07f, Waveform::Triangle, 0.35f), piece, HapticsEvent::Selection);
    Set(s->DropEvent, Blip("Drop", 67, 0.09f, Waveform::Sine, 0.4f), piece, HapticsEvent::ImpactLight);
    Set(s->StartPuzzleEvent, Arpeggio("StartPuzzle", {72, 76, 79, 84}, 0.08f, 0.45f, Waveform::Sine, 0.3f), party);
    // Set by hand because a melody event carries tones and a melody index where Set expects a
    // clip.
    s->MeldEvent.useDefault = false;
    s->MeldEvent.tones = GameAudio::GetTones();
    s->MeldEvent.type = AudioMelodyEvent::MelodyType::aligned;
    s->MeldEvent.melodyIndex = 0;
    s->MeldEvent.channel = party;
    s->MeldEvent.hapticEvent = HapticsEvent::ImpactMedium;
    Set(s->HerringEvent, Arpeggio("Herring", {63, 60}, 0.12f, 0.16f, Waveform::Square, 0.14f), piece,
        HapticsEvent::NotificationWarning);
    Set(s->CollectWord1Event,
        AudioSynth::Chord("CollectWord1", {Note(88), Note(95)}, 0.2f, Waveform::Sine,
                          Envelope{0.003f, 0.05f, 0.4f, 0.12f}, 0.3f),
        party);
    // The same interval as CollectWord1, seven semitones, moved up by three: 88 and 95 become 91
    // and 98.
    Set(s->CollectWord2Event,
        AudioSynth::Chord("CollectWord2", {Note(91), Note(98)}, 0.2f, Waveform::Sine,
                          Envelope{0.003f, 0.05f, 0.4f, 0.12f}, 0.3f),
        party);
    Set(s->UI1Event, Blip("UI1", 69, 0.05f, Waveform::Triangle, 0.3f), ui, HapticsEvent::Selection);
    Set(s->UI2Event, Blip("UI2", 76, 0.05f, Waveform::Triangle, 0.3f), ui, HapticsEvent::Selection);
    Set(s->UI3Event, Arpeggio("UI3", {76, 83}, 0.05f, 0.12f, Waveform::Triangle, 0.3f), ui, HapticsEvent::Selection);
    Set(s->ButtonPressEvent, Blip("ButtonPress", 72, 0.05f, Waveform::Triangle, 0.3f), ui, HapticsEvent::Selection);
    Set(s->ResultsSparkleEvent, Arpeggio("ResultsSparkle", {84, 88, 91, 96, 100}, 0.045f, 0.4f, Waveform::Sine, 0.25f),
        party);
    Set(s->CoinFirstEvent, Arpeggio("CoinFirst", {83, 88}, 0.05f, 0.2f, Waveform::Square, 0.12f), ui);
    Set(s->CoinEvent, Blip("Coin", 88, 0.08f, Waveform::Square, 0.1f), ui);
    Set(s->CoinFinalEvent, Arpeggio("CoinFinal", {83, 88, 95}, 0.05f, 0.35f, Waveform::Square, 0.12f), ui,
        HapticsEvent::NotificationSuccess);
    Set(s->RewardReadyEvent, Arpeggio("RewardReady", {79, 84, 91}, 0.08f, 0.3f, Waveform::Sine, 0.3f), ui);
    Set(s->Hint0Event, Blip("Hint0", 74, 0.12f, Waveform::Sine, 0.3f), ui);
    Set(s->Hint1Event, Arpeggio("Hint1", {74, 81}, 0.06f, 0.15f, Waveform::Sine, 0.3f), ui, HapticsEvent::Selection);
    Set(s->Hint2Event, Arpeggio("Hint2", {81, 86, 93}, 0.06f, 0.3f, Waveform::Sine, 0.3f), party);
    return s;
}

// A theme's soundscape: the default's events, with its own meld tones.
std::shared_ptr<Soundscape> MakeVariant(const std::string& name, int meldRoot) {
    auto s = std::make_shared<Soundscape>();
    s->name = name;
    // Holding the default here keeps it alive and lets defaultSoundscape answer without looking up
    // the default theme.
    s->customDefault = GameAudio::GetSoundscape(GameAudio::kDefaultSoundscape);
    s->MeldEvent.useDefault = false;
    // The clips are named after the soundscape, such as "Tones_Soundscape_Bright_0". The event's
    // type and melody index keep their initial values.
    s->MeldEvent.tones = MakeTones("Tones_" + name, meldRoot);
    s->MeldEvent.channel = AudioChannel::Celebration;
    s->MeldEvent.hapticEvent = HapticsEvent::ImpactMedium;
    return s;
}

// One row per soundscape. The roots are MIDI notes, with the meld root an octave above the music
// root in each row, and bar is in seconds, so a loop lasts four times that: 6.4 s for 1.6.
struct Variant {
    const char* soundscape;
    const char* music;
    int meldRoot;
    int musicRoot;
    float bar;
    Waveform tune;
};

// The default must stay in the first row: GetSoundscape falls back to that row and builds it by
// MakeDefaultSoundscape. Its meld tones come from GetTones, which holds the root 72 itself.
const Variant kVariants[] = {
    {"Soundscape_Default", "Music_Default", 72, 60, 2.0f, Waveform::Triangle},
    {"Soundscape_Bright", "Music_Bright", 74, 62, 1.6f, Waveform::Square},
    {"Soundscape_Calm", "Music_Calm", 69, 57, 2.4f, Waveform::Sine},
    {"Soundscape_Night", "Music_Night", 67, 55, 2.2f, Waveform::Triangle},
};

}  // namespace

// An exact, case-sensitive match. It tells a known name from an unknown one, which GetSoundscape
// hides by answering with the default.
bool GameAudio::HasSoundscape(const std::string& name) {
    return std::any_of(std::begin(kVariants), std::end(kVariants),
                       [&](const Variant& v) { return name == v.soundscape; });
}

bool GameAudio::HasMusic(const std::string& name) {
    return std::any_of(std::begin(kVariants), std::end(kVariants), [&](const Variant& v) { return name == v.music; });
}

std::shared_ptr<Tones> GameAudio::GetTones() {
    static const std::shared_ptr<Tones> tones = MakeTones("Tones_Default", 72);
    return tones;
}

std::shared_ptr<Soundscape> GameAudio::GetSoundscape(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Soundscape>> made;
    // Starting at the first row means a name that matches nothing ends up with the default.
    const Variant* variant = &kVariants[0];
    for (const Variant& v : kVariants) {
        if (name == v.soundscape) variant = &v;
    }
    // Keyed by the row's name rather than the requested one, so unknown names share the default's
    // entry and add none of their own.
    auto& slot = made[variant->soundscape];
    if (!slot) {
        // MakeVariant calls back into this function for the default. The slot reference survives
        // that, since inserting into a std::map does not move its other entries.
        slot = variant == &kVariants[0] ? MakeDefaultSoundscape() : MakeVariant(variant->soundscape, variant->meldRoot);
    }
    return slot;
}

std::shared_ptr<engine::AudioClip> GameAudio::GetMusic(const std::string& name) {
    static std::map<std::string, Clip> made;
    for (const Variant& v : kVariants) {
        if (name != v.music) continue;
        auto& slot = made[name];
        // The first request renders the whole loop on the calling thread; later ones only copy the
        // pointer.
        if (!slot) slot = MusicLoop(name, v.musicRoot, v.bar, v.tune);
        return slot;
    }
    return nullptr;
}

AudioManager* GameAudio::CreateManager(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager", parent);
    auto mixer = engine::AudioMixer::Create("Master");
    auto sfxGroup = mixer->AddGroup("Sfx");
    auto musicGroup = mixer->AddGroup("Music");
    // AudioManager switches sound and music through these two names, so they are taken from its
    // constants to stay in step.
    mixer->ExposeVolume(AudioManager::MIXER_VAR_SFX_VOL, sfxGroup.get());
    mixer->ExposeVolume(AudioManager::MIXER_VAR_MUSIC_VOL, musicGroup.get());

    auto makeSource = [root](const std::string& name, const std::shared_ptr<engine::AudioMixerGroup>& group) {
        engine::GameObject* object = engine::GameObject::Create(name, root);
        return object->AddComponentWith<engine::AudioSource>([&](engine::AudioSource& source) {
            // Keeps a source quiet until it is told to play. The group on the next line decides
            // which of the two exposed volumes governs it.
            source.playOnAwake = false;
            source.outputAudioMixerGroup = group;
        });
    };
    std::vector<AudioManager::Channel> channels;
    // A channel needs an entry here to have a source; without one, AudioManager::Play has nothing
    // to play it on.
    for (auto [channel, name] :
         {std::pair{AudioChannel::UI, "SFX_UI"}, std::pair{AudioChannel::PieceSelect, "SFX_PieceSelect"},
          std::pair{AudioChannel::Celebration, "SFX_Celebration"}}) {
        channels.push_back({channel, makeSource(name, sfxGroup)});
    }
    // Both sources share the music group, so the music switch acts on the outgoing and the
    // incoming track alike during a fade.
    engine::AudioSource* music0 = makeSource("Music_0", musicGroup);
    engine::AudioSource* music1 = makeSource("Music_1", musicGroup);

    // Added last, because the manager is handed the sources and the mixer made above.
    return root->AddComponentWith<AudioManager>([&](AudioManager& manager) {
        manager.sfxChannels = channels;
        manager.music.channel0 = music0;
        manager.music.channel1 = music1;
        manager.masterMixer = mixer;
    });
}

}  // namespace zelto::inline shell
