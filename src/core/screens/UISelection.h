#pragma once
// The UI's current selection (the control that keyboard and controller
// input reach), as the screen navigator uses it.

namespace engine {
class GameObject;
}

namespace Tarnwick::ZeltoCore::UISelection {

// The selected object, or null.
engine::GameObject* Current();
// Selects `object` (null clears the selection).
void Select(engine::GameObject* object);

}  // namespace Tarnwick::ZeltoCore::UISelection
