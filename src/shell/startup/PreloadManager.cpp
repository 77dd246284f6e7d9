/*
 * Runs the splash while the main scene loads behind it. LoadRoutine sets the order: fade in, wait
 * for the load and the minimum time, let the main scene activate, fade out, then unload the
 * splash's own scene. It writes the load progress to targetLoad, and Update eases currentLoad and
 * the bar towards that value, so the two depend on each other until loading is cleared. The layout
 * chosen from the screen's proportions decides which logos show.
 */
#include "shell/startup/PreloadManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "platform/storage/Storage.h"
#include "shell/ports/ITitleUI.h"
#include "shell/startup/GameScenes.h"
#include "utility/Services.h"

namespace zelto::inline shell {

using CorvitLib::Tween::TweenBehaviour;

std::string PreloadManager::ScreenLayouts::GetLayout() {
    const int h = engine::Screen::height();
    // A zero height gives ratio 0, which matches no band and ends as Landscape_16x9.
    const float ratio = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
    return GetLayout(ratio);
}

std::string PreloadManager::ScreenLayouts::GetLayout(float r) {
    if (r > 0.65f && r < 0.76f) return Portrait_4x3;
    if (r > 0.55f && r < 0.57f) return Portrait_16x9;
    if (r > 0.45f && r <= 0.5f) return Portrait_19_5x9;
    if (r > 1.5f && r < 1.7f) return Landscape_16x10;
    return Landscape_16x9;
}

// Portrait 16x9 picks its size by height, the landscape layouts by width. A 16x9 landscape width
// of 2560 is neither above 3839 nor below 2208, so it takes the 2560_2208 folder. An unknown
// layout is logged and gives an empty path.
std::string PreloadManager::ScreenLayouts::GetAppleArcadeVideoPath(const std::string& layout, int screenWidth,
                                                                   int screenHeight) {
    const std::string root = "Images/AppleArcadeSplash/H265/";
    if (layout == Portrait_4x3) return root + "4x3/4x3_Portrait";
    if (layout == Portrait_4_3x3) return root + "4.3x3/4.3x3_Portrait";
    if (layout == Portrait_16x9) {
        if (screenHeight > 3839) return root + "16x9/4096_3840/16x9_Portrait_4096";
        if (screenHeight < 2208) return root + "16x9/1920_1366_1334_1136/16x9_Portrait_1920";
        return root + "16x9/2560_2208/16x9_Portrait_2560";
    }
    if (layout == Portrait_19_5x9) return root + "19.5x9/19.5x9_Portrait";
    if (layout == Landscape_16x9) {
        if (screenWidth > 3839) return root + "16x9/4096_3840/16x9_Landscape_4096";
        if (screenWidth < 2208) return root + "16x9/1920_1366_1334_1136/16x9_Landscape_1920";
        return root + "16x9/2560_2208/16x9_Landscape_2560";
    }
    if (layout == Landscape_16x10) {
        if (screenWidth < 2304) return root + "16x10/1440_1280/16x10_Landscape_1440";
        return root + "16x10/2880_2560_2304/16x10_Landscape_2880";
    }
    engine::Log::Error("Could not find splash video for resolution " + layout);
    return {};
}

void PreloadManager::UpdateFill(float fill) {
    if (loadFillImage) loadFillImage->fillAmount = fill;
}

void PreloadManager::ValidateSplashScreens() {
    const std::vector<std::string> layouts = {ScreenLayouts::Portrait_4x3,    ScreenLayouts::Portrait_16x9,
                                              ScreenLayouts::Portrait_19_5x9, ScreenLayouts::Portrait_4_3x3,
                                              ScreenLayouts::Landscape_16x9,  ScreenLayouts::Landscape_16x10};
    std::vector<std::string> errors;
    try {
        for (const std::string& layout : layouts) {
            const std::filesystem::path path =
                platform::Storage::StreamingPath() / "content" / "SplashScreens" / (layout + ".png");
            std::error_code ec;
            // With the error code, a file-system failure answers false instead of throwing, so it
            // counts as a missing screen and the loop goes on.
            if (!std::filesystem::is_regular_file(path, ec))
                errors.push_back("Coult not load SPLASH SCREEN for ratio " + layout);
        }
    } catch (...) {
        errors.push_back("Exception when validating splash screens");
    }
    const std::string summary = "Validated " + std::to_string(layouts.size()) + " Splash Screens with " +
                                std::to_string(errors.size()) + " error(s)";
    if (errors.empty()) {
        engine::Log::Info(summary);
        return;
    }
    engine::Log::Error(summary);
    for (const std::string& e : errors) engine::Log::Error(e);
}

void PreloadManager::SetLogos() {
    const std::string layout = ScreenLayouts::GetLayout();
    for (engine::GameObject* container : {tarnWickLogos, qvLogos}) {
        if (!container) continue;
        // Children are matched by object name, so each must be named exactly as a layout; a
        // container without a match ends up with all of its children hidden.
        for (engine::GameObject* child : container->children()) child->SetActive(child->name() == layout);
    }
    if (!DebugFlags::OMIT_APPLE_ARCADE_SPLASH) {
        // The arcade video needs a video player, which this game does not carry.
        engine::Log::Warning("PreloadManager::SetLogos() the arcade splash video is not played: no video player");
    }
}

bool PreloadManager::Playing(TweenBehaviour* tween) const {
    // A missing tween counts as finished, so the waits in LoadRoutine pass straight through.
    return tween && tween->isPlaying();
}

void PreloadManager::Start() {
    StartRoutine(LoadRoutine());
}

engine::Routine PreloadManager::LoadRoutine() {
    SetLogos();
    isShowing_ = true;
    // Read before the flag is saved, so a first run keeps false here throughout and only later
    // runs see true.
    hasSeenSplash = AppSettings::HasSeenSplash();
    if (!hasSeenSplash) AppSettings::SetHasSeenSplash();

    if (appleTween) appleTween->Reset(true);
    if (tarnwickTween) tarnwickTween->Reset(true);
    if (appleTween) appleTween->gameObject()->SetActive(false);

    // The minimum load time counts from here, so the fade-in is part of it.
    startTime_ = engine::Time::timeAsDouble();
    if (tarnwickTween) {
        tarnwickTween->duration = fadeInDuration;
        skip = false;
        tarnwickTween->Play();
    }
    operation_ = engine::SceneManager::LoadSceneAsync(GameScenes::Main, engine::LoadSceneMode::Additive);
    // Holds the loaded scene inactive until the splash allows it further down.
    if (operation_) operation_->allowSceneActivation = false;
    // Without a load (an unknown scene, logged) the splash still runs to its end.
    const auto progress = [this] { return operation_ ? operation_->progress() : 1.0f; };
    const auto elapsed = [this] { return engine::Time::timeAsDouble() - startTime_; };

    while (Playing(tarnwickTween)) {
        targetLoad = progress();
        co_await engine::NextFrame{};
    }
    // Runs after the fade-in has ended, so this work does not fall within the tween's frames.
    Services::Get<ITitleUI>().Preload();
    while (progress() < SCENE_PRELOAD_READY) {
        targetLoad = progress();
        co_await engine::NextFrame{};
    }
    // The loader appears only when time is left over: with a minimum of 3 seconds and a load ready
    // after 2, it shows for about 1.
    if (elapsed() < minLoadTime) {
        if (loader) loader->SetActive(true);
        while (elapsed() < minLoadTime) {
            targetLoad = progress();
            co_await engine::NextFrame{};
        }
    }
    float waited = 0.0f;
    // Because the test is "<=", even a delay of 0 waits at least one frame.
    while (waited <= postLoadDelay) {
        waited += engine::Time::deltaTime();
        targetLoad = progress();
        co_await engine::NextFrame{};
    }

    // Cleared before activation is allowed, so objects waking in the main scene already find the
    // splash over.
    isShowing_ = false;
    if (operation_) operation_->allowSceneActivation = true;
    while (progress() < 1.0f) {
        targetLoad = progress();
        co_await engine::NextFrame{};
    }
    // Update moves currentLoad, not this loop, so loading must stay true until it ends. It also
    // needs a positive loadBarEaseRate, since at 0 the step is 0 and the bar stands still.
    while (currentLoad < 0.8f) {
        UpdateFill(currentLoad);
        co_await engine::NextFrame{};
    }

    if (twLogoTweenOut) {
        twLogoTweenOut->duration = fadeOutDuration;
        twLogoTweenOut->Play();
    }
    // Cleared before the bar is filled; otherwise Update would go on writing the eased value over
    // the full bar.
    loading = false;
    UpdateFill(1.0f);
    if (loadBarTween) {
        loadBarTween->duration = fadeOutDuration;
        loadBarTween->Play();
    }
    // Only the logo's tween is awaited; the bar's tween was given the same duration.
    while (Playing(twLogoTweenOut)) {
        targetLoad = progress();
        co_await engine::NextFrame{};
    }
    // This removes the scene that holds this object, so it has to be the last step.
    engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

void PreloadManager::Update() {
    if (loading) {
        // By time, not by frame: the bar takes as long at any frame rate.
        const float step = 1.0f - std::exp(-std::max(0.0f, loadBarEaseRate) * engine::Time::deltaTime());
        // Closes a share of the remaining gap. With rate 2, one frame of 0.5 s covers 1 - e^-1,
        // about 63%; two frames of 0.25 s cover 39% each of what is left, again about 63% in all.
        currentLoad += (targetLoad - currentLoad) * step;
        // Drawing a 0 skips this frame's redraw, so the bar advances unevenly while currentLoad
        // itself keeps easing.
        if (engine::Random::Shared().Range(0, 4) != 0) UpdateFill(currentLoad);
    }
    if (hasSeenSplash && !skip) {
        if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(engine::Input::kLeftButton) ||
            engine::Input::anyControllerButton())
            skip = true;
    }
}

void PreloadManager::OnDestroy() {
    // A splash that goes before it let the main scene activate holds nothing back.
    isShowing_ = false;
}

}  // namespace zelto::inline shell
