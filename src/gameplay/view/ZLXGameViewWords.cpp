// The board view's reactions during play: a found word flashes, melds and
// flies into the phrase box and the next portion comes when the current one
// is used up; a herring flashes the pieces that would make the word; a hint
// shows a piece of a word or, as a powerup, strikes the word off the board; an
// idle player is nudged; a solved phrase waits for its last pieces and hands
// over to the results.

#include <algorithm>
#include <cmath>

#include "config/AppConfig.h"
#include "core/model/TileGraph.h"
#include "core/model/TileGroupModel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIClassicTutorial.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IUIGlobal.h"
#include "gameplay/ports/IUIHintSelector.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "gameplay/view/TutorialView.h"
#include "gameplay/view/ZLXBurstEffect.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "gameplay/view/ZLXTileView.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::PieceModel;
using Tarnwick::ZeltoCore::TileGraph;
using Tarnwick::ZeltoCore::TileModel;

IUIHintSelector& ZLXGameView::selector() const {
    static IUIHintSelector standIn;
    return hintSelector ? *hintSelector : standIn;
}

// --- model events -------------------------------------------------------------------------------------------------

void ZLXGameView::gameModel_onMeld(ZLXPieceModel& piece) {
    (void)piece;
}

void ZLXGameView::gameModel_onHerring(const std::vector<ZLXGameModel::HerringResult>& herrings) {
    DoShowHerrings(herrings);
}

void ZLXGameView::gameModel_onFindWord(ZLXPieceModel& piece, const ZLXChainResult& chain) {
    // DidFindWord takes the chain by value because it runs on over many frames, long after the
    // event's reference may have ended.
    StartRoutine(DidFindWord(&piece, chain));
}

void ZLXGameView::gameModel_onSolvePhrase() {
    StartRoutine(DoSolvePhrase());
}

// --- found words --------------------------------------------------------------------------------------------------

namespace {

// The distinct ready pieces whose tiles stand directly left or right of the piece's tiles on their rows.
std::vector<ZLXPieceModel*> ReadyNeighbours(const TileGraph& graph, const PieceModel& piece) {
    // Works from the tiles' own coordinates and not from the graph's record of the piece.
    // DidFindWord calls it after ClearPiece and relies on those coordinates still naming the cells
    // the word stood on.
    std::vector<ZLXPieceModel*> out;
    for (const TileModel* tile : piece.GetTileModels()) {
        const Tarnwick::ZeltoCore::Coord at = tile->puzzleCoord();
        const Tarnwick::ZeltoCore::Coord size = tile->GetSize();
        for (std::int32_t r = 0; r < size.row; ++r) {
            // For a tile at row 2, column 3 that is 1 row high and 2 columns wide, the cells
            // looked at are (2, 2) and (2, 5). Inside a longer piece these cells may belong to the
            // piece itself, which is why the owner is compared below.
            for (const Tarnwick::ZeltoCore::Coord cell :
                 {at + Tarnwick::ZeltoCore::Coord(r, -1), at + Tarnwick::ZeltoCore::Coord(r, size.col)}) {
                const TileModel* other = graph.GetTile(cell);
                auto* owner = other ? dynamic_cast<ZLXPieceModel*>(other->piece()) : nullptr;
                if (!owner || owner == &piece || !owner->isReady()) continue;
                // A neighbour can touch the piece on several rows; listing it once keeps it from
                // being evaluated twice.
                if (std::find(out.begin(), out.end(), owner) == out.end()) out.push_back(owner);
            }
        }
    }
    return out;
}

}  // namespace

