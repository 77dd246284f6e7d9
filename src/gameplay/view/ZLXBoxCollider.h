#pragma once
// A box on the board plane, centred on its object, on a named layer. The
// pieces carry them at their two ends (layer "SnapTarget") for snapping, and
// around their body. CircleCastAll is the query the snap scan runs: a circle
// swept along the board's normal meets exactly the boxes the circle overlaps.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ZLXBoxCollider : public engine::Component {
public:
    struct Hit {
        ZLXBoxCollider* collider = nullptr;
        float distance = 0.0f;  // from the circle's centre to the box, in the board plane
    };

    engine::Vector3 size{1.0f, 1.0f, 1.0f};  // x, y on the board plane; z is the depth
    std::string layer = "Default";
    bool isTrigger = false;

    ZLXBoxCollider();
    ~ZLXBoxCollider() override;

    // The box's world rectangle (position and lossy scale; rotation is not used on the board).
    engine::Vector2 worldMin() const;
    engine::Vector2 worldMax() const;

    // Fills `hits` (cleared first, at most `maxHits`) with the active, enabled, non-trigger boxes on
    // `layer` that a circle of `radius` around `centre` touches, nearest first, then in creation order.
    // Returns the number of hits.
    static int CircleCastAll(engine::Vector2 centre, float radius, const std::string& layer, std::vector<Hit>& hits,
                             std::size_t maxHits);

private:
    std::size_t creationIndex_;
};
