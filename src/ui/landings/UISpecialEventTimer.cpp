/*
 * Runs the event countdown: Show keeps the event's context, from which UpdateDeadline takes the
 * end date, then picks the normal or "soon" colours once for that showing.
 */
#include "ui/landings/UISpecialEventTimer.h"

#include <chrono>

#include "engine/scene/GameObject.h"
#include "ui/levelselect/ListParts.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

void UISpecialEventTimer::Show(const SpecialEventsManager::SpecialEventContext& eventContext) {
    gameObject()->SetActive(true);
    // Stored first, since UpdateDeadline and IsEndingSoon both read it.
    context = eventContext;
    prefix = ListParts::Text(ListTexts::EVENT_ENDS_IN);
    UpdateDeadline();
    UpdateTimer();
    const bool soon = IsEndingSoon();
    const engine::Color font = PopupParts::ToColor(soon ? remainingSoonFont : remainingFont);
    const engine::Color background = PopupParts::ToColor(soon ? remainingSoonBG : remainingBG);
    if (engine::ui::Label* text = timerText.Get()) text->SetColor(font);
    if (engine::ui::Image* icon = timerIcon.Get()) icon->SetColor(font);
    if (engine::ui::Image* bg = timerBackground.Get()) bg->SetColor(background);
}

void UISpecialEventTimer::Hide() {
    gameObject()->SetActive(false);
}

bool UISpecialEventTimer::IsEndingSoon() const {
    return context && IsEndingSoon(context->endDate, GameTime::Now());
}

bool UISpecialEventTimer::IsEndingSoon(DateTime endDate, DateTime now) {
    // Strictly less: exactly 24 hours left is not yet soon, while an end date already past gives a
    // negative span and is.
    return endDate - now < std::chrono::days(1);
}

void UISpecialEventTimer::UpdateDeadline() {
    // Without an event the deadline is now, which leaves nothing to count down.
    deadlineDate = context ? context->endDate : GameTime::Now();
}

}  // namespace zelto::inline ui