engine::Routine ZLXGameView::DidFindWord(ZLXPieceModel* mergePiece, ZLXChainResult chain) {
    const ZLXGameModel* startModel = model();
    // The phrase is noted before any wait. By the time the word has left the board the puzzle may
    // have moved on, and DoNextPortion uses this index to notice that.
    const int phraseIndex = startModel && startModel->puzzleModel ? startModel->puzzleModel->phraseIndex : 0;
    const AppConfig::PuzzlePiecesSettings& pieces = AppConfig::Get().puzzlePieces;
    const AppConfig::PhraseConfig& phraseSettings = AppConfig::Get().phrase;

    bool waitedForSpawn = false;
    // A word can be found while pieces are still appearing. Its effects wait for the queue to
    // empty, and then for autoSolveDelay, so the player sees the complete board first.
    while (isAddingPieces()) {
        waitedForSpawn = true;
        co_await engine::NextFrame{};
    }
    if (waitedForSpawn) co_await engine::WaitSeconds{autoSolveDelay};
    while (engine::Time::time() < nextFindWord_) co_await engine::NextFrame{};
    // Only words that waited for the queue reserve a slot. With a stagger of 0.5 s, a first word
    // starting at 10.0 moves the next slot to 10.5; the second starts then and moves it to 11.0,
    // and a third still in the loop above sees the new time and keeps waiting. Words found without
    // spawning respect the slot but do not move it.
    if (waitedForSpawn) nextFindWord_ = engine::Time::time() + pieces.answerStaggerDelay;

    IUIClassicPhrase& phrase = ui().classic().phrase();
    if (isTutorial_) {
        ui().classic().tutorial().HideTooltip();
        ui().classic().tutorial().HideHintFinger();
        if (tutorialView) tutorialView->HideDragTarget();
        if (currentPortionIndex() == 0) phrase.AnimateEnter();
    }

    // The view may be destroyed during the waits below, so it is held weakly and looked up again
    // before each use.
    engine::Weak<ZLXPieceView> merged(dynamic_cast<ZLXPieceView*>(GetView(mergePiece)));
    const std::vector<ZLXChainResult> chains{chain};
    MeldEffect(chains, merged.Get(), false);
    FindWordEffect(chains);
    const float noted = engine::Time::time();
    const engine::Vector3 centre = GetChainCOM(chains);
    const float flashLeft = pieces.answerFlash.duration - (engine::Time::time() - noted);
    if (flashLeft > 0.0f) co_await engine::WaitSeconds{flashLeft};

    // The word's cells are free for other pieces while the word leaves the board. A ready piece beside the word
    // could not start a run while the word stood there, so it is judged again now.
    if (ZLXPieceView* view = merged.Get()) {
        // Only the tiles are hidden. The piece view itself must stay until the word has been
        // collected, because ConsumePiece is called on it further down.
        for (auto* tile : view->tiles()) {
            if (tile) tile->gameObject()->SetActive(false);
        }
    }
    if (TileGraph* graph = mergePiece ? mergePiece->tileGraph() : nullptr) {
        graph->ClearPiece(*mergePiece);
        for (ZLXPieceModel* neighbour : ReadyNeighbours(*graph, *mergePiece)) {
            ZLXGameModel* m = model();
            // The neighbours were listed before the loop, and evaluating one can find a word that
            // takes another off the board or ends its readiness. The model, the graph and the
            // ready state are therefore checked again for each.
            if (!m || neighbour->tileGraph() != graph || !neighbour->isReady()) continue;
            m->EvaluatePuzzle(*neighbour);
        }
    }

    // Null when the phrase box has no unclaimed place for the word; the collectable then flies to
    // the word's own centre on the board.
    IUIClassicPhraseWord* word = phrase.GetNextUnclaimed(chain.data.word);
    IUIWordCollectable* collectable = ui().classic().GetWordCollectable();
    if (collectable) {
        engine::Vector3 zone;
        if (playZoneSize.safeZone) zone = playZoneSize.safeZone->position();
        const engine::Vector3 to = word ? word->worldPosition() : centre;
        collectable->SetWord(word, mergePiece && mergePiece->isTokenPiece);
        // The first argument is the centre relative to the safe zone: a centre at (3, 2) with the
        // safe zone at (1, -1) gives (2, 3). The start and the end of the flight stay in world
        // space.
        collectable->Collect({centre.x - zone.x, centre.y - zone.y}, centre, to, phraseSettings.collectDuration,
                             phraseSettings.collectCurve, 0.0f);
        while (collectable->isCollecting()) co_await engine::NextFrame{};
    }

    // Consumed only after the flight, and the next portion waits in turn until the view has left
    // play, so new pieces do not arrive while the old word is still leaving.
    if (ZLXPieceView* view = merged.Get()) view->ConsumePiece();
    const bool firstPhrase = phraseIndex == 0;
    while (merged && !merged->isRemovedFromPlay) co_await engine::NextFrame{};
    if (isTutorial_ && firstPhrase) ui().classic().tutorial().ShowNextTooltip(0.3f);
    co_await DoNextPortion(phraseIndex);
}

