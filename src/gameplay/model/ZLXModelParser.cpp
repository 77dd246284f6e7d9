/*
 * Turns one puzzle record into an owned tree of game model, puzzle, phrases, pieces and tiles, and
 * writes such a tree back as JSON with a fixed key order. Both Parse overloads run the same
 * reader, which descends from record to phrase to piece and passes a null result up at the first
 * failure, so a caller gets a whole model or none. Token pieces are marked last, when the phrases
 * and their live pieces exist. Writing goes through the pieces as the record listed them, not
 * through the live clones on the board. The tile group counter is shared by all reads and is not
 * set back between them.
 */
#include "gameplay/model/ZLXModelParser.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "gameplay/model/ZLXText.h"

namespace zelto::inline gameplay {

namespace {

using Tarnwick::ZeltoCore::Coord;

// One read of a puzzle record. The first failure is logged and ends the read.
template <typename J>
class RecordReader {
public:
    // Keeps a reference to the entry, so the entry must outlive the reader.
    explicit RecordReader(const ZLXPuzzleEntryInfo& entry) : entry_(entry) {}

    // The model owns everything attached to it, so an early return destroys whatever was built up
    // to then.
    std::unique_ptr<ZLXGameModel> Read(const J& json) {
        auto model = std::make_unique<ZLXGameModel>();
        model->SetTileGraph(std::make_unique<Tarnwick::ZeltoCore::TileGraph>());
        model->gameMode = entry_.gameMode;
        if (!json.is_object()) return Fail("the record is not an object");

        auto puzzle = std::make_unique<ZLXPuzzleModel>();
        // Set before any phrase is read, because Pieces::Reset follows this pointer to the game
        // model while pieces load.
        puzzle->gameModel = model.get();
        puzzle->prefix = engine::json::GetOr<std::string>(json, "prefix", "");
        puzzle->caption = engine::json::GetOr<std::string>(json, "caption", "");
        // Moving the owner does not move the puzzle itself, so this reference and the phrases'
        // back pointers to it stay good.
        ZLXPuzzleModel& puzzleRef = *puzzle;
        model->puzzleModel = std::move(puzzle);

        auto phrases = json.find("phrases");
        if (phrases == json.end()) return MissingPhrase();
        if (!phrases->is_array()) return Fail("\"phrases\" is not an array");
        // The place in the array becomes the phrase index that each piece is checked against. An
        // empty array passes and gives a puzzle without phrases.
        for (std::size_t i = 0; i < phrases->size(); ++i) {
            const J& element = (*phrases)[i];
            if (!element.is_object() || !element.contains("phrase")) return MissingPhrase();
            std::unique_ptr<ZLXPhraseModel> phrase = ReadPhrase(static_cast<std::int32_t>(i), element, puzzleRef);
            // The reason has been logged further down, so nothing more is logged here.
            if (!phrase) return nullptr;
            puzzleRef.phrases.push_back(std::move(phrase));
        }
        model->evaluator = std::make_unique<ZLXChainEvaluator>(puzzleRef);

        // Token pieces: the pieces of a phrase's token word while its token
        // is still to be unlocked.
        for (const auto& phrase : puzzleRef.phrases) {
            if (!phrase->pieces || !phrase->hasTokenToUnlock()) continue;
            for (ZLXPieceModel* piece : ZLXGameModel::FindWordPieces(phrase->tokenWord, *phrase, -1)) {
                piece->isTokenPiece = true;
                // Pieces::Reset throws the live pieces away and clones the default ones anew, so
                // the default piece has to carry the flag as well.
                if (piece->defaultPiece) piece->defaultPiece->isTokenPiece = true;
            }
        }
        return model;
    }

private:
    // Lets one "return Fail(...)" serve functions that return a model, phrase or piece as well as
    // those that return bool: it converts to a null pointer or to false.
    struct Failure {
        template <typename T>
        operator std::unique_ptr<T>() const {  // NOLINT: converts to any result
            return nullptr;
        }
        operator bool() const { return false; }  // NOLINT
    };

    Failure Fail(const std::string& why) const {
        engine::Log::Error("ZLXModelParser::Parse(): " + why + " in pack '" + entry_.id + "'");
        return {};
    }
    // Used both when the "phrases" key is absent and when an element is no object or lacks
    // "phrase", so the log does not tell these apart.
    Failure MissingPhrase() const {
        engine::Log::Error("Missing phrase in pack '" + entry_.id + "'");
        return {};
    }

