/*
 * Drives the board through a level: it loads the model, runs the entry sequences as routines,
 * spawns piece views and fits the camera. LoadPuzzle is the way in; it adds a portion to the model
 * and starts one of three load routines. Model events come back through the subscriptions made in
 * OnModelLoad. New piece views wait in a queue that DoAddPieces empties once `allowAddPieces_` is
 * set, and a piece's model counts as ready only after its view has spawned. In the tutorial the
 * view also moves a drag marker as pieces are picked up and cleared.
 */
#include "gameplay/view/ZLXGameView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/AppConfig.h"
#include "config/DebugFlags.h"
#include "core/camera/GameCameraSettings.h"
#include "core/model/TileGraph.h"
#include "core/view/TarnWickUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXTileGroupModel.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIClassicTutorial.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/ports/IZLXBoardView.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "gameplay/view/TutorialView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "gameplay/view/ZLXTileView.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::PieceModel;
using Tarnwick::ZeltoCore::TarnWickUtil;
using Tarnwick::ZeltoCore::TileGraph;
using Tarnwick::ZeltoCore::TileModel;
using Tarnwick::ZeltoCore::TileView;

engine::Event<>& ZLXGameView::onPuzzleEntered() {
    // A function-local static, so every board view raises the same event and listeners stay
    // subscribed when a view is replaced.
    static engine::Event<> event;
    return event;
}

engine::Event<HintType>& ZLXGameView::onUseFreeHint() {
    static engine::Event<HintType> event;
    return event;
}

ZLXGameView::ZLXGameView() {
    // Lent for exactly the life of the object; the destructor takes it back so that Services does
    // not keep a pointer to a dead view.
    Services::Lend<IZLXBoardView>(this);
}

ZLXGameView::~ZLXGameView() {
    Services::Return<IZLXBoardView>(this);
}

IUIGame& ZLXGameView::ui() const {
    // Callers can use the result without a null check: with no `uiGame` set, calls go to a plain
    // IUIGame shared by all views.
    static IUIGame standIn;
    return uiGame ? *uiGame : standIn;
}

bool ZLXGameView::allPiecesReady() const {
    for (PieceView* p : pieces()) {
        // Views without a model don't hold the board back, and a board with no pieces counts as
        // ready. A queued piece keeps this false until DoAddPieces has spawned it.
        if (p && p->model && !p->model->isReady()) return false;
    }
    return true;
}

bool ZLXGameView::showDropGuides() const {
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    const ZLXGameModel* m = model();
    // A missing model does not rule the guides out; only a loaded model in another mode does.
    if (!level || (m && m->gameMode != ZLXGameMode::Classic)) return false;
    // Both ends count: puzzles 1 to 10 of pack 0 show the guides, while puzzle 0 and puzzle 11
    // don't.
    return level->packIndex == 0 && level->puzzleIndex >= 1 && level->puzzleIndex <= 10;
}

int ZLXGameView::currentPortionIndex() const {
    const ZLXGameModel* m = model();
    const ZLXPhraseModel* phrase = m && m->puzzleModel ? m->puzzleModel->phrase() : nullptr;
    // Zero also stands for "no phrase loaded", so it does not prove that a first portion exists.
    return phrase ? phrase->portionIndex : 0;
}

// --- component lifetime -------------------------------------------------------------------------------------------

void ZLXGameView::OnEnable() {
    state_ = GameState::Loading;
    if (lightning) lightning->SetActive(false);
}

void ZLXGameView::OnDisable() {
    Unload();
}

// --- view factory -------------------------------------------------------------------------------------------------

