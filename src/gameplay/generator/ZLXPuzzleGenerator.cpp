/*
 * Splits a phrase into answers, gets a cut from Generate and lays its fragments out as JSON
 * pieces, one row per word. A fixed slicing is checked twice, by its phrase before the cut and by
 * IsCutOf after it, because Generate returns it without validation. Random cuts instead go through
 * ZLXPuzzleSolver, and cutting repeats until one passes or the attempts run out. Failures are
 * logged and come back as an empty optional.
 */
#include "gameplay/generator/ZLXPuzzleGenerator.h"

#include <algorithm>

#include "core/model/Coord.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/generator/SliceText.h"
#include "gameplay/generator/ZLXPuzzleSolver.h"
#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/model/ZLXPhraseModel.h"

namespace zelto::inline gameplay {

namespace {

using engine::json::OrderedJson;
using Tarnwick::ZeltoCore::Coord;

// A fixed slicing is a cut of the phrase: no empty word or fragment, and its
// fragments, the words joined by single blanks, give the phrase back (a "<" or
// ">" inside a fragment would become a tile).
bool IsCutOf(const ZLXPortionSlicer::CutPhrase& cut, const std::string& phrase) {
    // The cut of "GO|OD LUCK" joins to "GOOD LUCK". A doubled "|" or blank shows up as an empty
    // fragment and is refused before the comparison.
    std::string joined;
    for (const auto& word : cut) {
        if (word.empty()) return false;
        if (!joined.empty()) joined += ' ';
        for (const auto& fragment : word) {
            if (fragment.fragment.empty()) return false;
            joined += fragment.fragment;
        }
    }
    return joined == phrase;
}

}  // namespace

std::optional<OrderedJson> ZLXPuzzleGenerator::GeneratePiecesData(const std::string& phrase, int phraseIndex,
                                                                  const std::string& token, int seed,
                                                                  bool useEasySlicing, bool useSmallPhraseSlicing,
                                                                  bool useSmallPhraseTokenSlicing,
                                                                  const std::string& slicing) {
    if (!slicing.empty()) {
        const std::string slicingPhrase = ZLXPhraseModel::GetSlicingPhrase(slicing);
        if (phrase != slicingPhrase) {
            engine::Log::Error("Slicing for phrase '" + phrase + "' does not match '" + slicing +
                               "' [Slicing Phase: '" + slicingPhrase + "']");
            return std::nullopt;
        }
    }

    std::vector<std::string> answers;
    std::vector<std::string> phraseWords;
    ZLXModelParser::ParsePhraseText(phrase, answers, phraseWords);

    const auto cut = Generate(phrase, token, seed, useEasySlicing, useSmallPhraseSlicing, useSmallPhraseTokenSlicing,
                              answers, slicing);
    if (!cut) return std::nullopt;
    // A piece without tiles, or with a cut mark as a tile, would make the
    // puzzle unreadable or unsolvable.
    if (!slicing.empty() && !IsCutOf(*cut, phrase)) {
        engine::Log::Error("Slicing '" + slicing + "' for phrase '" + phrase + "' holds an empty or misplaced cut");
        return std::nullopt;
    }

    OrderedJson pieces = OrderedJson::array();
    // The row is the word's index, and the column counts the code points already placed in it,
    // punctuation included. GO and OD of a first word GOOD get the answer coordinates (0, 0) and
    // (0, 2).
    for (std::size_t row = 0; row < cut->size(); ++row) {
        std::int32_t column = 0;
        for (const auto& fragment : (*cut)[row]) {
            const std::u32string characters = SliceText::ToCodePoints(fragment.fragment);
            OrderedJson tiles = OrderedJson::array();
            for (std::size_t k = 0; k < characters.size(); ++k) {
                OrderedJson tile = OrderedJson::object();
                // The value is one code point written as UTF-8, so it can be several bytes long.
                tile["value"] = SliceText::ToUtf8(std::u32string_view(characters).substr(k, 1));
                tile["localCoords"] = Coord(0, static_cast<std::int32_t>(k)).ToJson();
                tiles.push_back(std::move(tile));
            }
            OrderedJson piece = OrderedJson::object();
            piece["tiles"] = std::move(tiles);
            piece["portionIndex"] = 0;
            piece["phraseSolveIndex"] = phraseIndex;
            // A bubbled piece of the first phrase has no earlier phrase to
            // spawn in, so it spawns with its own.
            piece["phraseSpawnIndex"] = fragment.bubble ? std::max(0, phraseIndex - 1) : phraseIndex;
            piece["answerCoords"] = Coord(static_cast<std::int32_t>(row), column).ToJson();
            pieces.push_back(std::move(piece));
            column += static_cast<std::int32_t>(characters.size());
        }
    }
    return pieces;
}

std::optional<ZLXPortionSlicer::CutPhrase> ZLXPuzzleGenerator::Generate(
    const std::string& phrase, const std::string& token, int seed, bool useEasySlicing, bool useSmallPhraseSlicing,
    bool useSmallPhraseTokenSlicing, const std::vector<std::string>& answers, const std::string& slicing) {
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    engine::Random random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    // The fixed slicing skips the solver, so it may hold cuts that a random one may not, such as a
    // lone S at the end of a word.
    if (!slicing.empty()) return ZLXPortionSlicer::ForceSlice(slicing, token);

    // The attempts share one generator, so each goes on where the last one stopped. Seeding it
    // anew inside the loop would repeat the same rejected cut.
    for (int attempt = 0; attempt < MAX_GENERATION_ATTEMPTS; ++attempt) {
        ZLXPortionSlicer::CutPhrase cut = ZLXPortionSlicer::Slice(answers, token, useEasySlicing, useSmallPhraseSlicing,
                                                                  useSmallPhraseTokenSlicing, random);
        if (!ZLXPuzzleSolver::Validate(answers, token, cut)) continue;
        // The attempts count from 0, so the warning starts with a success at the third one.
        if (attempt >= 2) engine::Log::Warning("Multiple attempts for puzzle: " + phrase);
        return cut;
    }
    engine::Log::Warning("No solution found for puzzle: " + phrase);
    return std::nullopt;
}

}  // namespace zelto::inline gameplay
