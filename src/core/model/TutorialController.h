#pragma once
// A scripted sequence of tutorial steps read from JSON. stepIndex runs from -1
// (before the first step) through the steps to the step count (complete).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/TutorialStep.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Tarnwick::ZeltoCore {

class TutorialController {
public:
    virtual ~TutorialController() = default;
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    engine::Event<TutorialStep&> onStepBegin;
    engine::Event<TutorialStep&> onStepComplete;
    std::vector<std::unique_ptr<TutorialStep>> steps;
    std::int32_t stepIndex = -1;

    // Completes the current step (none before the first) and begins the next.
    // Nothing once complete.
    void NextStep();
    bool isComplete() const;
    // The step at stepIndex, or none outside the list.
    TutorialStep* currentStep() const;

    // Replaces the steps with those of a JSON list: each element (an object,
    // or none for anything else) goes to ParseStep; a step it builds is
    // numbered with the element's position. Elements ParseStep rejects are
    // logged and left out. False when `list` is not a list.
    virtual bool Read(const engine::json::Json& list);

protected:
    TutorialController() = default;
    virtual void OnBeginStep(TutorialStep& step) { (void)step; }
    // Builds one step from its JSON object (none when the element was not an
    // object); none rejects the element.
    virtual std::unique_ptr<TutorialStep> ParseStep(const engine::json::Json* json) = 0;
};

}  // namespace Tarnwick::ZeltoCore