TileView* ZLXGameView::CreateTileView(PieceView& pieceView, TileModel& tileModel, engine::Transform* parent) {
    (void)tileModel;
    // Only ZLXPieceView can hold these tiles. The caller must expect null here, and also when the
    // template is unset or its instance has no ZLXTileView.
    if (!dynamic_cast<ZLXPieceView*>(&pieceView)) {
        engine::Log::Error("ZLXGameView::CreateTileView() Unsupported piece view type " +
                           engine::DemangledName(typeid(pieceView)));
        return nullptr;
    }
    if (!tileViewTemplate) return nullptr;
    engine::GameObject* object = engine::Instantiate(tileViewTemplate, parent ? parent->gameObject() : nullptr);
    return object ? object->GetComponent<ZLXTileView>() : nullptr;
}

ZLXGameView::PieceView* ZLXGameView::CreatePieceView(PieceModel& pieceModel, engine::Transform* parent) {
    (void)parent;  // piece views always go under the board's piece root
    if (!dynamic_cast<ZLXPieceModel*>(&pieceModel)) {
        engine::Log::Error("ZLXGameView::CreatePieceView() Unsupported piece mode type " +
                           engine::DemangledName(typeid(pieceModel)));
        return nullptr;
    }
    if (!pieceViewTemplate) return nullptr;
    // Without a piece root the pieces go directly under the board view itself.
    engine::Transform* root = pieceRoot ? pieceRoot : transform();
    engine::GameObject* object = engine::Instantiate(pieceViewTemplate, root->gameObject());
    return object ? object->GetComponent<ZLXPieceView>() : nullptr;
}

// --- hooks of the board view base ---------------------------------------------------------------------------------

void ZLXGameView::OnModelLoad() {
    ZLXGameModel* m = model();
    if (!m) return;
    // The handlers capture `this`, so each subscription is kept in a member and dropped in
    // OnModelUnload; one left behind would let a model call into a view that has let go of it.
    meldSub_ = m->onMeld.Subscribe([this](ZLXPieceModel& piece) { gameModel_onMeld(piece); });
    herringSub_ = m->onHerring.Subscribe(
        [this](const std::vector<ZLXGameModel::HerringResult>& herrings) { gameModel_onHerring(herrings); });
    // The list of pieces is ignored, because DoAddPieces works from the views that OnAddPieceView
    // has queued.
    addPiecesSub_ =
        m->onAddPieces.Subscribe([this](const std::vector<ZLXPieceModel*>&) { StartRoutine(DoAddPieces()); });
    findWordSub_ = m->onFindWord.Subscribe(
        [this](ZLXPieceModel& piece, const ZLXChainResult& chain) { gameModel_onFindWord(piece, chain); });
    solvePhraseSub_ = m->onSolvePhrase.Subscribe([this] { gameModel_onSolvePhrase(); });
}

void ZLXGameView::OnModelUnload() {
    meldSub_.Reset();
    herringSub_.Reset();
    addPiecesSub_.Reset();
    findWordSub_.Reset();
    solvePhraseSub_.Reset();
    // A DoAddPieces stopped during its wait never clears this flag itself; left true, it would
    // make every later call return at once and no piece of the next model would spawn.
    isWaitingForAdd_ = false;
    spawnQueue_.clear();
}

void ZLXGameView::OnAddPieceView(PieceView& piece) {
    // Marked not ready before it is queued, so allPiecesReady stays false until the piece's turn
    // to spawn has come.
    if (piece.model) piece.model->SetReady(false);
    if (auto* z = dynamic_cast<ZLXPieceView*>(&piece)) spawnQueue_.push_back(z);
}

void ZLXGameView::OnRemovePieceView(PieceView& piece) {
    const PieceModel* removed = piece.model;
    // Views are matched by the model they show, not by their own address, so a second view of the
    // same model is found too.
    const auto same = [removed](const ZLXPieceView* v) { return v && v->model == removed; };
    const auto count = std::count_if(spawnQueue_.begin(), spawnQueue_.end(), same);
    if (count > 1) {
        engine::Log::Error("ZLXGameView::OnRemovePieceView() more than one queued view shows the removed piece");
    }
    // Every queued view of that model goes, so that nothing in the queue outlives its object.
    spawnQueue_.erase(std::remove_if(spawnQueue_.begin(), spawnQueue_.end(), same), spawnQueue_.end());
}

