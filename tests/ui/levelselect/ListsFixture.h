/*
 * Prepares process-wide content, translation and configuration state in a temporary directory, so
 * that list and landing tests run against real files through the real loader. SetUp lays out the
 * directory and installs default configurations; a test then calls UsePacks, which writes JSON
 * files and reloads PackRepository from them. The views under test read that shared state, so
 * packs must be in place before a view is built. The dialog helpers read the one global dialog,
 * and TearDown undoes the statics in the end.
 */
#pragma once
// The chapter list and the landings over a loaded player data, the global
// popups and a content root of the test's own: a manifest of the packs a test
// names, each pack written with that many puzzles of three phrases, and the
// shipped translation table.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/AppConfig.h"
#include "config/ChapterConfig.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/PackServerConfig.h"
#include "content/Translation.h"
#include "content/ZLXPackSerializer.h"
#include "platform/storage/Storage.h"
#include "shell/level/GameContext.h"
#include "shell/level/LevelContext.h"
#include "support/TestSupport.h"
#include "ui/PopupsFixture.h"
#include "ui/popups/UIPopup_DynamicDialog.h"

using namespace zelto;

namespace liststest {

class ListsTest : public uitest::PopupsTest {
protected:
    void SetUp() override {
        uitest::PopupsTest::SetUp();
        // The content path is set before the embedded asset path is asked for, so that the
        // directory and files made next land under the temporary root.
        platform::Storage::SetContentPath(content_.Path());
        // copy_file doesn't create missing parent directories, so the target directory has to
        // exist first.
        std::filesystem::create_directories(PackCache::EMBEDDED_ASSET_PATH());
        std::filesystem::copy_file(std::filesystem::path(ZELTO_SOURCE_DIR) / "content/streaming/embedded/copy.csv",
                                   PackCache::EMBEDDED_ASSET_PATH() / "copy.csv");
        // Comes after the copy, so that the table is on disk when the translations are set up.
        Translation::Init("en");
        ChapterConfig::Set(std::make_unique<ChapterConfig>());
        AppConfig::Set(std::make_unique<AppConfig>());
    }
    void TearDown() override {
        // These are statics that would outlive the fixture object and carry one test's level,
        // packs or texts into the next. The base fixture, set up first, is torn down last.
        LevelContext::Reset();
        GameContext::Reset();
        PackRepository::Reset();
        Translation::Reset();
        ChapterConfig::Unload();
        AppConfig::Unload();
        uitest::PopupsTest::TearDown();
    }

    // The manifest of `packs` (id, puzzle count) with every pack's file,
    // except the ids in `withoutFile`.
    void UsePacks(const std::vector<std::pair<std::string, int>>& packs,
                  const std::vector<std::string>& withoutFile = {}) {
        // Builds the manifest text and the pack files in one pass. A pack in `withoutFile` still
        // gets its manifest entry, because the skip comes after that entry is written; the
        // repository then lists a pack whose file doesn't exist.
        std::string manifest = R"({"modified": 1, "packs": [)";
        for (std::size_t i = 0; i < packs.size(); ++i) {
            const auto& [id, size] = packs[i];
            if (i) manifest += ",";
            manifest += R"({"id": ")" + id + R"(", "name": "n", "totalPuzzles": )" + std::to_string(size) + "}";
            if (std::find(withoutFile.begin(), withoutFile.end(), id) != withoutFile.end()) continue;
            std::string pack = R"({"modified": 1, "puzzles": [)";
            for (int p = 0; p < size; ++p) {
                if (p) pack += ",";
                pack += R"({"prefix": "Clue )" + std::to_string(p) + R"(", "caption": "c", "phrases": [)";
                // Every puzzle has the same three phrases. Phrase w is a single three-tile piece
                // that starts at row 4 and belongs at row 0, with w as both its spawn and its
                // solve index.
                const char* words[] = {"ONE", "TWO", "SIX"};
                for (int w = 0; w < 3; ++w) {
                    const char* word = words[w];
                    const std::string index = std::to_string(w);
                    if (w) pack += ",";
                    pack += std::string(R"({"phrase": ")") + word + R"(", "pieces": [{"startCoords": {"col": 0, )" +
                            R"("row": 4}, "answerCoords": {"col": 0, "row": 0}, "phraseSpawnIndex": )" + index +
                            R"(, "phraseSolveIndex": )" + index + R"(, "tiles": [)" + Tile(word[0], 0) + "," +
                            Tile(word[1], 1) + "," + Tile(word[2], 2) + "]}]}";
                }
                pack += "]}";
            }
            pack += "]}";
            testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "packs" / (id + ".json"), pack);
        }
        manifest += "]}";
        testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "manifests" / "manifest_t.json", manifest);
        PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
        auto config = std::make_unique<PackServerConfig>();
        // The endpoint key "t" matches the suffix of manifest_t.json written above; the two have
        // to change together.
        config->manifestEndpoints = {{"t", "/manifests/t"}};
        PackServerConfig::Set(std::move(config));
        // Drops the packs of an earlier call, so a test can call UsePacks repeatedly and see just
        // the latest set.
        PackRepository::Reset();
        testsupport::LogCapture quiet;
        PackRepository::LoadAsync();
        // The count is checked right after LoadAsync, so the load must be finished when that call
        // returns. A failed ASSERT leaves this function but not the calling test, and it requires
        // the function to return void.
        ASSERT_EQ(PackRepository::numPacks(), static_cast<int>(packs.size()));
    }

    // Tile('O', 0) gives {"value": "O", "localCoords": {"col": 0, "row": 0}}. Words lie flat, so
    // the row stays 0 and the column is the letter's place.
    static std::string Tile(char letter, int col) {
        return std::string(R"({"value": ")") + letter + R"(", "localCoords": {"col": )" + std::to_string(col) +
               R"(, "row": 0}})";
    }

    // `count` classic packs "classic_0" ... of `size` puzzles each.
    static std::vector<std::pair<std::string, int>> Chapters(int count, int size) {
        // Chapters(2, 3) gives classic_0 and classic_1 with 3 puzzles each. The number in the id
        // equals the pack's index, which the tests rely on when they name chapters by index.
        std::vector<std::pair<std::string, int>> packs;
        for (int i = 0; i < count; ++i) packs.push_back({"classic_" + std::to_string(i), size});
        return packs;
    }

    zelto::ui::UIPopup_DynamicDialog& Dialog() { return *zelto::ui::UIGlobal::Dialog(); }
    bool DialogOpen() { return Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(&Dialog()); }
    // Returns an empty string for a missing or inactive label as well as for an empty text, so
    // tests check DialogOpen separately.
    std::string DialogMessage() {
        auto* label = Dialog().messageLabel.Get();
        return label && label->gameObject()->activeSelf() ? label->GetText() : std::string();
    }
    std::string DialogHeader() {
        auto* root = Dialog().headerRoot.Get();
        return root && root->activeSelf() ? Dialog().headerLabel.Get()->GetText() : std::string();
    }

    // A member, so the directory lasts through TearDown and goes with the fixture object; gtest
    // makes a new one for each test.
    testsupport::TempDir content_;
};

}  // namespace liststest
