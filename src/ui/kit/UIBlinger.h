#pragma once
// Reward flights: a stream of tokens bursts out of a screen point, fans out
// and curves over to a counter's rectangle, each landing reporting the share
// of the amount its token carries. How much a token carries follows the
// amount (incrementLevels), the delay between launches the number of tokens
// (staggerLevels); tokens are pooled and reused.
//
//   blinger->Bling(blinger->tokens.coin, 25, from, header->coinBlingTarget,
//                  [header](int n) { header->IncrementCoins(n); }, nullptr);
//
// The blinger and its tokens live on an overlay canvas, so a token's world
// position is its screen point. Clear ends every flight at once, those a
// caller runs itself with WaitForBling included: no landing or completion
// callback of a cleared flight runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UIBlingToken;

class UIBlinger : public engine::Component {
public:
    struct TokenImages {
        std::shared_ptr<engine::Sprite> coin;
        std::shared_ptr<engine::Sprite> adFree;
    };
    struct IncrementLevel {
        int minCount = 0;
        int increment = 1;
    };
    struct StaggerLevel {
        int minCount = 0;
        float stagger = 0.1f;
    };

    float travelDuration = 1.0f;
    float staggerMultiplyer = 0.8f;
    static inline float fanStrength = 200.0f;
    float spread = 40.0f;
    TokenImages tokens;
    // Builds a token (a UIBlingToken with its image) under the given parent.
    engine::Prefab tokenTemplate;
    // Placed where a token that is not a coin lands; may be empty.
    engine::Prefab circleFlash;
    std::vector<IncrementLevel> incrementLevels{{0, 1}, {10, 5}, {50, 10}, {200, 25}};
    std::vector<StaggerLevel> staggerLevels{{0, 0.1f}, {10, 0.06f}};

    // The blinger on an overlay canvas over everything, with coin and
    // ad-free tokens drawn in the style's colours.
    static UIBlinger* Create(engine::GameObject* parent, const PopupStyle& style);

    const std::vector<engine::Weak<UIBlingToken>>& tokenPool() const { return tokenPool_; }
    std::int32_t numActiveBlings() const { return numActiveBlings_; }
    bool isBlinging() const { return numActiveBlings_ > 0; }
    bool hasActiveBling() const { return isBlinging(); }

    // Starts a flight as a routine of the blinger and returns at once.
    void Bling(std::shared_ptr<engine::Sprite> tokenImage, int count, engine::Vector2 fromPosition,
               engine::Weak<engine::ui::RectTransform> toPosition, std::function<void(int)> onCollect,
               std::function<void()> onComplete, engine::Weak<engine::GameObject> tokenTemplates = nullptr);
    // The flight as a routine for a caller to run.
    engine::Routine WaitForBling(std::shared_ptr<engine::Sprite> tokenImage, int count, engine::Vector2 fromPosition,
                                 engine::Weak<engine::ui::RectTransform> toPosition, std::function<void(int)> onCollect,
                                 std::function<void()> onComplete,
                                 engine::Weak<engine::GameObject> tokenTemplates = nullptr);
    // Ends every flight without its callbacks and hides every token.
    void Clear();
    // A hidden pooled token, or a new one; its image set, its scale 1.
    UIBlingToken* GetToken(const std::shared_ptr<engine::Sprite>& tokenImage);

    // The increment and stagger levels chosen for an amount (scanned from the
    // last level; the first level covers amounts no other level does).
    IncrementLevel IncrementFor(int count) const;
    StaggerLevel StaggerFor(int tokenCount) const;

protected:
    void Awake() override;
    // A blinger that goes away ends its flights.
    void OnDisable() override { Clear(); }

private:
    std::vector<engine::Weak<UIBlingToken>> tokenPool_;
    std::int32_t numActiveBlings_ = 0;
    // Advanced by Clear; a flight that sees it change ends silently.
    std::uint64_t generation_ = 0;
};

}  // namespace zelto::inline ui
