#pragma once
// The tutorial overlay of the first two puzzles: a sequence of instruction
// bubbles, one per step of the level, and in the very first puzzle a
// fingertip that slides again and again from one piece to the piece it must
// join. The board view decides when (Show, ShowNextTooltip, ShowHintFinger,
// Hide); the finger steps aside while the player drags a piece.

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIClassicTutorial.h"
#include "utility/tween/TweenBehaviour.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UIPath;
class UIToolTip;

class UIClassicTutorial : public engine::Component, public IUIClassicTutorial {
public:
    engine::Weak<UIToolTip> toolTip;
    float toolTipEnterDelay = 1.0f;
    std::vector<std::string> toolTipTextLevel1{"Drag the pieces together to spell a word of the phrase.",
                                               "Well done! Now find the next word."};
    std::vector<std::string> toolTipTextLevel2{"Words read left to right. Join the pieces to finish the phrase."};
    std::vector<std::string> toolTips;
    int toolTipIndex = 0;
    bool showTooltip = false;

    engine::Weak<engine::ui::RectTransform> hintFinger;
    engine::Weak<UIPath> fingerPath;
    float fingerAnimationDuration = 1.2f;
    engine::AnimationCurve fingerAnimationCurve{{engine::Keyframe(0, 0, 0, 0), engine::Keyframe(1, 1, 0, 0)}};
    float fingerExitHoldDelay = 0.5f;
    float fingerRepeatDelay = 0.3f;
    float fingerFadeDuration = 0.3f;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> fingerFadeTween;
    engine::Weak<CorvitLib::Tween::TweenGroup> fingerShowTween;
    bool fingerAnimationPlaying = false;
    // How far (in canvas units) the slide bows upward between its ends.
    float fingerArc = 60.0f;

    void Show(int levelIndex) override;
    void ShowNextTooltip(float delay) override;
    void HideTooltip() override;
    // `source` and `target` are points of the board's world.
    void ShowHintFinger(engine::Vector3 source, engine::Vector3 target) override;
    void HideHintFinger() override;
    void Hide() override;

protected:
    void OnEnable() override;

private:
    engine::Routine DoFirstTooltip(float delay, int levelIndex);
    engine::Routine DoNextTooltip(float delay);
    engine::Routine DoFingerLoop();
    bool isDragging() const;
    void PlaceFinger(float t);
};

}  // namespace zelto::inline ui
