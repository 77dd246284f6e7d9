#pragma once
// Starts an animator state part-way through when enabled: `offset` seconds
// into it, so several spotlights on one screen do not pulse in step.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace zelto::inline ui {

class UISpotlightEffect : public engine::Component {
public:
    engine::Weak<engine::Animator> animator;
    std::string animationName;
    float offset = 0.0f;  // seconds

protected:
    void OnEnable() override;
};

}  // namespace zelto::inline ui
