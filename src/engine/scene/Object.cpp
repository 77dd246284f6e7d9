/*
 * Gives objects their ids and routes destruction: delayed requests go to the engine core,
 * immediate ones to the object's own DestroyNow, and both ignore null or already destroyed
 * objects.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/EngineCore.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object(std::string name)
    : instanceId_(g_nextInstanceId++), name_(std::move(name)), life_(std::make_shared<detail::Life>()) {}

Object::~Object() {
    // Others may share this record and outlive the object, so it must read dead from here on.
    life_->alive = false;
}

void Object::Destroy(Object* object, float delay) {
    if (object == nullptr || object->destroyed()) return;
    detail::Core().ScheduleDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->destroyed()) return;
    object->DestroyNow();
}

}  // namespace engine
