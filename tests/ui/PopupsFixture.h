#pragma once
// The global popups as the game builds them, over a loaded player data: a
// main camera, the screen navigator, the event system and the registry's
// scene on a 540 x 960 screen. Sounds played through the services are
// recorded; taps and keys are injected and the clock is stepped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/UIScreenController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/LoadedPlayerData.h"
#include "shell/ports/IAdverts.h"
#include "shell/startup/MainCamera.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/UIGlobal.h"
#include "utility/Services.h"

using namespace zelto;

namespace uitest {

class RecordingSounds : public ISoundEvents {
public:
    explicit RecordingSounds(std::vector<SoundscapeEvents>& played) : played_(played) {}
    void Play(SoundscapeEvents e) override { played_.push_back(e); }

private:
    std::vector<SoundscapeEvents>& played_;
};

// An ad service whose reward video is always ready (and never plays).
class LoadedVideoAdverts : public IAdverts {
    class Video : public IRewardedVideos {
        bool IsLoaded() const override { return true; }
    };
    Video video_;

public:
    IRewardedVideos& Rewarded() override { return video_; }
};

class PopupsTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        zelto::ui::SpriteLayers::Apply();
        testsupport::PlayerDataTest::SetUp();
        Services::Install<ISoundEvents>(std::make_unique<RecordingSounds>(sounds));
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<MainCamera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        navigator =
            engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
        global = zelto::ui::UIGlobal::Create(nullptr, zelto::ui::PopupStyle::Light());
        engine.Step(kStep);
    }
    void TearDown() override {
        testsupport::PlayerDataTest::TearDown();
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
    }

    void PressKey(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        engine.Step(kStep);
        engine::Input::InjectKey(key, false);
        engine.Step(kStep);
    }
    // A tap at a screen point (pixels from the bottom-left).
    void Tap(engine::Vector2 at) {
        engine::Input::InjectMouseDown(0, at);
        engine.Step(kStep);
        engine::Input::InjectMouseUp(0, at);
        engine.Step(kStep);
    }
    // A tap on the centre of an object's rectangle.
    void Tap(engine::GameObject* go);
    static int Count(const std::vector<SoundscapeEvents>& played, SoundscapeEvents e);

    static constexpr float kStep = 1.0f / 60.0f;
    std::vector<SoundscapeEvents> sounds;
    Tarnwick::ZeltoCore::UIScreenController* navigator = nullptr;
    zelto::ui::UIGlobal* global = nullptr;
};

}  // namespace uitest