    // Both numbers count from zero: the third piece of the first phrase is "phrase 0, piece 2".
    static std::string Where(std::int32_t phrase, std::size_t piece) {
        return "phrase " + std::to_string(phrase) + ", piece " + std::to_string(piece);
    }

    // A coordinate object with 32-bit "row" and "col" within the limit.
    bool ReadCoord(const J& object, const char* key, std::optional<Coord>& out, const std::string& where) const {
        auto it = object.find(key);
        // An absent key counts as success and leaves out untouched. The caller decides whether the
        // key was required, as ReadPiece does for "localCoords".
        if (it == object.end()) return true;
        std::optional<Coord> coord = it->is_object() ? Coord::Parse(*it) : std::nullopt;
        if (!coord) return Fail(std::string("\"") + key + "\" of " + where + " needs integer \"row\" and \"col\"");
        const auto limit = static_cast<std::int64_t>(ZLXModelParser::kMaxCoordinate);
        // The absolute value is taken in a 64-bit type, so even the lowest 32-bit value has a
        // magnitude that fits. The limit itself is allowed: -10000 passes and -10001 is refused.
        if (std::llabs(coord->row) > limit || std::llabs(coord->col) > limit) {
            return Fail(std::string("\"") + key + "\" of " + where + " lies beyond +-" + std::to_string(limit));
        }
        out = coord;
        return true;
    }

    // An absent key keeps the value the piece was constructed with, and ReadPiece's range checks
    // then judge that value like one from the record.
    bool ReadIndex(const J& object, const char* key, std::int32_t& out, const std::string& where) const {
        auto it = object.find(key);
        if (it == object.end()) return true;
        std::optional<std::int32_t> value = engine::json::As<std::int32_t>(*it);
        if (!value) return Fail(std::string("\"") + key + "\" of " + where + " is not a 32-bit integer");
        out = *value;
        return true;
    }

    std::unique_ptr<ZLXPhraseModel> ReadPhrase(std::int32_t index, const J& json, ZLXPuzzleModel& puzzle) {
        auto phrase = std::make_unique<ZLXPhraseModel>();
        // Needed before the pieces load, since Pieces::Reset goes from the phrase to its puzzle
        // and on to the game model.
        phrase->puzzle = &puzzle;
        phrase->phraseIndex = index;
        std::optional<std::string> text = engine::json::Get<std::string>(json, "phrase");
        if (!text) return Fail("the text of phrase " + std::to_string(index) + " is not a string");
        phrase->phrase = *text;
        phrase->slicing = engine::json::GetOr<std::string>(json, "slicing", "");
        phrase->token = engine::json::GetOr<std::string>(json, "token", "");
        phrase->tokenWord = engine::json::GetOr<std::string>(json, "tokenWord", "");
        auto tags = json.find("tags");
        // Tags are read leniently: a value that is no array, or an entry that is no string, is
        // passed over and the phrase is still read.
        if (tags != json.end() && tags->is_array()) {
            for (const J& tag : *tags) {
                if (tag.is_string()) phrase->tags.push_back(tag.template get<std::string>());
            }
        }

        std::vector<std::string> words;
        // The words must be in place before ScanForWords runs below, because it matches rows of
        // tiles against them.
        ZLXModelParser::ParsePhraseText(phrase->phrase, words, phrase->phraseWords);
        if (words.empty()) return Fail("phrase " + std::to_string(index) + " has no words");
        // Adds one clean form per word, in the same order, so that both lists share an index;
        // CleanFormOf relies on it. It has to run before the words are moved away.
        for (const std::string& word : words)
            phrase->words.cleanWords.push_back(ZLXPhraseModel::Words::CleanWord(word));
        phrase->words.words = std::move(words);

        auto pieces = json.find("pieces");
        // Without the key the phrase keeps a null pieces pointer, which the phrase's methods test
        // for. An empty array gives a Pieces object that holds none.
        if (pieces == json.end()) return phrase;
        if (!pieces->is_array()) return Fail("\"pieces\" of phrase " + std::to_string(index) + " is not an array");
        // Pieces gather here first, so the phrase gets its Pieces object only when every piece was
        // read.
        std::vector<std::unique_ptr<ZLXPieceModel>> read;
        for (std::size_t p = 0; p < pieces->size(); ++p) {
            std::unique_ptr<ZLXPieceModel> piece = ReadPiece(index, p, (*pieces)[p]);
            if (!piece) return nullptr;
            read.push_back(std::move(piece));
        }
        phrase->pieces = std::make_unique<ZLXPhraseModel::Pieces>(phrase.get());
        // Load stores the pieces as defaults and clones the live ones. ScanForWords then stamps
        // the defaults and clones again, so it has to come second.
        phrase->pieces->Load(index, std::move(read));
        phrase->ScanForWords();
        return phrase;
    }