bool ZLXGameView::CanAddNextPortion(int phraseIndex) const {
    const ZLXGameModel* m = model();
    const ZLXPhraseModel* phrase = m && m->puzzleModel ? m->puzzleModel->phrase() : nullptr;
    // The index comparison stops a routine that began on an earlier phrase from adding a portion
    // to the current one. A null model, puzzle or phrase also ends here, so a true result
    // guarantees that all three exist.
    if (!phrase || m->puzzleModel->phraseIndex != phraseIndex || phrase->isComplete()) return false;
    return m->hasCompletedPortion() && phrase->hasNextPortion();
}

engine::Routine ZLXGameView::DoNextPortion(int phraseIndex) {
    if (!CanAddNextPortion(phraseIndex)) co_return;
    // The portion number tells the two callers apart. If both note portion 0, the first adds the
    // next one, the second then reads 1 after its wait, sees that it differs from 0 and stops.
    const int portion = currentPortionIndex();
    co_await engine::WaitSeconds{0.1f};
    // Two words that finish a portion in the same pass both get here; only the first adds the next portion.
    if (!CanAddNextPortion(phraseIndex) || currentPortionIndex() != portion) co_return;
    // No null check is needed: CanAddNextPortion has just returned true and there is no wait in
    // between. Adding a wait here would break that.
    ZLXGameModel* m = model();
    m->AddPortion(m->tileGraph()->GetGridMidCoord());
    if (!isTutorial_) co_await ResizePlayArea(GameCamera::ResetMode::Immediate);
}

void ZLXGameView::FindWordEffect(const std::vector<ZLXChainResult>& chains) {
    const TileFlash& flash = AppConfig::Get().puzzlePieces.answerFlash;
    for (const ZLXChainResult& chain : chains) {
        for (ZLXTileModel* tile : chain.chain) {
            // A tile without a letter tile view is skipped, and the rest of the chain still
            // flashes.
            if (auto* view = dynamic_cast<ZLXTileView*>(GetView(tile))) view->Flash(flash, true, true, 0.0f);
        }
    }
}

void ZLXGameView::MeldEffect(const std::vector<ZLXChainResult>& chains, ZLXPieceView* pieceView, bool isNextPuzzle) {
    (void)chains;
    if (pieceView) {
        const engine::Vector3 centre = pieceView->GetCOM();
        AddBurstEffect(1, {centre.x, centre.y});
        pieceView->Pulse();
    }
    const ZLXGameModel* m = model();
    // The last meld before a new puzzle always gets the highest note. Otherwise a progress of 0.5
    // gives note floor(3.5) = 3, and a missing model gives note 0.
    const float progress = isNextPuzzle ? 1.0f : (m ? m->GetProgress() : 0.0f);
    // The melody's note follows the progress: floor(progress clamped to [0, 1] x 7).
    Services::Get<ISoundEvents>().PlayMeld(progress);
}

