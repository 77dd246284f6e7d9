#pragma once
// The puzzle generator's configuration asset (Config/PuzzleGeneratorConfig.json):
// word sizes, the slicing rules' limits and the fragment-length distributions
// of the slicer, plus three settings the running game reads elsewhere (the
// small-phrase length, the spawn sparsity of scattered pieces and the board
// camera's column padding for big words).
//
// A distribution is a bag of fragment lengths: each draw takes one entry
// uniformly, so an entry that stands k times is k times as likely. A list in
// the file replaces the default only when it holds at least one length of 1
// or more; other entries are logged and left out.

#include <optional>
#include <string>
#include <vector>

#include "config/ZLXGameMode.h"
#include "core/model/Coord.h"
#include "engine/core/Json.h"
#include "gameplay/ports/IZLXGame.h"
#include "utility/SingletonResource.h"

namespace zelto::inline gameplay {

struct PuzzleGeneratorConfig : CorvitLib::SingletonResource<PuzzleGeneratorConfig> {
    static constexpr const char* kTypeName = "PuzzleGeneratorConfig";
    using Coord = Tarnwick::ZeltoCore::Coord;

    struct PuzzleGenerationSettings {
        // A word of at least this many characters (punctuation counted) is big.
        int bigWordSize = 8;
        // A word of at least this many characters is huge.
        int hugeWordSize = 11;
        // A phrase is small when the summed length of its words of 3 or more
        // characters is at most this.
        int smallPhraseLength = 20;
        // At most this many fragments per word.
        int maxPieces = 5;
        int minPiecesBigWord = 3;
        int minPiecesHugeWord = 4;

        // Fragment lengths for words shorter than bigWordSize.
        std::vector<int> pieceSizeDistribution{1, 2, 2, 2, 3, 3, 3, 4};
        std::vector<int> pieceSizeDistributionSmallPhrase{1, 1, 2, 2, 2, 3};
        // Fragment lengths for big words that are not huge.
        std::vector<int> bigWordSizeDistribution{2, 2, 3, 3, 3, 4};
        std::vector<int> bigWordSizeDistributionSmallPhrase{2, 2, 2, 3, 3};
        // Fragment lengths for huge words.
        std::vector<int> hugeWordSizeDistribution{2, 3, 3, 3};
        // Fragment lengths for the token word, shorter than bigWordSize or not.
        std::vector<int> tokenSizeDistribution{2, 2, 3, 3, 4};
        std::vector<int> bigTokenSizeDistribution{2, 3, 3, 4};

        // Columns the board camera adds to the width of the phrase's longest
        // word when it fits its view.
        int bigWordColPadding = 4;
        // The sparsity of scattered new pieces; the second for wide screens.
        Coord spawnSparsity{3, 2};
        Coord spawnSparsityWide{2, 3};

        // Spreadsheet sheets of the classic and the special-event token lists.
        std::string googleTokenSheetId;
        std::string googleSpecialTokenSheetId;

        // spawnSparsityWide when the screen's width divided by its height is
        // at least 0.65, else spawnSparsity.
        Coord platformSpawnSparsity() const;
        // The token sheet of a mode: Classic and SpecialEvent have one; any
        // other mode logs "Unknown game mode <name>" and gives none.
        std::optional<std::string> GetSheetId(ZLXGameMode mode) const;
    };

    PuzzleGenerationSettings puzzleGeneration;

    void Read(const engine::json::Json& j);

    // The models' game answering this asset's small-phrase length and
    // platform spawn sparsity (and otherwise as a tool that loads them).
    class ModelSettings : public IZLXGame {
    public:
        Tarnwick::ZeltoCore::Coord SpawnSparsity() const override;
        int SmallPhraseLength() const override;
    };
    // Installs ModelSettings as the models' game (the tools call it once).
    static void InstallModelSettings();
};

}  // namespace zelto::inline gameplay
