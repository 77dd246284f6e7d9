#include "e2e/TestPlayer.h"

#include <algorithm>
#include <map>

#include "core/camera/GameCamera.h"
#include "core/model/Spiral.h"
#include "core/view/TarnWickUtil.h"
#include "engine/render/Screen.h"
#include "core/model/TileGraph.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gameplay/model/ZLXText.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"

namespace e2e {

ZLXGameView* TestPlayer::view() const { return engine::FindObjectOfType<ZLXGameView>(); }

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
                   !v->hasActivePiece();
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
            return m == shown && m->puzzleModel && m->puzzleModel->phraseIndex == phraseIndex && v &&
                   v->isPlaying() && !AnswerPieces(0).empty();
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
            return !v || !v->model() || (!v->hasActivePiece() && !v->isAddingPieces() && v->allPiecesReady());
        },
        limitSeconds);
}

bool TestPlayer::Drag(ZLXPieceModel& piece, Coord target) {
    Watch();
    const Coord size = piece.GetSize();
    // Inside the piece's body, away from its edges.
    const Coord grip(size.row / 2, std::max(0, std::min(size.col / 2, 1)));
    const engine::Vector2 from = ScreenOfCell(piece.puzzleCoord + grip);
    const engine::Vector2 to = ScreenOfCell(target + grip);
    engine::Input::InjectTouchBegan(0, from);
    engine_.Step();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        engine::Input::InjectTouchMoved(0, from + (to - from) * (static_cast<float>(i) / kSteps));
        engine_.Step();
    }
    engine::Input::InjectTouchEnded(0, to);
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
    ZLXGameModel* m = model();
    Tarnwick::ZeltoCore::TileGraph* graph = m ? m->tileGraph() : nullptr;
    if (!graph) return std::nullopt;
    Coord min;
    Coord max;
    graph->GetPlacementLimits(min, max);
    // A person drops where they can see: on the screen, inside the board's safe zone.
    ZLXGameView* v = view();
    engine::Camera* cam = camera();
    if (!v || !cam || !v->safeZoneSource) return std::nullopt;
    engine::Vector3 topLeft;
    engine::Vector3 bottomRight;
    Tarnwick::ZeltoCore::TarnWickUtil::GetUIRectBounds(*v->safeZoneSource, topLeft, bottomRight);
    const engine::Vector3 zoneMin = cam->WorldToScreenPoint(engine::Vector3(topLeft.x, bottomRight.y, 0.0f));
    const engine::Vector3 zoneMax = cam->WorldToScreenPoint(engine::Vector3(bottomRight.x, topLeft.y, 0.0f));
    const auto visible = [&](Coord cell) {
        const engine::Vector2 p = ScreenOfCell(cell);
        return p.x > std::max(zoneMin.x, 0.0f) && p.x < std::min<float>(zoneMax.x, engine::Screen::width()) &&
               p.y > std::max(zoneMin.y, 0.0f) && p.y < std::min<float>(zoneMax.y, engine::Screen::height());
    };
    auto clear = [&](Coord at) {
        if (at.row < min.row || at.col < min.col || at.row + rows - 1 > max.row || at.col + cols - 1 > max.col)
            return false;
        if (!visible(at) || !visible(at + Coord(rows - 1, cols - 1))) return false;
        for (std::int32_t r = -1; r <= rows; ++r)
            for (std::int32_t c = -1; c <= cols; ++c) {
                const Coord cell = at + Coord(r, c);
                const bool own = r >= 0 && r < rows && c >= 0 && c < cols;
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
    // The tutorial takes only a move that joins two pieces: the first one stays
    // where it stands and the others join it.
    ZLXGameView* v = view();
    const bool joinInPlace = v && v->isTutorial();
    const std::optional<Coord> at = joinInPlace ? std::optional<Coord>(pieces.front()->puzzleCoord)
                                                : FindClearArea(height, width);
    if (!at) return false;
    Coord next = *at;
    for (ZLXPieceModel* piece : pieces) {
        if (joinInPlace && piece == pieces.front()) {
            next = piece->puzzleCoord + Coord(0, piece->GetSize().col);
            continue;
        }
        if (piece->isConsumed() || !piece->tileGraph()) return true;  // taken by a word found on the way
        if (!Drag(*piece, next)) return false;
        next = piece->puzzleCoord + Coord(0, piece->GetSize().col);
    }
    return true;
}

bool TestPlayer::BuildWord(std::size_t wordIndex) { return LayPieces(AnswerPieces(wordIndex)); }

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
        bool built = false;
        for (std::size_t w = 0; w < phrase->words.words.size() && !built; ++w) {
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
