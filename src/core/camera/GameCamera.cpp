/*
 * Moves the orthographic camera in three ways: direct calls to SetZoom and SetPan, a timed fit
 * started by ResetView, and edge scrolling. ResetView computes the target and the start values;
 * StepAutoMovement carries them out, once per frame from LateUpdate or at once for an immediate
 * fit. SetZoom and SetPan end a running fit, so StepAutoMovement writes to the camera and its node
 * directly instead of through them. Awake has to run before Start, because the zoom limits come
 * from the settings it loads, and LateUpdate does nothing until Init has been called.
 */
#include "core/camera/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "core/camera/GameCameraContext.h"
#include "core/view/PieceView.h"
#include "core/view/TarnWickUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::ZeltoCore {

namespace {
// Compared with squared lengths, so it stands for 0.00001 units, or units per second for a
// velocity.
constexpr float kPanEpsilon = 1e-10f;

// The progress of a fit part: the curve at the elapsed share, clamped to
// [0, 1]. A missing curve runs linearly (the asset should provide one).
float Progress(const std::optional<engine::AnimationCurve>& curve, float t, const char* name) {
    if (!curve) {
        static bool warned = false;
        if (!warned) {
            engine::Log::Error(std::string("GameCamera::ResetView(): GameCameraSettings has no ") + name +
                               "; the fit runs linearly");
            warned = true;
        }
        return std::clamp(t, 0.0f, 1.0f);
    }
    return std::clamp(curve->Evaluate(t), 0.0f, 1.0f);
}

engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxDelta) {
    const engine::Vector2 d = target - current;
    const float dist = d.magnitude();
    // Within reach the target itself is returned, so a velocity slowed this way ends at exactly
    // zero. Otherwise the step has length maxDelta: from (0, 0) towards (10, 0) with 4 gives (4,
    // 0).
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d * (maxDelta / dist);
}
}  // namespace

engine::Event<>& GameCamera::afterUpdate() {
    static engine::Event<> event;
    return event;
}

void GameCamera::Awake() {
    cameraTransform = cameraOffset;
    settings_ = GameCameraSettings::Get();
}

void GameCamera::Start() {
    if (!camera) return;
    // The size set in the scene is kept as the reference for panSpeedScale, before SetZoom may
    // clamp it.
    defaultZoom_ = camera->orthographicSize;
    SetZoom(defaultZoom_);
}

float GameCamera::zoom() const {
    return camera ? camera->orthographicSize : 0.0f;
}

// Cancels a running fit first, which would otherwise overwrite the caller's zoom on the next
// frame.
void GameCamera::SetZoom(float value) {
    autoMovementMode = AutoMovementMode::None;
    if (camera) camera->orthographicSize = std::clamp(value, settings_.minZoom, settings_.maxZoom);
}

engine::Vector2 GameCamera::pan() const {
    if (!cameraTransform) return {};
    const engine::Vector3 p = cameraTransform->localPosition();
    return {p.x, p.y};
}

void GameCamera::SetPan(engine::Vector2 value) {
    autoMovementMode = AutoMovementMode::None;
    if (!cameraTransform) return;
    cameraTransform->SetLocalPosition(engine::Vector3(value.x, value.y, cameraTransform->localPosition().z));
}

// World units per screen pixel: the view is 2 * zoom units high, so zoom 5 on 1000 pixels gives
// 0.01. A height of zero yields 0, and drags then move nothing.
float GameCamera::screenToWorldScale() const {
    const int height = camera ? camera->pixelHeight() : engine::Screen::height();
    return height > 0 ? 2.0f * zoom() / static_cast<float>(height) : 0.0f;
}

float GameCamera::panSpeedScale() const {
    return defaultZoom_ > 0.0f ? zoom() / defaultZoom_ : 1.0f;
}

engine::Vector3 GameCamera::cameraWorldPosition() const {
    return cameraTransform ? cameraTransform->position() : engine::Vector3();
}

