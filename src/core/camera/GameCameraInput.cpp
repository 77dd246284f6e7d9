/*
 * Turns mouse and touch input into calls on the GameCamera of the same object. Update handles at
 * most one source per frame, mouse or touch, and when neither is held lets UpdateInertia use up
 * the remaining velocity. Both sources share the pan and tap fields and end in PanBy, Pinch or
 * Tap. Movement stays in screen pixels up to PanBy, which converts it to world units, so velocity
 * is in pixels per second.
 */
#include "core/camera/GameCameraInput.h"

#include <algorithm>

#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Tarnwick::ZeltoCore {

namespace {
constexpr float kPanEpsilon = 1e-10f;

bool Ended(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}
}  // namespace

void GameCameraInput::Awake() {
    camera_ = GetComponent<GameCamera>();
    if (!camera_) engine::Log::Error("GameCameraInput::Awake(): needs a GameCamera on the same object");
}

bool GameCameraInput::allowInput() const {
    return IGameCameraContext::Current().AllowInput();
}

bool GameCameraInput::IsPointerOverTarget(engine::Vector2 screenPosition) {
    // Interface elements and the pieces (world objects with colliders) take
    // their own pointer events; without an event system nothing does.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events && !events->RaycastAll(screenPosition).empty();
}

void GameCameraInput::Update() {
    if (!camera_) return;
    // The touch path runs once more after the last finger has left, because activeTouchCount is
    // still above zero then and UpdateTouch has to bring it down.
    if (activeTouchCount == 0 && engine::Input::touchCount() == 0) {
        UpdateMouse();
    } else if (!mouseDown) {
        UpdateTouch();
    }
    if (activeTouchCount == 0 && !mouseDown) UpdateInertia();
}

void GameCameraInput::UpdateMouse() {
    if (!allowInput()) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const float now = engine::Time::time();
    if (engine::Input::GetMouseButtonDown(engine::Input::kLeftButton)) {
        velocity = {0.0f, 0.0f};
        // A press over an interface element or a piece starts no drag, though it has already
        // stopped a glide.
        if (!mouseDown && !IsPointerOverTarget(pointer)) {
            panTouchStartPosition = panTouchLastPosition = pointer;
            panTouchStartTime = now;
            mouseDown = true;
        }
    } else if (engine::Input::GetMouseButton(engine::Input::kLeftButton) && mouseDown) {
        const engine::Vector2 delta = pointer - panTouchLastPosition;
        panTouchLastPosition = pointer;
        // Sampled on still frames too: a pointer held at rest brings the velocity to zero, so
        // releasing it then starts no glide.
        SampleVelocity(delta);
        if (delta.x != 0.0f || delta.y != 0.0f) PanBy(delta);
    }
    if (engine::Input::GetMouseButtonUp(engine::Input::kLeftButton) && mouseDown) {
        if (now - panTouchStartTime <= maxDurationForTap &&
            engine::Vector2::Distance(pointer, panTouchStartPosition) <= maxDistanceForTap) {
            Tap(pointer);
        }
        mouseDown = false;
    }
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (wheel != 0.0f && mouseScrollSpeed > 0.0f) {
        // Only the wheel's sign counts. Pinch gets a made-up pair of distances: with
        // mouseScrollSpeed 1.25, a turn up asks for zoom / 1.25 and a turn down for zoom * 1.25,
        // around the pointer.
        Pinch(pointer, 1.0f, wheel > 0.0f ? mouseScrollSpeed : 1.0f / mouseScrollSpeed);
    }
}

