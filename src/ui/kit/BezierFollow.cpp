/*
 * Plays the routes through one coroutine at a time. Update starts it when none is running; the
 * coroutine steps the curve parameter once a frame, then picks the next route and lets Update
 * start again.
 */
#include "ui/kit/BezierFollow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/kit/UIPath.h"

namespace zelto::inline ui {

void BezierFollow::Start() {
    const auto tooShort = [](const engine::Weak<engine::GameObject>& route) {
        engine::GameObject* go = route.Get();
        return !go || go->childCount() < 4;
    };
    if (std::any_of(routes.begin(), routes.end(), tooShort)) {
        engine::Log::Error("BezierFollow::Start() " + gameObject()->name() +
                           ": a route needs four control points; the routes without them are left out");
        routes.erase(std::remove_if(routes.begin(), routes.end(), tooShort), routes.end());
    }
    routeToGo_ = 0;
    tParam_ = 0.0f;
    speedModifier = 0.5f;
    coroutineAllowed_ = true;
}

void BezierFollow::Update() {
    if (coroutineAllowed_ && !routes.empty()) StartRoutine(GoByTheRoute(routeToGo_));
}

engine::Routine BezierFollow::GoByTheRoute(int routeNumber) {
    // Stays false for the whole run, since Update would otherwise start a second routine next
    // frame and both would advance tParam_.
    coroutineAllowed_ = false;
    engine::GameObject* route = routes[static_cast<std::size_t>(routeNumber) % routes.size()].Get();
    if (!route || route->childCount() < 4) {
        // The route went away while the object moved along the one before.
        routes.erase(routes.begin() + routeNumber % static_cast<int>(routes.size()));
        // Erasing shifts the later indices, so the loop restarts at the first route; Update
        // handles a list that is now empty.
        routeToGo_ = 0;
        coroutineAllowed_ = true;
        co_return;
    }
    engine::Vector2 p[4];
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 w = route->GetChild(i)->transform()->position();
        p[i] = engine::Vector2(w.x, w.y);
    }
    while (tParam_ < 1.0f) {
        tParam_ += engine::Time::deltaTime() * speedModifier;
        // Evaluate takes the end point before its handle, hence p[3] ahead of p[2].
        const engine::Vector2 at = UIPath::Evaluate(tParam_, p[0], p[1], p[3], p[2]);
        transform()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
        co_await engine::NextFrame{};
    }
    tParam_ = 0.0f;
    // Wraps to the first route: with three routes, index 2 leads to (2 + 1) % 3 = 0.
    routeToGo_ = (routeNumber + 1) % static_cast<int>(routes.size());
    coroutineAllowed_ = true;
}

}  // namespace zelto::inline ui
