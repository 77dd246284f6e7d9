#pragma once
// Tuning of the board camera and its input, read from
// "Config/GameCameraSettings.json". The three curves come from the asset; a
// fit or a damped pinch without one logs an error and runs linearly.

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "utility/SingletonResource.h"

namespace Tarnwick::ZeltoCore {

struct GameCameraSettings : CorvitLib::SingletonResource<GameCameraSettings> {
    static constexpr const char* kTypeName = "GameCameraSettings";

    float autoScrollSpeed = 10.0f;     // world units per second at the default zoom
    float autoScrollThreshold = 0.5f;  // edge band in inches
    float autoScrollDeceleration = 40.0f;
    float autoScrollAcceleration = 20.0f;
    float panVelocityDrag = 10.0f;  // inertia damping per second
    float snapResetPanDuration = 0.25f;
    float slowResetPanDuration = 2.0f;
    float snapResetZoomDuration = 0.25f;
    float slowResetZoomDuration = 2.0f;
    std::optional<engine::AnimationCurve> resetZoomCurve;
    std::optional<engine::AnimationCurve> resetPanCurve;
    float minZoom = 4.0f;
    float maxZoom = 20.0f;
    float minAutoZoom = 5.0f;
    float maxAutoZoom = 22.0f;
    float minSnapZoom = 5.0f;
    float maxSnapZoom = 22.0f;
    float snapZoomReturnSpeed = 10.0f;  // kept with the asset; nothing reads it
    std::optional<engine::AnimationCurve> snapZoomDropoff;
    engine::Vector2 optimalZoomTilePadding{4.0f, 6.0f};
    engine::Vector2 optimalZoomTilePaddingTutorial{4.0f, 6.0f};

    void Read(const engine::json::Json& j);
};

}  // namespace Tarnwick::ZeltoCore
