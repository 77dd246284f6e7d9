#pragma once
// The badge on a hint button: "FREE" while the board gives that hint for
// nothing, else the held count when there is one, else the coin price with a
// coin glyph. It follows the balance's spend and earn news and the board's
// free hints; a silent earning (prize hints counted up as they land) shows
// only through Increment. A balance below 0 counts as none held.

#include "config/HintType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

class UIHintCost : public engine::Component {
public:
    static constexpr const char* kFreeText = "FREE";

    HintType hintType = HintType::Clue;
    engine::Weak<engine::ui::Label> tokenValue;
    engine::Weak<engine::GameObject> tokenRoot;
    engine::Weak<engine::ui::Label> coinValue;
    engine::Weak<engine::GameObject> coinRoot;
    // The coin glyph beside the price (hidden while the hint is free).
    engine::Weak<engine::GameObject> coinGlyph;
    int currentValue = 0;

    void Refresh();
    void ReadCurrentValue();
    void Increment(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpendOrFree(HintType type);
    void OnEarn(HintType type, bool isSilent);

    engine::SubscriptionBag subscriptions_;
};

}  // namespace zelto::inline ui
