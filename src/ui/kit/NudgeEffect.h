#pragma once
// Slides a control's content a little towards a nudge while the control is
// selected, with a critically damped spring, and back when the nudge ends or
// the control loses the selection. The content moves under a "NudgeOffset"
// child created at wake-up, which takes the control's children in their
// order. The tuning (curve, smoothing times, distance) is the main
// configuration's.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/INudgeHandler.h"

namespace zelto::inline ui {

class NudgeEffect : public engine::Component,
                    public INudgeHandler,
                    public engine::ui::IDeselectHandler,
                    public engine::ui::ISelectHandler {
public:
    bool useDebugNudge = false;
    engine::Vector2 debugNudge;
    bool horizontal = true;
    bool vertical = true;
    engine::Vector2 currentNudge;
    engine::Vector2 targetNudge;
    engine::Vector2 nudgeVelocity;
    engine::Weak<engine::ui::RectTransform> pivot;
    engine::Vector2 originalAnchorPosition;

    void OnNudge(const NudgeEventData& nudge) override;
    void OnDeselect(engine::ui::BaseEventData& e) override;
    void OnSelect(engine::ui::BaseEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace zelto::inline ui
