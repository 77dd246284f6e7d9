/*
 * Restarts the button's bump for an arriving token and switches the button through its tween group
 * or, when none is set, through the object's active flag, which isShown then reads back.
 */
#include "ui/game/UICollectionButton.h"

#include "engine/scene/GameObject.h"

namespace zelto::inline ui {

void UICollectionButton::CollectToken() {
    if (CorvitLib::Tween::TweenBehaviour* tween = collectTween.Get()) tween->ResetAndPlay(true);
}

void UICollectionButton::SetShown(bool isShown) {
    if (CorvitLib::Tween::TweenGroup* group = collectButtonTween.Get()) {
        group->ShowImmediate(isShown);
    } else {
        gameObject()->SetActive(isShown);
    }
}

bool UICollectionButton::isShown() const {
    const CorvitLib::Tween::TweenGroup* group = collectButtonTween.Get();
    return group ? group->isShown() : gameObject()->activeSelf();
}

}  // namespace zelto::inline ui
