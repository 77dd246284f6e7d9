/*
 * Turns a generic event call into OnNudge by checking the event's real type at run time, as the
 * handler function receives only the base type.
 */
#include "ui/kit/NudgeEventData.h"

#include "engine/core/Log.h"

namespace zelto::inline ui {

void NudgeEventData::nudgeHandler(INudgeHandler& handler, engine::ui::BaseEventData& data) {
    if (const auto* nudge = dynamic_cast<const NudgeEventData*>(&data)) {
        handler.OnNudge(*nudge);
        return;
    }
    engine::Log::Error("NudgeEventData::nudgeHandler() needs nudge event data");
}

}  // namespace zelto::inline ui
