/*
 * Reads, writes and deletes manifest and pack files under two roots. An id is checked by IsSafeId
 * and turned into a relative path by ManifestPath or PackPath; Resolve then checks that path and
 * puts it under the chosen root. Text read this way goes through the JSON parser and then the
 * serializer, which SetPackSerializer must have installed first, since reading packs and manifests
 * fails without one. Lookups that name no root follow cachePriority, so a Remote file hides the
 * Embedded one of the same path. Failures come back as null, false or no value.
 */
#include "content/PackCache.h"

#include <system_error>

#include "content/CompositeFormat.h"
#include "engine/core/Log.h"
#include "platform/os/SafePath.h"
#include "platform/storage/Storage.h"
#include "utility/io/FileTools.h"

namespace zelto::inline content {

namespace fs = std::filesystem;
using CorvitLib::IO::FileTools;

namespace {

// A local static is made on first use, so the slot exists even when another static object asks for
// it during start-up. It is returned by reference because SetPackSerializer assigns through it.
std::shared_ptr<const IPackSerializer>& Serializer() {
    static std::shared_ptr<const IPackSerializer> serializer;
    return serializer;
}

bool IsSafeRelativePath(const std::string& path) {
    return platform::IsSafeRelativePath(path);
}

// Keeps log lines short when a refused path or a whole record is quoted. The limit counts bytes: a
// text of 300 bytes with the default limit gives its first 256 and "...".
std::string Excerpt(const std::string& text, std::size_t limit = 256) {
    return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

// A later manifest entry with an id already listed is dropped, so that every
// lookup by id and every pack file means one entry.
void DropDuplicateEntries(PackManifestData& manifest, const std::string& manifestId) {
    // The first entry of an id wins and the order is kept: ids a, b, a leave a and b at pack
    // indices 0 and 1. The message is built before any move, so the entry's id can still be read
    // there.
    std::vector<std::shared_ptr<PackEntryData>> kept;
    for (auto& entry : manifest.packs) {
        bool duplicate = false;
        for (const auto& k : kept) duplicate = duplicate || k->id == entry->id;
        if (duplicate) {
            engine::Log::Error("PackCache::GetManifest() manifest '" + manifestId + "' lists pack '" + entry->id +
                               "' twice; the later entry is left out");
            continue;
        }
        kept.push_back(std::move(entry));
    }
    // The kept entries were moved out of the old list, which now holds empty pointers in their
    // places, so the list has to be replaced even when nothing was dropped.
    manifest.packs = std::move(kept);
}

// Shared end of both GetManifest overloads. A missing or empty text gives null without a log line,
// because a manifest that is not there is an ordinary answer; a text that is there but does not
// read is logged with its reason.
std::shared_ptr<PackManifestData> ParseManifest(const std::string& id, const std::optional<std::string>& text) {
    if (!text || text->empty()) return nullptr;
    const IPackSerializer* serializer = PackCache::packSerializer();
    if (serializer == nullptr) {
        engine::Log::Error("PackCache::GetManifest() no pack serializer is installed");
        return nullptr;
    }
    std::string reason;
    std::shared_ptr<PackManifestData> manifest;
    if (auto json = engine::json::ParseOrdered(*text, "PackCache::GetManifest() manifest '" + id + "'")) {
        manifest = serializer->PackManifestFromJson(*json, &reason);
    } else {
        reason = "not JSON";
    }
    if (!manifest) {
        engine::Log::Error("Error reading manifest '" + id + "'");
        engine::Log::Error("PackCache::GetManifest() " + reason);
        return nullptr;
    }
    // Done before the manifest is handed out, because a pack's position is its index and must not
    // shift afterwards.
    DropDuplicateEntries(*manifest, id);
    return manifest;
}

}  // namespace

// The order of this list is the lookup order of the overloads that take no root. Remote comes
// first, so a stored file takes the place of the one that came with the game.
const std::vector<PackCache::CacheType> PackCache::cachePriority = {CacheType::Remote, CacheType::Embedded};
const std::vector<char> PackCache::pathSeparators = {'\\', '/'};
const std::vector<std::string> PackCache::IMAGE_EXTENSION_TYPES = {".jpg", ".jpeg", ".png"};

// Appending an empty name makes the path end with a separator.
fs::path PackCache::EMBEDDED_ASSET_PATH() {
    return platform::Storage::StreamingPath() / "embedded" / "";
}
fs::path PackCache::REMOTE_ASSET_PATH() {
    return platform::Storage::DataPath() / "remote" / "";
}

fs::path PackCache::CachePath(CacheType cacheType) {
    return cacheType == CacheType::Embedded ? EMBEDDED_ASSET_PATH() : REMOTE_ASSET_PATH();
}

void PackCache::SetPackSerializer(std::shared_ptr<const IPackSerializer> serializer) {
    Serializer() = std::move(serializer);
}

// The pointer is borrowed: it must not be kept across a SetPackSerializer call, which may destroy
// the object behind it.
const IPackSerializer* PackCache::packSerializer() {
    return Serializer().get();
}

// A relative path may contain "/", an id may not, because it becomes a single file name. The last
// test refuses ".." anywhere, so "a..b" is refused as well.
bool PackCache::IsSafeId(const std::string& id) {
    if (!platform::IsSafeRelativePath(id) || id.find('/') != std::string::npos) return false;
    return id.find("..") == std::string::npos;
}

// The id goes in unchecked, so callers test it with IsSafeId first. The pattern is fixed and its
// one argument is given, which is why the result is used without a test.
std::string PackCache::ManifestPath(const std::string& id) {
    return std::string(MANIFEST_FOLDER) + *CompositeFormat::Format(MANIFEST_FILENAME, {id});
}

std::string PackCache::PackPath(const std::string& id) {
    return std::string(PACK_FOLDER) + *CompositeFormat::Format(PACK_FILENAME, {id});
}

// The file reads, writes and single deletions of this class get their full path here, so the path
// check cannot be skipped by calling GetText or StoreText directly. ClearCache builds its own
// target and repeats the check.
std::optional<fs::path> PackCache::Resolve(const std::string& path, CacheType cacheType) {
    if (!IsSafeRelativePath(path)) {
        engine::Log::Error("PackCache: refused the path '" + Excerpt(path, 120) + "': it could leave the content root");
        return std::nullopt;
    }
    return CachePath(cacheType) / path;
}

std::optional<std::string> PackCache::GetText(const std::string& path, CacheType cacheType) {
    const auto full = Resolve(path, cacheType);
    if (!full) return std::nullopt;
    return FileTools::ReadText(full->string());
}

// Tests whether a text came back, not whether it has content, so an empty Remote file ends the
// search and the Embedded file is not read.
std::optional<std::string> PackCache::GetText(const std::string& path) {
    for (CacheType type : cachePriority) {
        if (auto text = GetText(path, type)) return text;
    }
    return std::nullopt;
}

bool PackCache::HasFile(const std::string& path, CacheType cacheType) {
    const auto full = Resolve(path, cacheType);
    return full && FileTools::Exists(full->string());
}

bool PackCache::StoreText(const std::string& path, const std::string& text, CacheType cacheType) {
    const auto full = Resolve(path, cacheType);
    return full && platform::Storage::WriteFileAtomic(*full, text);
}

bool PackCache::StoreBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, CacheType cacheType) {
    const auto full = Resolve(path, cacheType);
    // The bytes are copied by range, so zero bytes inside an image are kept and do not end the
    // data.
    return full && platform::Storage::WriteFileAtomic(*full, std::string(bytes.begin(), bytes.end()));
}

bool PackCache::DeleteFile(const std::string& path, CacheType cacheType) {
    const auto full = Resolve(path, cacheType);
    if (!full) return false;
    std::error_code ec;
    // Only a file or a link is deleted; without this test fs::remove would also take an empty
    // folder. symlink_status looks at the link itself, so a link goes even when its target is
    // missing, and the target stays.
    if (!fs::is_regular_file(fs::symlink_status(*full, ec)) && !fs::is_symlink(fs::symlink_status(*full, ec)))
        return false;
    // When the file vanished after the test above, remove gives false with no error, and nothing
    // is logged.
    if (!fs::remove(*full, ec) || ec) {
        if (ec) engine::Log::Error("PackCache::DeleteFile() could not delete " + full->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool PackCache::ClearCache(CacheType cacheType, const std::optional<std::string>& path) {
    if (cacheType == CacheType::Embedded) {
        engine::Log::Error("PackCache::ClearCache() the built-in content root is never deleted");
        return false;
    }
    // The writable root itself, as the data folder names it, and nothing above it.
    const fs::path root = fs::path(platform::Storage::DataPath()) / "remote";
    fs::path target = root;
    if (path && !path->empty()) {
        if (!IsSafeRelativePath(*path)) {
            engine::Log::Error("PackCache::ClearCache() refused the path '" + Excerpt(*path, 120) + "'");
            return false;
        }
        target = root / *path;
    }
    // Must come before remove_all: a relative root would depend on the working directory, and a
    // file system root would put far more than the cache at risk.
    if (root.empty() || !root.is_absolute() || root.parent_path().empty() || root == root.root_path()) {
        engine::Log::Error("PackCache::ClearCache() the writable root '" + root.string() + "' is not a data folder");
        return false;
    }
    std::error_code ec;
    // Nothing to delete counts as false, so true means that something was there and is now gone.
    if (!fs::exists(fs::symlink_status(target, ec))) return false;
    fs::remove_all(target, ec);
    if (ec) {
        engine::Log::Error("PackCache::ClearCache() could not delete " + target.string() + ": " + ec.message());
        return false;
    }
    return true;
}

// An unsafe id is simply not there: this question answers false without a log line, while reading,
// storing and removing log the refusal.
bool PackCache::HasManifest(const std::string& id, CacheType cacheType) {
    if (!IsSafeId(id)) return false;
    return HasFile(ManifestPath(id), cacheType);
}

bool PackCache::HasManifest(const std::string& id) {
    for (CacheType type : cachePriority)
        if (HasManifest(id, type)) return true;
    return false;
}

bool PackCache::RemoveManifest(const std::string& id, CacheType cacheType) {
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::RemoveManifest() refused the manifest id '" + Excerpt(id, 120) + "'");
        return false;
    }
    return DeleteFile(ManifestPath(id), cacheType);
}

std::shared_ptr<PackManifestData> PackCache::GetManifest(const std::string& id, CacheType cacheType) {
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::GetManifest() refused the manifest id '" + Excerpt(id, 120) + "'");
        return nullptr;
    }
    return ParseManifest(id, GetText(ManifestPath(id), cacheType));
}

// The root is chosen by the file's presence alone. A Remote manifest that does not parse gives
// null even when the Embedded one is good, unlike TryGetPack, which goes on to the next root.
std::shared_ptr<PackManifestData> PackCache::GetManifest(const std::string& id) {
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::GetManifest() refused the manifest id '" + Excerpt(id, 120) + "'");
        return nullptr;
    }
    return ParseManifest(id, GetText(ManifestPath(id)));
}

// The record is written as given; no serializer is needed and its form is not checked here.
bool PackCache::StoreManifest(const std::string& id, const PackJson& json, CacheType cacheType) {
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::StoreManifest() refused the manifest id '" + Excerpt(id, 120) + "'");
        return false;
    }
    return StoreText(ManifestPath(id), engine::json::Dump(json, 2), cacheType);
}

