/*
 * Fixture base that gives each content test its own folders and a fake player, then clears the
 * static state of the content classes. SetUp creates the roots and installs the player; tests add
 * or replace files through the two write helpers before they read content. TearDown has to undo
 * everything, because repositories and configurations outlive the fixture object.
 */
#pragma once
// The content roots of support/ContentRoots.h in a temporary folder, with a
// player data whose masks and progress the test can read and set.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/storage/Storage.h"
#include "support/ContentRoots.h"
#include "support/TestSupport.h"
#include "utility/Services.h"

using namespace zelto;

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto roots = testsupport::InstallContentRoots(temp_.Path());
        embedded = roots.embedded;
        remote = roots.remote;
        auto fake = std::make_unique<FakePlayerData>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        player = fake.get();
        Services::Install<IPlayerData>(std::move(fake));
    }

    // A new static cache or service used by content tests needs its reset here, or results would
    // depend on test order.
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

    // A member, so the folder lasts through TearDown and goes away with the fixture.
    testsupport::TempDir temp_;
    std::filesystem::path embedded;
    std::filesystem::path remote;
    // Not owned: the fake belongs to Services, and TearDown replaces it with null.
    FakePlayerData* player = nullptr;
};
