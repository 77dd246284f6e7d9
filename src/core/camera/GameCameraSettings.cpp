/*
 * Fills the camera tuning from one JSON object, passing each field to a shared reader under a key
 * spelled like the field. Renaming a field's key here without changing the asset would part the
 * two.
 */
#include "core/camera/GameCameraSettings.h"

#include "config/ConfigReader.h"

namespace Tarnwick::ZeltoCore {

void GameCameraSettings::Read(const engine::json::Json& j) {
    zelto::ConfigReader r(j, kTypeName);
    r.Read("autoScrollSpeed", autoScrollSpeed);
    r.Read("autoScrollThreshold", autoScrollThreshold);
    r.Read("autoScrollDeceleration", autoScrollDeceleration);
    r.Read("autoScrollAcceleration", autoScrollAcceleration);
    r.Read("panVelocityDrag", panVelocityDrag);
    r.Read("snapResetPanDuration", snapResetPanDuration);
    r.Read("slowResetPanDuration", slowResetPanDuration);
    r.Read("snapResetZoomDuration", snapResetZoomDuration);
    r.Read("slowResetZoomDuration", slowResetZoomDuration);
    // The curves are optionals, unlike the numbers around them, so whoever uses one must handle it
    // holding no value.
    r.Read("resetZoomCurve", resetZoomCurve);
    r.Read("resetPanCurve", resetPanCurve);
    r.Read("minZoom", minZoom);
    r.Read("maxZoom", maxZoom);
    r.Read("minAutoZoom", minAutoZoom);
    r.Read("maxAutoZoom", maxAutoZoom);
    r.Read("minSnapZoom", minSnapZoom);
    r.Read("maxSnapZoom", maxSnapZoom);
    r.Read("snapZoomReturnSpeed", snapZoomReturnSpeed);
    r.Read("snapZoomDropoff", snapZoomDropoff);
    r.Read("optimalZoomTilePadding", optimalZoomTilePadding);
    // The tutorial padding has its own key, so it can differ from the normal one.
    r.Read("optimalZoomTilePaddingTutorial", optimalZoomTilePaddingTutorial);
}

}  // namespace Tarnwick::ZeltoCore
