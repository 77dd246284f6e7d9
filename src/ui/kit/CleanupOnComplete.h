#pragma once
// Removes an effect once it has finished: bind OnComplete to the effect's or
// tween's completion event.

#include "engine/scene/Component.h"

namespace zelto::inline ui {

class CleanupOnComplete : public engine::Component {
public:
    bool destroy = true;

    // Destroys the component's object when `destroy` is set.
    void OnComplete();
};

}  // namespace zelto::inline ui
