#pragma once
// A scene that shows one puzzle's board as a player sees it, without the
// menus: the board camera, the board view with its templates and the first
// portion of the puzzle's first phrase, spawned and ready to play. Registered
// under "board_preview"; the pack is read from the built-in content root.
//
//   ZLXBoardPreview::Register("classic_1:0");
//   engine::SceneManager::LoadScene(ZLXBoardPreview::kSceneName);

#include <memory>
#include <optional>
#include <string>

#include "gameplay/model/ZLXPuzzlePack.h"

class ZLXBoardPreview {
public:
    static constexpr const char* kSceneName = "board_preview";

    struct PuzzleRef {
        std::string packId;
        int puzzleIndex = 0;
    };

    // "PACKID:INDEX" with a pack id of lower-case letters, digits and "_" only; none for anything else.
    static std::optional<PuzzleRef> ParseRef(const std::string& text);
    // Reads a pack of the built-in content root; none (with a logged error) when it cannot be read.
    static std::shared_ptr<ZLXPuzzlePack> ReadPack(const std::string& packId);
    // Registers the scene for the puzzle; false (logged) when the reference is malformed.
    static bool Register(const std::string& puzzleRef);
};
