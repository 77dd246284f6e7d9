#pragma once
// The prize machine's capsule: two domes over a glow that bob while the
// capsule waits at the opener's spot ("PrizeAttract"), settle and wobble once
// told to present (trigger "next"), and part when opened ("PresentOpen"): the
// top dome lifts off and both fade. The end of the opening animation calls
// OnAnimationComplete, as an animation event would, which raises onPrizeOpen.
//
// The animation is timed by the engine's frame time, so a stepped clock
// drives it exactly.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

// Sizes on the 960 px reference; colours from the popup style.
struct UIPrizeRigStyle {
    float size = 240.0f;       // the capsule's diameter
    float bandHeight = 18.0f;  // the band where the domes meet
    engine::Rgba8 top{255, 255, 255, 235};
    engine::Rgba8 bottom{76, 104, 214};
    engine::Rgba8 band{246, 190, 48};
    engine::Rgba8 glow{246, 190, 48, 110};
};

class UIPrizeRig : public engine::Component {
public:
    static constexpr const char* TRIGGER_NEXT = "next";
    static constexpr const char* STATE_ATTRACT = "PrizeAttract";
    static constexpr const char* STATE_PRESENT = "Present";
    static constexpr const char* STATE_OPEN = "PresentOpen";

    // Designer values.
    float bobHeight = 14.0f;
    float bobSeconds = 1.4f;
    float wobbleDegrees = 6.0f;
    float openSeconds = 0.6f;
    float liftHeight = 150.0f;
    float liftDegrees = -28.0f;
    float bandOffset = 9.0f;  // each dome's distance from the middle

    engine::Weak<engine::ui::RectTransform> body;  // bobs
    engine::Weak<engine::ui::RectTransform> topDome;
    engine::Weak<engine::ui::RectTransform> bottomDome;
    engine::Weak<engine::ui::CanvasGroup> topGroup;
    engine::Weak<engine::ui::CanvasGroup> bottomGroup;
    engine::Weak<engine::ui::RectTransform> glow;
    engine::Weak<engine::ui::CanvasGroup> glowGroup;

    // Raised when the opening animation ends.
    engine::Event<> onPrizeOpen;
    bool isOpening = false;

    // The capsule named "PrizeRig" filling `parent`.
    static UIPrizeRig* Build(engine::GameObject* parent, const UIPrizeRigStyle& style);

    // Plays "PrizeAttract" from its start.
    void Reset();
    // Sets the trigger "next": the capsule settles to present.
    void Present();
    // Plays "PresentOpen" and ends when OnAnimationComplete has run.
    engine::Routine Open();
    // True unless the current state is "PresentOpen".
    bool GetIsInInitialState() const;
    // The opening animation's end event.
    void OnAnimationComplete();

    const std::string& currentState() const { return state_; }

protected:
    void Update() override;

private:
    void Play(const char* state);
    void Pose();

    std::string state_ = STATE_ATTRACT;
    float stateSeconds_ = 0.0f;
};

}  // namespace zelto::inline ui
