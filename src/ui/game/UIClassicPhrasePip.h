#pragma once
// One pip of the phrase progress row: hidden, or shown filled or unfilled.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

namespace zelto::inline ui {

class UIClassicPhrasePip : public engine::Component {
public:
    enum class State { Hidden = 0, Filled = 1, Unfilled = 2 };

    engine::Weak<engine::GameObject> fill;  // shown while filled

    void SetState(State state);
    State state() const { return state_; }

private:
    State state_ = State::Hidden;
};

}  // namespace zelto::inline ui