void ZLXGameView::AddBurstEffect(int index, engine::Vector2 at) {
    ZLXBurstEffect::Spawn(burstEffectLayer ? burstEffectLayer : gameObject(), index, at);
    onBurstEffect.Raise(index, at);
}

engine::Vector3 ZLXGameView::GetChainCOM(const std::vector<ZLXChainResult>& chains) const {
    // The bounds start inverted, so the first tile sets both corners. If no tile counts they stay
    // inverted, which the check after the loop recognises as an empty chain.
    Coord min = Coord::max;
    Coord max = Coord::min;
    for (const ZLXChainResult& chain : chains) {
        for (const ZLXTileModel* tile : chain.chain) {
            if (!tile || !tile->tileGroup) continue;
            Coord first;
            Coord last;
            tile->GetTileGroupCoord(first, last);
            // The tile's coordinates are relative to its group, so the group's place on the board
            // is added before tiles of different groups are compared.
            const Coord offset = tile->tileGroup->puzzleCoord();
            first = first + offset;
            last = last + offset;
            // Both corners go into both bounds, so the result does not depend on which of first
            // and last is the smaller.
            min = Coord(std::min({min.row, first.row, last.row}), std::min({min.col, first.col, last.col}));
            max = Coord(std::max({max.row, first.row, last.row}), std::max({max.col, first.col, last.col}));
        }
    }
    if (min.row > max.row || min.col > max.col) return LocalToWorld(engine::Vector3());
    const engine::Vector3 a = min.vector3();
    const engine::Vector3 b = max.vector3();
    // This is the middle of the bounding box, not an average over the tiles: corners at x = 2 and
    // x = 5 give 3.5 however many tiles lie between them.
    return LocalToWorld({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0.0f});
}

// --- herrings -----------------------------------------------------------------------------------------------------

void ZLXGameView::DoShowHerrings(const std::vector<ZLXGameModel::HerringResult>& herrings) {
    const TileFlash& flash = AppConfig::Get().puzzlePieces.herringFlash;
    bool shown = false;
    for (const ZLXGameModel::HerringResult& herring : herrings) {
        // A herring counts only if the piece that triggered it has a tile in the chain, so a
        // result without a trigger piece, or one formed elsewhere on the board, does not flash.
        const bool triggered =
            herring.triggerPiece &&
            std::any_of(herring.chain.chain.begin(), herring.chain.chain.end(),
                        [&](const ZLXTileModel* t) { return t && t->piece() == herring.triggerPiece; });
        if (!triggered) continue;
        for (ZLXPieceModel* piece : herring.source) {
            if (!piece) continue;
            for (TileModel* tile : piece->GetTileModels()) {
                shown = true;
                if (auto* view = dynamic_cast<ZLXTileView*>(GetView(tile))) view->Flash(flash, false, false, 0.0f);
            }
        }
    }
    // The event and the sound come once per call, however many herrings flashed, and not at all if
    // no piece had a tile to show.
    if (!shown) return;
    onHerring.Raise();
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Herring);
}

// --- hints --------------------------------------------------------------------------------------------------------

std::vector<ZLXPieceModel*> ZLXGameView::FindCurrentWordPieces(const std::string& wordText, int maxPieces) const {
    const ZLXGameModel* m = model();
    if (!m || !m->puzzleModel || !m->tileGraph()) return {};
    const std::int32_t phraseIndex = m->puzzleModel->phraseIndex;
    std::vector<ZLXPieceModel*> candidates;
    for (PieceModel* piece : m->tileGraph()->pieces()) {
        auto* letters = dynamic_cast<ZLXPieceModel*>(piece);
        // Pieces of other phrases and pieces already consumed are left out, so a word that is on
        // its way off the board is not hinted or suggested again.
        if (letters && letters->phraseSolveIndex == phraseIndex && !letters->isConsumed())
            candidates.push_back(letters);
    }
    return ZLXGameModel::FindWordPieces(wordText, candidates, maxPieces);
}

