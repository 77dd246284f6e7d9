#pragma once
// The file cache over the two content roots, which share one layout:
//   Embedded  <streaming files>/embedded/   read-only, comes with the game
//   Remote    <data folder>/remote/          writable, read first
// Every read that names no root tries Remote, then Embedded. Manifests and
// packs are parsed and written through the installed serializer.
//
// Layout: "copy.csv", "tokens/tokens.json", "specialEvents/specialEvents.json",
// "manifests/manifest_<id>.json", "packs/<id>.json", "packs/<id>/<image>".
//
// Paths are relative to a root. A path that could leave its root (absolute,
// "..", a drive, a backslash) and an id that is not a plain file name are
// refused with a logged error. Every file is written whole through
// platform::Storage::WriteFileAtomic.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/PackData.h"
#include "content/PackSerializer.h"

namespace zelto::inline content {

class PackCache {
public:
    enum class CacheType { Embedded = 0, Remote = 1 };

    static constexpr const char* MANIFEST_FOLDER = "manifests/";
    static constexpr const char* MANIFEST_FILENAME = "manifest_{0}.json";
    static constexpr const char* PACK_FOLDER = "packs/";
    static constexpr const char* PACK_FILENAME = "{0}.json";
    static const std::vector<CacheType> cachePriority;
    static const std::vector<char> pathSeparators;
    static const std::vector<std::string> IMAGE_EXTENSION_TYPES;

    // <streaming files>/embedded/ and <data folder>/remote/.
    static std::filesystem::path EMBEDDED_ASSET_PATH();
    static std::filesystem::path REMOTE_ASSET_PATH();
    // The Embedded path for Embedded, the Remote path for any other value.
    static std::filesystem::path CachePath(CacheType cacheType);

    // Every parse and store goes through the installed serializer.
    static void SetPackSerializer(std::shared_ptr<const IPackSerializer> serializer);
    static const IPackSerializer* packSerializer();

    // True when `id` can name a file of its own: not empty, no path separator,
    // no "..", no drive, no control character.
    static bool IsSafeId(const std::string& id);
    static std::string ManifestPath(const std::string& id);
    static std::string PackPath(const std::string& id);

    static std::optional<std::string> GetText(const std::string& path, CacheType cacheType);
    // The text of the first root that has the file (an empty file counts).
    static std::optional<std::string> GetText(const std::string& path);
    static bool HasFile(const std::string& path, CacheType cacheType);
    static bool StoreText(const std::string& path, const std::string& text, CacheType cacheType);
    static bool StoreBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, CacheType cacheType);
    static bool DeleteFile(const std::string& path, CacheType cacheType);
    // Deletes the folder at root plus path with everything in it; with no path
    // the whole writable root. The built-in root is never deleted.
    static bool ClearCache(CacheType cacheType, const std::optional<std::string>& path = std::nullopt);

    static bool HasManifest(const std::string& id, CacheType cacheType);
    static bool HasManifest(const std::string& id);
    static bool RemoveManifest(const std::string& id, CacheType cacheType);
    static std::shared_ptr<PackManifestData> GetManifest(const std::string& id, CacheType cacheType);
    // The manifest of the first root that has the file; no second try when
    // that text does not parse.
    static std::shared_ptr<PackManifestData> GetManifest(const std::string& id);
    static bool StoreManifest(const std::string& id, const PackJson& json, CacheType cacheType);
    static bool StoreManifest(const std::string& id, const PackManifestData& manifest, CacheType cacheType);

    static bool HasPack(const std::string& id, CacheType cacheType);
    static bool HasPack(const std::string& id);
    static bool RemovePack(const std::string& id, CacheType cacheType);
    // The pack of that id from that root, its id set from the file name.
    static bool TryGetPack(const std::string& id, CacheType cacheType, std::shared_ptr<PackData>& pack);
    // The first root, in priority order, that yields a readable pack.
    static bool TryGetPack(const std::string& id, std::shared_ptr<PackData>& pack);
    // Parses the record and stores the pack as the serializer writes it anew.
    static bool StorePack(const std::string& id, const PackJson& json, CacheType cacheType);

    // Deletes every writable copy of a manifest pack that does not read; when
    // that pass fails, the whole writable root.
    static void ValidateRemoteData(const PackManifestData& manifest);

private:
    static std::optional<std::filesystem::path> Resolve(const std::string& path, CacheType cacheType);
};

}  // namespace zelto::inline content
