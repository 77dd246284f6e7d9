#pragma once
// The past days popup: one button per day before today, yesterday first.
// Every showing starts again from yesterday; the buttons refresh when the
// popup gets the focus back (after the coin store closed, say).

#include <vector>

#include "engine/scene/Weak.h"
#include "ui/popups/UIPopup.h"
#include "utility/tween/TweenGroup.h"

namespace zelto::inline ui {

struct ListStyle;
class UIPrevDailyPuzzleButton;

class UIPopup_PrevDaily : public UIPopup {
public:
    static constexpr int DAY_COUNT = 7;

    std::vector<engine::Weak<UIPrevDailyPuzzleButton>> dailyButtons;
    engine::Weak<CorvitLib::Tween::TweenGroup> blur;

    static UIPopup_PrevDaily* Create(engine::GameObject* parent, const ListStyle& style);

    void OnShow() override;
    void OnFocusChanged() override;
    void Refresh();
    void OnClick_Close();
    void Back() override { OnClick_Close(); }
};

}  // namespace zelto::inline ui