bool ZLXGameView::isHintFree(HintType hintType) const {
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    // In the first pack every hint is free. Later, only a hint still granted by the hint tutorial
    // is.
    if (level && level->packIndex == 0) return true;
    return selector().HasTutorialHint(hintType);
}

void ZLXGameView::UseFreeHint(HintType hintType) {
    // A free hint in the first pack need not be a tutorial hint, so one is used up only if it
    // exists. The event is raised in both cases.
    if (selector().HasTutorialHint(hintType)) selector().UseTutorialHint(hintType);
    onUseFreeHint().Raise(hintType);
}

engine::Routine ZLXGameView::RewardHintAchievement(HintType hintType) {
    // The count is read before the wait, so hints used during these 3 seconds do not change the
    // number that is reported.
    const int count = Services::Get<IPlayerData>().GetHintsUsed(hintType);
    co_await engine::WaitSeconds{3.0f};
    Services::Get<IGameService>().HintUsed(hintType, count, true);
}

bool ZLXGameView::ShowHint(IUIClassicPhraseWord& word, HintType hintType) {
    ZLXGameModel* m = model();
    ZLXPhraseModel* phrase = m && m->puzzleModel ? m->puzzleModel->phrase() : nullptr;
    if (!phrase) {
        engine::Log::Error("ZLXGameView::ShowHint() no phrase is being played");
        return false;
    }
    const std::string wordText = word.wordText();
    std::vector<ZLXPieceModel*> pieces = FindCurrentWordPieces(wordText, -1);
    ZLXPieceModel* cluePiece = nullptr;
    // Everything that can refuse the hint for the word's sake is checked here, before the payment
    // below. A new condition of that kind belongs above the payment too, or the player would pay
    // and get nothing.
    if (hintType == HintType::Clue) {
        const auto it =
            std::find_if(pieces.begin(), pieces.end(), [](const ZLXPieceModel* p) { return !p->isHinted(); });
        // Every piece of the word has been hinted already: nothing to show, so nothing is charged.
        if (it == pieces.end()) return false;
        cluePiece = *it;
    } else if (!phrase->IsWord(wordText)) {
        engine::Log::Warning("ZLXGameView::ShowHint() \"" + wordText + "\" is no missing word of the phrase");
        return false;
    }

    IPlayerData& player = Services::Get<IPlayerData>();
    // Payment is tried in a fixed order: free, then one hint from the balance, then coins. At a
    // cost of 30, a player with 1 hint and 100 coins spends the hint and keeps the coins; one with
    // no hints and 25 coins is refused.
    if (isHintFree(hintType)) {
        UseFreeHint(hintType);
    } else {
        const int cost = AppConfig::Get().hints.GetHintCost(hintType);
        if (player.GetHintBalance(hintType) >= 1) {
            player.SpendHintBalance(hintType, 1);
        } else if (player.GetCoinBalance() >= cost) {
            if (IUIGlobalHeader* header = Services::Get<IUIGlobal>().Header()) header->PlayCoinsAddedAnimation(-cost);
            player.SpendCoin(cost);
        } else {
            // A paid hint is never given for nothing.
            engine::Log::Warning("ZLXGameView::ShowHint() the hint cannot be paid for");
            return false;
        }
    }
    // Has to come before RewardHintAchievement is started, since that routine reads the number of
    // hints used and this one should be included.
    player.SetHintUsed(hintType);
    StartRoutine(RewardHintAchievement(hintType));
    onHintUsed.Raise(hintType == HintType::Clue ? "hint" : "powerup");

    if (hintType == HintType::Clue) {
        word.ShowHint(*cluePiece);
        return true;
    }
    // A powerup takes the word's pieces that have not come onto the board yet as well, so none is left behind.
    std::vector<ZLXPieceModel*> all = pieces;
    if (phrase->pieces) {
        for (const auto& piece : phrase->pieces->pieces) {
            // No tile graph means the piece is not on the board. Pieces on the board are already
            // in the list, so this test also keeps them from being added twice.
            if (!piece->tileGraph() && !piece->isConsumed() && piece->phraseSolveIndex == phrase->phraseIndex) {
                all.push_back(piece.get());
            }
        }
    }
    for (ZLXPieceModel* piece : ZLXGameModel::FindWordPieces(wordText, all, -1)) {
        // Pieces off the board have nothing to animate and are consumed at once. Those on the
        // board are left to DoUsePowerup, which consumes them before it strikes them.
        if (!piece->tileGraph()) piece->SetConsumed();
    }
    const bool isToken =
        std::any_of(pieces.begin(), pieces.end(), [](const ZLXPieceModel* p) { return p->isTokenPiece; });
    // The word must be marked as found before isComplete is read in the next statement; only then
    // does a powerup on the last missing word report that it solves the phrase.
    phrase->words.AddFound(wordText);
    // The routine gets its own copy of the list but only the address of the word, which it uses
    // again after about 0.3 s, so the word widget must live at least that long.
    StartRoutine(DoUsePowerup(&word, pieces, isToken, phrase->words.isComplete()));
    return true;
}

