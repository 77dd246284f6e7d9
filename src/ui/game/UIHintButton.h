#pragma once
// A hint button's attention animation: Attract fires the trigger "Attract"
// on its animator, which bounces the button's face once. The board view
// calls it to point an idle player at a hint, and the hint selector in its
// tutorial.

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "gameplay/ports/IUIHintSelector.h"

namespace zelto::inline ui {

class UIHintButton : public engine::Component, public IUIHintButton {
public:
    static constexpr const char* kAttractTrigger = "Attract";

    engine::Weak<engine::Animator> attractAnimator;

    void Attract() override;

    // An animator on `face` whose "Attract" trigger plays a bounce of `seconds`.
    static engine::Animator* BuildAnimator(engine::GameObject* face, float seconds);
};

}  // namespace zelto::inline ui
