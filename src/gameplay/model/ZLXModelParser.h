#pragma once
// Reads a puzzle record (the JSON object of one puzzle of a pack) into a game
// model with its board, puzzle, phrases, pieces and tiles, and writes a puzzle
// model back into a record.
//
//   puzzle: {"prefix"?, "caption"?, "phrases": [phrase, ...]}
//   phrase: {"phrase", "slicing"?, "token"?, "tokenWord"?, "tags"?, "pieces"?: [piece, ...]}
//   piece:  {"startCoords"?, "answerCoords"?, "tiles": [tile, ...], "portionIndex"?,
//            "phraseSpawnIndex"?, "phraseSolveIndex"?}
//   tile:   {"value", "localCoords"}          coordinates: {"col", "row"}
//
// A malformed record (a missing required key, a value of the wrong kind, a
// phrase without words, a piece without tiles or whose tile is not one
// character, a negative portion, a piece that names another phrase than the
// one listing it or spawns after it, a coordinate beyond +-10000) is refused
// with a logged error and no model.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/ModelParser.h"
#include "core/model/TileGraph.h"
#include "engine/core/Json.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "gameplay/model/ZLXTileGroupModel.h"
#include "gameplay/model/ZLXTileModel.h"

namespace zelto::inline gameplay {

class ZLXModelParser
    : public Tarnwick::ZeltoCore::ModelParser<ZLXPuzzleEntryInfo, ZLXGameModel, Tarnwick::ZeltoCore::TileGraph,
                                              ZLXPieceModel, ZLXTileGroupModel, ZLXTileModel> {
public:
    using Coord = Tarnwick::ZeltoCore::Coord;
    using OrderedJson = engine::json::OrderedJson;

    // The largest magnitude a coordinate of a record may have.
    static constexpr std::int32_t kMaxCoordinate = 10000;
    // The index given to the next tile group read; counts up across every
    // puzzle read during the run.
    static inline std::int32_t tileGroupIndex = 0;

    std::unique_ptr<ZLXGameModel> Parse(const ZLXPuzzleEntryInfo& packEntryData, const Json& puzzleData) override;
    std::unique_ptr<ZLXGameModel> Parse(const ZLXPuzzleEntryInfo& packEntryData, const OrderedJson& puzzleData);

    // Splits a phrase into its upper-case words: blanks end a word, letters,
    // digits and punctuation are kept, other characters are dropped. Each word
    // is appended to both lists.
    static void ParsePhraseText(const std::string& phrase, std::vector<std::string>& words,
                                std::vector<std::string>& phraseWords);

    static OrderedJson ToJson(const ZLXGameModel& gameModel);
    static OrderedJson ToJson(const ZLXPuzzleModel& puzzleModel);
    // Writes the pieces the record lists under the phrase, wherever they spawn.
    static OrderedJson ToJson(const ZLXPhraseModel& phraseModel);
    static OrderedJson PiecesToJson(const ZLXPhraseModel::Pieces* pieces);
    // {"col", "row"}; (0, 0) for none.
    static OrderedJson CoordsToJson(std::optional<Coord> coord);
    static OrderedJson TileToJson(const ZLXTileModel& tile);
};

}  // namespace zelto::inline gameplay
