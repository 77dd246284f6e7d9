#pragma once
// The hint selector and the hint buttons of the game screen. The bases hold
// no tutorial hints and show nothing.

#include "config/HintType.h"

namespace zelto::inline gameplay {

class IUIHintSelector {
public:
    virtual ~IUIHintSelector() = default;
    // True while its hint tutorial runs and it still holds a free hint of that kind.
    virtual bool HasTutorialHint(HintType /*hintType*/) const { return false; }
    virtual void UseTutorialHint(HintType /*hintType*/) {}
    virtual void ResetEffects() {}
    // Starts its tutorial timer once.
    virtual void RunTutorial() {}
    virtual void Hide() {}
};

class IUIHintButton {
public:
    virtual ~IUIHintButton() = default;
    // Plays the button's attention animation.
    virtual void Attract() {}
};

}  // namespace zelto::inline gameplay
