/*
 * Reads and writes special events, ties each to its pack in the manifest and answers questions
 * about its texts and progress. An event comes from FromJson unbound; Load() then looks up
 * packEntry, which needs the manifest in PackRepository to be loaded already. Until that succeeds
 * isComplete() is false, while the texts and ProgressId() already work.
 */
#include "content/SpecialEventData.h"

#include "content/PackRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "engine/core/Log.h"

namespace zelto::inline content {

namespace {

using engine::json::Json;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tests presence only, so a null value passes. The reference points into the given tree.
const Json& Require(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end()) throw ReadError(std::string("missing key \"") + key + "\"");
    return *it;
}

// Any value other than text, null included, reads as none without an error.
std::optional<std::string> TextOrNone(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

}  // namespace

bool SpecialEventData::Load() {
    // An entry of another type casts to null and is reported like a missing one. Each call binds
    // anew, so after the catalogue is reloaded another call is needed to reach the new entry.
    packEntry = packId ? std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(*packId)) : nullptr;
    if (!packEntry) {
        engine::Log::Warning("Could not find pack id '" + packId.value_or("") + "' for special event '" +
                             id.value_or("") + "'");
        return false;
    }
    return true;
}

bool SpecialEventData::isComplete() const {
    if (!packEntry) return false;
    // The event plays puzzle 0 of its pack; an unloaded pack is never complete.
    const int phrases = packEntry->GetPhraseCount(0);
    if (phrases < 0) return false;
    // With 5 phrases, a progress of 4 is not complete and 5 is.
    return SpecialEventsManager::GetPhraseProgress(*this) >= phrases;
}

std::string SpecialEventData::GetTitleText() const {
    return title.value_or("");
}

std::string SpecialEventData::GetBodyText() const {
    if (description && !description->empty()) return *description;
    return Translation::Get(TranslationKeys::SPECIAL_EVENT_BODY_DEFAULT);
}

std::string SpecialEventData::GetNotificationText() const {
    return notification;
}

// Load() finds the entry by packId, so the progress key is the same before and after binding.
std::string SpecialEventData::ProgressId() const {
    if (packEntry) return packEntry->id;
    return packId.value_or("");
}

// The first failing key ends the read, and only its reason is reported.
std::shared_ptr<SpecialEventData> SpecialEventData::FromJson(const Json& json, std::string* error) {
    try {
        if (!json.is_object()) throw ReadError("an event is not an object");
        auto event = std::make_shared<SpecialEventData>();
        event->id = TextOrNone(Require(json, "id"));
        event->packId = TextOrNone(Require(json, "packId"));
        const Json& cycle = Require(json, "cycleId");
        // TextOrNone would quietly turn a number into none, so a year written without quotes is
        // refused here.
        if (!cycle.is_string() && !cycle.is_null()) throw ReadError("\"cycleId\" must be a text");
        event->cycleId = TextOrNone(cycle);
        const auto week = engine::json::As<int>(Require(json, "week"));
        if (!week) throw ReadError("\"week\" must be a 32-bit integer");
        event->week = *week;
        event->themeId = TextOrNone(Require(json, "themeId"));
        event->tokenSetId = TextOrNone(Require(json, "tokenSetId"));
        event->title = TextOrNone(Require(json, "title"));
        event->description = TextOrNone(Require(json, "description"));
        event->notification = engine::json::GetOr<std::string>(json, "notification", "");
        return event;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return nullptr;
    }
}

engine::json::OrderedJson SpecialEventData::ToJson() const {
    using J = engine::json::OrderedJson;
    // Absent texts are written as null rather than left out, because FromJson requires their keys
    // to be present.
    auto text = [](const std::optional<std::string>& v) { return v ? J(*v) : J(nullptr); };
    J json = J::object();
    json["id"] = text(id);
    json["packId"] = text(packId);
    json["cycleId"] = text(cycleId);
    json["week"] = week;
    json["title"] = text(title);
    json["description"] = text(description);
    json["notification"] = notification;
    json["themeId"] = text(themeId);
    json["tokenSetId"] = text(tokenSetId);
    return json;
}

}  // namespace zelto::inline content
