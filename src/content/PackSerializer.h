/*
 * Converts between the content types and JSON in two layers. The public operations work on base
 * types: a writer casts down to the concrete type and calls a protected Do... hook, and a reader
 * runs its hook inside Guard, which turns an exception into a null result and an error text. The
 * hooks do the actual field work and are virtual, so a game's serializer can extend one record
 * kind and keep the rest. The manifest hooks call the entry hooks, so an override for entries
 * takes effect inside manifests too.
 */
#pragma once
// Turns manifests, manifest entries and packs into JSON object trees and back.
//
// Manifest: {"modified": int|null, "packs": [entry...]}
// Entry:    {"id", "totalPuzzles", "name", "modified"} (the game adds "tokenUnlocks")
// Pack:     {"puzzles": [record...], "modified": int, "published": int (only when set)}
//
// The reading operations answer none (and the reason in `error`) for a record
// that lacks a required key, holds a value of the wrong kind or a number
// outside the 32-bit range; they never throw.

#include <memory>
#include <string>
#include <type_traits>

#include "content/PackData.h"
#include "engine/core/Log.h"

namespace zelto::inline content {

// Lets PackRepository save through base types without knowing which concrete pack, entry and
// manifest classes are in use.
class IPackSerializer {
public:
    virtual ~IPackSerializer() = default;

    virtual PackJson PackEntryToJson(const PackEntryData& entry) const = 0;
    virtual std::shared_ptr<PackEntryData> PackEntryFromJson(const PackJson& json,
                                                             std::string* error = nullptr) const = 0;
    virtual PackJson PackToJson(const PackData& pack) const = 0;
    // Takes the tree: the puzzle records move into the pack.
    virtual std::shared_ptr<PackData> PackFromJson(PackJson json, std::string* error = nullptr) const = 0;
    virtual PackJson PackManifestToJson(const PackManifestData& manifest) const = 0;
    virtual std::shared_ptr<PackManifestData> PackManifestFromJson(const PackJson& json,
                                                                   std::string* error = nullptr) const = 0;
};

namespace packjson {

// Required-key and typed reads that throw PackFormatError (caught by the
// serializer's public operations).
const PackJson& Require(const PackJson& object, const char* key);
// The mutable overload lets DoPackFromJson move records out of the tree instead of copying them.
PackJson& Require(PackJson& object, const char* key);
std::int32_t ToInt32(const PackJson& value, const char* what);
std::optional<std::string> StringOrNone(const PackJson& value);
// A null value reads as absent.
bool Has(const PackJson& object, const char* key);

// Runs a read and returns its result, or null when it throws. The result type is that of the
// callable, so it must be constructible from nullptr, as a shared_ptr is. Catching std::exception
// rather than PackFormatError alone also covers errors raised by the JSON and standard libraries.
// On success the error text is left untouched, so callers test the pointer and not the text.
template <typename F>
auto Guard(F&& read, std::string* error) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return nullptr;
    }
}

}  // namespace packjson

// Binds the three concrete types a game uses. The assertions on the bases are what allow the casts
// down in the writers and the conversion of the hooks' results to base pointers in the readers.
template <typename TPackData, typename TPackEntryData, typename TPackManifest>
class PackSerializer : public IPackSerializer {
    static_assert(std::is_base_of_v<PackData, TPackData>);
    static_assert(std::is_base_of_v<PackEntryData, TPackEntryData>);
    static_assert(std::is_base_of_v<PackManifestData, TPackManifest>);

public:
    // The key of the puzzle list, used for both reading and writing: data stored under one name
    // cannot be read after it is changed.
    std::string contentRoot = "puzzles";
    // The key of an entry's puzzle count, under the same rule as contentRoot.
    std::string entrySizeName = "totalPuzzles";

    PackJson PackEntryToJson(const PackEntryData& entry) const override {
        // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a
        // wrong type ends in a log line and an empty object.
        if (const auto* e = dynamic_cast<const TPackEntryData*>(&entry)) return DoPackEntryToJson(*e);
        engine::Log::Error("PackSerializer::PackEntryToJson() entry '" + entry.id +
                           "' is not of the serializer's type");
        return PackJson::object();
    }
    std::shared_ptr<PackEntryData> PackEntryFromJson(const PackJson& json,
                                                     std::string* error = nullptr) const override {
        return packjson::Guard([&]() -> std::shared_ptr<PackEntryData> { return DoPackEntryFromJson(json); }, error);
    }
    PackJson PackToJson(const PackData& pack) const override {
        if (const auto* p = dynamic_cast<const TPackData*>(&pack)) return DoPackToJson(*p);
        engine::Log::Error("PackSerializer::PackToJson() pack '" + pack.id + "' is not of the serializer's type");
        return PackJson::object();
    }
    std::shared_ptr<PackData> PackFromJson(PackJson json, std::string* error = nullptr) const override {
        // The hook works on this function's own copy of the tree and empties it. A caller that
        // passes an rvalue avoids copying all the records.
        return packjson::Guard([&]() -> std::shared_ptr<PackData> { return DoPackFromJson(json); }, error);
    }
    PackJson PackManifestToJson(const PackManifestData& manifest) const override {
        if (const auto* m = dynamic_cast<const TPackManifest*>(&manifest)) return DoPackManifestToJson(*m);
        engine::Log::Error("PackSerializer::PackManifestToJson() manifest is not of the serializer's type");
        return PackJson::object();
    }
    std::shared_ptr<PackManifestData> PackManifestFromJson(const PackJson& json,
                                                           std::string* error = nullptr) const override {
        return packjson::Guard([&]() -> std::shared_ptr<PackManifestData> { return DoPackManifestFromJson(json); },
                               error);
    }

protected:
    // The hooks below throw PackFormatError on a malformed record.

