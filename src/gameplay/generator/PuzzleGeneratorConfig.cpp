/*
 * Loads the generator settings from JSON over their built-in defaults and answers the questions
 * that depend on screen or game mode. Read fills puzzleGeneration in place, key by key; the two
 * helpers check a list or a cell before assigning it, so a rejected value leaves the field alone
 * and reading goes on with the next key. ModelSettings holds no data and looks the configuration
 * up on each call.
 */
#include "gameplay/generator/PuzzleGeneratorConfig.h"

#include <memory>
#include "config/ConfigReader.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include "gameplay/ports/IZLXGame.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

namespace {

// A distribution replaces the default only with at least one usable length: a
// length below 1 would cut nothing and an empty bag has nothing to draw.
void ReadDistribution(const ConfigReader& r, const char* key, std::vector<int>& field) {
    // A missing key keeps the default without a message, whereas a list that is present but has
    // nothing usable is reported below.
    if (!r.Has(key)) return;
    std::vector<int> read;
    r.ReadList(key, read);
    // Entries are gathered apart so that the field changes only once the result is known to be
    // non-empty. {0, 2, 3} logs one error and gives {2, 3}; {0, -1} logs both entries, then the
    // failure of the list, and the default stays.
    std::vector<int> usable;
    for (int length : read) {
        if (length >= 1) {
            usable.push_back(length);
        } else {
            r.Error(key, "holds the length " + std::to_string(length) + ", which is below 1; left out");
        }
    }
    if (usable.empty()) {
        r.Error(key, "holds no usable length; the default distribution is kept");
        return;
    }
    field = std::move(usable);
}

void ReadCoord(const engine::json::Json& group, const ConfigReader& r, const char* key,
               Tarnwick::ZeltoCore::Coord& field) {
    if (!r.Has(key)) return;
    // Parse yields nothing for a malformed cell, and the field then keeps its earlier value.
    if (auto coord = Tarnwick::ZeltoCore::Coord::Parse(group[key])) {
        field = *coord;
    } else {
        r.Error(key, "is not a cell {\"col\", \"row\"} of 32-bit integers");
    }
}

}  // namespace

PuzzleGeneratorConfig::Coord PuzzleGeneratorConfig::PuzzleGenerationSettings::platformSpawnSparsity() const {
    const int height = engine::Screen::height();
    // The height test prevents a division by zero, and a screen without height counts as narrow.
    // The casts matter too, as integer division would give 0 for portrait screens. 1080 by 1920 is
    // about 0.56 and takes spawnSparsity; 1536 by 2048 is 0.75 and takes spawnSparsityWide.
    const bool wide = height > 0 && static_cast<float>(engine::Screen::width()) / static_cast<float>(height) >= 0.65f;
    return wide ? spawnSparsityWide : spawnSparsity;
}

std::optional<std::string> PuzzleGeneratorConfig::PuzzleGenerationSettings::GetSheetId(ZLXGameMode mode) const {
    switch (mode) {
        case ZLXGameMode::Classic:
            // The id is returned even when it is empty, as it is by default, so a result that
            // holds a value does not yet mean that a sheet is configured.
            return googleTokenSheetId;
        case ZLXGameMode::SpecialEvent:
            return googleSpecialTokenSheetId;
        default:
            engine::Log::Error(std::string("Unknown game mode ") + ZLXGameModeName(mode));
            return std::nullopt;
    }
}

void PuzzleGeneratorConfig::Read(const engine::json::Json& j) {
    ConfigReader top(j, kTypeName);
    // Without the group all defaults stand, and nothing is logged.
    if (!top.Has("puzzleGeneration")) return;
    const engine::json::Json& group = j["puzzleGeneration"];
    if (!group.is_object()) {
        top.Error("puzzleGeneration", "is not an object");
        return;
    }
    ConfigReader r(group, kTypeName, "puzzleGeneration");
    PuzzleGenerationSettings& s = puzzleGeneration;
    r.Read("bigWordSize", s.bigWordSize);
    r.Read("hugeWordSize", s.hugeWordSize);
    r.Read("smallPhraseLength", s.smallPhraseLength);
    r.Read("maxPieces", s.maxPieces);
    r.Read("minPiecesBigWord", s.minPiecesBigWord);
    r.Read("minPiecesHugeWord", s.minPiecesHugeWord);
    ReadDistribution(r, "pieceSizeDistribution", s.pieceSizeDistribution);
    ReadDistribution(r, "pieceSizeDistributionSmallPhrase", s.pieceSizeDistributionSmallPhrase);
    ReadDistribution(r, "bigWordSizeDistribution", s.bigWordSizeDistribution);
    ReadDistribution(r, "bigWordSizeDistributionSmallPhrase", s.bigWordSizeDistributionSmallPhrase);
    ReadDistribution(r, "hugeWordSizeDistribution", s.hugeWordSizeDistribution);
    ReadDistribution(r, "tokenSizeDistribution", s.tokenSizeDistribution);
    ReadDistribution(r, "bigTokenSizeDistribution", s.bigTokenSizeDistribution);
    r.Read("bigWordColPadding", s.bigWordColPadding);
    ReadCoord(group, r, "spawnSparsity", s.spawnSparsity);
    ReadCoord(group, r, "spawnSparsityWide", s.spawnSparsityWide);
    r.Read("googleTokenSheetId", s.googleTokenSheetId);
    r.Read("googleSpecialTokenSheetId", s.googleSpecialTokenSheetId);
}

Tarnwick::ZeltoCore::Coord PuzzleGeneratorConfig::ModelSettings::SpawnSparsity() const {
    // The screen is measured on each call, so a changed window size shows in the next answer.
    return Get().puzzleGeneration.platformSpawnSparsity();
}

int PuzzleGeneratorConfig::ModelSettings::SmallPhraseLength() const {
    return Get().puzzleGeneration.smallPhraseLength;
}

void PuzzleGeneratorConfig::InstallModelSettings() {
    // Registered under the interface type, with ownership handed to Services.
    Services::Install<IZLXGame>(std::make_unique<ModelSettings>());
}

}  // namespace zelto::inline gameplay
