#pragma once
// A scene that shows one puzzle's board as a player sees it, without the
// menus, ready to play: the game's board (ZLXBoardBuilder) with the puzzle's
// first portion spawned. The pack comes from the pack repository, as the game
// reads it (the writable root's copy first), and the level is configured as
// the game configures it. Registered under "board_preview".
//
//   ZLXBoardPreview::Register("classic_1:0");
//   engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);

#include <optional>
#include <string>

namespace zelto::inline shell {

class ZLXBoardPreview {
public:
    static constexpr const char* kSceneName = "board_preview";

    struct PuzzleRef {
        std::string packId;
        int puzzleIndex = 0;
    };

    // "PACKID:INDEX" with a pack id of lower-case letters, digits and "_" only; none for anything else.
    static std::optional<PuzzleRef> ParseRef(const std::string& text);
    // Makes the puzzle the current level (loading the packs when they are not); false, logged, when the
    // manifest has no such pack or the pack no such puzzle.
    static bool ConfigureLevel(const PuzzleRef& ref);
    // Registers the scene for the puzzle; false (logged) when the reference is malformed.
    static bool Register(const std::string& puzzleRef);
};

}  // namespace zelto::inline shell
