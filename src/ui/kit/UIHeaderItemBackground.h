#pragma once
// A header background that fades in as the focused screen's list scrolls
// under it: every frame, the distance from this object's bottom edge up to
// the list's top (the screen's header row when it reports one through
// IScrollHeaderController, else the scroll content's top edge) sets the
// canvas group's alpha through `transparencyCurve`.

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Tarnwick::ZeltoCore {
class UIScreen;
class UIScreenController;
}  // namespace Tarnwick::ZeltoCore

namespace zelto::inline ui {

class UIHeaderItemBackground : public engine::Component {
public:
    engine::Weak<engine::ui::CanvasGroup> canvasGroup;
    engine::AnimationCurve transparencyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    engine::Weak<Tarnwick::ZeltoCore::UIScreenController> uiScreenController;
    engine::Weak<Tarnwick::ZeltoCore::UIScreen> currentScreen;
    engine::Weak<engine::ui::ScrollRect> currentScrollRect;

    // Content top minus own bottom, in world units, of the last frame.
    float distance() const { return distance_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float distance_ = 0.0f;
};

}  // namespace zelto::inline ui
