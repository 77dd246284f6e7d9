/*
 * Keeps one catalogue for the whole process, a manifest and the packs loaded for it, behind static
 * methods that share a single State. A load takes the manifest id from the server configuration,
 * fetches that manifest from the built-in root, then passes each entry to Load(entry), which
 * chooses a copy and hands it to AddPack. Entries and loaded packs are separate sets: an entry
 * whose pack could not be read still counts in pack indexes and level numbers, while GetPack gives
 * null for it. Saving runs the other way, from the dirty marks on the entries through a serializer
 * to PackCache.
 */
#include "content/PackRepository.h"

#include <algorithm>

#include "content/PackServerConfig.h"
#include "engine/core/Log.h"

namespace zelto::inline content {

namespace {

struct State {
    std::string packManifestId;
    std::shared_ptr<PackManifestData> packManifest;
    std::unordered_map<std::string, std::shared_ptr<PackData>> packs;
    bool isLoaded = false;
    std::vector<std::string> loadErrors;
};

// The state is built on the first call, so code that runs during static initialisation elsewhere
// can use the repository too.
State& S() {
    static State state;
    return state;
}

}  // namespace

// The reference points into the shared state: a later load or Reset() changes the text under its
// holder.
const std::string& PackRepository::packManifestId() {
    return S().packManifestId;
}
std::shared_ptr<PackManifestData> PackRepository::packManifest() {
    return S().packManifest;
}
const std::unordered_map<std::string, std::shared_ptr<PackData>>& PackRepository::packs() {
    return S().packs;
}
bool PackRepository::isLoaded() {
    return S().isLoaded;
}

bool PackRepository::LoadManifestAndPacks(bool validate) {
    State& s = S();
    // Set before anything can fail, so isLoaded() tells that a load was begun, not that a manifest
    // is in use.
    s.isLoaded = true;
    const auto& endpoints = PackServerConfig::Get().manifestEndpoints;
    if (endpoints.empty()) {
        engine::Log::Error("PackRepository::Load() the pack server configuration names no manifest");
        return false;
    }
    s.packManifestId = endpoints.front().id;
    auto manifest = PackCache::GetManifest(s.packManifestId, PackCache::CacheType::Embedded);
    if (!manifest) {
        engine::Log::Error("Could not find manifest " + s.packManifestId);
        return false;
    }
    engine::Log::Info("Using embedded manifest");
    // The manifest is replaced only once the new one is in hand, so a failed lookup leaves the
    // former manifest and packs in place. It must be set before the loop below, because AddPack
    // binds each pack to an entry of this manifest.
    s.packManifest = std::move(manifest);
    s.packs.clear();
    if (validate) PackCache::ValidateRemoteData(*s.packManifest);
    // A pack that cannot be read is left out without failing the whole load.
    for (const auto& entry : s.packManifest->packs) Load(*entry);
    return true;
}

PackRepository::LoadTask PackRepository::LoadAsync() {
    LoadTask task;
    try {
        LoadManifestAndPacks(false);
    } catch (const std::exception& e) {
        // isCompleted stays true on a fault as well, so a waiter has to test isFaulted.
        task.isFaulted = true;
        task.error = e.what();
        engine::Log::Error(std::string("PackRepository::LoadAsync() ") + e.what());
    }
    return task;
}

bool PackRepository::Load() {
    try {
        return LoadManifestAndPacks(true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PackRepository::Load() ") + e.what());
        return false;
    }
}

// Takes the first whole copy in cachePriority order, and otherwise the first that reads at all,
// not the longest. With entry.size 20, a copy of 12 becomes the fallback and a later one of 20
// wins; if the later one holds 15, the 12 is used.
bool PackRepository::Load(const PackEntryData& entry) {
    // A downloaded copy that reads but holds fewer puzzles than its entry says
    // (none, or a download cut short) would leave saved positions without a
    // level: the built-in copy is taken instead, and a short copy only when no
    // root has a whole one.
    std::shared_ptr<PackData> fallback;
    for (const PackCache::CacheType type : PackCache::cachePriority) {
        std::shared_ptr<PackData> pack;
        if (!PackCache::TryGetPack(entry.id, type, pack)) continue;
        const std::size_t held = pack->content.size();
        // max() keeps a negative size from turning into a huge unsigned number that no pack could
        // reach. An empty pack does not count as whole even for an entry of size 0, but it can
        // still end up as the fallback.
        if (held > 0 && held >= static_cast<std::size_t>(std::max(entry.size, 0))) {
            AddPack(std::move(pack));
            return true;
        }
        if (type == PackCache::CacheType::Remote) {
            engine::Log::Error("PackRepository::Load() the downloaded pack '" + entry.id + "' holds " +
                               std::to_string(held) + " puzzles, its manifest entry says " +
                               std::to_string(entry.size) + "; using the built-in one where there is one");
        }
        if (!fallback) fallback = std::move(pack);
    }
    if (!fallback) return false;
    AddPack(std::move(fallback));
    return true;
}

void PackRepository::AddPack(std::shared_ptr<PackData> pack) {
    if (!pack) return;
    // An id the manifest does not list gives a null entry, and the pack is kept all the same.
    pack->entry = GetPackEntry(pack->id);
    if (pack->entry && static_cast<std::size_t>(pack->entry->size) != pack->content.size()) {
        engine::Log::Warning("PackRepository::AddPack() pack '" + pack->id + "' holds " +
                             std::to_string(pack->content.size()) + " puzzles, its manifest entry says " +
                             std::to_string(pack->entry->size));
    }
    // std::move is only a cast, so pack->id can still be read for the key; the pointer is emptied
    // by the assignment itself. A pack already held under this id is replaced.
    S().packs[pack->id] = std::move(pack);
}

int PackRepository::numPacks() {
    const auto& manifest = S().packManifest;
    return manifest ? static_cast<int>(manifest->packs.size()) : 0;
}

std::shared_ptr<PackEntryData> PackRepository::GetPackEntry(int packIndex) {
    // This check also covers a missing manifest, since numPacks() is then 0, so the dereference
    // below needs no test of its own.
    if (!HasPack(packIndex)) return nullptr;
    return S().packManifest->packs[static_cast<std::size_t>(packIndex)];
}

std::shared_ptr<PackEntryData> PackRepository::GetPackEntry(const std::string& packId) {
    const auto& manifest = S().packManifest;
    if (!manifest) return nullptr;
    for (const auto& entry : manifest->packs)
        if (entry->id == packId) return entry;
    return nullptr;
}

// Tests the position in the manifest, while the overloads taking an entry or an id test whether
// the pack itself is loaded. The two can differ for the same pack.
bool PackRepository::HasPack(int packIndex) {
    return packIndex >= 0 && packIndex < numPacks();
}
bool PackRepository::HasPack(const PackEntryData& entry) {
    return HasPack(entry.id);
}
bool PackRepository::HasPack(const std::string& packId) {
    return S().packs.count(packId) > 0;
}

// With duplicate ids the first in manifest order wins, as in GetPackEntry(packId), so index and
// entry agree.
int PackRepository::GetPackIndex(const std::string& packId) {
    const auto& manifest = S().packManifest;
    if (!manifest) return -1;
    for (std::size_t i = 0; i < manifest->packs.size(); ++i)
        if (manifest->packs[i]->id == packId) return static_cast<int>(i);
    return -1;
}

bool PackRepository::TryGetPackIndex(const std::string& packId, int& index) {
    index = GetPackIndex(packId);
    return index != -1;
}

std::shared_ptr<PackData> PackRepository::GetPack(const std::string& packId) {
    const auto it = S().packs.find(packId);
    return it == S().packs.end() ? nullptr : it->second;
}

std::shared_ptr<PackData> PackRepository::GetPack(const PackEntryData& entry) {
    return GetPack(entry.id);
}

std::shared_ptr<PackData> PackRepository::GetPack(int packIndex) {
    const auto entry = GetPackEntry(packIndex);
    return entry ? GetPack(entry->id) : nullptr;
}

bool PackRepository::FindPackByToken(const std::string& tokenId, std::shared_ptr<ZLXPackEntryData>& entry) {
    entry.reset();
    const auto& manifest = S().packManifest;
    if (!manifest) return false;
    for (const auto& e : manifest->packs) {
        auto game = std::dynamic_pointer_cast<ZLXPackEntryData>(e);
        if (game && game->HasToken(tokenId)) {
            entry = std::move(game);
            return true;
        }
    }
    return false;
}

// Takes each entry's size off the level until the rest falls inside one. With sizes 10, 5 and 8,
// level 12 leaves 2 after the first pack, and 2 < 5 gives the second pack, puzzle 2; level 23 runs
// past the end and gives false. The sizes come from the entries, so changing one renumbers the
// levels of the packs after it.
bool PackRepository::FindPackByLevel(int levelIndex, std::shared_ptr<PackEntryData>& entry, int& puzzleIndex) {
    entry.reset();
    puzzleIndex = 0;
    const auto& manifest = S().packManifest;
    if (!manifest || levelIndex < 0) return false;
    long long level = levelIndex;
    for (const auto& e : manifest->packs) {
        if (level < e->size) {
            entry = e;
            puzzleIndex = static_cast<int>(level);
            return true;
        }
        level -= e->size;
    }
    return false;
}

// Fails also when the level exists but its pack is not loaded. puzzleIndex is already set by then,
// so callers must go by the result.
bool PackRepository::FindPackByLevel(int levelIndex, std::shared_ptr<PackData>& pack, int& puzzleIndex) {
    pack.reset();
    std::shared_ptr<PackEntryData> entry;
    if (!FindPackByLevel(levelIndex, entry, puzzleIndex)) return false;
    pack = GetPack(*entry);
    return pack != nullptr;
}

bool PackRepository::SaveManifest(const IPackSerializer& serializer, PackCache::CacheType cacheType) {
    engine::Log::Info("Saving new manifest");
    const auto& manifest = S().packManifest;
    if (!manifest) {
        engine::Log::Error("PackRepository::SaveManifest() no manifest is in use");
        return false;
    }
    return PackCache::StoreManifest(S().packManifestId, serializer.PackManifestToJson(*manifest), cacheType);
}

// The result is true also when nothing was dirty; false means a refused root, no manifest or a
// failed store.
bool PackRepository::SaveDirtyData(const IPackSerializer& serializer, PackCache::CacheType cacheType) {
    if (cacheType == PackCache::CacheType::Embedded) {
        engine::Log::Error("Embedded cache saving is only allowed in the editor");
        return false;
    }
    const auto& manifest = S().packManifest;
    if (!manifest) return false;
    bool stored = false;
    bool allStored = true;
    for (const auto& entry : manifest->packs) {
        const auto pack = GetPack(entry->id);
        if (!pack) {
            engine::Log::Info("Skipping pack " + entry->id + " because it is not in the repository");
            // A dirty entry without a loaded pack has nothing to write: it keeps its mark and does
            // not count as a failure.
            continue;
        }
        if (!entry->isDirty) continue;
        // The dirty mark goes only with a successful store, so a failed one is
        // tried again by the next save.
        if (PackCache::StorePack(entry->id, serializer.PackToJson(*pack), cacheType)) {
            entry->isDirty = false;
            stored = true;
        } else {
            allStored = false;
        }
    }
    if (stored && !SaveManifest(serializer, cacheType)) allStored = false;
    return allStored;
}

std::vector<std::string> PackRepository::GetPuzzleLoadErrors(bool clear) {
    std::vector<std::string> copy = S().loadErrors;
    if (clear) S().loadErrors.clear();
    return copy;
}

void PackRepository::Reset() {
    S() = State{};
}

}  // namespace zelto::inline content
