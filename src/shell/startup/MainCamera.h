#pragma once
// Publishes the camera of its object as the main camera while enabled.

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace zelto::inline shell {

class MainCamera : public engine::Component {
public:
    // The camera most recently enabled with this component; none when it has gone.
    static engine::Camera* current() { return current_.Get(); }

protected:
    void OnEnable() override;

private:
    static inline engine::Weak<engine::Camera> current_;
};

}  // namespace zelto::inline shell
