/*
 * Prepares storage, services and two themes before a test, and clears the static state they touch
 * afterwards. Tests configure a theme on the fake manager, which raises the change event, and
 * create the audio manager through the fixture. Themes stay owned by the fixture or the test; the
 * fake manager keeps only a pointer, so a theme must outlive its use.
 */
#pragma once
// A stepped engine with the game's audio manager, a temporary preferences
// folder and a theme manager whose themes are plain records.

#include <map>
#include <memory>
#include <string>

#include "config/AppConfig.h"
#include "engine/audio/AudioSynth.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/GameAudio.h"
#include "shell/audio/Soundscape.h"
#include "shell/ports/IThemeManager.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace audiotest {

// A theme as the audio sees it: a music track and a soundscape. The theme
// manager hands out its address as the opaque ThemeData.
struct FakeTheme {
    std::string name;
    std::shared_ptr<engine::AudioClip> music;
    std::shared_ptr<Soundscape> soundscape;
    // The result is only an address to carry around. It must be cast back to FakeTheme before
    // reading, as MusicOf and SoundscapeOf do; a genuine ThemeData passed to them would be
    // misread.
    const ThemeData* data() const { return reinterpret_cast<const ThemeData*>(this); }
};

class FakeThemeManager : public IThemeManager {
public:
    const ThemeData* activeTheme() const override { return active ? active->data() : nullptr; }
    std::shared_ptr<engine::AudioClip> MusicOf(const ThemeData* theme) const override {
        return theme ? reinterpret_cast<const FakeTheme*>(theme)->music : nullptr;
    }
    std::shared_ptr<Soundscape> SoundscapeOf(const ThemeData* theme) const override {
        return theme ? reinterpret_cast<const FakeTheme*>(theme)->soundscape : nullptr;
    }
    // Makes a theme active, raising the change only for another name.
    void Configure(const FakeTheme* theme) {
        // Names are compared, not addresses, so a different record with the same name is ignored
        // too. A null theme passes through and raises a change to null.
        if (active && theme && active->name == theme->name) return;
        // Set before raising, so a listener that asks for activeTheme() already gets the new one.
        active = theme;
        onThemeChange().Raise(activeTheme());
    }
    const FakeTheme* active = nullptr;
};

inline std::shared_ptr<engine::AudioClip> TestClip(const std::string& name, float seconds = 4.0f) {
    return engine::AudioSynth::Tone(name, 440.0f, seconds);
}

class AudioFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The path comes first: Reload then reads from the temporary folder instead of the
        // previous location.
        platform::Storage::SetDataPath(dir_.Path());
        platform::Preferences::Reload();
        auto themes = std::make_unique<FakeThemeManager>();
        // The plain pointer is taken before the move hands ownership to Services; it is valid
        // until Services::Reset in TearDown.
        themes_ = themes.get();
        Services::Install<IThemeManager>(std::move(themes));
        themeA_ = {"THEME_A", TestClip("MusicA"), GameAudio::GetSoundscape("Soundscape_Default")};
        themeB_ = {"THEME_B", TestClip("MusicB"), GameAudio::GetSoundscape("Soundscape_Calm")};
    }
    void TearDown() override {
        Soundscape::current.reset();
        Services::Reset();
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }

    AudioManager* CreateManager() {
        AudioManager* manager = GameAudio::CreateManager();
        // One short frame runs before the test sees the manager, so the clock no longer reads 0.
        engine.Step(0.02f);
        return manager;
    }
    static engine::AudioSource* Channel(AudioManager& manager, AudioChannel channel) {
        for (const auto& entry : manager.sfxChannels) {
            if (entry.channel == channel) return entry.audioSource.Get();
        }
        // Null means the manager has no entry for the channel.
        return nullptr;
    }
    static float MixerValue(AudioManager& manager, const char* parameter) {
        // No test expects this starting value, so a lookup that leaves it untouched shows up as a
        // failure.
        float value = 123.0f;
        manager.masterMixer->GetFloat(parameter, value);
        return value;
    }

    testsupport::TempDir dir_;
    FakeThemeManager* themes_ = nullptr;
    FakeTheme themeA_;
    FakeTheme themeB_;
};

}  // namespace audiotest
