#pragma once
// The preload scene's splash: it picks the logo variant for the screen's
// shape, fades the logos in, loads the main scene alongside itself with its
// activation held back while a load bar fills, lets the main scene activate
// once loading is done and a minimum display time has passed, then fades out
// and unloads its own scene. The arcade splash video is not played: its
// debug switch is on (omitted) and the game carries no video player.

#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Weak.h"
#include "utility/tween/TweenBehaviour.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace zelto::inline shell {

class PreloadManager : public engine::Component {
public:
    // The layout names: also the names of the logo variants.
    struct ScreenLayouts {
        static constexpr const char* Portrait_4x3 = "4x3 Portrait";
        static constexpr const char* Portrait_16x9 = "16x9 Portrait";
        static constexpr const char* Portrait_19_5x9 = "19.5x9 Portrait";
        static constexpr const char* Portrait_4_3x3 = "4.3x3 Portrait";
        static constexpr const char* Landscape_16x9 = "16x9 Landscape";
        static constexpr const char* Landscape_16x10 = "16x10 Landscape";

        // The layout of the current screen.
        static std::string GetLayout();
        // The layout of a width / height ratio.
        static std::string GetLayout(float ratio);
        // The arcade splash clip's resources path for a layout and screen
        // size; "" (and an error logged) for a layout without one.
        static std::string GetAppleArcadeVideoPath(const std::string& layout, int screenWidth, int screenHeight);
    };

    static constexpr float SCENE_PRELOAD_READY = 0.9f;

    // Designer settings. Any tween, the loader and the bar may be absent.
    CorvitLib::Tween::TweenBehaviour* appleTween = nullptr;
    CorvitLib::Tween::TweenBehaviour* tarnwickTween = nullptr;
    CorvitLib::Tween::TweenBehaviour* twLogoTweenOut = nullptr;
    CorvitLib::Tween::TweenBehaviour* loadBarTween = nullptr;
    engine::GameObject* loader = nullptr;
    float appleDisplayTime = 2.0f;
    float qvDisplayTime = 2.0f;
    float tarnwickDisplayTime = 2.0f;
    float postLoadDelay = 0.3f;
    float fadeInDuration = 0.35f;
    float fadeOutDuration = 0.25f;
    float minLoadTime = 1.0f;
    // How fast the bar closes on the load's progress: the share of the gap
    // left after one second is exp(-loadBarEaseRate).
    float loadBarEaseRate = 3.0f;
    engine::GameObject* qvLogos = nullptr;
    engine::GameObject* tarnWickLogos = nullptr;
    engine::ui::Image* loadFillImage = nullptr;

    // Run-time state.
    bool hasSeenSplash = false;
    float targetLoad = 0.0f;
    float currentLoad = 0.0f;
    bool loading = true;
    bool skip = false;

    // True from the first step of the splash until the main scene may activate.
    static bool isShowing() { return isShowing_; }

    void UpdateFill(float fill);
    void UpdateLoadFill(const engine::AsyncOperation& sceneLoad) { targetLoad = sceneLoad.progress(); }
    // Checks that a splash image exists for each layout under the streaming
    // files; logs the count of layouts and errors.
    static void ValidateSplashScreens();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLogos();
    engine::Routine LoadRoutine();
    bool Playing(CorvitLib::Tween::TweenBehaviour* tween) const;

    std::shared_ptr<engine::AsyncOperation> operation_;
    double startTime_ = 0.0;
    static inline bool isShowing_ = false;
};

}  // namespace zelto::inline shell
