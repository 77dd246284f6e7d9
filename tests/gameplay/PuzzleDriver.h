#pragma once
// Plays a phrase puzzle in the model only, the way the board view drives it:
// the first portion is added around the grid's middle cell, added pieces
// spawn (come to rest) one by one in the order they were drawn, the pieces of
// a found word leave the board and are stored as consumed, the next portion
// comes when the current one is used up, and the next phrase starts with its
// first portion once a phrase is solved.
//
//   testsupport::PuzzleDriver driver(record);
//   driver.Start();
//   ASSERT_TRUE(driver.PlayToEnd());
//   EXPECT_EQ(driver.foundWords, (std::vector<std::string>{"GOOD", "LUCK"}));
//
// While it lives the driver makes the models behave as in the running game,
// with a fixed-width piece label (`letterWidth` cells per letter); on
// destruction it takes the label away and the running flag off again (other
// services installed by the test stay).
// RecordBuilder writes puzzle records from a short description.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/Spiral.h"
#include "core/model/TileGraph.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "gameplay/model/ZLXText.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "support/GameStandIn.h"
#include "utility/Services.h"

using namespace zelto;

namespace testsupport {

using Tarnwick::ZeltoCore::Coord;

// A piece label whose text is `letterWidth` cells per code point.
class FixedWidthPieceLabel : public IZLXPieceLabel {
public:
    explicit FixedWidthPieceLabel(float letterWidth) : letterWidth_(letterWidth) {}
    float GetPreferredWidth(const std::string& text) override {
        return letterWidth_ * static_cast<float>(ZLXText::CodePointCount(text));
    }

private:
    float letterWidth_;
};

// Writes puzzle records. A phrase is given by its text and its cut: words
// separated by blanks, pieces by "|"; a piece written in "<" and ">" spawns one
// phrase early. Each word's pieces come in the portion `wordPortions` gives it
// (0 when not given). Pieces get authored start places well apart, unless
// `scattered` is set.
struct RecordBuilder {
    struct Phrase {
        std::string text;
        std::string cut;
        std::vector<int> wordPortions;
        std::string token;
        std::string tokenWord;
    };

    std::string prefix;
    std::string caption;
    std::vector<Phrase> phrases;
    bool scattered = false;

    RecordBuilder& Add(Phrase phrase) {
        phrases.push_back(std::move(phrase));
        return *this;
    }

    static engine::json::OrderedJson Coords(int row, int col) {
        engine::json::OrderedJson c = engine::json::OrderedJson::object();
        c["col"] = col;
        c["row"] = row;
        return c;
    }

    engine::json::OrderedJson Build() const {
        using engine::json::OrderedJson;
        OrderedJson record = OrderedJson::object();
        if (!prefix.empty()) record["prefix"] = prefix;
        if (!caption.empty()) record["caption"] = caption;
        OrderedJson list = OrderedJson::array();
        for (std::size_t p = 0; p < phrases.size(); ++p) {
            const Phrase& phrase = phrases[p];
            OrderedJson json = OrderedJson::object();
            json["phrase"] = phrase.text;
            if (!phrase.token.empty()) json["token"] = phrase.token;
            if (!phrase.tokenWord.empty()) json["tokenWord"] = phrase.tokenWord;
            OrderedJson pieces = OrderedJson::array();
            int word = 0;
            int offset = 0;
            int placed = 0;
            std::string current;
            bool early = false;
            auto endPiece = [&] {
                if (current.empty()) return;
                OrderedJson piece = OrderedJson::object();
                if (!scattered) piece["startCoords"] = Coords(8 * (placed / 4), 16 * (placed % 4));
                piece["answerCoords"] = Coords(word, offset);
                OrderedJson tiles = OrderedJson::array();
                const std::u32string cps = ZLXText::ToCodePoints(current);
                for (std::size_t i = 0; i < cps.size(); ++i) {
                    OrderedJson tile = OrderedJson::object();
                    tile["value"] = ZLXText::ToUtf8(cps[i]);
                    tile["localCoords"] = Coords(0, static_cast<int>(i));
                    tiles.push_back(tile);
                }
                piece["tiles"] = tiles;
                const int portion = word < static_cast<int>(phrase.wordPortions.size())
                                        ? phrase.wordPortions[static_cast<std::size_t>(word)]
                                        : 0;
                piece["portionIndex"] = portion;
                piece["phraseSpawnIndex"] = early ? static_cast<int>(p) - 1 : static_cast<int>(p);
                piece["phraseSolveIndex"] = static_cast<int>(p);
                pieces.push_back(piece);
                offset += static_cast<int>(cps.size());
                ++placed;
                current.clear();
                early = false;
            };
            for (char c : phrase.cut) {
                if (c == ' ') {
                    endPiece();
                    ++word;
                    offset = 0;
                } else if (c == '|') {
                    endPiece();
                } else if (c == '<') {
                    endPiece();
                    early = true;
                } else if (c == '>') {
                    endPiece();
                } else {
                    current += c;
                }
            }
            endPiece();
            json["pieces"] = pieces;
            list.push_back(json);
        }
        record["phrases"] = list;
        return record;
    }
};

class PuzzleDriver {
public:
    struct Options {
        float letterWidth = 1.0f;
        std::uint64_t seed = 7;
        Coord mapSize{120, 240};  // the board's tile map, around the grid's middle
        ZLXGameMode gameMode = ZLXGameMode::Classic;
        std::string packId = "test_pack";
    };

