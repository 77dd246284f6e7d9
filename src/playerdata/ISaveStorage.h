#pragma once
// Where the save store keeps its sections: the cloud saved game on this
// platform (which also writes the local save file), else the player preferences.

#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace zelto::inline playerdata {

class ISaveStorage {
public:
    using Dict = engine::json::OrderedJson;

    virtual ~ISaveStorage() = default;
    // Whether this storage can be used at all.
    virtual bool IsSupported() const = 0;
    // The stored entry of a section, or nothing.
    virtual std::optional<Dict> GetDict(const std::string& key) = 0;
    // Stores a section's whole dictionary.
    virtual void SetDict(const std::string& key, const Dict& value) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace zelto::inline playerdata
