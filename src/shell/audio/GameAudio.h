#pragma once
// The game's sounds, synthesised in code when first asked for and kept for
// the run: the soundscapes with their events, the meld tones and melodies,
// and a looping music track per soundscape; and the audio manager's object
// for the main scene.
//
// Soundscape names: "Soundscape_Default" (every event of its own), and
// "Soundscape_Bright", "Soundscape_Calm", "Soundscape_Night", which keep the
// default's events except their own meld and music. Music names are the
// soundscape names with "Music_" in place of "Soundscape_".

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
}
namespace zelto::inline shell {

class AudioManager;
class Soundscape;
class Tones;

class GameAudio {
public:
    static constexpr const char* kDefaultSoundscape = "Soundscape_Default";

    // The soundscape of that name; the default one for an unknown name.
    static std::shared_ptr<Soundscape> GetSoundscape(const std::string& name);
    // Whether a soundscape or a music of that name exists; nothing is made.
    static bool HasSoundscape(const std::string& name);
    static bool HasMusic(const std::string& name);
    // The music of that name ("Music_Default" ...), or none.
    static std::shared_ptr<engine::AudioClip> GetMusic(const std::string& name);
    // The meld tone set: eight rising tones, their reversed forms, and the
    // melodies "Rise" (0..7) and "Arpeggio".
    static std::shared_ptr<Tones> GetTones();

    // Builds the audio manager's object "AudioManager" under `parent` (a root
    // when null): one source per effect channel, the two music sources and a
    // mixer whose "volSfx" and "volMusic" set the effect and music groups.
    static AudioManager* CreateManager(engine::GameObject* parent = nullptr);
};

}  // namespace zelto::inline shell
