#pragma once
// Content roots for the fuzz targets: the built-in root holds a copy of the
// small test content (manifest "test", a few packs, tokens, special events),
// the writable root lives in the data folder, both in the scratch folder. The
// game's serializer, a pack server configuration naming the manifest and a
// player data that keeps token masks and event progress are installed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "content/PackCache.h"
#include "content/PackServerConfig.h"
#include "content/ZLXPackSerializer.h"
#include "platform/storage/Storage.h"
#include "shell/config/AppConfig.h"
#include "shell/config/ChapterConfig.h"
#include "shell/services/Services.h"

namespace fuzzsupport {

struct MaskPlayerData : IPlayerData {
    std::map<std::string, std::uint32_t> masks;
    std::map<std::string, int> progress;
    std::uint32_t GetTokenUnlockMask(const std::string& setId) const override {
        const auto it = masks.find(setId);
        return it == masks.end() ? 0 : it->second;
    }
    void SetTokenUnlockMask(const std::string& setId, std::uint32_t mask) override { masks[setId] = mask; }
    int GetSpecialEventProgress(const std::string& packId) const override {
        const auto it = progress.find(packId);
        return it == progress.end() ? 0 : it->second;
    }
    void SetSpecialEventProgress(const std::string& packId, int phraseIndex) override {
        progress[packId] = phraseIndex;
    }
};

class ContentRoots {
public:
    ContentRoots() {
        platform::Storage::SetContentPath(scratch / "content");
        platform::Storage::SetDataPath(scratch / "data");
        embedded = PackCache::EMBEDDED_ASSET_PATH();
        remote = PackCache::REMOTE_ASSET_PATH();
        std::filesystem::create_directories(embedded);
        std::filesystem::copy(std::filesystem::path(ZELTO_TEST_DATA) / "content", embedded,
                              std::filesystem::copy_options::recursive);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{"test", ""}};
        PackServerConfig::Set(std::move(config));
        ChapterConfig::Set(std::make_unique<ChapterConfig>());
        AppConfig::Set(std::make_unique<AppConfig>());
        auto player = std::make_unique<MaskPlayerData>();
        playerData = player.get();
        Services::Install(std::unique_ptr<IPlayerData>(std::move(player)));
    }

    // Empties the writable root and the player's masks and progress.
    void Reset() const {
        std::error_code ec;
        std::filesystem::remove_all(remote, ec);
        playerData->masks.clear();
        playerData->progress.clear();
    }

    Scratch scratch;
    std::filesystem::path embedded;
    std::filesystem::path remote;
    MaskPlayerData* playerData = nullptr;
};

}  // namespace fuzzsupport