bool PackCache::StoreManifest(const std::string& id, const PackManifestData& manifest, CacheType cacheType) {
    const IPackSerializer* serializer = packSerializer();
    if (serializer == nullptr) {
        engine::Log::Error("PackCache::StoreManifest() no pack serializer is installed");
        return false;
    }
    return StoreManifest(id, serializer->PackManifestToJson(manifest), cacheType);
}

bool PackCache::HasPack(const std::string& id, CacheType cacheType) {
    if (!IsSafeId(id)) return false;
    return HasFile(PackPath(id), cacheType);
}

bool PackCache::HasPack(const std::string& id) {
    for (CacheType type : cachePriority)
        if (HasPack(id, type)) return true;
    return false;
}

bool PackCache::RemovePack(const std::string& id, CacheType cacheType) {
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::RemovePack() refused the pack id '" + Excerpt(id, 120) + "'");
        return false;
    }
    return DeleteFile(PackPath(id), cacheType);
}

// The output is cleared first, so after a false answer it is null and never the pack of an earlier
// call.
bool PackCache::TryGetPack(const std::string& id, CacheType cacheType, std::shared_ptr<PackData>& pack) {
    pack.reset();
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::TryGetPack() refused the pack id '" + Excerpt(id, 120) + "'");
        return false;
    }
    const auto text = GetText(PackPath(id), cacheType);
    if (!text) return false;
    const IPackSerializer* serializer = packSerializer();
    if (serializer == nullptr) {
        engine::Log::Error("PackCache::TryGetPack() no pack serializer is installed");
        return false;
    }
    // Stands when the text does not parse at all; otherwise the serializer gets the chance to
    // replace it.
    std::string reason = "not JSON";
    if (auto json = engine::json::ParseOrdered(*text, "PackCache::TryGetPack() pack '" + id + "'")) {
        pack = serializer->PackFromJson(std::move(*json), &reason);
    }
    if (!pack) {
        engine::Log::Error("Error reading pack '" + id + "'");
        engine::Log::Error("PackCache::TryGetPack() " + reason);
        return false;
    }
    pack->id = id;
    return true;
}

