#pragma once
// Registers the screens on its object and below it (inactive ones included,
// in hierarchy order) with the navigator when it wakes, and deregisters them
// when it is destroyed.

#include "engine/scene/Component.h"

namespace Tarnwick::ZeltoCore {

class UIScreenGroup : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::ZeltoCore
