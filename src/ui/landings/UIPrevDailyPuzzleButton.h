#pragma once
// One past day in the past days popup: its date, a tick when its puzzle is
// complete, else its price unless it was bought. A complete or bought day
// loads at once; any other day costs PlayRecentDailyCost coins after a
// question. Only a day whose pack is loaded has a price or can be played
// ("No puzzle" otherwise), and the coins are taken only once the day's
// level has been configured.

#include "config/GameTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"

namespace zelto::inline ui {

struct ListStyle;

class UIPrevDailyPuzzleButton : public engine::Component {
public:
    DateTime dailyDate{};
    bool isComplete = false;
    bool isPurchased = false;
    bool hasPuzzle = false;

    engine::Weak<engine::ui::Label> dateText;
    engine::Weak<engine::ui::Label> unlockPrice;
    engine::Weak<engine::GameObject> rootPrice;
    engine::Weak<engine::GameObject> rootTick;
    engine::Weak<engine::GameObject> rootMissing;

    static UIPrevDailyPuzzleButton* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                          const ListStyle& style);

    // The day has a loaded pack holding its puzzle.
    static bool HasDailyPuzzle(DateTime date);

    void Load(DateTime date);
    void Refresh() { Load(dailyDate); }
    void OnClick();

private:
    static void BuyAndPlay(DateTime date, int cost);
    static void ClosePopup();
};

}  // namespace zelto::inline ui