// Each failed try clears the pack and moves on, so an unreadable Remote copy falls back to the
// Embedded one.
bool PackCache::TryGetPack(const std::string& id, std::shared_ptr<PackData>& pack) {
    for (CacheType type : cachePriority)
        if (TryGetPack(id, type, pack)) return true;
    return false;
}

bool PackCache::StorePack(const std::string& id, const PackJson& json, CacheType cacheType) {
    if (!IsSafeId(id)) {
        engine::Log::Error("PackCache::StorePack() refused the pack id '" + Excerpt(id, 120) + "'");
        return false;
    }
    const IPackSerializer* serializer = packSerializer();
    if (serializer == nullptr) {
        engine::Log::Error("PackCache::StorePack() no pack serializer is installed");
        return false;
    }
    std::string reason;
    // Parsing first means that a record the serializer refuses never overwrites a stored pack.
    auto pack = serializer->PackFromJson(json, &reason);
    if (!pack) {
        engine::Log::Error("Could not parse puzzle pack " + id + ": " + Excerpt(engine::json::Dump(json)));
        return false;
    }
    // The id comes from the caller, as it does in TryGetPack, so it matches the file name whatever
    // the record says.
    pack->id = id;
    return StoreText(PackPath(id), engine::json::Dump(serializer->PackToJson(*pack)), cacheType);
}

// Looks only at packs the manifest lists; other files in the writable root are left alone. A
// serializer must be installed before this runs, since TryGetPack fails without one.
void PackCache::ValidateRemoteData(const PackManifestData& manifest) {
    try {
        for (const auto& entry : manifest.packs) {
            if (!entry || !HasPack(entry->id, CacheType::Remote)) continue;
            std::shared_ptr<PackData> pack;
            if (TryGetPack(entry->id, CacheType::Remote, pack)) continue;
            engine::Log::Info("Removing unreadable pack '" + entry->id + "'");
            RemovePack(entry->id, CacheType::Remote);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Valided to validate remote data. Clearing all. ") + e.what());
        // An exception ends the pass partway, so the packs not yet reached are unchecked and the
        // whole writable root goes.
        ClearCache(CacheType::Remote, std::nullopt);
    }
}

}  // namespace zelto::inline content
