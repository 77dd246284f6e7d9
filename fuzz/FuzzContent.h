#pragma once
// Content roots for the fuzz targets: those of the content tests (the small
// test content, manifest "test") in the scratch folder, with a player data that
// keeps token masks and event progress.

#include <filesystem>
#include <memory>

#include "FuzzSupport.h"
#include "gameplay/ports/IPlayerData.h"
#include "support/ContentRoots.h"
#include "utility/Services.h"

using namespace zelto;

namespace fuzzsupport {

class ContentRoots {
public:
    ContentRoots() {
        const auto roots = testsupport::InstallContentRoots(scratch.Path());
        embedded = roots.embedded;
        remote = roots.remote;
        auto player = std::make_unique<FakePlayerData>();
        playerData = player.get();
        Services::Install<IPlayerData>(std::move(player));
    }

    // Empties the writable root and the player's masks and progress.
    void Reset() const {
        std::error_code ec;
        std::filesystem::remove_all(remote, ec);
        playerData->masks.clear();
        playerData->eventProgress.clear();
    }

    Scratch scratch;
    std::filesystem::path embedded;
    std::filesystem::path remote;
    FakePlayerData* playerData = nullptr;
};

}  // namespace fuzzsupport
