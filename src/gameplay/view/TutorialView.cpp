/*
 * Switches the tutorial overlay on and off and moves its drop marker. Show must come before the
 * first target, because it forgets the previous one.
 */
#include "gameplay/view/TutorialView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zelto::inline gameplay {

void TutorialView::Show() {
    isSet_ = false;
    gameObject()->SetActive(true);
    if (dragTarget) dragTarget->gameObject()->SetActive(false);
}

void TutorialView::Hide() {
    gameObject()->SetActive(false);
}

void TutorialView::SetDragTarget(Tarnwick::ZeltoCore::Coord puzzleCoord, int portionIndex) {
    // The pictures follow the index even when the marker stays put; an index outside the list
    // hides them all.
    for (std::size_t i = 0; i < portionSprites.size(); ++i) {
        if (portionSprites[i]) portionSprites[i]->SetActive(static_cast<int>(i) == portionIndex);
    }
    if (!dragTarget) return;
    const engine::Vector3 point = puzzleCoord.vector3();
    // Repeated calls for the same cell return here, so the marker's animation is not restarted
    // each time.
    if (isSet_ && (dragTarget->position() - point).magnitude() < 0.00001f) return;
    isSet_ = true;
    dragTarget->SetPosition(point);
    // Hiding and showing the marker restarts its animation.
    dragTarget->gameObject()->SetActive(false);
    dragTarget->gameObject()->SetActive(true);
}

void TutorialView::HideDragTarget() {
    if (dragTarget) dragTarget->gameObject()->SetActive(false);
}

}  // namespace zelto::inline gameplay
