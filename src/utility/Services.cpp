/*
 * Keeps one reset callback for each port type used, so that Reset can clear slots whose types it
 * does not know.
 */
#include "utility/Services.h"

#include <utility>
#include <vector>

namespace zelto::inline utility {

namespace {

std::vector<std::pair<void*, void (*)(void*)>>& Slots() {
    static std::vector<std::pair<void*, void (*)(void*)>> slots;
    return slots;
}

}  // namespace

void Services::RegisterReset(void* slot, void (*reset)(void*)) {
    Slots().emplace_back(slot, reset);
}

void Services::Reset() {
    for (auto& [slot, reset] : Slots()) reset(slot);
}

}  // namespace zelto::inline utility
