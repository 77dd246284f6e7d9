#pragma once
// Marks a picture of a reward as a place reward tokens leave from; the local
// positions of its offset children suggest the way such a token curves.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Weak.h"

namespace zelto::inline ui {

class UIBlingerTokenTemplate : public engine::Component {
public:
    std::vector<engine::Weak<engine::Transform>> collectOffset;

    // The local x and y of one offset child picked at random; none without any.
    std::optional<engine::Vector2> GetCurveOffset() const;
};

}  // namespace zelto::inline ui
