/*
 * Shows the tutorial's tooltips and a finger that slides over and over from a source to a target
 * on the board. Both run as routines steered by flags: showTooltip is checked after a tooltip's
 * delay, fingerAnimationPlaying in each step of the slide, so hiding lowers a flag and lets the
 * routine end itself. Show comes first, because enabling the object resets those flags and the
 * tooltip list. While the player drags a piece, the finger fades out and later starts again from
 * the source.
 */
#include "ui/game/UIClassicTutorial.h"

#include <algorithm>

#include "core/camera/GameCamera.h"
#include "core/view/GameView.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "ui/kit/UIPath.h"
#include "ui/kit/UIToolTip.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::Vector3;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Null without a game controller or when the board's view is of another type; callers treat that
// as no camera and no drag.
ZLXGameView* BoardView() {
    if (!GameController::hasInstance()) return nullptr;
    return dynamic_cast<ZLXGameView*>(GameController::Instance()->board().GetView());
}

// A point of the board's world as a point of the world `near` draws in (its
// canvas's), through the screen; unchanged without a board camera or canvas.
Vector3 BoardToCanvasWorld(Vector3 board, const engine::GameObject& near) {
    const ZLXGameView* view = BoardView();
    const engine::Camera* boardCamera = view && view->boardCamera ? view->boardCamera->camera : nullptr;
    const auto* canvas = near.GetComponentInParent<engine::ui::Canvas>(true);
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(near.transform());
    if (!boardCamera || !canvas || !rect) return board;
    // Two cameras are involved: the board's camera takes the point to the screen, and the canvas's
    // own takes it from there into the rect's local space.
    const Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(boardCamera, board);
    Vector2 local;
    if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, screen, canvas->rootCanvas()->drawCamera(), local)) {
        return board;
    }
    return near.transform()->TransformPoint(Vector3(local.x, local.y, 0));
}

void SetWorld(const engine::Weak<engine::GameObject>& go, Vector3 world) {
    if (engine::GameObject* g = go.Get()) g->transform()->SetPosition(world);
}

}  // namespace

void UIClassicTutorial::Show(int levelIndex) {
    if (engine::ui::RectTransform* finger = hintFinger.Get()) finger->gameObject()->SetActive(false);
    // Enabling runs OnEnable, which clears showTooltip and the list, so this has to happen before
    // the routine starts and sets them.
    gameObject()->SetActive(true);
    StartRoutine(DoFirstTooltip(toolTipEnterDelay, levelIndex));
}

engine::Routine UIClassicTutorial::DoFirstTooltip(float delay, int levelIndex) {
    // Raised before the wait, so that a HideTooltip during the delay cancels the tooltip.
    showTooltip = true;
    co_await engine::WaitSeconds{delay};
    if (!showTooltip) co_return;
    toolTips = levelIndex != 0 ? toolTipTextLevel2 : toolTipTextLevel1;
    if (toolTips.empty()) co_return;
    // Keeps a kept index inside the chosen list: with 2 texts, index 3 becomes 1.
    toolTipIndex = std::clamp(toolTipIndex, 0, static_cast<int>(toolTips.size()) - 1);
    if (UIToolTip* tip = toolTip.Get())
        tip->Show(false, toolTips[static_cast<std::size_t>(toolTipIndex)], true, levelIndex != 0);
}

void UIClassicTutorial::ShowNextTooltip(float delay) {
    showTooltip = true;
    StartRoutine(DoNextTooltip(delay));
}

engine::Routine UIClassicTutorial::DoNextTooltip(float delay) {
    co_await engine::WaitSeconds{delay};
    // The list is empty until DoFirstTooltip has chosen one, so a call before that shows nothing.
    if (!showTooltip || toolTips.empty()) co_return;
    // Stops at the last text: with 3 texts, index 2 stays 2 and that text is shown again.
    toolTipIndex = std::min(toolTipIndex + 1, static_cast<int>(toolTips.size()) - 1);
    if (UIToolTip* tip = toolTip.Get()) tip->Show(false, toolTips[static_cast<std::size_t>(toolTipIndex)], true, true);
}

void UIClassicTutorial::HideTooltip() {
    // Also cancels a tooltip that is still waiting out its delay.
    showTooltip = false;
    if (UIToolTip* tip = toolTip.Get()) tip->Hide(true);
}

