/*
 * Runs two loops per enabled timer: one rewrites the label from deadlineDate, the other calls the
 * virtual UpdateDeadline to move that date. They share only deadlineDate, so the text keeps
 * counting between two deadline checks. Both loops keep waiting while the player data is not
 * loaded and begin their work on the first pass after it is.
 */
#include "ui/kit/UICountdownTimer.h"

#include <chrono>
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

std::string Part(long value, const char* unit) {
    return std::to_string(value) + unit + " ";
}

}  // namespace

// Splits the time into whole units and cuts the fraction, so 59.9 seconds reads as 59. MEDIUM
// swaps seconds for days at one day: 86400 gives "1d 0h 0m ", 86399 gives "23h 59m 59s ". SHORT
// drops seconds from one hour on, so 2700 gives "45m 0s ".
std::string UICountdownTimer::FormatTimeLeft(const std::string& prefix, DisplayFormat format, float secondsLeft) {
    const float left = secondsLeft > 0 ? secondsLeft : 0.0f;
    const long days = static_cast<long>(left) / 86400;
    float rest = left - static_cast<float>(days) * 86400.0f;
    const long hours = static_cast<long>(rest) / 3600;
    rest -= static_cast<float>(hours) * 3600.0f;
    const long minutes = static_cast<long>(rest) / 60;
    rest -= static_cast<float>(minutes) * 60.0f;
    const long seconds = static_cast<long>(rest);

    std::string text = prefix;
    switch (format) {
        case DisplayFormat::LONG_URGENT:
            return text + Part(days * 24 + hours, "h") + Part(minutes, "m") + Part(seconds, "s");
        case DisplayFormat::LONG:
            if (days >= 1) text += Part(days, "d");
            return text + Part(hours, "h") + Part(minutes, "m") + Part(seconds, "s");
        case DisplayFormat::MEDIUM:
            if (days >= 1) return text + Part(days, "d") + Part(hours, "h") + Part(minutes, "m");
            return text + Part(hours, "h") + Part(minutes, "m") + Part(seconds, "s");
        case DisplayFormat::SHORT:
            if (days >= 1 || hours >= 1) return text + Part(days * 24 + hours, "h") + Part(minutes, "m");
            return text + Part(minutes, "m") + Part(seconds, "s");
    }
    // Reached only by a value outside the enumerators; the text is then the bare prefix.
    return text;
}

bool UICountdownTimer::PlayerDataReady() {
    return Services::Get<IPlayerData>().isInitialised();
}

// The format and deadline are set before the routines start, so that with loaded data the first
// text already counts to the right date.
void UICountdownTimer::StartTimer() {
    SetDisplayFormat();
    if (PlayerDataReady()) UpdateDeadline();
    StartRoutine(TextRoutine());
    StartRoutine(DeadlineRoutine());
}

// This also ends any routine a subclass has started on the component.
void UICountdownTimer::StopTimer() {
    StopAllRoutines();
}

engine::Routine UICountdownTimer::TextRoutine() {
    while (true) {
        if (PlayerDataReady()) UpdateTimer();
        co_await engine::WaitSeconds{UPDATE_TIMER_PERIOD};
    }
}

engine::Routine UICountdownTimer::DeadlineRoutine() {
    while (true) {
        if (PlayerDataReady()) UpdateDeadline();
        co_await engine::WaitSeconds{CHECK_DEADLINE_PERIOD};
    }
}

void UICountdownTimer::UpdateTimer() {
    // The routine has checked this already, but UpdateTimer is public and may be called directly.
    if (!PlayerDataReady()) return;
    const float left = std::chrono::duration<float>(deadlineDate - GameTime::Now()).count();
    if (engine::ui::Label* label = timerText.Get()) label->SetText(FormatTimeLeft(prefix, displayFormat, left));
}

void UICountdownTimer::UpdateDeadline() {
    deadlineDate = DateTime{std::chrono::local_days{std::chrono::year{2028} / 6 / 1}};
}

void UICountdownTimer::SetDisplayFormat() {
    displayFormat = DisplayFormat::MEDIUM;
}

engine::ui::Label* UICountdownTimer::MakeLabel(engine::GameObject* parent, const std::string& name,
                                               const UICountdownTimerStyle& style) {
    engine::GameObject* go = engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<engine::ui::RectTransform*>(go->transform())->SetSizeDelta({style.width, style.height});
    auto* label = go->AddComponent<engine::ui::Label>();
    label->fontSize = style.fontSize;
    label->bold = style.bold;
    label->alignment = style.alignment;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->enableWordWrapping = false;
    label->SetColor(engine::Color::FromBytes(style.ink.r, style.ink.g, style.ink.b, style.ink.a));
    return label;
}

}  // namespace zelto::inline ui
