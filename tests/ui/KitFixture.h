#pragma once
// UI kit tests: a fresh engine and canvas helpers (uitest::UiTest), content
// roots in a temporary folder with a translation table the test writes, and
// the services, translation and storage put back afterwards.

#include <filesystem>
#include <string>
#include <vector>

#include "content/PackCache.h"
#include "content/Translation.h"
#include "engine/audio/AudioSynth.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiFixture.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/GameAudio.h"
#include "shell/audio/Soundscape.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace kittest {

// The game's audio manager with a soundscape whose button sounds land on
// different channels, so a test sees which one played: ButtonPress on UI,
// UI1 on PieceSelect, UI2 on Celebration.
class SoundProbe {
public:
    explicit SoundProbe(engine::Engine& engine) {
        platform::Preferences::Reload();
        manager_ = GameAudio::CreateManager();
        engine.Step(0.02f);
        auto soundscape = std::make_shared<Soundscape>();
        Route(soundscape->ButtonPressEvent, AudioChannel::UI);
        Route(soundscape->UI1Event, AudioChannel::PieceSelect);
        Route(soundscape->UI2Event, AudioChannel::Celebration);
        Soundscape::current = soundscape;
    }
    ~SoundProbe() { Soundscape::current.reset(); }
    SoundProbe(const SoundProbe&) = delete;
    SoundProbe& operator=(const SoundProbe&) = delete;

    // Sounds still playing on a channel (each lasts 2 s).
    int Count(AudioChannel channel) const {
        for (const auto& entry : manager_->sfxChannels) {
            if (entry.channel == channel && entry.audioSource.Get()) return entry.audioSource.Get()->oneShotCount();
        }
        return -1;
    }
    // "press,ui1,ui2" counts, for compact expectations.
    std::string Counts() const {
        return std::to_string(Count(AudioChannel::UI)) + "," + std::to_string(Count(AudioChannel::PieceSelect)) + "," +
               std::to_string(Count(AudioChannel::Celebration));
    }

private:
    static void Route(AudioClipEvent& event, AudioChannel channel) {
        event.useDefault = false;
        event.channel = channel;
        event.clip = engine::AudioSynth::Tone("Probe", 440.0f, 2.0f);
    }
    AudioManager* manager_ = nullptr;
};

class KitTest : public uitest::UiTest {
protected:
    void SetUp() override {
        platform::Storage::SetContentPath(temp_ / "content");
        platform::Storage::SetDataPath(temp_ / "data");
        std::filesystem::create_directories(PackCache::EMBEDDED_ASSET_PATH());
    }
    void TearDown() override {
        engine::Input::Reset();
        Translation::SetInstalledFontLister(nullptr);
        Translation::Reset();
        Services::Reset();
        platform::Storage::ResetToDefaults();
        uitest::UiTest::TearDown();
    }

    // Writes the built-in translation table and loads it for `locale`.
    void LoadCopy(const std::string& csv, const std::string& locale = "en",
                  const std::vector<Translation::LocaleFontSetting>& fonts = {}, int systemFontSize = 24) {
        testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "copy.csv", csv);
        Translation::Init(locale, fonts, systemFontSize);
    }

    // A canvas that takes pointer input, and the event system.
    engine::ui::Canvas* MakeInputCanvas(const std::string& name = "Canvas") {
        engine::ui::Canvas* canvas = MakeCanvas(name);
        canvas->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
        if (!engine::ui::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        return canvas;
    }
    // A press and release of the left mouse button at a screen point.
    void Tap(engine::Vector2 screen) {
        engine::Input::InjectMouseDown(engine::Input::kLeftButton, screen);
        engine.Step();
        engine::Input::InjectMouseUp(engine::Input::kLeftButton, screen);
        engine.Step();
    }
    void PressKey(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        engine.Step();
        engine::Input::InjectKey(key, false);
        engine.Step();
    }

    testsupport::TempDir temp_;
};

}  // namespace kittest
