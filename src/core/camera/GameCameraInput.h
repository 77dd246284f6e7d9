#pragma once
// Turns touch and mouse input into panning of the board camera with inertia,
// pinch and wheel zoom, and a double tap that fits the view again. Needs a
// GameCamera on the same object. A gesture that starts on an interface
// element or on a piece is left to them.

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Tarnwick::ZeltoCore {

class GameCamera;

class GameCameraInput : public engine::Component {
public:
    float maxDistanceForTap = 40.0f;  // screen pixels
    float maxDurationForTap = 0.4f;   // seconds
    float maxDurationForDoubleTap = 0.3f;
    float mouseScrollSpeed = 2.0f;  // zoom factor per wheel step

    bool mouseDown = false;
    int activeTouchCount = 0;
    engine::Vector2 panTouchStartPosition;
    engine::Vector2 panTouchLastPosition;
    float panTouchStartTime = 0.0f;
    float lastTapTime = -1000.0f;
    bool isGestureActive = false;
    std::optional<float> prevPanTime;
    engine::Vector2 velocity;  // screen pixels per second

    bool touchDown() const { return activeTouchCount > 0; }
    bool allowInput() const;
    GameCamera* gameCamera() const { return camera_; }

    // Whether a pointer target (an interface element or a piece) lies under the point.
    static bool IsPointerOverTarget(engine::Vector2 screenPosition);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateMouse();
    void UpdateTouch();
    void UpdateInertia();
    void PanStep(engine::Vector2 position);
    void SampleVelocity(engine::Vector2 delta);
    void PanBy(engine::Vector2 screenDelta);
    void Tap(engine::Vector2 position);
    void Pinch(engine::Vector2 centre, float oldDistance, float newDistance);

    GameCamera* camera_ = nullptr;
};

}  // namespace Tarnwick::ZeltoCore
