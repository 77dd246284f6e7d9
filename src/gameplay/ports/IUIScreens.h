#pragma once
// The landings and the end-of-puzzle screens of the game scene as the level
// loading and the board view open them. The landings are the interface's own
// (no stand-in); the end-of-puzzle bases show nothing.

#include "config/GameTime.h"
#include "engine/scene/Routine.h"

namespace zelto::inline gameplay {

class IUIDailyPuzzleLanding {
public:
    virtual ~IUIDailyPuzzleLanding() = default;
    virtual void Show(DateTime date) = 0;
    // Deactivates the landing at once.
    virtual void Hide() = 0;
    // True while the landing is open (active and not leaving for the board).
    virtual bool isOpen() const = 0;
};

class IUISpecialEventLanding {
public:
    virtual ~IUISpecialEventLanding() = default;
    // Deactivates the landing at once.
    virtual void Hide() = 0;
};

class IUIClassicResults {
public:
    virtual ~IUIClassicResults() = default;
    // The puzzle-complete sequence or the next-phrase transition.
    virtual void Show() {}
    // True while the sequence shows; taps on the in-game buttons wait for it.
    virtual bool isShowing() const { return false; }
};

class IUIChapterComplete {
public:
    virtual ~IUIChapterComplete() = default;
    // The chapter-progress screen: the after-puzzle gate, or the chapter-complete sequence.
    virtual void Show() {}
    // Shows the chapter's intro; ends when it is done (the stand-in's ends at once).
    virtual engine::Routine DoShowChapterIntro(int chapterIndex);
};

}  // namespace zelto::inline gameplay
