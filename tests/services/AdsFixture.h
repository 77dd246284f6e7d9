/*
 * Builds the scene the ad tests run in and replaces the outside services with fakes that count
 * calls or hold them back. Nothing in the fakes moves a flow forward by itself: a test has to
 * raise an event on the mediation, answer the tracking request or step the engine. The fakes are
 * installed before the ad services are fetched, and the tear-down puts back the shared state that
 * would otherwise reach the next test.
 */
#pragma once
// The ad flows over a loaded player data and the global popups, with a
// scripted ad-mediation service: the test sets what is ready, raises the
// service's reports itself and reads back what the flows asked for. The
// tracking authorisation answers when the test says so.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/DebugFlags.h"
#include "core/screens/UIScreenController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "platform/clock/DeviceClock.h"
#include "playerdata/LoadedPlayerData.h"
#include "services/AnalyticsTestSupport.h"
#include "services/ads/Adverts.h"
#include "services/ads/AdvertsService.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideos.h"
#include "shell/level/LevelContext.h"
#include "shell/startup/MainCamera.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "ui/popups/UIPopup_Busy.h"

using namespace zelto;

namespace adstest {

// Counts what the ad flows request. Loading or showing an ad changes no ready flag and raises no
// event, so the test decides how a request ends.
class FakeMediation : public platform::IAdMediation {
public:
    int inits = 0;
    int interstitialLoads = 0;
    int videoLoads = 0;
    int interstitialShows = 0;
    int videoShows = 0;
    // Both ads count as ready from the start. A test that wants to see load requests sets these to
    // false first.
    bool interstitialReady = true;
    bool videoReady = true;

    void Init(const std::string&, const std::vector<platform::AdUnit>&) override { ++inits; }
    void StartQualityMonitor(const std::string&) override {}
    void ValidateIntegration() override {}
    void SetPauseGame(bool) override {}
    void OnApplicationPause(bool) override {}
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialShows; }
    void LoadRewardedVideo() override { ++videoLoads; }
    bool IsRewardedVideoAvailable() const override { return videoReady; }
    void ShowRewardedVideo() override { ++videoShows; }
};

// Keeps the tracking callbacks until a test releases them, which makes the time before the
// player's answer observable.
class HeldTracking : public platform::ITrackingAuthorisation {
public:
    std::vector<std::function<void(const std::string&)>> waiting;
    void RequestAuthorisation(std::function<void(const std::string&)> onStatus) override {
        waiting.push_back(std::move(onStatus));
    }
    void AnswerAll() {
        // The list is taken out before the callbacks run. If one of them asks again, the new
        // request goes into the emptied member and waits for the next AnswerAll(), and the loop
        // does not run over a vector that is growing.
        auto answers = std::move(waiting);
        waiting.clear();
        for (auto& answer : answers) answer("authorized");
    }
};

class AdsTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        // The game clock stands still unless a test moves it.
        platform::DeviceClock::SetFake(platform::DeviceClock::UtcNow());
        engine::Screen::SetSize(540, 960);
        zelto::ui::SpriteLayers::Apply();
        testsupport::PlayerDataTest::SetUp();
        auto fake = std::make_unique<FakeMediation>();
        // The raw pointers are taken before ownership moves to the platform holders. They are
        // usable until TearDown() installs nullptr in their place.
        mediation = fake.get();
        platform::AdMediation::Install(std::move(fake));
        auto held = std::make_unique<HeldTracking>();
        tracking = held.get();
        platform::TrackingAuthorisation::Install(std::move(held));
        Adverts::RetakeTestMode();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<MainCamera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
        global = zelto::ui::UIGlobal::Create(nullptr, zelto::ui::PopupStyle::Light());
        // Runs one frame with the camera, event system, screen controller and popups in place
        // before the two ad services are fetched.
        engine.Step(kStep);
        interstitials = Interstitials::Instance();
        videos = RewardedVideos::Instance();
    }
    void TearDown() override {
        // The debug flags are cleared before RetakeTestMode(), so the test mode is taken again
        // from the default and not from what the last test set. The device clock comes back at the
        // very end, after the other parts have been shut down under the fake one.
        DebugFlags::ADVERTS_TEST_MODE_ENABLED = false;
        DebugFlags::ADVERTS_INTERSTITIALS_DISSABLED = false;
        Adverts::RetakeTestMode();
        platform::AdMediation::Install(nullptr);
        platform::TrackingAuthorisation::Install(nullptr);
        LevelContext::Reset();
        testsupport::PlayerDataTest::TearDown();
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
        platform::DeviceClock::UseDevice();
    }

    // Past the welcome offer and every pacing wait of the first days.
    void LetPacingPass() { GameTime::AddOffset(std::chrono::hours(24 * 5)); }

    // A tap in the middle of the screen (the busy indicator covers it).
    void TapScreen() {
        // The middle of the 540 x 960 screen set in SetUp(). Press and release each get their own
        // step, so they arrive in different frames.
        const engine::Vector2 at(270, 480);
        engine::Input::InjectMouseDown(0, at);
        engine.Step(kStep);
        engine::Input::InjectMouseUp(0, at);
        engine.Step(kStep);
    }
    // Steps until `seconds` have passed since `start` (engine time).
    void RunTo(double start, double seconds) {
        while (engine::Time::timeAsDouble() - start < seconds - 1e-6) engine.Step(kStep);
    }

    // A missing indicator counts as closed, so this can be called at any point of a test.
    bool BusyOpen() const {
        auto* busy = zelto::ui::UIGlobal::BusyIndicator();
        return busy && busy->isOpen();
    }
    // Counts the cancellations in the mobile analytics file, whatever raised them. A line without
    // an event name reads as an empty name and is passed over.
    static int CancelEvents() {
        int n = 0;
        for (const auto& line : testsupport::ReadJsonLines(platform::LocalMobileAnalytics::File()))
            if (line.value("event", "") == "adCancelled") ++n;
        return n;
    }
    DateTime LastPlay() const { return data->appTimers()->LastInterstitialPlayDate(); }

    // One frame at 60 per second. RunTo() moves in whole steps, so 0.1 seconds take 6 of them, and
    // its small tolerance keeps a rounding error from adding another.
    static constexpr float kStep = 1.0f / 60.0f;
    FakeMediation* mediation = nullptr;
    HeldTracking* tracking = nullptr;
    zelto::ui::UIGlobal* global = nullptr;
    Interstitials* interstitials = nullptr;
    RewardedVideos* videos = nullptr;
};

}  // namespace adstest
