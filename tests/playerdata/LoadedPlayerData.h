/*
 * Gives tests a PlayerData that has finished loading before the test body runs. SetUp points
 * storage at the temporary folder, installs the facade and steps the engine until the load calls
 * back; TearDown clears the services, backends and clock and returns storage to its defaults.
 */
#pragma once
// A loaded player data facade over a temporary data folder and a stepped
// engine, installed as Services::Get<IPlayerData>(); every service and platform
// stand-in is put back afterwards.

#include <gtest/gtest.h>

#include "config/GameTime.h"
#include "config/StoreConfig.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "platform/cloud/CloudSavedGames.h"
#include "platform/gameservices/GameServices.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

namespace testsupport {

class PlayerDataTest : public EngineFixture {
protected:
    void SetUp() override {
        // The path comes first: the preferences reload and the facade's load both read from the
        // folder set here.
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        GameTime::ResetDate();
        data = &PlayerData::Install();
        bool done = false;
        data->Load([&done] { done = true; });
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, 30.0f, 0.05f));
        ASSERT_TRUE(data->isInitialised());
    }
    void TearDown() override {
        Services::Reset();
        StoreConfig::Unload();
        platform::GameServices::Install(nullptr);
        // The typed null pointer selects which of the three backends is removed.
        platform::AnalyticsBackends::Install(std::unique_ptr<platform::IProductAnalytics>());
        platform::AnalyticsBackends::Install(std::unique_ptr<platform::IMobileAnalytics>());
        platform::AnalyticsBackends::Install(std::unique_ptr<platform::IAttribution>());
        platform::CloudSavedGames::Install(nullptr);
        GameTime::ResetDate();
        platform::Storage::ResetToDefaults();
        // Reloaded after the path is back, so no test preference stays in memory.
        platform::Preferences::Reload();
    }

    // Sets the coin balance (earned minus spent) to `coins`.
    void SetCoins(int coins) {
        // Only the difference is earned or spent, so going from 30 to 10 spends 20 and leaves the
        // earned total alone.
        const int balance = data->GetCoinBalance();
        if (coins > balance) data->EarnCoins(coins - balance, true);
        if (coins < balance) data->SpendCoin(balance - coins);
        ASSERT_EQ(data->GetCoinBalance(), coins);
    }

    TempDir dir;
    // Refers to the installed facade; the fixture does not own it.
    PlayerData* data = nullptr;
};

}  // namespace testsupport
