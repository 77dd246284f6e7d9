#pragma once
// The catalogue of packs the game plays: the manifest (always the built-in
// root's) and every pack it lists, loaded at start-up; lookups by pack index,
// pack id, level number and token.
//
// Entries and packs are shared: whoever holds one keeps it alive when a later
// load replaces the catalogue.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/PackCache.h"
#include "content/PackData.h"
#include "content/ZLXPackEntryData.h"

namespace zelto::inline content {

class PackRepository {
public:
    // What the start-up waits for: the load runs whole before LoadAsync
    // returns, so the task is already complete, or faulted.
    struct LoadTask {
        bool isCompleted = true;
        bool isFaulted = false;
        std::string error;
    };

    static const std::string& packManifestId();
    static std::shared_ptr<PackManifestData> packManifest();
    static const std::unordered_map<std::string, std::shared_ptr<PackData>>& packs();
    static bool isLoaded();

    // The start-up load: the built-in manifest of the configured id, then
    // every pack it lists (the writable root's copy first).
    static LoadTask LoadAsync();
    // The same load with a check of the writable root first; false when the
    // manifest could not be found.
    static bool Load();
    // Loads one pack from the roots into the catalogue.
    static bool Load(const PackEntryData& entry);
    // Keeps the pack under its id and binds it to its manifest entry.
    static void AddPack(std::shared_ptr<PackData> pack);

    static int numPacks();
    static std::shared_ptr<PackEntryData> GetPackEntry(int packIndex);
    static std::shared_ptr<PackEntryData> GetPackEntry(const std::string& packId);
    static bool HasPack(int packIndex);
    static bool HasPack(const PackEntryData& entry);
    static bool HasPack(const std::string& packId);
    static int GetPackIndex(const std::string& packId);
    static bool TryGetPackIndex(const std::string& packId, int& index);
    static std::shared_ptr<PackData> GetPack(const std::string& packId);
    static std::shared_ptr<PackData> GetPack(const PackEntryData& entry);
    static std::shared_ptr<PackData> GetPack(int packIndex);

    // The first entry, in manifest order, whose token unlocks name the token.
    static bool FindPackByToken(const std::string& tokenId, std::shared_ptr<ZLXPackEntryData>& entry);
    // Levels are numbered from 0 across the packs in manifest order.
    static bool FindPackByLevel(int levelIndex, std::shared_ptr<PackEntryData>& entry, int& puzzleIndex);
    static bool FindPackByLevel(int levelIndex, std::shared_ptr<PackData>& pack, int& puzzleIndex);

    static bool SaveManifest(const IPackSerializer& serializer, PackCache::CacheType cacheType);
    // Stores the changed packs, then the manifest when any pack was stored.
    // The built-in root is refused.
    static bool SaveDirtyData(const IPackSerializer& serializer, PackCache::CacheType cacheType);

    // No load step records errors here: always empty.
    static std::vector<std::string> GetPuzzleLoadErrors(bool clear);

    // Forgets the manifest and the packs (tests and tools).
    static void Reset();

private:
    static bool LoadManifestAndPacks(bool validate);
};

}  // namespace zelto::inline content
