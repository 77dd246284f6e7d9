#pragma once
// The token set as the results panel and the chapter-progress screen show
// it: a set loaded in a mode, one token's slot shown collected or not, and
// the slot a dropping token lands on. The token set widget of the collection
// implements it; a screen without one shows no set and drops its token on
// the set's resting place.

#include <memory>

#include "content/SpecialEventData.h"
#include "content/TokenModel.h"
#include "engine/scene/Transform.h"

namespace zelto::ui {

class IResultsTokenSet {
public:
    // Unlocked: earned tokens show; Hidden: every token shows as a silhouette.
    enum class LoadMode { Unlocked = 0, Hidden = 1 };

    virtual ~IResultsTokenSet() = default;
    virtual void Load(const std::shared_ptr<TokenSetModel>& set, const std::shared_ptr<SpecialEventData>& specialEvent,
                      LoadMode mode, bool isTutorialPack) = 0;
    // The token's slot shows it collected, or as not collected yet.
    virtual void SetTokenCollected(const TokenModel& token, bool collected) = 0;
    // The token's slot; none when the set has no slot for it.
    virtual engine::Transform* GetTokenTransform(const TokenModel& token) = 0;
};

}  // namespace zelto::ui
