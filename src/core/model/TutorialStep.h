#pragma once
// One step of a scripted tutorial, read from
// {"tileGroupIndex": int, "arc": int, "targetCoord": {"col": int, "row": int}}.

#include <cstdint>

#include "core/model/Coord.h"
#include "engine/core/Json.h"

namespace Tarnwick::ZeltoCore {

class TutorialStep {
public:
    virtual ~TutorialStep() = default;

    std::int32_t stepIndex = 0;
    std::int32_t tileGroupIndex = 0;
    std::int32_t arc = 0;
    Coord targetCoord;

    // False, leaving the step as it was, when a key is missing or not a 32-bit
    // integer (or coordinate).
    virtual bool Read(const engine::json::Json& json);

protected:
    TutorialStep() = default;
};

}  // namespace Tarnwick::ZeltoCore