engine::Routine ZLXGameView::DoUsePowerup(IUIClassicPhraseWord* word, std::vector<ZLXPieceModel*> pieces, bool isToken,
                                          bool hintSolvesPuzzle) {
    const ZLXGameModel* startModel = model();
    const int phraseIndex = startModel && startModel->puzzleModel ? startModel->puzzleModel->phraseIndex : 0;
    // The views are held weakly because the routine waits three times before the pieces are
    // removed, and a view may go in the meantime.
    std::vector<engine::Weak<ZLXPieceView>> views;
    for (ZLXPieceModel* piece : pieces) views.emplace_back(dynamic_cast<ZLXPieceView*>(GetView(piece)));

    // Consumed pieces never become ready again, so neither a spawn nor a drop evaluates them while they go.
    for (ZLXPieceModel* piece : pieces) {
        piece->SetReady(false);
        piece->SetConsumed();
    }
    if (lightning) {
        // Switching the object off first makes a second powerup start the effect again; activating
        // an object that is still active would change nothing.
        lightning->SetActive(false);
        lightning->SetActive(true);
    }
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Lightning);
    co_await engine::WaitSeconds{0.1f};

    for (ZLXPieceModel* piece : pieces) piece->SetReady(false);
    for (auto& v : views) {
        if (ZLXPieceView* view = v.Get()) view->Pulse();
    }
    co_await engine::WaitSeconds{0.1f};

    for (auto& v : views) {
        if (ZLXPieceView* view = v.Get()) view->Pulse();
    }
    co_await engine::WaitSeconds{0.1f};

    for (ZLXPieceModel* piece : pieces) piece->Remove();
    if (word) word->SetSolved(true, isToken, true);
    // The model is fetched again because it may have been unloaded during the waits. Solving comes
    // after the removal, so the struck pieces are already taken off when the phrase ends.
    if (hintSolvesPuzzle) {
        if (ZLXGameModel* m = model()) m->SolvePhrase();
    }
    co_await engine::NextFrame{};
    // A powerup that uses up the portion brings the next one, as a found word does.
    if (!hintSolvesPuzzle) co_await DoNextPortion(phraseIndex);
}

// --- suggestions --------------------------------------------------------------------------------------------------

bool ZLXGameView::isSuggestValid() const {
    // The player is not nudged during the tutorial, which gives its own guidance, nor while a
    // piece is active.
    if (isTutorial_ || hasActivePiece()) return false;
    const ZLXGameModel* m = model();
    const ZLXPhraseModel* phrase = m && m->puzzleModel ? m->puzzleModel->phrase() : nullptr;
    return !(phrase && phrase->words.isComplete());
}

