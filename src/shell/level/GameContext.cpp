/*
 * Keeps the one shared context; a reference from current() is valid only until Reset.
 */
#include "shell/level/GameContext.h"

namespace zelto::inline shell {

GameContext& GameContext::current() {
    if (!current_) current_ = std::make_unique<GameContext>();
    return *current_;
}

void GameContext::Reset() {
    current_.reset();
}

}  // namespace zelto::inline shell