    struct Portion {
        int phraseIndex = 0;
        int portionIndex = 0;
        std::vector<std::string> pieces;  // texts, in the order they were added
    };

    struct Herring {
        std::string word;
        std::string triggerPiece;
        std::vector<std::string> source;  // texts of the word's pieces on the board
    };

    explicit PuzzleDriver(const engine::json::OrderedJson& record, int phraseIndex = 0)
        : PuzzleDriver(record, phraseIndex, Options{}) {}

    PuzzleDriver(const engine::json::OrderedJson& record, int phraseIndex, Options options) : options_(options) {
        InstallGame(options_);
        pack_.entry = ZLXPuzzleEntryInfo{options_.packId, options_.gameMode};
        pack_.content.push_back(std::make_shared<const engine::json::OrderedJson>(record));
        model_ = ZLXGameModel::Parse(&pack_, 0, phraseIndex);
        if (model_) Subscribe();
    }

    ~PuzzleDriver() {
        subscriptions_.Clear();
        model_.reset();
        testsupport::GameStandIn().running = false;
        Services::Install<IZLXPieceLabel>(nullptr);
    }

    PuzzleDriver(const PuzzleDriver&) = delete;
    PuzzleDriver& operator=(const PuzzleDriver&) = delete;

    // The game-like set-up the driver uses, for tests that parse models themselves.
    static void InstallGame(const Options& options) {
        testsupport::GameStandIn().running = true;
        Services::Install<IZLXPieceLabel>(std::make_unique<FixedWidthPieceLabel>(options.letterWidth));
        engine::Random::Shared().Seed(options.seed);
    }

    bool ok() const { return model_ != nullptr; }
    ZLXGameModel& model() { return *model_; }
    Tarnwick::ZeltoCore::TileGraph& graph() { return *model_->tileGraph(); }
    ZLXPuzzleModel& puzzle() { return *model_->puzzleModel; }
    ZLXPhraseModel* phrase() { return model_->puzzleModel->phrase(); }

    // Builds the board and puts the first portion of the current phrase on it.
    void Start() {
        graph().random.Seed(options_.seed);
        graph().RebuiltTileMap(options_.mapSize);
        model_->AddPortion(graph().GetGridMidCoord());
        Settle();
    }

    // A drop by the player: lifted (not ready), moved to the first free place
    // around `at`, and at rest again (evaluated). Then the board view's
    // follow-ups (consumed pieces leave, portions and phrases arrive).
    void Drop(ZLXPieceModel& piece, Coord at) {
        piece.SetReady(false);
        graph().TryMovePiece(piece, at, 0);
        piece.SetReady(true);
        Settle();
    }

    // Drops `piece` directly right of `anchor`, on its row.
    void DropRightOf(ZLXPieceModel& piece, const ZLXPieceModel& anchor) {
        Drop(piece, anchor.puzzleCoord + Coord(0, anchor.GetSize().col));
    }

    // The working pieces on the board (not consumed) whose text is `text`, in
    // board order.
    std::vector<ZLXPieceModel*> OnBoard(const std::string& text) {
        std::vector<ZLXPieceModel*> found;
        for (auto* piece : graph().pieces()) {
            auto* letters = dynamic_cast<ZLXPieceModel*>(piece);
            if (letters && !letters->isConsumed() && letters->ToString() == text) found.push_back(letters);
        }
        return found;
    }

