#pragma once
// A content root pair in a temporary folder: the built-in root holds a copy of
// tests/data/content, the writable root starts empty. Installs the game's
// serializer, a pack server configuration naming the manifest "test" and a
// player data whose masks and progress the test can read and set.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "platform/storage/Storage.h"
#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "support/TestSupport.h"
#include "gameplay/ports/IPlayerData.h"
#include "utility/Services.h"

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

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Storage::SetContentPath(temp_ / "content");
        platform::Storage::SetDataPath(temp_ / "data");
        embedded = PackCache::EMBEDDED_ASSET_PATH();
        remote = PackCache::REMOTE_ASSET_PATH();
        std::filesystem::create_directories(embedded);
        std::filesystem::copy(std::filesystem::path(ZELTO_TEST_DATA) / "content", embedded,
                              std::filesystem::copy_options::recursive);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{"test", "/manifests/test"}};
        PackServerConfig::Set(std::move(config));
        auto fake = std::make_unique<FakePlayerData>();
        player = fake.get();
        Services::Install<IPlayerData>(std::move(fake));
        ChapterConfig::Set(std::make_unique<ChapterConfig>());
        AppConfig::Set(std::make_unique<AppConfig>());
    }

    void TearDown() override {
        Translation::Reset();
        PackRepository::Reset();
        TokenRepository::Reset();
        TokenRepository::SetSpriteSheetSource(nullptr);
        SpecialEventRepository::Reset();
        SpecialEventsManager::Reset();
        PackCache::SetPackSerializer(nullptr);
        PackServerConfig::Unload();
        Services::Install<IPlayerData>(nullptr);
        ChapterConfig::Unload();
        AppConfig::Unload();
        platform::Storage::ResetToDefaults();
    }

    void WriteEmbedded(const std::string& path, const std::string& text) {
        testsupport::WriteFile(embedded / path, text);
    }
    void WriteRemote(const std::string& path, const std::string& text) { testsupport::WriteFile(remote / path, text); }

    testsupport::TempDir temp_;
    std::filesystem::path embedded;
    std::filesystem::path remote;
    FakePlayerData* player = nullptr;
};
