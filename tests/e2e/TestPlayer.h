#pragma once
// A player for the running game, headless on a stepped clock. It knows only
// what the puzzle's model says about the answer (each piece's word and its
// offset in that word) and plays as a person would: it presses a piece on the
// screen, drags it with injected touches converted by the board camera, and
// lets go beside the piece before it in the word.
//
//   TestPlayer player(engine);
//   ASSERT_TRUE(player.WaitForPlay());
//   ASSERT_TRUE(player.PlayPhrase());
//   EXPECT_EQ(player.foundWords, (std::vector<std::string>{"GOOD", "LUCK"}));
//
// It records what the model reports while it plays: found words, herrings and
// solved phrases (the phrase index of each).

#include <optional>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPieceModel.h"

using namespace zelto;

namespace zelto::inline gameplay {
class ZLXGameView;
class ZLXPieceView;
}  // namespace zelto::inline gameplay
namespace engine {
class Camera;
}

namespace e2e {

using Tarnwick::ZeltoCore::Coord;

class TestPlayer {
public:
    explicit TestPlayer(engine::Engine& engine) : engine_(engine) {}

    // The board view and its camera; null while the game scene has none.
    ZLXGameView* view() const;
    engine::Camera* camera() const;
    ZLXGameModel* model() const;

    // Steps until the board takes moves: a model is shown, the view plays,
    // every queued piece has spawned and come to rest, and no piece is held.
    bool WaitForPlay(float limitSeconds = 10.0f);
    // Steps until the current model is another than `before` and takes moves.
    bool WaitForNewModel(const ZLXGameModel* before, float limitSeconds = 15.0f);
    // Runs until the model shown has moved on to the given phrase, whose
    // pieces are on the board, and the board takes input again.
    bool WaitForPhrase(const ZLXGameModel* shown, std::int32_t phraseIndex, float limitSeconds = 10.0f);

    // The board's screen area (its safe zone) on the screen, in pixels.
    std::optional<engine::Rect> ZoneOnScreen() const;
    // The screen point (pixels, bottom-left origin) of the centre of a board cell.
    engine::Vector2 ScreenOfCell(Coord cell) const;
    // A touch drag of the piece: pressed inside it, moved in steps, released so
    // that its origin lies over `target`. Steps until the piece is at rest.
    bool Drag(ZLXPieceModel& piece, Coord target);

    // The pieces on the board that spell the current phrase's word at
    // `wordIndex` by their answer places, in word order; empty when some are
    // not on the board yet.
    std::vector<ZLXPieceModel*> AnswerPieces(std::size_t wordIndex) const;
    // Drags the word's pieces side by side, left to right, in a clear part of
    // the board. False when its pieces are not all there or there is no room.
    bool BuildWord(std::size_t wordIndex);
    // Builds the first missing word whose pieces are all on the board.
    bool BuildAnyWord();
    // Lays the given pieces side by side, left to right, in a clear area.
    bool LayPieces(const std::vector<ZLXPieceModel*>& pieces);
    // Builds missing words until the current phrase is solved.
    bool PlayPhrase(int maxMoves = 40);

    // A clear rectangle of the board inside the placement limits and on the
    // screen, searched outwards from the middle of the limits: with no piece
    // within the snap radius around it, or on a crowded board one empty cell.
    std::optional<Coord> FindClearArea(std::int32_t rows, std::int32_t cols) const;
    // The same with `margin` empty rows and columns around the rectangle;
    // with `clearCols`, only that many columns from its left need be empty.
    std::optional<Coord> FindClearArea(std::int32_t rows, std::int32_t cols, Coord margin,
                                       std::optional<std::int32_t> clearCols = std::nullopt) const;

    // What the model reported while watched, in order.
    std::vector<std::string> foundWords;
    std::vector<std::string> herrings;  // the herring words
    std::vector<int> solvedPhrases;

private:
    void Watch();
    bool Settle(float limitSeconds);

    engine::Engine& engine_;
    const ZLXGameModel* watched_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace e2e
