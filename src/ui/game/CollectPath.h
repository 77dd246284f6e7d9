#pragma once
// The four curved paths a collectable can fly along, one per quadrant of
// where its flight starts (seen from the board's safe zone). Each path's
// handles are children of its end points, so a flight that moves the ends
// keeps the path's designer-given bend.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "ui/kit/UIPath.h"

namespace zelto::inline ui {

struct CollectPath {
    engine::Weak<UIPath> topLeft;
    engine::Weak<UIPath> topRight;
    engine::Weak<UIPath> bottomLeft;
    engine::Weak<UIPath> bottomRight;

    // By the signs of `delta`: top-left for x < 0 and y > 0, top-right for
    // x >= 0 and y > 0, bottom-left for y <= 0 and x < 0, bottom-right
    // otherwise. None when that path is gone.
    UIPath* GetPath(engine::Vector2 delta) const;

    // Four paths under `parent` named "<name>TopLeft" etc.; each handle sits
    // `bend` canvas units from its end point, turned towards the quadrant.
    static CollectPath Build(engine::GameObject* parent, const std::string& name, float bend);
};

}  // namespace zelto::inline ui
