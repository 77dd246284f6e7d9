/*
 * Reads the special event file into one shared list and checks that list against packs, token sets
 * and themes. Load fills the list, GetAll hands out a copy of it, and Validate looks up the ids of
 * what Load left there, so Load has to run first. The copies hold shared pointers, so callers work
 * on the same event objects.
 */
#include "content/SpecialEventRepository.h"

#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/TokenRepository.h"
#include "engine/core/Log.h"

namespace zelto::inline content {

namespace {

std::vector<std::shared_ptr<SpecialEventData>>& Events() {
    static std::vector<std::shared_ptr<SpecialEventData>> events;
    return events;
}

}  // namespace

bool SpecialEventRepository::Load() {
    auto& events = Events();
    // Emptied before the file is read, so a failed load leaves no events rather than the old ones.
    events.clear();
    const auto text = PackCache::GetText(JSON_ASSET);
    if (!text) {
        engine::Log::Error(std::string("SpecialEventRepository::Load() could not read ") + JSON_ASSET);
        return false;
    }
    const auto json = engine::json::Parse(*text, std::string("SpecialEventRepository::Load() ") + JSON_ASSET);
    if (!json || !json->is_array()) {
        if (json)
            engine::Log::Error(std::string("SpecialEventRepository::Load() ") + JSON_ASSET + " is not a JSON list");
        return false;
    }
    for (std::size_t i = 0; i < json->size(); ++i) {
        std::string reason;
        auto event = SpecialEventData::FromJson((*json)[i], &reason);
        const std::string where = "SpecialEventRepository::Load() event " + std::to_string(i) + ": ";
        if (!event) {
            engine::Log::Error(where + reason + "; the event is left out");
            continue;
        }
        bool duplicate = false;
        // An event without an id does not count as a duplicate here; among equal ids the first in
        // the file wins.
        for (const auto& e : events) duplicate = duplicate || (event->id && e->id == event->id);
        if (duplicate) {
            engine::Log::Error(where + "the event id '" + *event->id + "' was already read; the event is left out");
            continue;
        }
        events.push_back(std::move(event));
    }
    return true;
}

std::vector<std::shared_ptr<SpecialEventData>> SpecialEventRepository::GetAll() {
    return Events();
}

void SpecialEventRepository::Validate() {
    // Both repositories are loaded anew because the lookups below read their contents; the event
    // list itself is not reloaded.
    PackRepository::Load();
    TokenRepository::Load();
    for (const auto& event : Events()) {
        const std::string id = event->id.value_or("");
        const std::string packId = event->packId.value_or("");
        if (!PackRepository::GetPackEntry(packId))
            engine::Log::Error("Missing pack id '" + packId + "' for special event '" + id + "'");
        // An absent or empty set id leaves nothing to check. GetSet logs an unknown id itself, so
        // a missing set gives two log lines.
        if (event->tokenSetId && !event->tokenSetId->empty() && !TokenRepository::GetSet(*event->tokenSetId))
            engine::Log::Error("Missing set id '" + *event->tokenSetId + "' for special event '" + id + "'");
        if (themeExists && event->themeId && !event->themeId->empty() && !themeExists(*event->themeId))
            engine::Log::Error("Missing theme '" + *event->themeId + "' for special event '" + id + "'");
    }
}

void SpecialEventRepository::Reset() {
    Events().clear();
}

}  // namespace zelto::inline content
