#pragma once
// A countdown label: the time left until `deadlineDate` written into
// `timerText` ten times a second, the deadline worked out again once a
// second (so a deadline that moves is picked up within a second). Both run
// while the component is enabled and only once the player data is loaded.
// At zero it shows zeros; what happens at the deadline is the owner's call.
//
// Subclasses choose the deadline and the format; the base counts to a fixed
// placeholder date.

#include <string>

#include "config/GameTime.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

// Sizes on the 960 px reference; colours from the theme.
struct UICountdownTimerStyle {
    engine::Rgba8 ink = engine::Rgba8(38, 40, 58);
    float fontSize = 28;
    bool bold = true;
    float width = 320;
    float height = 40;
    engine::TextAlign alignment = engine::TextAlign::Center;
};

class UICountdownTimer : public engine::Component {
public:
    enum class DisplayFormat { LONG_URGENT = 0, LONG = 1, MEDIUM = 2, SHORT = 3 };

    static constexpr float UPDATE_TIMER_PERIOD = 0.1f;
    static constexpr float CHECK_DEADLINE_PERIOD = 1.0f;

    engine::Weak<engine::ui::Label> timerText;
    DisplayFormat displayFormat = DisplayFormat::MEDIUM;
    // Until a subclass sets one: the earliest date, so the timer shows zero.
    DateTime deadlineDate = GameTime::FromTicks(0).value_or(DateTime{});
    std::string prefix;

    // A label named `name` under `parent` with a timer of type T on it.
    template <typename T>
    static T* Build(engine::GameObject* parent, const std::string& name, const UICountdownTimerStyle& style,
                    const std::string& prefix = {}) {
        engine::ui::Label* label = MakeLabel(parent, name, style);
        return label->gameObject()->AddComponentWith<T>([&](T& timer) {
            timer.timerText = label;
            timer.prefix = prefix;
        });
    }

    // The text for `secondsLeft` (negative counts as 0): the prefix, then
    // each number followed by its unit letter and one space, so the text
    // ends with a space. 1 day 2 h 3 min 4 s: LONG_URGENT "26h 3m 4s ",
    // LONG "1d 2h 3m 4s ", MEDIUM "1d 2h 3m ", SHORT "26h 3m ".
    static std::string FormatTimeLeft(const std::string& prefix, DisplayFormat format, float secondsLeft);

    // Sets the format, works out the deadline (once the player data is
    // loaded) and starts both routines; enabling calls it.
    void StartTimer();
    // Stops the component's routines; disabling does the same.
    void StopTimer();
    // Writes the text for the time left now (once the player data is loaded).
    void UpdateTimer();

    virtual void UpdateDeadline();
    virtual void SetDisplayFormat();

protected:
    void OnEnable() override { StartTimer(); }
    void OnDisable() override { StopTimer(); }

    static bool PlayerDataReady();

private:
    static engine::ui::Label* MakeLabel(engine::GameObject* parent, const std::string& name,
                                        const UICountdownTimerStyle& style);
    engine::Routine TextRoutine();
    engine::Routine DeadlineRoutine();
};

}  // namespace zelto::inline ui
