/*
 * Decides which event really sounds when one is asked for. The named properties go through Resolve
 * by member pointer, and Play goes through SoundscapeLookup::Get by enum value, but both keep one
 * order: the current soundscape's own event unless its useDefault is set, then the default
 * soundscape's, and a silent event when no soundscape is current. Soundscape::current is read
 * afresh on each call, so a change of soundscape shows in the next lookup, while a reference taken
 * earlier still points into the old one.
 */
#include "shell/audio/Soundscape.h"

#include <algorithm>
#include <cmath>

#include "config/AppConfig.h"
#include "shell/audio/Tones.h"
#include "shell/ports/IThemeManager.h"
#include "utility/Services.h"

namespace zelto::inline shell {

namespace {

// What the properties answer without a current soundscape: plays nothing.
template <typename TEvent>
TEvent& Silent() {
    // One object per event type, reset on each call, so a caller's changes to it do not last.
    // References from earlier calls see the reset too.
    static TEvent silent;
    silent = TEvent{};
    silent.useDefault = false;
    return silent;
}

// The silent melody has one step whose tone has no clip, so playing it is
// quiet and reports nothing.
template <>
AudioMelodyEvent& Silent<AudioMelodyEvent>() {
    // Built once and shared; only the event around it is reset. The null clip sits at index 0, the
    // one index the melody "0" names.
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

// The member pointer lets one function read the same field from the current soundscape and from
// its default. With "Soundscape_Bright" current, Meld is its own, while PickUp comes from
// "Soundscape_Default".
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

// The soundscape's own event for a value; none for None, PreLightning,
// PunchlineSting and any other value.
AudioEvent* EventOf(Soundscape& s, SoundscapeEvents e) {
    // A new enum value that has an event needs a case here, or Play and both lookups treat it as
    // having none.
    switch (e) {
        case SoundscapeEvents::PurchaseComplete:
            return &s.PurchaseCompleteEvent;
        case SoundscapeEvents::PrizeMachineSpin:
            return &s.PrizeMachineSpinEvent;
        case SoundscapeEvents::PrizeMachineFinish:
            return &s.PrizeMachineFinishEvent;
        case SoundscapeEvents::Lightning:
            return &s.LightningEvent;
        case SoundscapeEvents::TokenSpawn:
            return &s.TokenSpawnEvent;
        case SoundscapeEvents::TokenSpawnLand:
            return &s.TokenSpawnLandEvent;
        case SoundscapeEvents::CompleteChapter:
            return &s.CompleteChapterEvent;
        case SoundscapeEvents::PickUp:
            return &s.PickUpEvent;
        case SoundscapeEvents::Drop:
            return &s.DropEvent;
        case SoundscapeEvents::StartPuzzle:
            return &s.StartPuzzleEvent;
        case SoundscapeEvents::Meld:
            return &s.MeldEvent;
        case SoundscapeEvents::Herring:
            return &s.HerringEvent;
        case SoundscapeEvents::CollectWord1:
            return &s.CollectWord1Event;
        case SoundscapeEvents::CollectWord2:
            return &s.CollectWord2Event;
        case SoundscapeEvents::UI1:
            return &s.UI1Event;
        case SoundscapeEvents::UI2:
            return &s.UI2Event;
        case SoundscapeEvents::UI3:
            return &s.UI3Event;
        case SoundscapeEvents::ButtonPress:
            return &s.ButtonPressEvent;
        case SoundscapeEvents::ResultsSparkle:
            return &s.ResultsSparkleEvent;
        case SoundscapeEvents::Coin:
            return &s.CoinEvent;
        case SoundscapeEvents::CoinFinal:
            return &s.CoinFinalEvent;
        case SoundscapeEvents::RewardReady:
            return &s.RewardReadyEvent;
        case SoundscapeEvents::Hint0:
            return &s.Hint0Event;
        case SoundscapeEvents::Hint1:
            return &s.Hint1Event;
        case SoundscapeEvents::Hint2:
            return &s.Hint2Event;
        case SoundscapeEvents::None:
        case SoundscapeEvents::PreLightning:
        case SoundscapeEvents::PunchlineSting:
            return nullptr;
    }
    // Reached by a value that matches no case, such as a number cast to the enum.
    return nullptr;
}

}  // namespace

Soundscape* Soundscape::defaultSoundscape() const {
    // A custom default wins, and then neither the configuration nor the theme manager is
    // consulted.
    if (customDefault) return customDefault.get();
    const ThemeData* defaultTheme = AppConfig::Get().theme.defaultTheme.get();
    // Null tells the callers there is nothing to fall back on, and they then use the soundscape's
    // own event even though its useDefault is set.
    if (!defaultTheme) return nullptr;
    // The caller gets a bare pointer without ownership.
    return Services::Get<IThemeManager>().SoundscapeOf(defaultTheme).get();
}

// Defines one accessor by pasting "Event" onto the name: PickUp becomes Soundscape::PickUp(),
// which resolves the field PickUpEvent. The type given must be that field's type, as Resolve
// returns a reference to it.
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
    // A value without an event is passed over quietly.
    if (AudioEvent* event = SoundscapeLookup::Get(e)) event->Play();
}

AudioEvent* SoundscapeLookup::Get(SoundscapeEvents e) {
    Soundscape* current = Soundscape::current.get();
    if (!current) {
        // Meld is answered apart because its event is a melody event, whose silent form carries
        // tones.
        if (e == SoundscapeEvents::Meld) return &Silent<AudioMelodyEvent>();
        // An empty soundscape used only to ask EventOf whether the value has an event at all, so
        // the same values give null with or without a current soundscape.
        static Soundscape none;
        return EventOf(none, e) ? &Silent<AudioClipEvent>() : nullptr;
    }
    AudioEvent* own = EventOf(*current, e);
    // Also returns null for a value without an event, before the default is looked up.
    if (!own || !own->useDefault) return own;
    Soundscape* fallback = current->defaultSoundscape();
    // The default's own event is used whatever its useDefault says.
    return fallback ? EventOf(*fallback, e) : own;
}

AudioEvent* SoundscapeLookup::GetOwn(SoundscapeEvents e) {
    // No fallback and no silent event here: the result is null without a current soundscape, and
    // an event may come back with useDefault still set, so the caller can tell whether the
    // soundscape brings its own.
    Soundscape* current = Soundscape::current.get();
    return current ? EventOf(*current, e) : nullptr;
}

}  // namespace zelto::inline shell