void ZLXGameView::OnClearPieceViews() {
    // The routines work on the views being cleared, so none may go on after this point. That
    // includes load sequences and a spawn run still in progress.
    StopAllRoutines();
}

void ZLXGameView::OnPieceActive(PieceView& piece) {
    if (!isTutorial_ || !piece.model || piece.model->tileGroups.empty()) return;
    auto* group = dynamic_cast<ZLXTileGroupModel*>(piece.model->tileGroups.front().get());
    const std::string fragment = group ? group->GetFragment() : std::string();
    // The marker shows where the held piece belongs: holding the target piece moves it beside the
    // source, holding the source moves it beside the target. Other pieces leave it where it is.
    if (fragment == targetDragTargetText_) MoveMarker(sourceDragTarget_);
    if (fragment == sourceDragTargetText_) MoveMarker(targetDragTarget_);
}

void ZLXGameView::OnPieceCleared(PieceView& piece) {
    (void)piece;
    // With no piece held, the marker returns to its resting place, the spot where the source piece
    // should go.
    if (isTutorial_) MoveMarker(targetDragTarget_);
}

void ZLXGameView::MoveMarker(Coord target) {
    if (tutorialView) tutorialView->SetDragTarget(target, currentPortionIndex());
}

std::vector<IZLXBoardView::SnapCandidate> ZLXGameView::GetSnapCandidates(const PieceModel& piece) const {
    std::vector<IZLXBoardView::SnapCandidate> out;
    auto* view = dynamic_cast<ZLXPieceView*>(GetView(&piece));
    // A piece without a view, or with a view of another type, has no candidates, so the caller
    // gets an empty list and not an error.
    if (!view) return out;
    for (const ZLXPieceView::SnapCandidate& c : view->GetSnapCandidates()) out.push_back({c.isLeft});
    return out;
}

// --- loading ------------------------------------------------------------------------------------------------------

void ZLXGameView::LoadPuzzle(LoadType loadType, bool allowChapterIntro, RectTransition* enterTransition) {
    ZLXGameModel* levelModel = boardHost().LevelGameModel();
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    if (levelModel && level && levelModel->gameMode == ZLXGameMode::Classic) {
        const std::optional<std::int32_t> running = Services::Get<IPlayerData>().GetThrottleChapterIndex();
        // The running chapter only moves forward: with chapter 3 running, a level in pack 2
        // changes nothing, while one in pack 4 starts chapter 4.
        if (!running || *running < level->packIndex)
            Services::Get<IPlayerData>().StartThrottleChapter(level->packIndex);
    }
    // A null transition keeps the one from the last load, which the load routines then reuse.
    if (enterTransition) currPhraseTransition_ = enterTransition;
    // A model that is already loaded stays, with its pieces, and the call just adds the next
    // portion to it.
    if (!model()) {
        if (!levelModel || !boardCamera) {
            engine::Log::Error("ZLXGameView::LoadPuzzle() no level model or board camera to load");
            // Returns before any routine starts, so `onLevelStart` is not raised for a load that
            // failed.
            return;
        }
        Load(*boardCamera, *levelModel, *this);
    }
    // Closed before AddPortion, so that a DoAddPieces started by the new pieces waits for the
    // entry sequence to let it through.
    allowAddPieces_ = false;
    if (ZLXGameModel* m = model()) m->AddPortion(m->tileGraph()->GetGridMidCoord());
    switch (loadType) {
        case LoadType::Clue:
            StartRoutine(DoClueLoad(allowChapterIntro));
            break;
        case LoadType::NextPhrase:
            StartRoutine(DoNextPhraseLoad());
            break;
        case LoadType::Fast:
            StartRoutine(DoFastLoad());
            break;
    }
    // Raised once the routine has been started, not when it has finished; listeners can't assume
    // that the pieces are in place.
    onLevelStart.Raise(loadType);
    Services::Get<INotifications>().RescheduleNotificationsAsRequired();
}

