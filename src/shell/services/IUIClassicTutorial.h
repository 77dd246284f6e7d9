#pragma once
// The tutorial overlay of the game screen. The base shows nothing.

class IUIClassicTutorial {
public:
    virtual ~IUIClassicTutorial() = default;
    // Shows the overlay and its tooltips for that puzzle after its own delay.
    virtual void Show(int /*levelIndex*/) {}
    virtual void Hide() {}
    virtual void HideTooltip() {}
    virtual void HideHintFinger() {}
    virtual void ShowNextTooltip(float /*delay*/) {}
};
