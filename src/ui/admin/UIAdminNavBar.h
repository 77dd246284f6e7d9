#pragma once
// The administration bar over the board: the current pack id, pack index and
// puzzle index ("{0}:{1}.{2}"), buttons for the previous and next puzzle and
// pack, the administration window and saving the pieces' places as the
// phrase's start layout; the keys comma, period, right and left bracket step
// as the buttons do. All of it works only in admin mode: outside it the bar
// hides and the keys do nothing, so a player cannot walk past the locks.
//
// Steps skip packs without puzzles; every step loads its level at phrase 0
// as a plain puzzle (no daily date, no event, no chapter intro).

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline gameplay {
class ZLXGameModel;
}

namespace zelto::inline ui {}  // namespace zelto::inline ui

namespace zelto::inline ui {

class UIAdminNavBar : public engine::Component {
public:
    enum class Step { PrevPuzzle, NextPuzzle, NextPack, PrevPack };
    struct Position {
        int pack = 0;
        int puzzle = 0;
        friend bool operator==(const Position&, const Position&) = default;
    };

    engine::Weak<engine::ui::Label> levelLabel;
    engine::Weak<engine::ui::Label> statusLabel;
    engine::Weak<engine::GameObject> content;
    ZLXGameModel* model = nullptr;  // borrowed from the current level while enabled

    // The bar named "AdminNavBar" along the top of `parent`.
    static UIAdminNavBar* Create(engine::GameObject* parent, const PopupStyle& style);

    // Where a step from `at` leads over packs of `packSizes`; none when no
    // pack has a puzzle.
    static std::optional<Position> Next(const std::vector<int>& packSizes, Position at, Step step);
    // The manifest's pack sizes, in pack order.
    static std::vector<int> PackSizes();

    void Refresh();
    void OnClick_PrevPuzzle();
    void OnClick_NextPuzzle();
    void OnClick_PrevPack();
    void OnClick_NextPack();
    void OnClick_OpenAdmin();
    void OnClick_SaveLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Go(Step step);
    engine::Subscription pieces_;
};

}  // namespace zelto::inline ui
