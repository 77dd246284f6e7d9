#pragma once
// The staging overlay of a collected token: it veils the screen, lifts the
// token's picture from where it sits to the presentation spot along a
// bouncing curve, shows the token enlarged with its glow and the action
// button ("Collect"), and holds its caller until that button is pressed;
// there is no time-out. Complete clears the veil, or leaves it up for the
// screen behind to take away.
//
//   co_await presentation->Present(view->gameObject(), 3.0f, "Collect");
//   ... the token drops into its set ...
//   co_await presentation->Complete(fadeOutBlur);

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/results/ResultsStyle.h"

namespace zelto::inline ui {

class UIPresentation : public engine::Component {
public:
    // Seconds the veil takes to fade in and out.
    float blurSeconds = 0.3f;
    // Seconds between the token's appearance and the action button.
    float appearSeconds = 0.2f;

    // The veil over the screen behind the token (its group's alpha fades).
    engine::Weak<engine::ui::CanvasGroup> blur;
    engine::Weak<engine::Transform> presentationPosition;
    engine::Weak<LocalizedLabel> actionLabel;
    engine::Weak<engine::GameObject> actionButton;
    engine::Weak<engine::GameObject> backgroundEffect;
    engine::Weak<engine::ui::Image> appearAndMoveToEffect;
    bool isWaitingForAction = false;

    // The overlay under `parent`, covering it, switched off.
    static UIPresentation* Create(engine::GameObject* parent, const ResultsStyle& style);

    // The point of the glide at curve value k: the quadratic curve from
    // `start` to `end` whose control point is their middle raised by `height`.
    static engine::Vector3 BouncePoint(engine::Vector3 start, engine::Vector3 end, float height, float k);

    // Stages `presentationObject` (a token view: an object with a child
    // image) at `presentationScale`; ends once the action button is pressed.
    engine::Routine Present(engine::GameObject* presentationObject, float presentationScale, std::string actionText);
    // Clears the veil (fadeOutBlur) or leaves it up; ends when done.
    engine::Routine Complete(bool fadeOutBlur);
    void OnClick_Action();

protected:
    void OnEnable() override;

private:
    void ResetParts();
    engine::Routine DoPresent(engine::Weak<engine::GameObject> presentationObject, float presentationScale,
                              std::string actionText);
    engine::Routine AppearAndMoveAnimation(engine::Vector3 start, engine::Vector3 end);
    engine::Routine DoComplete(bool fadeOutBlur);
};

}  // namespace zelto::inline ui
