#pragma once
// The game's pack: phrase counts and clue headings of its puzzles, and the
// regeneration of phrase pieces through the puzzle generator.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/PackData.h"
#include "engine/core/Random.h"
#include "gameplay/model/ZLXPuzzlePack.h"

namespace zelto::inline content {

class ZLXPackData : public PackData {
public:
    // The phrase generator of the gameplay library, reached through hooks so
    // the pack data does not depend on how it slices: whether a phrase counts
    // as small, and the piece records of a phrase (none when no cut was found
    // or the slicing does not match the phrase).
    struct PiecesGenerator {
        std::function<bool(const std::string& phrase)> phraseIsSmall;
        std::function<std::optional<PackJson>(
            const std::string& phrase, int phraseIndex, const std::optional<std::string>& tokenWord, int seed,
            bool useEasySlicing, bool useSmallPhraseSlicing, bool useSmallPhraseTokenSlicing,
            const std::optional<std::string>& slicing)>
            generatePiecesData;
    };
    static void SetPiecesGenerator(PiecesGenerator generator);
    // The hooks over the game's own phrase generator, which the game and the
    // pack tool install.
    static PiecesGenerator GamePiecesGenerator();

    // The number of phrases of a puzzle; -1 for an index outside the pack.
    int GetPhraseCount(int puzzleIndex) const;
    // The puzzle's "prefix" (none when it is not a text); "" when the puzzle
    // has none or the index lies outside the pack.
    std::optional<std::string> GetPuzzlePrefix(int puzzleIndex) const;
    // The pack as the game model reads it: its id, game mode and records
    // (shared, not copied).
    std::shared_ptr<const ZLXPuzzlePack> ToPuzzlePack() const;

    // Gives new "pieces" to the phrases of a puzzle that need them; returns how
    // many phrases received pieces.
    int RegeneratePhrasesData(int contentIndex, bool regenerateAll, bool ignoreSlicing, bool easySlicing,
                              engine::Random& random);
    int RegenerateRuntime(int contentIndex, bool easySlicing);
    int RegeneratePuzzleData(bool regenerateAll, bool ignoreSlicing, engine::Random& random);

private:
    // The record of a puzzle within both the entry's size and the content.
    const PackJson* Record(int puzzleIndex) const;
};

}  // namespace zelto::inline content