void GameCameraInput::UpdateTouch() {
    if (!allowInput()) return;
    const int n = engine::Input::touchCount();
    const float now = engine::Time::time();
    if (n > 0) velocity = {0.0f, 0.0f};
    const bool countChanged = n != activeTouchCount;
    if (countChanged) {
        isGestureActive = false;
        if (n <= 1 && activeTouchCount >= 2) camera_->EnableZoomSnap(true);
        activeTouchCount = n;
    }
    if (n == 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const engine::Vector2 centre = (a.position + b.position) * 0.5f;
        // A pinch begins only in the frame where the count becomes two, with both fingers off any
        // target; otherwise it stays off until the count changes again.
        if (countChanged && !IsPointerOverTarget(a.position) && !IsPointerOverTarget(b.position)) {
            isGestureActive = true;
            panTouchStartPosition = panTouchLastPosition = centre;
            panTouchStartTime = now;
        }
        if (!isGestureActive || Ended(a) || Ended(b)) return;
        camera_->EnableZoomSnap(false);
        // Subtracting deltaPosition gives the fingers' previous positions, so no distance has to
        // be stored between frames.
        const float oldDistance = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float newDistance = engine::Vector2::Distance(a.position, b.position);
        if (oldDistance != newDistance) Pinch(centre, oldDistance, newDistance);
        PanStep(centre);
    } else if (n == 1) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // The first frame only records the start point, so the finger left over from a pinch
        // doesn't make the board jump from the old centre.
        if (countChanged || t.phase == engine::TouchPhase::Began) {
            if (!IsPointerOverTarget(t.position)) {
                isGestureActive = true;
                panTouchStartPosition = panTouchLastPosition = t.position;
                panTouchStartTime = now;
            }
            return;
        }
        if (!isGestureActive) return;
        if (t.phase == engine::TouchPhase::Ended) {
            if (now - panTouchStartTime <= maxDurationForTap &&
                engine::Vector2::Distance(t.position, panTouchStartPosition) <= maxDistanceForTap) {
                Tap(t.position);
            }
        } else if (t.phase == engine::TouchPhase::Moved) {
            PanStep(t.position);
        }
    }
}

void GameCameraInput::PanStep(engine::Vector2 position) {
    const engine::Vector2 delta = position - panTouchLastPosition;
    panTouchLastPosition = position;
    SampleVelocity(delta);
    if (delta.sqrMagnitude() >= kPanEpsilon && touchDown()) PanBy(delta);
}

void GameCameraInput::SampleVelocity(engine::Vector2 delta) {
    const float now = engine::Time::time();
    // No time since the last sample (two samples in one frame): keep the
    // velocity rather than divide by zero.
    if (prevPanTime && now > *prevPanTime) velocity = delta / (now - *prevPanTime);
    prevPanTime = now;
}

void GameCameraInput::PanBy(engine::Vector2 screenDelta) {
    // The camera moves against the drag so the board follows the pointer: 100 pixels to the right
    // at 0.01 units per pixel move the pan 1 unit to the left.
    camera_->SetPan(camera_->pan() - screenDelta * camera_->screenToWorldScale());
}

void GameCameraInput::UpdateInertia() {
    // PanBy goes through SetPan, which would cancel the running fit, so the glide is given up
    // instead.
    if (camera_->isResettingView()) velocity = {0.0f, 0.0f};
    if (velocity.sqrMagnitude() <= 0.001f) return;
    const float dt = engine::Time::deltaTime();
    // Clamped, so a long frame brings the glide to rest instead of reversing it.
    const float damping = std::clamp(camera_->settings().panVelocityDrag * dt, 0.0f, 1.0f);
    // With a drag of 5 and a frame of 0.02 s a tenth is lost: 100 becomes 90.
    velocity = velocity - velocity * damping;
    PanBy(velocity * dt);
}

void GameCameraInput::Tap(engine::Vector2 /*position*/) {
    const float now = engine::Time::time();
    if (now - lastTapTime <= maxDurationForDoubleTap) camera_->ResetView(GameCamera::ResetMode::Snap, false);
    lastTapTime = now;
}

// Scales the zoom by oldDistance / newDistance around the world point under centre. Inside a snap
// zone, going further towards the limit is weakened and going back is not: from 100 to 50 at
// strength 0.5, the new distance counts as 75 and the zoom grows by 1.33 instead of 2.
void GameCameraInput::Pinch(engine::Vector2 centre, float oldDistance, float newDistance) {
    const GameCameraSettings& s = camera_->settings();
    const float zoom = camera_->zoom();
    if (camera_->isInZoomSnapZone() && ((newDistance < oldDistance && zoom >= s.maxSnapZoom) ||
                                        (newDistance > oldDistance && zoom <= s.minSnapZoom))) {
        newDistance = oldDistance + (newDistance - oldDistance) * (1.0f - camera_->zoomSnapZoneStrength());
    }
    if (newDistance == 0.0f || !camera_->camera) return;
    // Has to be read before SetZoom changes the view; w1 reads the same screen point afterwards,
    // and their difference is the drift that the pan takes back.
    const engine::Vector3 w0 = camera_->camera->ScreenToWorldPoint(engine::Vector3(centre.x, centre.y, 0.0f));
    camera_->SetZoom(std::max(zoom * oldDistance / newDistance, 0.1f));
    const engine::Vector3 w1 = camera_->camera->ScreenToWorldPoint(engine::Vector3(centre.x, centre.y, 0.0f));
    camera_->SetPan(camera_->pan() - engine::Vector2(w1.x - w0.x, w1.y - w0.y));
}

}  // namespace Tarnwick::ZeltoCore
