/*
 * Unpacks a zipped pack into the writable content root in two passes. StoreCompressedPack checks
 * the destination and the pack id and turns exceptions into a logged false. Import opens the
 * archive, classifies and checks its entries, and only afterwards reads and stores them: pack JSON
 * through PackCache::StorePack, images as bytes under the pack's folder. The second pass relies on
 * the first, since it does not check entry names again.
 */
#include "content/server/PackParcel.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "platform/zip/ZipReader.h"

namespace zelto::inline content {

namespace {

constexpr const char* kWho = "PackParcel::StoreCompressedPack()";

std::string Excerpt(const std::string& text, std::size_t limit = 256) {
    return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

// The parts of an entry name split at both separators, empty parts dropped.
std::vector<std::string> NameParts(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (std::find(PackCache::pathSeparators.begin(), PackCache::pathSeparators.end(), c) !=
            PackCache::pathSeparators.end()) {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has no specified content, so it is cleared before the next part
            // is collected.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

enum class Kind { Skip, Pack, Image };

// The entry pointer is borrowed from the archive, so an Item must not be used after its ZipReader
// is gone.
struct Item {
    const platform::ZipEntry* entry = nullptr;
    Kind kind = Kind::Skip;
    std::string fileName;
};

// The kind and the file name come from the last name part, so "art/cover.png" becomes an Image
// named "cover.png". The extension is compared exactly as written, so "PACK.JSON" is skipped.
Item Classify(const platform::ZipEntry& entry) {
    Item item{&entry, Kind::Skip, {}};
    if (entry.name.starts_with("__MACOSX")) return item;
    const auto parts = NameParts(entry.name);
    if (parts.empty()) return item;
    item.fileName = parts.back();
    if (item.fileName.starts_with(".")) return item;
    const std::string extension = std::filesystem::path(item.fileName).extension().string();
    if (extension == ".json") {
        item.kind = Kind::Pack;
    } else if (std::find(PackCache::IMAGE_EXTENSION_TYPES.begin(), PackCache::IMAGE_EXTENSION_TYPES.end(), extension) !=
               PackCache::IMAGE_EXTENSION_TYPES.end()) {
        item.kind = Kind::Image;
    }
    return item;
}

bool Import(const std::string& packId, std::string_view bytes, PackCache::CacheType cacheType) {
    std::string error;
    const auto zip = platform::ZipReader::Open(bytes, &error);
    if (!zip) {
        engine::Log::Error(std::string(kWho) + " the parcel of pack '" + packId + "' is not a readable zip archive (" +
                           error + ")");
        return false;
    }

    // Every entry that would be used is checked before anything is written.
    std::vector<Item> items;
    for (const auto& entry : zip->Entries()) {
        Item item = Classify(entry);
        // Skipped entries leave before the checks, so an unused entry with a bad name or a huge
        // size does not refuse the parcel.
        if (item.kind == Kind::Skip) continue;
        if (!platform::ZipReader::IsSafeEntryName(entry.name)) {
            engine::Log::Error(std::string(kWho) + " refused the parcel of pack '" + packId + "': the entry name '" +
                               Excerpt(entry.name, 120) + "' could leave the content root");
            return false;
        }
        if (entry.size > PackParcel::kMaxEntryBytes) {
            engine::Log::Error(std::string(kWho) + " refused the parcel of pack '" + packId + "': the entry '" +
                               Excerpt(entry.name, 120) + "' holds " + std::to_string(entry.size) +
                               " bytes, more than " + std::to_string(PackParcel::kMaxEntryBytes));
            return false;
        }
        items.push_back(std::move(item));
    }

    // Items are stored in the order they were collected and the first failure ends the import,
    // leaving what was stored before it in place. With no items the loop does nothing and the
    // import succeeds.
    for (const auto& item : items) {
        // The limit is passed again for the actual read, in addition to the earlier check of the
        // size the entry states.
        auto content = zip->Read(*item.entry, PackParcel::kMaxEntryBytes, &error);
        if (!content) {
            engine::Log::Error(std::string(kWho) + " could not read the entry '" + Excerpt(item.entry->name, 120) +
                               "' of pack '" + packId + "': " + error);
            return false;
        }
        if (item.kind == Kind::Pack) {
            auto json = engine::json::ParseOrdered(*content, std::string(kWho) + " pack '" + packId + "'");
            if (!json) {
                engine::Log::Error("Could not parse puzzle pack " + packId + ": " + Excerpt(*content));
                return false;
            }
            // Parsed and written anew by the serializer; reports its own failure.
            if (!PackCache::StorePack(packId, *json, cacheType)) return false;
        } else {
            const std::string path = std::string(PackCache::PACK_FOLDER) + packId + "/" + item.fileName;
            const std::vector<std::uint8_t> data(content->begin(), content->end());
            if (!PackCache::StoreBytes(path, data, cacheType)) {
                engine::Log::Error(std::string(kWho) + " could not store " + path);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool PackParcel::StoreCompressedPack(const std::string& packId, std::string_view bytes,
                                     PackCache::CacheType cacheType) {
    // Import hands cacheType on unchanged, so the read-only root has to be ruled out here.
    if (cacheType != PackCache::CacheType::Remote) {
        engine::Log::Error(std::string(kWho) + " the built-in content root is read-only");
        return false;
    }
    // The id becomes part of the image path in Import, so it is checked before any work.
    if (!PackCache::IsSafeId(packId)) {
        engine::Log::Error(std::string(kWho) + " refused the pack id '" + Excerpt(packId, 120) + "'");
        return false;
    }
    // Callers get a plain false for a standard exception; PackServer::DoFetchPack calls this
    // inside a routine and looks only at the result.
    try {
        return Import(packId, bytes, cacheType);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kWho) + " pack '" + packId + "': " + e.what());
        return false;
    }
}

}  // namespace zelto::inline content