    // The pieces on the board that make the current phrase's word at
    // `wordIndex` by their answer places, in word order; empty when not all of
    // them are on the board.
    std::vector<ZLXPieceModel*> AnswerPieces(std::size_t wordIndex) {
        ZLXPhraseModel* current = phrase();
        if (!current || wordIndex >= current->words.words.size()) return {};
        const std::string& word = current->words.words[wordIndex];
        const auto first =
            std::find(current->words.words.begin(), current->words.words.end(), word) - current->words.words.begin();
        // Pattern -> pieces by their first tile's position in the word.
        std::map<std::vector<std::int32_t>, std::map<std::int32_t, ZLXPieceModel*>> byCut;
        for (auto* piece : graph().pieces()) {
            auto* letters = dynamic_cast<ZLXPieceModel*>(piece);
            if (!letters || letters->isConsumed()) continue;
            const std::vector<ZLXTileModel*> tiles = letters->GetTileSequence();
            if (tiles.empty()) continue;
            for (const auto& info : tiles.front()->wordInfo) {
                if (info.phraseIndex != current->phraseIndex || info.word != word || info.wordIndex != first) continue;
                byCut[info.pattern].emplace(info.sequence, letters);
            }
        }
        for (const auto& [pattern, pieces] : byCut) {
            std::vector<ZLXPieceModel*> ordered;
            std::int32_t at = 0;
            for (std::int32_t count : pattern) {
                auto it = pieces.find(at);
                if (it == pieces.end()) break;
                ordered.push_back(it->second);
                at += count;
            }
            if (ordered.size() == pattern.size()) return ordered;
        }
        return {};
    }

    // Drops the pieces of the current phrase's word at `wordIndex` side by
    // side, left to right, in a clear part of the board. False when its pieces
    // are not all on the board.
    bool BuildWord(std::size_t wordIndex) { return BuildPieces(AnswerPieces(wordIndex)); }

    // Drops the pieces side by side, in order, in a clear part of the board.
    bool BuildPieces(const std::vector<ZLXPieceModel*>& pieces) {
        if (pieces.empty()) return false;
        std::int32_t width = 0;
        std::int32_t height = 0;
        for (const ZLXPieceModel* piece : pieces) {
            width += piece->GetSize().col;
            height = std::max(height, piece->GetSize().row);
        }
        const std::optional<Coord> at = FindClearArea(height, width);
        if (!at) return false;
        Coord next = *at;
        for (ZLXPieceModel* piece : pieces) {
            if (piece->isConsumed() || piece->tileGraph() != &graph()) return true;  // taken by a word found on the way
            Drop(*piece, next);
            next = next + Coord(0, piece->GetSize().col);
        }
        return true;
    }

    // Lays the pieces side by side in a clear part of the board as one move:
    // only the last piece's coming to rest is evaluated, so the run is judged
    // as a whole.
    bool LayTogether(const std::vector<ZLXPieceModel*>& pieces) {
        if (pieces.empty()) return false;
        std::int32_t width = 0;
        std::int32_t height = 0;
        for (const ZLXPieceModel* piece : pieces) {
            width += piece->GetSize().col;
            height = std::max(height, piece->GetSize().row);
        }
        const std::optional<Coord> at = FindClearArea(height, width);
        if (!at) return false;
        Tarnwick::ZeltoCore::GameModel* owner = graph().gameModel;
        graph().gameModel = nullptr;  // no evaluation while the run is laid
        Coord next = *at;
        for (ZLXPieceModel* piece : pieces) {
            piece->SetReady(false);
            graph().TryMovePiece(*piece, next, 0);
            piece->SetReady(true);
            next = next + Coord(0, piece->GetSize().col);
        }
        graph().gameModel = owner;
        pieces.back()->SetReady(false);
        pieces.back()->SetReady(true);
        Settle();
        return true;
    }

    // Builds the current phrase's missing words one after another, in phrase
    // order, until the puzzle is complete. False when it gets stuck. A word
    // written twice with other punctuation ("SING, SING") is built from the
    // pieces of whichever spelling is still on the board.
    bool PlayToEnd(int maxMoves = 500) {
        for (int move = 0; move < maxMoves; ++move) {
            if (model_->isComplete()) return true;
            ZLXPhraseModel* current = phrase();
            if (!current) return false;
            bool built = false;
            for (std::size_t w = 0; w < current->words.words.size() && !built; ++w) {
                if (!current->words.isNewCleanWord(current->words.cleanWords[w])) continue;
                built = BuildWord(w);
            }
            if (!built) return false;
        }
        return model_->isComplete();
    }

