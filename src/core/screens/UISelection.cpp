/*
 * Holds one selection for the whole program through a weak reference, so a destroyed object reads
 * as null. The reference is created on first use.
 */
#include "core/screens/UISelection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

namespace Tarnwick::ZeltoCore::UISelection {

namespace {
engine::Weak<engine::GameObject>& Selected() {
    static engine::Weak<engine::GameObject> selected;
    return selected;
}
}  // namespace

engine::GameObject* Current() {
    return Selected().Get();
}

void Select(engine::GameObject* object) {
    Selected() = object;
}

}  // namespace Tarnwick::ZeltoCore::UISelection
