#pragma once
// One nudge for a control: its direction and strength as a 2D vector.
// Delivered with the toolkit's event execution:
//
//   NudgeEventData nudge(EventSystem::current(), {0.3f, 0});
//   ExecuteEvents::Execute<INudgeHandler>(target, nudge, NudgeEventData::nudgeHandler);

#include "engine/core/Math.h"
#include "engine/ui/EventData.h"
#include "ui/kit/INudgeHandler.h"

namespace zelto::inline ui {

struct NudgeEventData : engine::ui::BaseEventData {
    NudgeEventData(engine::ui::EventSystem* system, engine::Vector2 nudge) : value(nudge) { eventSystem = system; }

    engine::Vector2 value;

    // Hands the data to a handler; data of another kind is logged and skipped.
    static void nudgeHandler(INudgeHandler& handler, engine::ui::BaseEventData& data);
};

}  // namespace zelto::inline ui
