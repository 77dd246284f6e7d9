/*
 * Enabling the guide starts a routine that waits out any delay, fires the animator's enter trigger
 * and marks the guide as spawned. From then on each update passes the drag state on from the
 * parent piece.
 */
#include "gameplay/view/DropTarget.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "gameplay/view/ZLXPieceView.h"

namespace zelto::inline gameplay {

void DropTarget::Awake() {
    pieceView = GetComponentInParent<ZLXPieceView>(true);
}

void DropTarget::OnEnable() {
    StartRoutine(DoEnter());
}

engine::Routine DropTarget::DoEnter() {
    // Cleared first, so Update leaves the animator alone during the wait.
    isSpawned = false;
    if (animator) animator->Update(0.0f);
    if (spawnDelay > 0.0f) co_await engine::WaitSeconds{spawnDelay};
    spawnDelay = 0.0f;  // only the first entry of the guide waits
    if (animator) animator->SetTrigger("enter");
    isSpawned = true;
}

void DropTarget::Update() {
    if (pieceView && isSpawned && animator) {
        animator->SetBool("isOverPhraseView", pieceView->isSourcePieceDraggingOverPhraseView());
    }
}

}  // namespace zelto::inline gameplay
