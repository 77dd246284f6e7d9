/*
 * On each enable, restarts the animator at offset divided by the current state's length: 0.5 s of
 * 2 s is 0.25.
 */
#include "ui/kit/UISpotlightEffect.h"

namespace zelto::inline ui {

void UISpotlightEffect::OnEnable() {
    engine::Animator* a = animator.Get();
    if (!a) return;
    const float length = a->GetCurrentAnimatorStateInfo(0).length;
    a->Play(animationName, 0, length > 0.0f ? offset / length : 0.0f);
}

}  // namespace zelto::inline ui
