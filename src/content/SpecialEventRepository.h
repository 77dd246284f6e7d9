#pragma once
// The special events read at start-up, in file order, whether or not their
// pack is in the manifest.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SpecialEventData.h"

namespace zelto::inline content {

class SpecialEventRepository {
public:
    static constexpr const char* JSON_ASSET = "specialEvents/specialEvents.json";

    // Reads the event file. A malformed event, or a later one with an id
    // already read, is logged and left out; false when the file is missing or
    // is not a JSON list.
    static bool Load();
    static std::vector<std::shared_ptr<SpecialEventData>> GetAll();
    // Content check: events whose pack, token set or theme is missing.
    static void Validate();
    // Whether a theme id names a theme, for Validate (none by default: not checked).
    static inline std::function<bool(const std::string&)> themeExists;

    static void Reset();
};

}  // namespace zelto::inline content
