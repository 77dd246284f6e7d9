#pragma once
// Watches the device's safe area (the part of the screen free of notches and
// system bars), the resolution and the orientation once per frame, and
// re-applies every SafeAreaAnchor registered with it when one of them
// changes. On a desk the safe area can be simulated by a device profile.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Tarnwick::ZeltoCore {

class SafeAreaAnchor;

class CanvasSafeArea : public engine::Component {
public:
    enum class DebugProfile : int {
        None = 0,
        Custom = 1,
        iPhoneXPortrait = 2,
        iPhoneXLandscape = 3,
        iPadPro11InchPortrait = 4,
        iPadPro11InchLandscape = 5,
        iPadPro12_9InchPortrait = 6,
        iPadPro12_9InchLandscape = 7,
    };
    enum class ScreenOrientation : int { Portrait = 0, Landscape = 1 };

    // A simulated device in its own points: its size and unsafe margins.
    struct SafeAreaProfile {
        float width = 100.0f;
        float height = 100.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
        // The simulated safe area in pixels of the current screen.
        engine::Rect safeArea() const;
    };

    // The least margins, as fractions of the screen size.
    struct SafeAreaConfig {
        float minTop = 0.01f;
        float minBottom = 0.01f;
        float minLeft = 0.0f;
        float minRight = 0.0f;
    };

    engine::Vector2 lastResolution;
    engine::Rect lastSafeArea;
    ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
    DebugProfile debugProfile = DebugProfile::None;
    // Its size follows the screen's resolution.
    SafeAreaProfile customProfile{100, 100, 0, 0, 0, 0};
    SafeAreaProfile iPhoneXPortrait{375, 812, 44, 34, 0, 0};
    SafeAreaProfile iPhoneXLandscape{812, 375, 0, 21, 44, 44};
    SafeAreaProfile iPadPro11InchPortrait{834, 1194, 24, 20, 0, 0};
    SafeAreaProfile iPadPro11InchLandscape{1194, 834, 24, 20, 0, 0};
    SafeAreaProfile iPadPro12_9InchPortrait{1024, 1366, 24, 20, 0, 0};
    SafeAreaProfile iPadPro12_9InchLandscape{1366, 1024, 24, 20, 0, 0};

    const SafeAreaConfig& config() const { return config_; }

    // Adds the anchor and applies it at once with the current safe area.
    void RegisterSafeArea(SafeAreaAnchor* anchor);
    void DeregisterSafeArea(SafeAreaAnchor* anchor);
    // The profile named by debugProfile; none for None.
    const SafeAreaProfile* GetDebugProfile() const;
    // The debug profile's safe area when one is chosen, else the device's.
    engine::Rect CurrentSafeArea() const;
    // The registered anchors that still live, in registration order.
    std::vector<SafeAreaAnchor*> anchors() const;

    static ScreenOrientation CurrentOrientation();

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Weak<SafeAreaAnchor>> anchors_;
    SafeAreaConfig config_;
};

}  // namespace Tarnwick::ZeltoCore
