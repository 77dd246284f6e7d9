#pragma once
// One special event of "specialEvents/specialEvents.json":
//   {"id", "packId", "cycleId" (the year its week starts in, as text), "week",
//    "themeId", "tokenSetId", "title", "description", "notification" (optional)}
// bound to its manifest entry by Load(); its progress lives in the player data.

#include <memory>
#include <optional>
#include <string>

#include "content/ZLXPackEntryData.h"
#include "engine/core/Json.h"

namespace zelto::inline content {

class SpecialEventData {
public:
    std::shared_ptr<ZLXPackEntryData> packEntry;  // none until Load() finds the pack
    std::optional<std::string> cycleId;
    int week = 0;
    std::optional<std::string> id;
    std::optional<std::string> themeId;
    std::optional<std::string> tokenSetId;
    std::optional<std::string> packId;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::string notification;

    // Resolves packEntry; false (and a warning) when the manifest lacks the pack.
    bool Load();
    // The phrase progress has reached the phrase count of the event's puzzle.
    bool isComplete() const;
    std::string GetTitleText() const;
    // The description, or the default event text when it is empty.
    std::string GetBodyText() const;
    std::string GetNotificationText() const;
    // The id under which the player data keeps the event's progress.
    std::string ProgressId() const;

    // None (and the reason in `error`) for an object that lacks a required key
    // or holds a value of the wrong kind.
    static std::shared_ptr<SpecialEventData> FromJson(const engine::json::Json& json, std::string* error = nullptr);
    engine::json::OrderedJson ToJson() const;
};

}  // namespace zelto::inline content
