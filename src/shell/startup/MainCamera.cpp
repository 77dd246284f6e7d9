#include "shell/startup/MainCamera.h"

#include "engine/scene/GameObject.h"

void MainCamera::OnEnable() {
    current_ = GetComponent<engine::Camera>();
}
