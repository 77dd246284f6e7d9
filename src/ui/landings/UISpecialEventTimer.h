#pragma once
// The countdown to the end of a week's special event ("Ends in: 1d 2h 3m "),
// coloured with the "soon" colours when less than a day is left at the
// moment it is shown.

#include <optional>

#include "content/SpecialEventsManager.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "ui/kit/UICountdownTimer.h"

namespace zelto::inline ui {

class UISpecialEventTimer : public UICountdownTimer {
public:
    std::optional<SpecialEventsManager::SpecialEventContext> context;
    engine::Rgba8 remainingFont{255, 255, 255};
    engine::Rgba8 remainingBG{76, 104, 214};
    engine::Rgba8 remainingSoonFont{255, 255, 255};
    engine::Rgba8 remainingSoonBG{224, 72, 62};
    engine::Weak<engine::ui::Image> timerIcon;
    engine::Weak<engine::ui::Image> timerBackground;

    void Show(const SpecialEventsManager::SpecialEventContext& eventContext);
    void Hide();
    // Less than one day left at the game clock's now.
    bool IsEndingSoon() const;
    static bool IsEndingSoon(DateTime endDate, DateTime now);

    void UpdateDeadline() override;
    void SetDisplayFormat() override { displayFormat = DisplayFormat::MEDIUM; }
};

}  // namespace zelto::inline ui
