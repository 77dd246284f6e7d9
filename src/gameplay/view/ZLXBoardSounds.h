#pragma once
// The sounds the board's pieces play. The audio subsystem sits above the
// gameplay library, so it installs the player at start-up; until then every
// sound is silent. Main thread only.

#include <functional>

namespace zelto::inline gameplay {

enum class ZLXBoardSound { PickUp = 0, Drop = 1 };

class ZLXBoardSounds {
public:
    static void Play(ZLXBoardSound sound);
    // An empty function puts the silent default back.
    static void SetPlayer(std::function<void(ZLXBoardSound)> player);
};

}  // namespace zelto::inline gameplay