bool GameCamera::isInZoomSnapZone() const {
    const float z = zoom();
    return z >= settings_.maxSnapZoom || z <= settings_.minSnapZoom;
}

// How deep the zoom lies in a snap zone: t runs from 0 at the inner edge to 1 at the zoom limit
// and is then reshaped by the optional curve. With minSnapZoom 4 and minZoom 2, a zoom of 3 gives
// t = 0.5. Beyond the edge of a zone without width, t is 1.
float GameCamera::zoomSnapZoneStrength() const {
    const float z = zoom();
    float t;
    if (z < settings_.minSnapZoom) {
        const float span = settings_.minSnapZoom - settings_.minZoom;
        t = span > 0.0f ? (settings_.minSnapZoom - z) / span : 1.0f;
    } else if (z >= settings_.maxSnapZoom) {
        const float span = settings_.maxZoom - settings_.maxSnapZoom;
        t = span > 0.0f ? (z - settings_.maxSnapZoom) / span : 1.0f;
    } else {
        return 0.0f;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    if (!settings_.snapZoomDropoff) return t;
    return settings_.snapZoomDropoff->Evaluate(t);
}

void GameCamera::Init(GameView* view, const GameView::PlayZoneSettings& zone) {
    gameView_ = view;
    playZone_ = zone;
    isInit = true;
}

void GameCamera::ResetView(ResetMode mode, bool zoomOutOnly) {
    ResetView(mode, {0.0f, 0.0f}, 1.0f, zoomOutOnly);
}

void GameCamera::ResetView(ResetMode mode, engine::Vector2 offset, float zoomScale, bool zoomOutOnly) {
    if (!gameView_ || !gameView_->baseModel() || !gameView_->baseModel()->tileGraph() || !camera || !cameraTransform) {
        engine::Log::Error("GameCamera::ResetView(): no board is loaded");
        return;
    }
    const TileGraph& graph = *gameView_->baseModel()->tileGraph();
    Coord min, max;
    graph.GetPieceBounds(min, max);

    const IGameCameraContext& context = IGameCameraContext::Current();
    const int longest = context.GetLongestWordColumns(*gameView_);
    const int w0 = max.col - min.col;
    const bool widened = longest > w0;
    if (widened) {
        // Half of the missing columns goes to each side, rounded up to keep the bounds symmetric:
        // for longest 9 and w0 6, d is 2 and the difference becomes 10.
        const int d = static_cast<int>(std::ceil((longest - w0) * 0.5));
        min.col -= d;
        max.col += d;
    }
    // The centre of the unwidened bounds (the widening is symmetric), in world space.
    const engine::Vector3 mid = gameView_->LocalToWorld(graph.GetMidPosition());
    const engine::Vector3 size = graph.GetPuzzleSize(min, max);
    float width = size.x;
    float height = size.y;
    float rowMargin;
    if (context.IsTutorialOrEarlyLevel()) {
        width += 2.0f * settings_.optimalZoomTilePaddingTutorial.x;
        rowMargin = settings_.optimalZoomTilePaddingTutorial.y;
    } else {
        if (!widened) width += 2.0f * settings_.optimalZoomTilePadding.x;
        rowMargin = settings_.optimalZoomTilePadding.y;
    }
    height += 2.0f * rowMargin;

    // The safe zone: the screen rect the puzzle is fitted into.
    float aspect = camera->aspect();
    float share = 1.0f;
    // Without a safe zone the camera's own position stands in, so cam - zone below is zero and the
    // puzzle is centred in the whole view, apart from the offset.
    engine::Vector3 zone = cameraWorldPosition();
    if (engine::ui::RectTransform* safe = playZone_.safeZone) {
        engine::Vector3 topLeft, bottomRight;
        TarnWickUtil::GetUIRectBounds(*safe, topLeft, bottomRight);
        const float dy = bottomRight.y - topLeft.y;
        if (dy != 0.0f) aspect = std::fabs((bottomRight.x - topLeft.x) / dy);
        zone = safe->position();
        if (auto* scaler = safe->gameObject()->GetComponentInParent<engine::ui::CanvasScaler>(true)) {
            if (scaler->referenceResolution.y > 0.0f) share = safe->rect().height / scaler->referenceResolution.y;
        }
    }
    // Written as negated comparisons so that NaN is rejected too, before the divisions below.
    if (!(aspect > 0.0f) || !(share > 0.0f) || !(height > 0.0f)) {
        engine::Log::Error("GameCamera::ResetView(): the safe zone has no area");
        return;
    }
    // The full view height needed. If the height is the tighter side it counts directly, otherwise
    // the width is converted through the aspect; dividing by share leaves room outside the safe
    // zone. A 10 by 10 puzzle with aspect 0.5 and share 0.8 needs 10 / 0.5 / 0.8 = 25, an
    // orthographic size of 12.5.
    const float need = (width / height < aspect ? height : width / aspect) / share;
    const float current = zoom();
    // need is a full height and current a half height, hence the factor 2. A board that needs less
    // than the present view is left alone, before any state has changed.
    if (zoomOutOnly && need < 2.0f * current) return;

    // Clears leftover edge-scroll speed, which would otherwise carry on once the fit ends.
    autoScrollVelocity = {0.0f, 0.0f};
    resetTargetZoom = std::clamp(need * 0.5f, settings_.minAutoZoom, settings_.maxAutoZoom) * zoomScale;
    const float k = current > 0.0f ? resetTargetZoom / current : 1.0f;
    const engine::Vector3 cam = cameraWorldPosition();
    // The safe zone is taken to keep its place on the screen, so its world distance from the
    // camera grows by k with the zoom. From size 5 to 10, k is 2: a zone 1 unit above the camera
    // ends 2 above it, so the camera goes to mid.y - 2 and the puzzle lands in the zone.
    const engine::Vector3 p(mid.x + k * (offset.x + cam.x - zone.x), mid.y + k * (offset.y + cam.y - zone.y), mid.z);
    const engine::Vector3 local = transform()->InverseTransformPoint(p);
    // The node's present z is kept, because the distance check in StepAutoMovement includes z and
    // has to reach zero.
    resetTargetPan = engine::Vector3(local.x, local.y, cameraTransform->localPosition().z);

    autoMovementMode = AutoMovementMode::Reset;
    resetMode = mode;
    autoMovementStartTime = engine::Time::time();
    autoMovementStartZoom = current;
    autoMovementStartPan = pan();
    if (mode == ResetMode::Immediate) StepAutoMovement();
}

// Zoom and pan share one clock but have durations of their own, and the mode returns to None only
// when both have arrived. Each value is computed from its start and the elapsed time, not from the
// previous frame, so the frame rate doesn't change the path.
void GameCamera::StepAutoMovement() {
    if (!camera || !cameraTransform) return;
    const float elapsed = engine::Time::time() - autoMovementStartTime;
    if (camera->orthographicSize != resetTargetZoom) {
        if (resetMode == ResetMode::Immediate) {
            camera->orthographicSize = resetTargetZoom;
        } else {
            const float duration =
                resetMode == ResetMode::Snap ? settings_.snapResetZoomDuration : settings_.slowResetZoomDuration;
            const float t = duration > 0.0f ? elapsed / duration : 1.0f;
            // When the time is up the target is set exactly, so the fit ends
            // whatever the curve's last value.
            camera->orthographicSize =
                t >= 1.0f ? resetTargetZoom
                          : autoMovementStartZoom + Progress(settings_.resetZoomCurve, t, "resetZoomCurve") *
                                                        (resetTargetZoom - autoMovementStartZoom);
        }
    }
    const engine::Vector3 local = cameraTransform->localPosition();
    if ((local - resetTargetPan).sqrMagnitude() >= kPanEpsilon) {
        if (resetMode == ResetMode::Immediate) {
            cameraTransform->SetLocalPosition(resetTargetPan);
        } else {
            const float duration =
                resetMode == ResetMode::Snap ? settings_.snapResetPanDuration : settings_.slowResetPanDuration;
            const float t = duration > 0.0f ? elapsed / duration : 1.0f;
            const engine::Vector2 target(resetTargetPan.x, resetTargetPan.y);
            const engine::Vector2 p =
                t >= 1.0f ? target
                          : autoMovementStartPan +
                                (target - autoMovementStartPan) * Progress(settings_.resetPanCurve, t, "resetPanCurve");
            cameraTransform->SetLocalPosition(engine::Vector3(p.x, p.y, local.z));
        }
    }
    const engine::Vector3 now = cameraTransform->localPosition();
    const engine::Vector2 d(now.x - resetTargetPan.x, now.y - resetTargetPan.y);
    if (d.sqrMagnitude() < kPanEpsilon && camera->orthographicSize == resetTargetZoom) {
        autoMovementMode = AutoMovementMode::None;
    }
}

void GameCamera::LateUpdate() {
    if (!isInit) return;
    // A held piece takes over from a running fit, which isn't resumed afterwards. With no piece
    // and no fit, UpdateEdgeScroll still runs to slow down what is left of the scrolling.
    if (gameView_ && gameView_->hasActivePiece()) {
        autoMovementMode = AutoMovementMode::None;
        UpdateEdgeScroll();
    } else if (autoMovementMode == AutoMovementMode::Reset) {
        StepAutoMovement();
    } else {
        UpdateEdgeScroll();
    }
    afterUpdate().Raise();
}

// Active pieces near an edge of the safe zone vote for a direction; the sum sets a target velocity
// that autoScrollVelocity approaches at a limited rate.
void GameCamera::UpdateEdgeScroll() {
    float h = 0.0f;
    float v = 0.0f;
    if (gameView_ && gameView_->hasActivePiece() && gameView_->safeZoneSource && camera) {
        engine::Vector3 topLeft, bottomRight;
        TarnWickUtil::GetUIRectBounds(*gameView_->safeZoneSource, topLeft, bottomRight);
        const engine::Vector3 tl = camera->WorldToScreenPoint(topLeft);
        const engine::Vector3 br = camera->WorldToScreenPoint(bottomRight);
        const float left = tl.x, top = tl.y, right = br.x, bottom = br.y;
        // Scaled by the dots per inch, so the band keeps its physical width on screens of
        // different density.
        const float band = settings_.autoScrollThreshold * engine::Screen::dpi();
        for (PieceView* piece : gameView_->GetActivePieces()) {
            if (piece->state != PieceViewState::Active) continue;
            const engine::Vector2 p = piece->dragScreenPosition();
            if (p.x < left + band) h -= 1.0f;
            if (p.x > right - band) h += 1.0f;
            if (p.y > top - band) v += 1.0f;
            if (p.y < bottom + band) v -= 1.0f;
        }
        // Two pieces at the same edge count as one, and pieces at opposite edges cancel out.
        h = std::clamp(h, -1.0f, 1.0f);
        v = std::clamp(v, -1.0f, 1.0f);
    }
    const float dt = engine::Time::deltaTime();
    const bool atRest = autoScrollVelocity.x == 0.0f && autoScrollVelocity.y == 0.0f;
    // The deceleration rate applies only when nothing pulls; a change of direction uses the
    // acceleration rate.
    if (!atRest && h == 0.0f && v == 0.0f) {
        autoScrollVelocity = MoveTowards(autoScrollVelocity, {0.0f, 0.0f}, settings_.autoScrollDeceleration * dt);
    } else {
        const engine::Vector2 target = engine::Vector2(h, v) * (settings_.autoScrollSpeed * panSpeedScale());
        autoScrollVelocity = MoveTowards(autoScrollVelocity, target, settings_.autoScrollAcceleration * dt);
    }
    if (autoScrollVelocity.sqrMagnitude() < kPanEpsilon) return;
    SetPan(pan() + autoScrollVelocity * dt);
}

}  // namespace Tarnwick::ZeltoCore
