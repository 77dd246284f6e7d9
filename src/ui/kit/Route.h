#pragma once
// The four control points of one BezierFollow curve, for whoever lays out or
// checks the routes; the curve itself is read from the route's children.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
}

namespace zelto::inline ui {

class Route : public engine::Component {
public:
    std::array<engine::Weak<engine::GameObject>, 4> controlPoints;
};

}  // namespace zelto::inline ui