engine::Routine ZLXGameView::DoClueLoad(bool allowChapterIntro) {
    co_await DoPuzzleInit();
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    // Indices start at zero, so this is the second puzzle of the first pack. Like the tutorial it
    // skips the clue and goes straight to the puzzle.
    const bool isLevel2 = level && level->packIndex == 0 && level->puzzleIndex == 1;
    if (isTutorial_ || isLevel2) {
        SkipTransition(currPhraseTransition_);
    } else {
        co_await DoShowClue(currPhraseTransition_, allowChapterIntro);
    }
    co_await DoPuzzleEnter(true);
}

engine::Routine ZLXGameView::DoFastLoad() {
    co_await DoPhraseInit();
    co_await DoPhraseEnter(currPhraseTransition_);
    // Awaited before the puzzle enters, so the camera fit and the placement limits are settled by
    // then.
    co_await ResizePlayArea(GameCamera::ResetMode::Immediate);
    co_await DoPuzzleEnter(false);
}

engine::Routine ZLXGameView::DoNextPhraseLoad() {
    ui().ShowFooter(true);
    ui().classic().phrase().ShowLines(false, false);
    co_await DoPhraseInit();
    co_await DoPhraseEnter(nullptr);
    // True as well for a board with no pieces, since nothing is then left on screen that a sudden
    // camera jump would disturb.
    const bool onlyNewPieces = std::all_of(pieces().begin(), pieces().end(), [](const PieceView* p) {
        return !p || p->state == Tarnwick::ZeltoCore::PieceViewState::Spawning;
    });
    if (onlyNewPieces) {
        co_await ResizePlayArea(GameCamera::ResetMode::Immediate);
    } else {
        StartRoutine(ResizePlayArea(GameCamera::ResetMode::Snap));
        const float panDuration = boardCamera ? boardCamera->settings().snapResetPanDuration : 0.0f;
        // Waits for 80% of the pan only, so the phrase and the puzzle start to enter while the
        // camera is still settling: a pan of 0.5 s gives 0.4 s. Without a camera the wait is zero.
        co_await engine::WaitSeconds{0.8f * panDuration};
    }
    // Both run side by side and are not awaited, so this routine ends before they do.
    StartRoutine(DoPhraseResize(currPhraseTransition_));
    StartRoutine(DoPuzzleEnter(false));
}

// --- spawning -----------------------------------------------------------------------------------------------------

engine::Routine ZLXGameView::DoAddPieces() {
    // One waiting routine is enough, as it takes everything queued by the time the gate opens. The
    // flag is cleared before spawning, so pieces added after that get a routine of their own.
    if (isWaitingForAdd_) co_return;
    isWaitingForAdd_ = true;
    while (!allowAddPieces_) co_await engine::NextFrame{};
    isWaitingForAdd_ = false;
    const AppConfig::PuzzlePiecesSettings& settings = AppConfig::Get().puzzlePieces;
    const int n = static_cast<int>(spawnQueue_.size());
    // The count is taken once, so the pace holds while the queue shrinks. With thresholds of 5 and
    // 10, four pieces go slowly, 5 to 10 at medium pace and 11 or more fast.
    const float stagger = n < settings.staggerThreshSlow   ? settings.spawnStaggerSlow
                          : n <= settings.staggerThreshMed ? settings.spawnStaggerMed
                                                           : settings.spawnStaggerFast;
    engine::Random& random = engine::Random::Shared();
    while (!spawnQueue_.empty()) {
        while (engine::Time::time() < nextPieceSpawnTime_) co_await engine::NextFrame{};
        // The queue can empty during the wait, through removed pieces or another DoAddPieces, and
        // the draw below needs at least one entry.
        if (spawnQueue_.empty()) break;
        // Kept in a member, so routines that overlap, or follow closely, share one rhythm and
        // don't spawn two pieces together.
        nextPieceSpawnTime_ = engine::Time::time() + stagger;
        const int index = random.Range(0, static_cast<int>(spawnQueue_.size()));
        ZLXPieceView* view = spawnQueue_[static_cast<std::size_t>(index)];
        // Taken out before Spawn, so that whatever Spawn sets off finds a queue without this view.
        spawnQueue_.erase(spawnQueue_.begin() + index);
        // The view may be gone when Spawn returns; the weak reference is checked so that the raw
        // pointer isn't used again after that.
        engine::Weak<ZLXPieceView> watch(view);
        view->Spawn();
        if (ZLXPieceView* alive = watch.Get(); alive && alive->model) alive->model->SetReady(true);
    }
    // Done after the queue has been emptied, for the second portion only. "LU" is the piece to
    // drag and "CK" the one it goes to, without the finger.
    if (isTutorial_ && currentPortionIndex() == 1) SetDragTargets("LU", "CK", true, false);
}

