#pragma once
// The board's orthographic camera: zoom (the orthographic size, half the view
// height in world units) and pan (the local x, y of the offset node that
// carries the camera), the fit to the current phrase (ResetView), edge
// scrolling while a piece is held, and the static afterUpdate event raised
// once per frame after it moved, on which held pieces re-place themselves
// under the finger.

#include "core/camera/GameCameraSettings.h"
#include "core/view/GameView.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Tarnwick::ZeltoCore {

class GameCamera : public engine::Component {
public:
    enum class ResetMode { Immediate = 0, Snap = 1, Slow = 2 };
    enum class AutoMovementMode { None = 0, Reset = 1 };

    // Runs after every other per-frame late update.
    static constexpr int kExecutionOrder = 1000;

    engine::Transform* cameraOffset = nullptr;  // designer setting: the panned node
    engine::Camera* camera = nullptr;           // designer setting

    GameView* gameView() const { return gameView_; }
    const GameView::PlayZoneSettings& playZone() const { return playZone_; }
    bool isInit = false;
    bool allowZoomSnap = true;
    float defaultZoom() const { return defaultZoom_; }
    const GameCameraSettings& settings() const { return settings_; }
    // Replaces the tuning (tests and tools).
    void SetSettings(const GameCameraSettings& s) { settings_ = s; }
    engine::Transform* cameraTransform = nullptr;
    AutoMovementMode autoMovementMode = AutoMovementMode::None;
    float autoMovementStartTime = 0.0f;
    float autoMovementStartZoom = 0.0f;
    engine::Vector2 autoMovementStartPan;
    engine::Vector3 resetTargetPan;
    float resetTargetZoom = 0.0f;
    ResetMode resetMode = ResetMode::Immediate;
    engine::Vector2 autoScrollVelocity;

    static engine::Event<>& afterUpdate();

    float zoom() const;
    void SetZoom(float value);
    engine::Vector2 pan() const;
    void SetPan(engine::Vector2 value);
    float screenToWorldScale() const;
    float panSpeedScale() const;
    engine::Vector3 cameraWorldPosition() const;
    bool isResettingView() const { return autoMovementMode == AutoMovementMode::Reset; }
    bool isInZoomSnapZone() const;
    float zoomSnapZoneStrength() const;

    void Init(GameView* view, const GameView::PlayZoneSettings& zone);
    void ResetView(ResetMode mode, bool zoomOutOnly);
    void ResetView(ResetMode mode, engine::Vector2 offset, float zoomScale, bool zoomOutOnly);
    void EnableZoomSnap(bool isEnabled) { allowZoomSnap = isEnabled; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void StepAutoMovement();
    void UpdateEdgeScroll();

    GameView* gameView_ = nullptr;
    GameView::PlayZoneSettings playZone_;
    float defaultZoom_ = 0.0f;
    GameCameraSettings settings_;
};

}  // namespace Tarnwick::ZeltoCore
