#pragma once
// Animates one drop guide of a piece: the guide enters once it is shown (after
// spawnDelay the first time) and follows whether the dragged source piece is
// over the phrase view.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
}
namespace zelto::inline gameplay {

class ZLXPieceView;

class DropTarget : public engine::Component {
public:
    float spawnDelay = 0.0f;
    engine::Animator* animator = nullptr;
    ZLXPieceView* pieceView = nullptr;
    bool isSpawned = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine DoEnter();
};

}  // namespace zelto::inline gameplay