// --- play area ----------------------------------------------------------------------------------------------------

engine::Routine ZLXGameView::ResizePlayArea(GameCamera::ResetMode resetMode) {
    co_await engine::NextFrame{};
    const AppConfig::TutorialSettings& tutorial = AppConfig::Get().tutorial;
    const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
    engine::Vector2 viewOffset;
    float zoomScale = 1.0f;
    if (isTutorial_) {
        viewOffset = tutorial.viewOffset;
    } else if (level && level->packIndex == 0 && level->puzzleIndex == 1) {
        viewOffset = tutorial.viewOffset;
        // Phones keep the normal zoom; only the larger layout takes the tutorial's scale.
        zoomScale = boardHost().IsPhoneLayout() ? 1.0f : tutorial.iPadZoomScale;
    }
    if (boardCamera) boardCamera->ResetView(resetMode, viewOffset, zoomScale, false);
    co_await engine::NextFrame{};
    while (boardCamera && boardCamera->isResettingView()) co_await engine::NextFrame{};
    RefreshPieces();
    if (puzzle && playZoneSize.safeZone) {
        engine::Vector3 topLeft;
        engine::Vector3 bottomRight;
        // The safe zone's canvas follows the camera at the start of a frame; take it where the fit left it.
        if (auto* canvas = playZoneSize.safeZone->gameObject()->GetComponentInParent<engine::ui::Canvas>(true))
            canvas->rootCanvas()->UpdateRootRect();
        TarnWickUtil::GetUIRectBounds(*playZoneSize.safeZone, topLeft, bottomRight);
        // Rounding goes inwards at both corners: edges at 2.3 and 9.8 on the grid give 3 and 9, so
        // no allowed cell lies partly outside the safe zone.
        const Coord min = puzzle->InverseTransformCoord(WorldToLocal(topLeft), TileGraph::TransformMode::Ceiling);
        const Coord max = puzzle->InverseTransformCoord(WorldToLocal(bottomRight), TileGraph::TransformMode::Floor);
        puzzle->SetPlacementLimits(min, max);
        // Stored from the rounded cells and not from the zone's raw corners, so these points agree
        // with the limits the puzzle was given.
        limitsTopLeft_ = LocalToWorld(puzzle->TransformCoord(min));
        limitsBottomRight_ = LocalToWorld(puzzle->TransformCoord(max));
        hasLimits_ = true;
    }
    co_await engine::NextFrame{};
}

// --- footer -------------------------------------------------------------------------------------------------------

