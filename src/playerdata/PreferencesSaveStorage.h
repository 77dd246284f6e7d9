#pragma once
// The save store's fallback storage: one string preference per section, named
// by the section, holding the section's JSON object as text. It is also the
// layout the save file migrates from once.

#include "playerdata/ISaveStorage.h"

namespace zelto::inline playerdata {

class PreferencesSaveStorage : public ISaveStorage {
public:
    bool IsSupported() const override { return true; }
    // The preference parsed as an object; nothing when missing or empty, and
    // nothing (logged) when it does not hold an object.
    std::optional<Dict> GetDict(const std::string& key) override;
    void SetDict(const std::string& key, const Dict& value) override;
    void DeleteAll() override;
};

}  // namespace zelto::inline playerdata
