#include "gameplay/view/ZLXBoardSounds.h"

#include <utility>

namespace {
std::function<void(ZLXBoardSound)>& Player() {
    static std::function<void(ZLXBoardSound)> player;
    return player;
}
std::function<void(int)>& MeldPlayer() {
    static std::function<void(int)> player;
    return player;
}
}  // namespace

void ZLXBoardSounds::PlayMeld(int noteIndex) {
    if (MeldPlayer()) MeldPlayer()(noteIndex);
}

void ZLXBoardSounds::SetMeldPlayer(std::function<void(int)> player) {
    MeldPlayer() = std::move(player);
}

void ZLXBoardSounds::Play(ZLXBoardSound sound) {
    if (Player()) Player()(sound);
}

void ZLXBoardSounds::SetPlayer(std::function<void(ZLXBoardSound)> player) {
    Player() = std::move(player);
}
