#include "shell/audio/Soundscape.h"

#include <algorithm>
#include <cmath>

#include "config/AppConfig.h"
#include "shell/audio/Tones.h"
#include "shell/ports/IThemeManager.h"
#include "utility/Services.h"

namespace {

// What the properties answer without a current soundscape: plays nothing.
template <typename TEvent>
TEvent& Silent() {
    static TEvent silent;
    silent = TEvent{};
    silent.useDefault = false;
    return silent;
}

// The silent melody has one step whose tone has no clip, so playing it is
// quiet and reports nothing.
template <>
AudioMelodyEvent& Silent<AudioMelodyEvent>() {
    static const std::shared_ptr<Tones> quiet = [] {
        auto tones = std::make_shared<Tones>();
        tones->name = "Silent";
        tones->values.push_back(nullptr);
        Tones::Melody melody;
        melody.name = "Silent";
        melody.sequence = "0";
        tones->melodies.push_back(melody);
        return tones;
    }();
    static AudioMelodyEvent silent;
    silent = AudioMelodyEvent{};
    silent.useDefault = false;
    silent.tones = quiet;
    return silent;
}

template <typename TEvent>
TEvent& Resolve(TEvent Soundscape::*field) {
    Soundscape* current = Soundscape::current.get();
    if (!current) return Silent<TEvent>();
    TEvent& own = current->*field;
    if (!own.useDefault) return own;
    Soundscape* fallback = current->defaultSoundscape();
    // The default's own event is used whatever its useDefault says.
    return fallback ? fallback->*field : own;
}

}  // namespace

Soundscape* Soundscape::defaultSoundscape() const {
    if (customDefault) return customDefault.get();
    const ThemeData* defaultTheme = AppConfig::Get().theme.defaultTheme.get();
    if (!defaultTheme) return nullptr;
    return Services::Get<IThemeManager>().SoundscapeOf(defaultTheme).get();
}

#define ZELTO_SOUNDSCAPE_PROPERTY(Type, Name)     \
    Type& Soundscape::Name() {                    \
        return Resolve(&Soundscape::Name##Event); \
    }

ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, TokenCelebration)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, TokenAndPrizeCollect)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, PrizeMachineSpin)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, PrizeMachineFinish)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, PurchaseComplete)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Lightning)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, TokenSpawn)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, TokenSpawnLand)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, CompleteChapter)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, PickUp)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Drop)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, StartPuzzle)
ZELTO_SOUNDSCAPE_PROPERTY(AudioMelodyEvent, Meld)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Herring)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, CollectWord1)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, CollectWord2)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, UI1)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, UI2)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, UI3)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, ButtonPress)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, ResultsSparkle)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, CoinFirst)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Coin)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, CoinFinal)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, RewardReady)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Hint0)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Hint1)
ZELTO_SOUNDSCAPE_PROPERTY(AudioClipEvent, Hint2)

#undef ZELTO_SOUNDSCAPE_PROPERTY

void Soundscape::Play(SoundscapeEvents e) {
    if (AudioEvent* event = SoundscapeLookup::Get(e)) event->Play();
}

AudioEvent* SoundscapeLookup::Get(SoundscapeEvents e) {
    switch (e) {
        case SoundscapeEvents::PurchaseComplete:
            return &Soundscape::PurchaseComplete();
        case SoundscapeEvents::PrizeMachineSpin:
            return &Soundscape::PrizeMachineSpin();
        case SoundscapeEvents::PrizeMachineFinish:
            return &Soundscape::PrizeMachineFinish();
        case SoundscapeEvents::Lightning:
            return &Soundscape::Lightning();
        case SoundscapeEvents::TokenSpawn:
            return &Soundscape::TokenSpawn();
        case SoundscapeEvents::TokenSpawnLand:
            return &Soundscape::TokenSpawnLand();
        case SoundscapeEvents::CompleteChapter:
            return &Soundscape::CompleteChapter();
        case SoundscapeEvents::PickUp:
            return &Soundscape::PickUp();
        case SoundscapeEvents::Drop:
            return &Soundscape::Drop();
        case SoundscapeEvents::StartPuzzle:
            return &Soundscape::StartPuzzle();
        case SoundscapeEvents::Meld:
            return &Soundscape::Meld();
        case SoundscapeEvents::Herring:
            return &Soundscape::Herring();
        case SoundscapeEvents::CollectWord1:
            return &Soundscape::CollectWord1();
        case SoundscapeEvents::CollectWord2:
            return &Soundscape::CollectWord2();
        case SoundscapeEvents::UI1:
            return &Soundscape::UI1();
        case SoundscapeEvents::UI2:
            return &Soundscape::UI2();
        case SoundscapeEvents::UI3:
            return &Soundscape::UI3();
        case SoundscapeEvents::ButtonPress:
            return &Soundscape::ButtonPress();
        case SoundscapeEvents::ResultsSparkle:
            return &Soundscape::ResultsSparkle();
        case SoundscapeEvents::Coin:
            return &Soundscape::Coin();
        case SoundscapeEvents::CoinFinal:
            return &Soundscape::CoinFinal();
        case SoundscapeEvents::RewardReady:
            return &Soundscape::RewardReady();
        case SoundscapeEvents::Hint0:
            return &Soundscape::Hint0();
        case SoundscapeEvents::Hint1:
            return &Soundscape::Hint1();
        case SoundscapeEvents::Hint2:
            return &Soundscape::Hint2();
        case SoundscapeEvents::None:
        case SoundscapeEvents::PreLightning:
        case SoundscapeEvents::PunchlineSting:
            return nullptr;
    }
    return nullptr;
}
