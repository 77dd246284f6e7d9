#pragma once
// The title's achievements button: opens the platform's achievements view.

#include "engine/scene/Component.h"

namespace zelto::inline ui {

class UIAchievementButton : public engine::Component {
public:
    void OnClick_Button();
};

}  // namespace zelto::inline ui
