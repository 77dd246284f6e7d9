#pragma once
// Moves its object round a loop of cubic curves, one route after another and
// back to the first: each route is a scene object whose children 0 to 3 are
// the curve's start, start handle, end handle and end (world x and y, read
// when the route begins). A route takes 1 / speedModifier seconds of scaled
// time (two seconds at the 0.5 set at start). Routes with fewer than four
// children are left out with a logged error.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class GameObject;
}

namespace zelto::inline ui {

class BezierFollow : public engine::Component {
public:
    // Designer-set.
    std::vector<engine::Weak<engine::GameObject>> routes;

    float speedModifier = 0.5f;
    int routeToGo() const { return routeToGo_; }
    float tParam() const { return tParam_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine GoByTheRoute(int routeNumber);

    int routeToGo_ = 0;
    float tParam_ = 0.0f;
    bool coroutineAllowed_ = false;
};

}  // namespace zelto::inline ui
