/*
 * Records its own object's camera as the current one each time it is enabled, so the latest wins.
 */
#include "shell/startup/MainCamera.h"

#include "engine/scene/GameObject.h"

namespace zelto::inline shell {

void MainCamera::OnEnable() {
    current_ = GetComponent<engine::Camera>();
}

}  // namespace zelto::inline shell
