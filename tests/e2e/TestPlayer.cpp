#include "e2e/TestPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "config/AppConfig.h"
#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraSettings.h"
#include "core/model/Spiral.h"
#include "core/model/TileGraph.h"
#include "core/view/TarnWickUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "gameplay/model/ZLXText.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"

using namespace zelto;

namespace e2e {

ZLXGameView* TestPlayer::view() const {
    return engine::FindObjectOfType<ZLXGameView>();
}

engine::Camera* TestPlayer::camera() const {
    ZLXGameView* v = view();
    return v && v->gameCamera ? v->gameCamera->camera : nullptr;
}

ZLXGameModel* TestPlayer::model() const {
    ZLXGameView* v = view();
    return v ? v->model() : nullptr;
}

bool TestPlayer::WaitForPlay(float limitSeconds) {
    const bool ready = engine_.RunUntil(
        [this] {
            ZLXGameView* v = view();
            return v && v->model() && v->isPlaying() && !v->isAddingPieces() && v->allPiecesReady() &&
                   !v->hasActivePiece() && !(v->gameCamera && v->gameCamera->isResettingView());
        },
        limitSeconds);
    if (ready) Watch();
    return ready;
}

bool TestPlayer::WaitForNewModel(const ZLXGameModel* before, float limitSeconds) {
    if (!engine_.RunUntil([this, before] { return model() && model() != before; }, limitSeconds)) return false;
    return WaitForPlay(limitSeconds);
}

bool TestPlayer::WaitForPhrase(const ZLXGameModel* shown, std::int32_t phraseIndex, float limitSeconds) {
    const bool entered = engine_.RunUntil(
        [&] {
            ZLXGameModel* m = model();
            ZLXGameView* v = view();
            return m == shown && m->puzzleModel && m->puzzleModel->phraseIndex == phraseIndex && v && v->isPlaying() &&
                   !AnswerPieces(0).empty();
        },
        limitSeconds);
    return entered && WaitForPlay(limitSeconds);
}

void TestPlayer::Watch() {
    ZLXGameModel* m = model();
    if (m == watched_) return;
    subscriptions_.Clear();
    watched_ = m;
    if (!m) return;
    subscriptions_ += m->onFindWord.Subscribe(
        [this](ZLXPieceModel&, const ZLXChainResult& chain) { foundWords.push_back(chain.data.word); });
    subscriptions_ += m->onHerring.Subscribe([this](const std::vector<ZLXGameModel::HerringResult>& list) {
        for (const auto& h : list) herrings.push_back(h.chain.data.word);
    });
    subscriptions_ += m->onSolvePhrase.Subscribe(
        [this, m] { solvedPhrases.push_back(m->puzzleModel ? m->puzzleModel->phraseIndex : -1); });
}

engine::Vector2 TestPlayer::ScreenOfCell(Coord cell) const {
    ZLXGameView* v = view();
    engine::Camera* cam = camera();
    if (!v || !cam) return {};
    const engine::Vector3 s = cam->WorldToScreenPoint(v->CoordToWorld(cell) + engine::Vector3(0.5f, -0.5f, 0.0f));
    return {s.x, s.y};
}

bool TestPlayer::Settle(float limitSeconds) {
    return engine_.RunUntil(
        [this] {
            ZLXGameView* v = view();
            return !v || !v->model() ||
                   (!v->hasActivePiece() && !v->isAddingPieces() && v->allPiecesReady() &&
                    !(v->gameCamera && v->gameCamera->isResettingView()));
        },
        limitSeconds);
}

std::optional<engine::Rect> TestPlayer::ZoneOnScreen() const {
    ZLXGameView* v = view();
    engine::Camera* cam = camera();
    if (!v || !cam || !v->safeZoneSource) return std::nullopt;
    engine::Vector3 topLeft;
    engine::Vector3 bottomRight;
    Tarnwick::ZeltoCore::TarnWickUtil::GetUIRectBounds(*v->safeZoneSource, topLeft, bottomRight);
    const engine::Vector3 a = cam->WorldToScreenPoint(engine::Vector3(topLeft.x, bottomRight.y, 0.0f));
    const engine::Vector3 b = cam->WorldToScreenPoint(engine::Vector3(bottomRight.x, topLeft.y, 0.0f));
    const float xMin = std::max(a.x, 0.0f);
    const float yMin = std::max(a.y, 0.0f);
    const float xMax = std::min<float>(b.x, engine::Screen::width());
    const float yMax = std::min<float>(b.y, engine::Screen::height());
    return engine::Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

bool TestPlayer::Drag(ZLXPieceModel& piece, Coord target) {
    Watch();
    const Coord size = piece.GetSize();
    // The piece is held by one of its cells, away from its ends when it can
    // be: the one whose screen points before and after the move lie deepest
    // inside the board's area, clear of the band at its edges where a held
    // piece scrolls the camera.
    const std::optional<engine::Rect> zone = ZoneOnScreen();
    const float band = Tarnwick::ZeltoCore::GameCameraSettings::Get().autoScrollThreshold * engine::Screen::dpi();
    const auto depth = [&](engine::Vector2 p) {
        if (!zone) return 0.0f;
        return std::min({p.x - zone->xMin(), zone->xMax() - p.x, p.y - zone->yMin(), zone->yMax() - p.y}) - band;
    };
    const std::int32_t firstCol = size.col > 2 ? 1 : 0;
    const std::int32_t lastCol = size.col > 2 ? size.col - 2 : size.col - 1;
    Coord grip(size.row / 2, firstCol);
    float best = -1e9f;
    for (std::int32_t r = 0; r < size.row; ++r)
        for (std::int32_t c = firstCol; c <= lastCol; ++c) {
            const float d = std::min(depth(ScreenOfCell(piece.puzzleCoord + Coord(r, c))),
                                     depth(ScreenOfCell(target + Coord(r, c))));
            if (d > best + 0.5f) {
                best = d;
                grip = Coord(r, c);
            }
        }
    const engine::Vector2 from = ScreenOfCell(piece.puzzleCoord + grip);
    engine::Input::InjectTouchBegan(0, from);
    engine_.Step();
    // The finger heads for where the target cell is now on the screen, which
    // moves when the camera scrolls at an edge.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        const engine::Vector2 to = ScreenOfCell(target + grip);
        engine::Input::InjectTouchMoved(0, from + (to - from) * (static_cast<float>(i) / kSteps));
        engine_.Step();
    }
    engine::Input::InjectTouchEnded(0, ScreenOfCell(target + grip));
    engine_.Step();
    return Settle(5.0f);
}

std::vector<ZLXPieceModel*> TestPlayer::AnswerPieces(std::size_t wordIndex) const {
    ZLXGameModel* m = model();
    if (!m || !m->puzzleModel || !m->tileGraph()) return {};
    const ZLXPhraseModel* phrase = m->puzzleModel->phrase();
    if (!phrase || wordIndex >= phrase->words.words.size()) return {};
    std::map<std::int32_t, ZLXPieceModel*> byOffset;
    for (auto* p : m->tileGraph()->pieces()) {
        auto* piece = dynamic_cast<ZLXPieceModel*>(p);
        if (!piece || piece->isConsumed() || piece->phraseSolveIndex != m->puzzleModel->phraseIndex) continue;
        if (piece->answerCoords.row != static_cast<std::int32_t>(wordIndex)) continue;
        byOffset.emplace(piece->answerCoords.col, piece);
    }
    // The pieces must cover the word from its first letter without a gap.
    std::vector<ZLXPieceModel*> ordered;
    std::int32_t next = 0;
    for (const auto& [offset, piece] : byOffset) {
        if (offset != next) return {};
        ordered.push_back(piece);
        next += static_cast<std::int32_t>(ZLXText::CodePointCount(piece->ToString()));
    }
    if (next != static_cast<std::int32_t>(ZLXText::CodePointCount(phrase->words.words[wordIndex]))) return {};
    return ordered;
}

std::optional<Coord> TestPlayer::FindClearArea(std::int32_t rows, std::int32_t cols) const {
    // Far enough from every other piece that a drop there snaps to none of
    // them: the snap circle lies on the middle of a piece's end, so it reaches
    // its radius beside the piece and less above and below it. On a crowded
    // board, one free cell around.
    const auto& settings = AppConfig::Get().puzzlePieces;
    const float radius = view() && view()->isTutorial() ? settings.snapTutorialThreshold : settings.snapThreshold;
    const auto colsApart = static_cast<std::int32_t>(std::ceil(radius)) + 1;
    const auto rowsApart = std::max(1, static_cast<std::int32_t>(std::ceil(radius - 0.5f * rows)) + 1);
    if (auto far = FindClearArea(rows, cols, Coord(rowsApart, colsApart))) return far;
    return FindClearArea(rows, cols, Coord(1, 1));
}

std::optional<Coord> TestPlayer::FindClearArea(std::int32_t rows, std::int32_t cols, Coord margin,
                                               std::optional<std::int32_t> clearCols) const {
    const std::int32_t clearWidth = clearCols.value_or(cols);
    ZLXGameModel* m = model();
    Tarnwick::ZeltoCore::TileGraph* graph = m ? m->tileGraph() : nullptr;
    if (!graph) return std::nullopt;
    Coord min;
    Coord max;
    graph->GetPlacementLimits(min, max);
    // A person drops where they can see: on the screen, inside the board's safe zone.
    const std::optional<engine::Rect> zone = ZoneOnScreen();
    if (!zone) return std::nullopt;
    const auto visible = [&](Coord cell) {
        const engine::Vector2 p = ScreenOfCell(cell);
        return p.x > zone->xMin() && p.x < zone->xMax() && p.y > zone->yMin() && p.y < zone->yMax();
    };
    auto clear = [&](Coord at) {
        if (at.row < min.row || at.col < min.col || at.row + rows - 1 > max.row || at.col + cols - 1 > max.col)
            return false;
        if (!visible(at) || !visible(at + Coord(rows - 1, cols - 1))) return false;
        for (std::int32_t r = -margin.row; r < rows + margin.row; ++r)
            for (std::int32_t c = -margin.col; c < clearWidth + margin.col; ++c) {
                const Coord cell = at + Coord(r, c);
                const bool own = r >= 0 && r < rows && c >= 0 && c < clearWidth;
                if (own && !graph->isInBounds(cell)) return false;
                if (graph->GetTile(cell)) return false;
            }
        return true;
    };
    const Coord middle((min.row + max.row) / 2 - rows / 2, (min.col + max.col) / 2 - cols / 2);
    Tarnwick::ZeltoCore::Spiral spiral(middle);
    const std::int64_t limit = 4LL * (max.row - min.row + 3) * (max.col - min.col + 3);
    for (std::int64_t n = 0; n < limit; ++n) {
        const Coord at = spiral.Next();
        if (clear(at)) return at;
    }
    return std::nullopt;
}

bool TestPlayer::LayPieces(const std::vector<ZLXPieceModel*>& pieces) {
    if (pieces.empty()) return false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (const ZLXPieceModel* piece : pieces) {
        width += piece->GetSize().col;
        height = std::max(height, piece->GetSize().row);
    }
    // On a crowded board the first piece goes where it has room and the
    // others join it, shoving aside what stands in their way. The tutorial
    // takes only moves that join two pieces: its first piece stays put.
    ZLXGameView* v = view();
    std::optional<Coord> at;
    if (!v || !v->isTutorial()) {
        at = FindClearArea(height, width);
        // Room for the first piece, with the rest of the word's row inside the board.
        if (!at) at = FindClearArea(height, width, Coord(0, 0), pieces.front()->GetSize().col);
    }
    const bool joinInPlace = !at;
    if (joinInPlace) at = pieces.front()->puzzleCoord;
    Coord next = *at;
    for (ZLXPieceModel* piece : pieces) {
        if (joinInPlace && piece == pieces.front()) {
            next = piece->puzzleCoord + Coord(0, piece->GetSize().col);
            continue;
        }
        if (piece->isConsumed() || !piece->tileGraph()) return true;  // taken by a word found on the way
        // A piece that already stands there is left alone.
        if (piece->puzzleCoord != next && !Drag(*piece, next)) return false;
        next = piece->puzzleCoord + Coord(0, piece->GetSize().col);
    }
    return true;
}

bool TestPlayer::BuildWord(std::size_t wordIndex) {
    return LayPieces(AnswerPieces(wordIndex));
}

bool TestPlayer::BuildAnyWord() {
    ZLXGameModel* m = model();
    const ZLXPhraseModel* phrase = m && m->puzzleModel ? m->puzzleModel->phrase() : nullptr;
    for (std::size_t w = 0; phrase && w < phrase->words.words.size(); ++w)
        if (phrase->words.isNewCleanWord(phrase->words.cleanWords[w]) && !AnswerPieces(w).empty()) return BuildWord(w);
    return false;
}

bool TestPlayer::PlayPhrase(int maxMoves) {
    ZLXGameModel* m = model();
    if (!m || !m->puzzleModel) return false;
    const std::int32_t phraseIndex = m->puzzleModel->phraseIndex;
    const std::size_t solvedBefore = solvedPhrases.size();
    for (int move = 0; move < maxMoves; ++move) {
        if (solvedPhrases.size() > solvedBefore) return true;
        if (model() != m || m->puzzleModel->phraseIndex != phraseIndex) return true;
        const ZLXPhraseModel* phrase = m->puzzleModel->phrase();
        if (!phrase) return false;
        // Each move starts at another word, so that a word whose pieces keep
        // ending where they do not join gives the others their turn, which
        // changes the board around it.
        bool built = false;
        const std::size_t count = phrase->words.words.size();
        for (std::size_t k = 0; k < count && !built; ++k) {
            const std::size_t w = (static_cast<std::size_t>(move) + k) % count;
            if (!phrase->words.isNewCleanWord(phrase->words.cleanWords[w])) continue;
            built = BuildWord(w);
        }
        if (!built) {
            // The rest of the phrase is still on its way in (the next portion
            // comes once the found word has left the board).
            const auto buildable = [&] {
                if (solvedPhrases.size() > solvedBefore) return true;
                ZLXGameView* v = view();
                if (!v || v->isAddingPieces() || !v->allPiecesReady()) return false;
                const ZLXPhraseModel* again = m->puzzleModel->phrase();
                for (std::size_t w = 0; again && w < again->words.words.size(); ++w)
                    if (again->words.isNewCleanWord(again->words.cleanWords[w]) && !AnswerPieces(w).empty())
                        return true;
                return false;
            };
            if (!engine_.RunUntil(buildable, 10.0f)) return false;
        }
    }
    return solvedPhrases.size() > solvedBefore;
}

}  // namespace e2e