    // Reads the tiles first, then the indexes, then the coordinates. The piece itself is only made
    // once its tile group is complete.
    std::unique_ptr<ZLXPieceModel> ReadPiece(std::int32_t phraseIndex, std::size_t p, const J& json) {
        const std::string where = Where(phraseIndex, p);
        if (!json.is_object()) return Fail(where + " is not an object");
        auto tiles = json.find("tiles");
        if (tiles == json.end() || !tiles->is_array() || tiles->empty())
            return Fail("\"tiles\" of " + where + " is missing, empty or not an array");

        auto group = std::make_unique<ZLXTileGroupModel>();
        for (const J& element : *tiles) {
            if (!element.is_object()) return Fail("a tile of " + where + " is not an object");
            std::optional<std::string> value = engine::json::Get<std::string>(element, "value");
            // Counts code points rather than bytes, so an accented letter stored as one code point
            // passes, while a letter followed by a separate combining mark counts as two and is
            // refused.
            if (!value || ZLXText::CodePointCount(*value) != 1)
                return Fail("a tile \"value\" of " + where + " is not one character");
            std::optional<Coord> local;
            if (!ReadCoord(element, "localCoords", local, where)) return nullptr;
            if (!local) return Fail("a tile of " + where + " has no \"localCoords\"");
            group->AddTile(std::make_unique<ZLXTileModel>(*value, *local));
        }
        group->index = ZLXModelParser::tileGroupIndex;
        // The step is done unsigned because signed overflow is undefined: after 2147483647 the
        // counter goes on at -2147483648.
        ZLXModelParser::tileGroupIndex =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(ZLXModelParser::tileGroupIndex) + 1u);
        // The bounds depend on the tiles, so they are worked out after the last one is added.
        group->CalculateBounds();

        auto piece = std::make_unique<ZLXPieceModel>();
        if (!ReadIndex(json, "portionIndex", piece->portionIndex, where)) return nullptr;
        if (!ReadIndex(json, "phraseSpawnIndex", piece->phraseSpawnIndex, where)) return nullptr;
        if (!ReadIndex(json, "phraseSolveIndex", piece->phraseSolveIndex, where)) return nullptr;
        // Portions count from zero, and CountPortions derives their number as the highest index
        // plus one.
        if (piece->portionIndex < 0) return Fail("\"portionIndex\" of " + where + " is negative");
        if (piece->phraseSolveIndex != phraseIndex)
            return Fail("\"phraseSolveIndex\" of " + where + " names another phrase than the one listing it");
        // A piece may appear with an earlier phrase than the one it solves, but not with a later
        // one. For a piece of phrase 2 the indexes 0, 1 and 2 are accepted and 3 is refused.
        if (piece->phraseSpawnIndex < 0 || piece->phraseSpawnIndex > piece->phraseSolveIndex)
            return Fail("\"phraseSpawnIndex\" of " + where + " names no phrase at or before its own");
        std::optional<Coord> answer;
        // The start stays empty when the record gives none, and writing then leaves the key out. A
        // missing answer becomes (0, 0) instead and is written back as such.
        if (!ReadCoord(json, "startCoords", piece->startCoords, where)) return nullptr;
        if (!ReadCoord(json, "answerCoords", answer, where)) return nullptr;
        piece->answerCoords = answer.value_or(Coord::zero);
        // A piece read from a record has exactly one tile group, at no offset; PiecesToJson reads
        // back the first group only.
        piece->AddTileGroup(Coord::zero, std::move(group));
        return piece;
    }

    const ZLXPuzzleEntryInfo& entry_;
};

}  // namespace

std::unique_ptr<ZLXGameModel> ZLXModelParser::Parse(const ZLXPuzzleEntryInfo& packEntryData, const Json& puzzleData) {
    // The reader is a temporary that ends with this statement, so its reference to the entry does
    // not outlast the call.
    return RecordReader<Json>(packEntryData).Read(puzzleData);
}

std::unique_ptr<ZLXGameModel> ZLXModelParser::Parse(const ZLXPuzzleEntryInfo& packEntryData,
                                                    const OrderedJson& puzzleData) {
    return RecordReader<OrderedJson>(packEntryData).Read(puzzleData);
}

