#pragma once
namespace zelto::inline shell {

// The names of the game's three scenes.

struct GameScenes {
    static constexpr const char* Main = "scene_main";
    static constexpr const char* Preload = "scene_preload";
    static constexpr const char* Game = "scene_game";
};

}  // namespace zelto::inline shell
