#pragma once
// A control that takes nudges: small pushes in a direction from an input
// source (nothing in the game raises them by itself).

namespace zelto::inline ui {

struct NudgeEventData;

class INudgeHandler {
public:
    virtual ~INudgeHandler() = default;
    virtual void OnNudge(const NudgeEventData& nudge) = 0;
};

}  // namespace zelto::inline ui