void ZLXGameView::SuggestWord() {
    const int maxPieces = AppConfig::Get().phrase.maxSuggestPieces;
    // Takes the first unsolved word in the phrase box's order that has at least one piece view on
    // the board. Words whose pieces have not arrived are passed over, and one call nudges for a
    // single word only.
    for (IUIClassicPhraseWord* word : ui().classic().phrase().phraseWords()) {
        if (!word || word->isSolved()) continue;
        std::vector<ZLXPieceView*> views;
        for (ZLXPieceModel* piece : FindCurrentWordPieces(word->wordText(), maxPieces)) {
            if (auto* view = dynamic_cast<ZLXPieceView*>(GetView(piece))) views.push_back(view);
        }
        if (views.empty()) continue;
        // Each view is given the whole group, itself included, and not just its own part in the
        // suggestion.
        for (ZLXPieceView* view : views) view->Suggest(views);
        return;
    }
}

void ZLXGameView::SuggestHint() {
    const IPlayerData& player = Services::Get<IPlayerData>();
    const int powerups = player.GetPowerupBalance();
    const int clues = player.GetClueBalance();
    if (powerups == 0 && clues == 0) {
        ui().hintClue().Attract();
    } else if (clues < powerups) {
        ui().hintPowerup().Attract();
    } else {
        ui().hintClue().Attract();
    }
}

// --- phrase solve -------------------------------------------------------------------------------------------------

engine::Routine ZLXGameView::DoSolvePhrase() {
    ui().classic().tutorial().Hide();
    state_ = GameState::Solving;
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    const bool hasResult = level && level->result && level->result->phrase;
    // The solved phrase is read from the level's result and not from the model. Without a result
    // there is nothing to wait for, and the results are announced at once.
    const std::int32_t solved = hasResult ? level->result->phrase->phraseIndex : -1;
    const auto anyLeft = [this, solved] {
        // Asked again in each frame, so pieces that leave one after another are all waited for.
        // Only pieces of the solved phrase count; those of other phrases may stay on the board.
        return std::any_of(pieces().begin(), pieces().end(), [solved](const PieceView* p) {
            const auto* letters = p ? dynamic_cast<const ZLXPieceModel*>(p->model) : nullptr;
            return letters && letters->phraseSolveIndex == solved;
        });
    };
    while (hasResult && anyLeft()) co_await engine::NextFrame{};
    onShowResults.Raise();
}

// --- debug --------------------------------------------------------------------------------------------------------

void ZLXGameView::Autosolve(bool completePuzzle) {
    ZLXGameModel* m = model();
    if (state_ != GameState::Playing || !m || !m->puzzleModel || !m->tileGraph()) return;
    IUIClassicPhrase& phrase = ui().classic().phrase();
    if (phrase.lineCount() < 1) return;
    const std::int32_t current = m->puzzleModel->phraseIndex;
    // Only the current phrase's pieces are cleared. With them gone, DoSolvePhrase does not have to
    // wait for them before it announces the results.
    m->tileGraph()->Clear([current](PieceModel& piece) {
        const auto* letters = dynamic_cast<const ZLXPieceModel*>(&piece);
        return letters && letters->phraseSolveIndex == current;
    });
    if (completePuzzle) {
        // A puzzle of 4 phrases jumps to index 3. The level and the model must both be moved, and
        // before SolvePhrase is called, so that the last phrase is the one being solved.
        const auto last = static_cast<std::int32_t>(m->puzzleModel->phrases.size()) - 1;
        if (ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel()) level->phraseIndex = last;
        m->puzzleModel->phraseIndex = last;
        for (const auto& p : m->puzzleModel->phrases) {
            // The skipped phrases are never played, so their tokens are unlocked directly here.
            if (p && p->hasTokenToUnlock()) Services::Get<IZLXTokenRepository>().UnlockToken(p->token, true);
        }
    }
    m->SolvePhrase();
    phrase.DebugSolvePhraseImmediate();
}

}  // namespace zelto::inline gameplay
