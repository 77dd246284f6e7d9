#pragma once
// The footer button that opens the token collection. collectButtonTween
// shows or hides it; collectTween plays when a collected token reaches it.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "utility/tween/TweenBehaviour.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

class UICollectionButton : public engine::Component {
public:
    engine::Weak<CorvitLib::Tween::TweenBehaviour> collectTween;
    engine::Weak<CorvitLib::Tween::TweenGroup> collectButtonTween;

    // Restarts collectTween from its beginning.
    void CollectToken();
    // Shows or hides the button at once.
    void SetShown(bool isShown);
    bool isShown() const;
};

}  // namespace zelto::inline ui
