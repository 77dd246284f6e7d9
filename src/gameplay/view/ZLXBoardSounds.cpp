/*
 * Forwards each sound to one shared player function, which is created empty on first use and
 * replaced through SetPlayer; while empty, Play does nothing.
 */
#include "gameplay/view/ZLXBoardSounds.h"

#include <utility>

namespace zelto::inline gameplay {

namespace {
std::function<void(ZLXBoardSound)>& Player() {
    static std::function<void(ZLXBoardSound)> player;
    return player;
}
}  // namespace

void ZLXBoardSounds::Play(ZLXBoardSound sound) {
    if (Player()) Player()(sound);
}

void ZLXBoardSounds::SetPlayer(std::function<void(ZLXBoardSound)> player) {
    Player() = std::move(player);
}

}  // namespace zelto::inline gameplay
