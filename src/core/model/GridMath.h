#pragma once
// The float vectors the grid model hands to views: engine::Vector2 and
// engine::Vector3 of the engine's math header.

#if __has_include("engine/core/Math.h")
#include "engine/core/Math.h"
#else
// Until the engine's math types are in the tree, the model uses these minimal
// stand-ins with the same names and fields.
namespace engine {
struct Vector2 {
    float x = 0.0f, y = 0.0f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
};
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
};
}  // namespace engine
#endif
