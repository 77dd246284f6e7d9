/*
 * Records a pip's state and mirrors it in which objects are active; fill is optional.
 */
#include "ui/game/UIClassicPhrasePip.h"

namespace zelto::inline ui {

void UIClassicPhrasePip::SetState(State state) {
    state_ = state;
    gameObject()->SetActive(state != State::Hidden);
    if (engine::GameObject* f = fill.Get()) f->SetActive(state == State::Filled);
}

}  // namespace zelto::inline ui