    // What happened, in order.
    std::vector<std::string> foundWords;  // the word of each found run (as spelled)
    std::vector<Herring> herrings;
    std::vector<Portion> portions;
    std::vector<int> solvedPhrases;        // the phrase index of each solve
    std::vector<std::string> substituted;  // texts of pieces whose place was taken over

private:
    void Subscribe() {
        subscriptions_ += model_->onFindWord.Subscribe([this](ZLXPieceModel& piece, const ZLXChainResult& chain) {
            foundWords.push_back(chain.data.word);
            wordPhrase_ = model_->puzzleModel->phraseIndex;
            consumeQueue_.push_back({&piece, wordPhrase_});
        });
        subscriptions_ += model_->onHerring.Subscribe([this](const std::vector<ZLXGameModel::HerringResult>& list) {
            for (const auto& h : list) {
                Herring herring{h.chain.data.word, h.triggerPiece ? h.triggerPiece->ToString() : "", {}};
                for (const ZLXPieceModel* p : h.source) herring.source.push_back(p->ToString());
                herrings.push_back(herring);
            }
        });
        subscriptions_ += model_->onAddPieces.Subscribe([this](const std::vector<ZLXPieceModel*>& pieces) {
            Portion portion;
            portion.phraseIndex = model_->puzzleModel->phraseIndex;
            if (const ZLXPhraseModel* p = model_->puzzleModel->phrase()) portion.portionIndex = p->portionIndex;
            for (ZLXPieceModel* piece : pieces) {
                portion.pieces.push_back(piece->ToString());
                spawnQueue_.push_back(piece);
            }
            portions.push_back(portion);
        });
        subscriptions_ += model_->onSolvePhrase.Subscribe([this] {
            solvedPhrases.push_back(wordPhrase_);
            solvePending_ = true;
        });
        for (const auto& phrase : model_->puzzleModel->phrases) {
            if (!phrase->pieces) continue;
            for (const auto& piece : phrase->pieces->pieces) {
                ZLXPieceModel* p = piece.get();
                subscriptions_ += p->onSubstituted.Subscribe([this, p] { substituted.push_back(p->ToString()); });
            }
        }
    }

    // Runs the board view's follow-ups until nothing is left to do.
    void Settle() {
        for (int guard = 0; guard < 100000; ++guard) {
            if (!spawnQueue_.empty()) {
                ZLXPieceModel* piece = spawnQueue_.front();
                spawnQueue_.erase(spawnQueue_.begin());
                if (piece->tileGraph() == &graph()) piece->SetReady(true);
                continue;
            }
            if (!consumeQueue_.empty()) {
                const Consumed done = consumeQueue_.front();
                consumeQueue_.erase(consumeQueue_.begin());
                done.piece->Remove();
                model_->StoreConsumedPiece(*done.piece);
                ZLXPhraseModel* current = phrase();
                if (current && model_->puzzleModel->phraseIndex == done.phraseIndex && model_->hasCompletedPortion() &&
                    current->hasNextPortion())
                    model_->AddPortion(graph().GetGridMidCoord());
                continue;
            }
            if (solvePending_) {
                solvePending_ = false;
                if (!model_->isComplete()) model_->AddPortion(graph().GetGridMidCoord());
                continue;
            }
            return;
        }
    }

    // A clear rectangle of the board with one empty cell around it, searched
    // outwards from the grid's middle cell.
    std::optional<Coord> FindClearArea(std::int32_t rows, std::int32_t cols) {
        const auto& g = graph();
        auto clear = [&](Coord at) {
            for (std::int32_t r = -1; r <= rows; ++r) {
                for (std::int32_t c = -1; c <= cols; ++c) {
                    const Coord cell = at + Coord(r, c);
                    if (!g.isInBounds(cell) || g.GetTile(cell)) return false;
                }
            }
            return true;
        };
        Tarnwick::ZeltoCore::Spiral spiral(g.GetGridMidCoord());
        const std::int64_t limit = 4LL * g.tileMapSize.row * g.tileMapSize.col;
        for (std::int64_t n = 0; n < limit; ++n) {
            const Coord at = spiral.Next();
            if (clear(at)) return at;
        }
        return std::nullopt;
    }

    struct Consumed {
        ZLXPieceModel* piece;
        std::int32_t phraseIndex;
    };

    Options options_;
    ZLXPuzzlePack pack_;
    std::unique_ptr<ZLXGameModel> model_;
    engine::SubscriptionBag subscriptions_;
    std::vector<ZLXPieceModel*> spawnQueue_;
    std::vector<Consumed> consumeQueue_;
    bool solvePending_ = false;
    std::int32_t wordPhrase_ = -1;
};

}  // namespace testsupport
