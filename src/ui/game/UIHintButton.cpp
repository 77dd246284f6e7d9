/*
 * Gives a button's face a short bounce that can be fired on demand. BuildAnimator puts the curves,
 * the clip and a two-state controller together in code, and Attract only sets the trigger, so
 * nothing moves until attractAnimator refers to an animator that has it.
 */
#include "ui/game/UIHintButton.h"

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace zelto::inline ui {

void UIHintButton::Attract() {
    if (engine::Animator* animator = attractAnimator.Get()) animator->SetTrigger(kAttractTrigger);
}

engine::Animator* UIHintButton::BuildAnimator(engine::GameObject* face, float seconds) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    // Up to 1.18, a smaller rebound, then at rest; a slight tilt each way.
    AnimationCurve scale({{0, 1, 0, 0},
                          {seconds * 0.25f, 1.18f, 0, 0},
                          {seconds * 0.5f, 0.94f, 0, 0},
                          {seconds * 0.75f, 1.06f, 0, 0},
                          {seconds, 1, 0, 0}});
    // With seconds at 0.8, the tilt peaks at 0.16 s, just before the scale does at 0.2 s.
    AnimationCurve tilt({{0, 0, 0, 0},
                         {seconds * 0.2f, 8, 0, 0},
                         {seconds * 0.45f, -6, 0, 0},
                         {seconds * 0.7f, 3, 0, 0},
                         {seconds, 0, 0, 0}});
    auto bounce = std::make_shared<engine::AnimationClip>("HintButton_Attract", seconds);
    bounce->Track("", AnimatedProperty::LocalScale, scale);
    bounce->Track("", AnimatedProperty::LocalRotationZ, tilt);
    auto controller = std::make_shared<engine::AnimatorController>("HintButton");
    controller->AddTrigger(kAttractTrigger);
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", nullptr);
    base.AddState("Attract", bounce);
    base.AddTransition("", "Attract").If(kAttractTrigger);
    // Exit time 1 is the end of the clip, where scale is back at 1 and tilt at 0, so the return to
    // Idle does not jump.
    base.AddTransition("Attract", "Idle").ExitTime(1.0f);
    return face->AddComponentWith<engine::Animator>([&](engine::Animator& a) { a.controller = controller; });
}

}  // namespace zelto::inline ui
