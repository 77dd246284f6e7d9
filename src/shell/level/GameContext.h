#pragma once
// From which kind of screen play was started; the chapter-progress screen
// reads it to decide where the player goes after a puzzle.

#include <memory>

namespace zelto::inline shell {

enum class NavigationContext : int { ChapterPlay = 0, DailyPuzzle = 1, LevelSelect = 2, SpecialEvent = 3, Admin = 4 };

class GameContext {
public:
    NavigationContext navigationContext = NavigationContext::ChapterPlay;

    // Created on first access with ChapterPlay.
    static GameContext& current();
    // Drops the current context.
    static void Reset();

    void SetNavigation(NavigationContext navigation) { navigationContext = navigation; }

private:
    static inline std::unique_ptr<GameContext> current_;
};

}  // namespace zelto::inline shell
