#pragma once
// One prize of the prize machine: a card with the prize's rewards (an icon
// and an amount per reward) that pops up when the capsule opens. Its object's
// name is the prize id. Show scales it in and lasts `showSeconds`;
// TransitionOutImmediate plays "PrizeContentDisappear", a quick fade as the
// reward tokens leave it.

#include <memory>
#include <string>

#include "config/AppConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UIPrizeItem : public engine::Component {
public:
    using PrizeItem = AppConfig::PrizeSettings::PrizeItem;
    using PrizeType = AppConfig::PrizeSettings::PrizeType;

    static constexpr const char* STATE_DISAPPEAR = "PrizeContentDisappear";

    // Designer values.
    float showSeconds = 1.0f;
    float popSeconds = 0.3f;
    float disappearSeconds = 0.25f;
    float rowHeight = 84.0f;
    float iconSize = 64.0f;

    engine::Weak<engine::ui::Image> image;  // the card
    engine::Weak<engine::GameObject> rewardList;
    engine::Weak<engine::ui::CanvasGroup> group;
    // Where the flights of hint and ad-free rewards leave from; optional.
    engine::Weak<engine::GameObject> blingerTemplate;
    PrizeItem prizeData;

    // A hidden item named `prizeId` under `parent`, centred on it.
    static UIPrizeItem* Build(engine::GameObject* parent, const PopupStyle& style, const std::string& prizeId);

    // The icon of a reward kind, drawn in code.
    static std::shared_ptr<engine::Sprite> IconOf(PrizeType type, const PopupStyle& style);
    // The text key of an amount of a reward kind (its argument is the amount).
    static std::string TextKeyOf(PrizeType type, int amount);

    // Shows the prize's rewards, one row each.
    void Load(const PrizeItem& prize);
    engine::Routine Show();
    void TransitionOutImmediate();
    const std::string& state() const { return state_; }

protected:
    void Update() override;

private:
    PopupStyle style_;
    std::string state_;
    float stateSeconds_ = 0.0f;
};

}  // namespace zelto::inline ui