    virtual std::shared_ptr<TPackData> DoPackFromJson(PackJson& json) const {
        if (!json.is_object()) throw PackFormatError("a pack must be a JSON object");
        // The record carries no id, so this hook leaves pack->id alone. It has to be filled in
        // before PackRepository::AddPack, which files the pack under it.
        auto pack = std::make_shared<TPackData>();
        PackJson& puzzles = packjson::Require(json, contentRoot.c_str());
        if (!puzzles.is_array()) throw PackFormatError("\"" + contentRoot + "\" must be a list");
        pack->content.reserve(puzzles.size());
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            PackJson& record = puzzles[i];
            // One bad record refuses the whole pack rather than shortening it, because puzzles are
            // addressed by position and a gap would shift the later ones. The number in the
            // message counts from 0.
            if (!record.is_object())
                throw PackFormatError("puzzle " + std::to_string(i) + " of \"" + contentRoot + "\" is not an object");
            // The record moves into a tree of its own that the content can share. The emptied
            // element stays in the list, so its size and the index i remain right.
            pack->content.push_back(ContentData::Parse(std::make_shared<PackJson>(std::move(record))));
        }
        if (packjson::Has(json, "modified")) pack->modified = packjson::ToInt32(json["modified"], "\"modified\"");
        if (packjson::Has(json, "published")) pack->published = packjson::ToInt32(json["published"], "\"published\"");
        return pack;
    }

    virtual PackJson DoPackToJson(const TPackData& pack) const {
        PackJson json = PackJson::object();
        PackJson puzzles = PackJson::array();
        for (const auto& content : pack.content) puzzles.push_back(content.Write());
        json[contentRoot] = std::move(puzzles);
        json["modified"] = pack.modified;
        // Left out when unset, so that reading the pack back gives an unset value again.
        if (pack.published) json["published"] = *pack.published;
        return json;
    }

    virtual std::shared_ptr<TPackManifest> DoPackManifestFromJson(const PackJson& json) const {
        if (!json.is_object()) throw PackFormatError("a manifest must be a JSON object");
        auto manifest = std::make_shared<TPackManifest>();
        // The tree is const here, so indexing cannot add a missing key; Has must come first.
        if (packjson::Has(json, "modified")) manifest->modified = packjson::ToInt32(json["modified"], "\"modified\"");
        const PackJson& packs = packjson::Require(json, "packs");
        if (!packs.is_array()) throw PackFormatError("\"packs\" must be a list");
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // Adds the position to the message before Guard passes it on. A third entry with a
            // count of -1 gives: entry 2 of "packs": "totalPuzzles" must not be negative.
            try {
                manifest->packs.push_back(DoPackEntryFromJson(packs[i]));
            } catch (const PackFormatError& e) {
                throw PackFormatError("entry " + std::to_string(i) + " of \"packs\": " + e.what());
            }
        }
        return manifest;
    }

    virtual PackJson DoPackManifestToJson(const TPackManifest& manifest) const {
        PackJson json = PackJson::object();
        // An unset value is written as null, which Has treats as absent on reading, so it comes
        // back unset.
        json["modified"] = manifest.modified ? PackJson(*manifest.modified) : PackJson(nullptr);
        PackJson packs = PackJson::array();
        for (const auto& entry : manifest.packs) {
            const auto* e = dynamic_cast<const TPackEntryData*>(entry.get());
            // The empty object keeps the place of an entry of another type, or of a null one, so
            // the positions of the others do not shift.
            packs.push_back(e != nullptr ? DoPackEntryToJson(*e) : PackJson::object());
        }
        json["packs"] = std::move(packs);
        return json;
    }

    virtual std::shared_ptr<TPackEntryData> DoPackEntryFromJson(const PackJson& json) const {
        if (!json.is_object()) throw PackFormatError("an entry must be a JSON object");
        auto entry = std::make_shared<TPackEntryData>();
        // The key must be present, but a value that yields no text becomes an empty id.
        entry->id = packjson::StringOrNone(packjson::Require(json, "id")).value_or("");
        entry->size = packjson::ToInt32(packjson::Require(json, entrySizeName.c_str()), entrySizeName.c_str());
        // Later code relies on this: FindPackByLevel subtracts sizes to find a level, and AddPack
        // casts them to an unsigned type, where -1 would become the largest value. Zero is
        // allowed.
        if (entry->size < 0) throw PackFormatError("\"" + entrySizeName + "\" must not be negative");
        entry->name = packjson::StringOrNone(packjson::Require(json, "name"));
        if (packjson::Has(json, "modified")) entry->modified = packjson::ToInt32(json["modified"], "\"modified\"");
        return entry;
    }

    // Writes the same keys that DoPackEntryFromJson reads, so the two must change together. The
    // isDirty mark is not written.
    virtual PackJson DoPackEntryToJson(const TPackEntryData& entry) const {
        PackJson json = PackJson::object();
        json["id"] = entry.id;
        json[entrySizeName] = entry.size;
        json["name"] = entry.name ? PackJson(*entry.name) : PackJson(nullptr);
        json["modified"] = entry.modified;
        return json;
    }
};

}  // namespace zelto::inline content
