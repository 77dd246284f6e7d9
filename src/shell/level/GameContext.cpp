#include "shell/level/GameContext.h"

GameContext& GameContext::current() {
    if (!current_) current_ = std::make_unique<GameContext>();
    return *current_;
}

void GameContext::Reset() {
    current_.reset();
}