engine::Routine ZLXGameView::DoFooterFade(bool fadeIn) {
    engine::ui::CanvasGroup* footer = ui().footerCanvas();
    const float from = fadeIn ? 0.0f : 1.0f;
    const float to = fadeIn ? 1.0f : 0.0f;
    float elapsed = 0.0f;
    // Switched at the start of the fade, so a footer that is fading out takes no more input.
    if (footer) footer->SetInteractable(fadeIn);
    while (elapsed < footerFadeDuration) {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / footerFadeDuration, 0.0f, 1.0f);
        // The curve is read at a point moving from `from` to `to`, so a fade out runs the same
        // curve backwards. The clamp makes the last step land exactly on its end, even after a
        // long frame.
        if (footer) footer->SetAlpha(footerFadeCurve.Evaluate(from + (to - from) * t));
        co_await engine::NextFrame{};
    }
    // Comes last, since it switches off the whole board object and not just the footer.
    if (!fadeIn) gameObject()->SetActive(false);
}

// --- tutorial drag targets ----------------------------------------------------------------------------------------

void ZLXGameView::SetDragTargets(const std::string& firstPieceText, const std::string& secondPieceText,
                                 bool firstToSecond, bool showFinger) {
    // The source is the piece to be dragged and the target the one that stays, so the flag only
    // swaps these roles; the first text is still the left part.
    sourceDragTargetText_ = firstToSecond ? firstPieceText : secondPieceText;
    targetDragTargetText_ = firstToSecond ? secondPieceText : firstPieceText;
    if (!puzzle) return;
    const auto findPiece = [this](const std::string& text) -> PieceModel* {
        PieceModel* found = nullptr;
        for (PieceModel* p : puzzle->pieces()) {
            if (p->tileGroups.empty()) continue;
            auto* group = dynamic_cast<ZLXTileGroupModel*>(p->tileGroups.front().get());
            if (!group || group->GetFragment() != text) continue;
            // Two pieces with the same letters would make the marker ambiguous, so a duplicate is
            // treated like a missing piece. Only a piece's first tile group is compared.
            if (found) return nullptr;  // not a single piece
            found = p;
        }
        return found;
    };
    PieceModel* source = findPiece(sourceDragTargetText_);
    PieceModel* target = findPiece(targetDragTargetText_);
    if (!source || !target) {
        engine::Log::Warning("ZLXGameView::SetDragTargets() no single piece for \"" + sourceDragTargetText_ +
                             "\" and \"" + targetDragTargetText_ + "\"");
        return;
    }
    // Coord takes the row first, so both steps run along the row.
    const Coord left(0, -1);
    const Coord right(0, 1);
    const int sourceWidth = source->GetSize().col;
    const int targetWidth = target->GetSize().col;
    const Coord toTarget = firstToSecond ? left : right;
    const Coord toSource = firstToSecond ? right : left;
    // When the first piece is dragged to the second, a source 2 cells wide and a target at column
    // 10 give column 8, so the source ends where the target begins.
    targetDragTarget_ = target->puzzleCoord + Coord(toTarget.row * sourceWidth, toTarget.col * sourceWidth);
    sourceDragTarget_ = source->puzzleCoord + Coord(toSource.row * targetWidth, toSource.col * targetWidth);
    MoveMarker(targetDragTarget_);
    if ((showFinger || DebugFlags::ALWAYS_SHOW_TUTORIAL_FINGER) && tutorialView && tutorialView->dragTarget) {
        PieceView* sourceView = GetView(source);
        const Coord size = source->GetSize();
        // Rows count downwards while world y points up, hence the minus. A piece 2 wide and 5 high
        // gives a lift of (1, -5): half its width across and its full height down.
        const engine::Vector3 s{static_cast<float>(size.col), -static_cast<float>(size.row), 0.0f};
        const engine::Vector3 lift{s.x / 2.0f, s.y, 0.0f};
        // The view's position is preferred, as it is where the piece is drawn; the model's cell
        // serves when there is no view.
        const engine::Vector3 from =
            sourceView ? sourceView->transform()->position() : CoordToWorld(source->puzzleCoord);
        ui().classic().tutorial().ShowHintFinger(from + lift, tutorialView->dragTarget->position() + lift);
    }
}

}  // namespace zelto::inline gameplay