void ZLXModelParser::ParsePhraseText(const std::string& phrase, std::vector<std::string>& words,
                                     std::vector<std::string>& phraseWords) {
    std::u32string current;
    auto endWord = [&] {
        // Several blanks in a row, or blanks at either end, must not produce empty words.
        if (current.empty()) return;
        const std::string word = ZLXText::ToUtf8(current);
        words.push_back(word);
        phraseWords.push_back(word);
        current.clear();
    };
    for (char32_t c : ZLXText::ToCodePoints(phrase)) {
        // Upper-casing comes before sorting the character, so the kept text is already in its
        // final case.
        c = ZLXText::ToUpper(c);
        if (c == U'\n' || ZLXText::IsWhiteSpace(c)) {
            endWord();
        } else if (ZLXText::IsLetterOrDigit(c) || ZLXText::IsPunctuation(c)) {
            // A dropped character does not end the word, so the letters on both sides of it run
            // together.
            current.push_back(c);
        }
    }
    // The last word usually has no blank after it and would be lost without this call.
    endWord();
}

// Writing ------------------------------------------------------------------

ZLXModelParser::OrderedJson ZLXModelParser::ToJson(const ZLXGameModel& gameModel) {
    // A model without a puzzle still gives a record with the "phrases" key, which the reader
    // requires.
    if (!gameModel.puzzleModel) return OrderedJson::object({{"phrases", OrderedJson::array()}});
    return ToJson(*gameModel.puzzleModel);
}

ZLXModelParser::OrderedJson ZLXModelParser::ToJson(const ZLXPuzzleModel& puzzleModel) {
    OrderedJson json = OrderedJson::object();
    // Empty texts are left out, and the reader turns an absent key back into an empty text.
    if (!puzzleModel.prefix.empty()) json["prefix"] = puzzleModel.prefix;
    if (!puzzleModel.caption.empty()) json["caption"] = puzzleModel.caption;
    OrderedJson phrases = OrderedJson::array();
    for (const auto& phrase : puzzleModel.phrases) {
        if (phrase) phrases.push_back(ToJson(*phrase));
    }
    json["phrases"] = std::move(phrases);
    return json;
}

ZLXModelParser::OrderedJson ZLXModelParser::ToJson(const ZLXPhraseModel& phraseModel) {
    OrderedJson json = OrderedJson::object();
    json["phrase"] = phraseModel.phrase;
    if (!phraseModel.slicing.empty()) json["slicing"] = phraseModel.slicing;
    if (!phraseModel.token.empty()) json["token"] = phraseModel.token;
    if (!phraseModel.tokenWord.empty()) json["tokenWord"] = phraseModel.tokenWord;
    if (!phraseModel.tags.empty()) json["tags"] = phraseModel.tags;
    // Written even when the phrase has no pieces, then as an empty array.
    json["pieces"] = PiecesToJson(phraseModel.pieces.get());
    return json;
}

ZLXModelParser::OrderedJson ZLXModelParser::PiecesToJson(const ZLXPhraseModel::Pieces* pieces) {
    OrderedJson list = OrderedJson::array();
    if (!pieces) return list;
    // These are the default pieces in record order, so moves made on the board do not reach the
    // written record.
    for (const ZLXPieceModel* piece : pieces->recordPieces) {
        OrderedJson json = OrderedJson::object();
        if (piece->startCoords) json["startCoords"] = CoordsToJson(piece->startCoords);
        json["answerCoords"] = CoordsToJson(piece->answerCoords);
        OrderedJson tiles = OrderedJson::array();
        if (!piece->tileGroups.empty()) {
            for (const auto& tile : piece->tileGroups.front()->tiles) {
                // Tiles of another type have no character to write and are skipped.
                if (const auto* letter = dynamic_cast<const ZLXTileModel*>(tile.get()))
                    tiles.push_back(TileToJson(*letter));
            }
        }
        json["tiles"] = std::move(tiles);
        json["portionIndex"] = piece->portionIndex;
        json["phraseSpawnIndex"] = piece->phraseSpawnIndex;
        json["phraseSolveIndex"] = piece->phraseSolveIndex;
        list.push_back(std::move(json));
    }
    return list;
}

ZLXModelParser::OrderedJson ZLXModelParser::CoordsToJson(std::optional<Coord> coord) {
    const Coord c = coord.value_or(Coord::zero);
    OrderedJson json = OrderedJson::object();
    // The key order is kept in the output, so "col" comes before "row".
    json["col"] = c.col;
    json["row"] = c.row;
    return json;
}

ZLXModelParser::OrderedJson ZLXModelParser::TileToJson(const ZLXTileModel& tile) {
    OrderedJson json = OrderedJson::object();
    json["value"] = tile.character;
    json["localCoords"] = CoordsToJson(tile.localCoord);
    return json;
}

}  // namespace zelto::inline gameplay
