#pragma once
// The player data facade over a temporary data folder, a scripted cloud and a
// stepped engine; a manifest of chosen packs; and dates by calendar.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CloudTestSupport.h"
#include "config/AppConfig.h"
#include "config/BusinessModelConfig.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "config/ServiceConfig.h"
#include "config/StoreConfig.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/SpecialEventData.h"
#include "content/SpecialEventRepository.h"
#include "content/ZLXPackSerializer.h"
#include "engine/core/Application.h"
#include "playerdata/PlayerData.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace savetest {

// Midnight of a calendar day, plus `seconds`.
inline DateTime Day(int year, unsigned month, unsigned day, int seconds = 0) {
    return DateTime{std::chrono::local_days{std::chrono::year{year} / month / day}} +
           std::chrono::duration_cast<TimeSpan>(std::chrono::seconds{seconds});
}

inline TimeSpan Secs(double seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

inline double InSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

// A facade that has not been loaded yet, on the fixture's data folder; Load()
// runs the start-up; NewRun() ends the process's run and starts another one on
// the same folder (the preferences and the save file stay).
class PlayerDataFixture : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        store.reset();
        engine::Application::SetVersion("1.0.0");
        // The code defaults, whatever the shipped assets say.
        AppConfig::Set(std::make_unique<AppConfig>());
        BusinessModelConfig::Set(std::make_unique<BusinessModelConfig>());
        ChapterConfig::Set(std::make_unique<ChapterConfig>());
        ServiceConfig::Set(std::make_unique<ServiceConfig>());
        StoreConfig::Set(std::make_unique<StoreConfig>());
        data = std::make_unique<PlayerData>();
    }
    void TearDown() override {
        data.reset();
        PackRepository::Reset();
        SpecialEventRepository::Reset();
        PackCache::SetPackSerializer(nullptr);
        PackServerConfig::Unload();
        AppConfig::Unload();
        BusinessModelConfig::Unload();
        ChapterConfig::Unload();
        ServiceConfig::Unload();
        StoreConfig::Unload();
        DebugFlags::KEEP_CURRENCY_FOR_SOFT_RESET = false;
        DebugFlags::ALWAYS_SHOW_COIN_PROMO = false;
        DebugFlags::SHORT_COIN_COLLECT_TIMEOUT = false;
        DebugFlags::USE_SHORT_WELCOME_BUNDLE_TIME = false;
        Services::Reset();
        engine::Application::SetVersion("1.0.0");
        CloudFixture::TearDown();
    }

    void Load() {
        bool done = false;
        data->Load([&done] { done = true; });
        ASSERT_TRUE(engine->RunUntil([&] { return done; }, 30.0f, 0.05f));
        ASSERT_TRUE(data->isInitialised());
    }

    void NewRun() {
        data.reset();
        Restart();
        store.reset();
        data = std::make_unique<PlayerData>();
    }

    SynchronisedData& Store() { return *data->synchronisedData(); }

    // A manifest of (id, puzzle count) entries in this order; the packs
    // themselves are not needed by the facade.
    void UseManifest(const std::vector<std::pair<std::string, int>>& packs) {
        platform::Storage::SetContentPath(dir / "content");
        std::string json = R"({"modified": 1, "packs": [)";
        for (std::size_t i = 0; i < packs.size(); ++i) {
            if (i) json += ",";
            json += R"({"id": ")" + packs[i].first + R"(", "name": "n", "totalPuzzles": )" +
                    std::to_string(packs[i].second) + "}";
        }
        json += "]}";
        testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "manifests" / "manifest_t.json", json);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{"t", "/manifests/t"}};
        PackServerConfig::Set(std::move(config));
        PackRepository::Reset();
        testsupport::LogCapture quiet;  // the packs themselves are missing
        PackRepository::LoadAsync();
        ASSERT_EQ(PackRepository::numPacks(), static_cast<int>(packs.size()));
    }

    // The test content (tests/data/content): its manifest "test", its packs and
    // its special events.
    void UseTestContent() {
        platform::Storage::SetContentPath(dir / "content");
        std::filesystem::create_directories(PackCache::EMBEDDED_ASSET_PATH());
        std::filesystem::copy(std::filesystem::path(ZELTO_TEST_DATA) / "content", PackCache::EMBEDDED_ASSET_PATH(),
                              std::filesystem::copy_options::recursive);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        auto config = std::make_unique<PackServerConfig>();
        config->manifestEndpoints = {{"test", "/manifests/test"}};
        PackServerConfig::Set(std::move(config));
        testsupport::LogCapture quiet;  // the content names a missing pack
        PackRepository::Reset();
        PackRepository::LoadAsync();
        SpecialEventRepository::Load();
        for (const auto& event : SpecialEventRepository::GetAll()) event->Load();
    }

    std::unique_ptr<PlayerData> data;
};

}  // namespace savetest