void UIClassicTutorial::ShowHintFinger(Vector3 source, Vector3 target) {
    UIPath* path = fingerPath.Get();
    engine::ui::RectTransform* finger = hintFinger.Get();
    if (!path || !finger) return;
    finger->gameObject()->SetActive(true);
    const Vector3 from = BoardToCanvasWorld(source, *gameObject());
    const Vector3 to = BoardToCanvasWorld(target, *gameObject());
    // The handles a third of the way in from each end, bowed upward.
    const Vector3 up = transform()->TransformVector(Vector3(0, fingerArc, 0));
    SetWorld(path->origin, from);
    SetWorld(path->target, to);
    // From x = 0 to x = 9 the handles stand at 3 and 6, both raised by the same amount.
    SetWorld(path->originHandle, from + (to - from) * (1.0f / 3.0f) + up);
    SetWorld(path->targetHandle, from + (to - from) * (2.0f / 3.0f) + up);
    // Puts the finger at the start before the loop's first wait, not where an earlier run left it.
    finger->SetPosition(from);
    if (CorvitLib::Tween::TweenBehaviour* fade = fingerFadeTween.Get()) fade->duration = fingerFadeDuration;
    StartRoutine(DoFingerLoop());
}

void UIClassicTutorial::HideHintFinger() {
    // The loop sees this at its next slide step, fades the finger out and ends.
    fingerAnimationPlaying = false;
}

void UIClassicTutorial::Hide() {
    HideTooltip();
    HideHintFinger();
}

bool UIClassicTutorial::isDragging() const {
    const ZLXGameView* view = BoardView();
    return view && view->hasActivePiece();
}

void UIClassicTutorial::PlaceFinger(float t) {
    UIPath* path = fingerPath.Get();
    engine::ui::RectTransform* finger = hintFinger.Get();
    if (!path || !finger) return;
    const Vector2 p = path->Evaluate(t);
    finger->SetPosition(Vector3(p.x, p.y, 0));
}

engine::Routine UIClassicTutorial::DoFingerLoop() {
    fingerAnimationPlaying = true;
    co_await engine::WaitSeconds{1.0f};
    while (isDragging()) co_await engine::NextFrame{};
    float t = 0.0f;
    // The floor keeps the division below valid when the duration is set to zero.
    const float duration = std::max(fingerAnimationDuration, 1e-4f);
    for (;;) {
        // The slide.
        for (;;) {
            CorvitLib::Tween::TweenGroup* group = fingerShowTween.Get();
            if (!fingerAnimationPlaying) {
                if (group) group->Hide();
                co_return;
            }
            // A drag starts the fade but lets the slide go on until the fade is over. Then the
            // time goes back to 0 and the loop idles, so the finger starts again from the source.
            if (isDragging()) {
                if (group && group->isShown()) group->Hide();
                if (!group || (!group->isShown() && !group->isPlaying())) {
                    t = 0.0f;
                    co_await engine::NextFrame{};
                    continue;
                }
            } else if (group && !group->isShown()) {
                group->Show();
            }
            t = std::clamp(t + engine::Time::deltaTime(), 0.0f, duration);
            const float p = fingerAnimationCurve.Evaluate(t / duration);
            PlaceFinger(p);
            // The curve's value ends the slide, not the time, so the curve has to reach 1 at its
            // end.
            if (p < 1.0f) {
                co_await engine::NextFrame{};
                continue;
            }
            break;
        }
        // The rest at the target, cut short by a drag.
        float hold = fingerExitHoldDelay;
        while (hold > 0.0f && !isDragging()) {
            hold -= engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        if (CorvitLib::Tween::TweenGroup* group = fingerShowTween.Get()) group->Hide();
        while (fingerShowTween.Get() && fingerShowTween.Get()->isPlaying()) co_await engine::NextFrame{};
        // Reset after the fade has finished, so the finger doesn't jump back to the source while
        // still visible.
        t = 0.0f;
        co_await engine::WaitSeconds{fingerRepeatDelay};
    }
}

void UIClassicTutorial::OnEnable() {
    toolTipIndex = 0;
    toolTips.clear();
    showTooltip = false;
    fingerAnimationPlaying = false;
    // Hidden without a fade, so the group starts out as not shown and the loop's first step fades
    // the finger in.
    if (CorvitLib::Tween::TweenGroup* group = fingerShowTween.Get()) group->HideImmediate();
}

}  // namespace zelto::inline ui
