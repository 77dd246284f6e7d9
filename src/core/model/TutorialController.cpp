/*
 * Walks through a list of steps built from JSON, with stepIndex as the only progress state. Read
 * replaces the list but leaves stepIndex alone, so a controller that has already advanced keeps
 * its position.
 */
#include "core/model/TutorialController.h"

#include <string>

#include "engine/core/Log.h"

namespace Tarnwick::ZeltoCore {

bool TutorialController::isComplete() const {
    // The cast keeps the comparison signed; against an unsigned size, -1 would count as complete.
    return stepIndex >= static_cast<std::int32_t>(steps.size());
}

TutorialStep* TutorialController::currentStep() const {
    if (stepIndex < 0 || stepIndex >= static_cast<std::int32_t>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(stepIndex)].get();
}

void TutorialController::NextStep() {
    if (isComplete()) return;
    if (stepIndex >= 0) {
        if (TutorialStep* done = currentStep()) onStepComplete.Raise(*done);
    }
    // Completion is raised while stepIndex still names the finished step, and the begin calls run
    // once it names the new one.
    ++stepIndex;
    if (TutorialStep* step = currentStep()) {
        OnBeginStep(*step);
        onStepBegin.Raise(*step);
    }
}

bool TutorialController::Read(const engine::json::Json& list) {
    steps.clear();
    if (!list.is_array()) {
        engine::Log::Error("TutorialController::Read(): the steps are not a list");
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::json::Json& element = list[i];
        std::unique_ptr<TutorialStep> step = ParseStep(element.is_object() ? &element : nullptr);
        if (!step) {
            engine::Log::Error("TutorialController::Read(): step " + std::to_string(i) + " could not be read");
            continue;
        }
        // If element 1 of three is rejected, the others are numbered 0 and 2 but sit at 0 and 1.
        step->stepIndex = static_cast<std::int32_t>(i);
        steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace Tarnwick::ZeltoCore
