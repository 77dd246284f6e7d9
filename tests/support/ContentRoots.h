#pragma once
// A content root pair under a given folder: the built-in root holds a copy of
// tests/data/content, the writable root starts empty. Installs the game's
// serializer, a pack server configuration naming the manifest "test" and
// default chapter and app configurations. FakePlayerData is a player data whose
// masks, progress and completed days a caller can read and set. Used by the
// content tests and the fuzz targets (no test framework needed).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "content/PackCache.h"
#include "content/PackServerConfig.h"
#include "content/ZLXPackSerializer.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/storage/Storage.h"

using namespace zelto;

struct FakePlayerData : IPlayerData {
    std::optional<int> throttleChapter;
    std::optional<TimeSpan> throttleLeft;
    int classicChapter = 0;
    std::map<std::string, std::uint32_t> masks;
    std::map<std::string, int> eventProgress;
    std::set<long> dailyComplete;  // days since 1970

    std::optional<std::int32_t> GetThrottleChapterIndex() const override { return throttleChapter; }
    std::optional<TimeSpan> GetNextChapterThrottleExpiry() const override { return throttleLeft; }
    ClassicMode GetClassicData() const override { return {classicChapter, 0, 0}; }
    std::uint32_t GetTokenUnlockMask(const std::string& setId) const override {
        const auto it = masks.find(setId);
        return it == masks.end() ? 0 : it->second;
    }
    void SetTokenUnlockMask(const std::string& setId, std::uint32_t mask) override { masks[setId] = mask; }
    int GetSpecialEventProgress(const std::string& packId) const override {
        const auto it = eventProgress.find(packId);
        return it == eventProgress.end() ? 0 : it->second;
    }
    void SetSpecialEventProgress(const std::string& packId, int progress) override {
        eventProgress[packId] = std::max(eventProgress[packId], progress);
    }
    bool GetDailyPuzzleComplete(DateTime date) const override {
        return dailyComplete.count(std::chrono::floor<std::chrono::days>(date).time_since_epoch().count()) > 0;
    }
};

namespace testsupport {

struct ContentRootPaths {
    std::filesystem::path embedded;
    std::filesystem::path remote;
};

// Points the content and data folders below `folder` and fills the roots.
inline ContentRootPaths InstallContentRoots(const std::filesystem::path& folder) {
    platform::Storage::SetContentPath(folder / "content");
    platform::Storage::SetDataPath(folder / "data");
    ContentRootPaths roots{PackCache::EMBEDDED_ASSET_PATH(), PackCache::REMOTE_ASSET_PATH()};
    std::filesystem::create_directories(roots.embedded);
    std::filesystem::copy(std::filesystem::path(ZELTO_TEST_DATA) / "content", roots.embedded,
                          std::filesystem::copy_options::recursive);
    PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
    auto config = std::make_unique<PackServerConfig>();
    config->manifestEndpoints = {{"test", "/manifests/test"}};
    PackServerConfig::Set(std::move(config));
    ChapterConfig::Set(std::make_unique<ChapterConfig>());
    AppConfig::Set(std::make_unique<AppConfig>());
    return roots;
}

}  // namespace testsupport
