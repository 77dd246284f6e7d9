#pragma once
// The board of the game screen. It loads the current level's ZLXGameModel into
// the board, is the factory of the game's piece and tile views, lets newly added
// pieces appear one by one (the spawn queue), fits the camera and the placement
// limits to the screen, and runs the board's load routines. The puzzle and
// phrase enter sequences and the reactions to found words, herrings, hints and
// a solved phrase live in their own source files of this class.
//
// There is one board view; it is the process's IZLXBoardView while it lives.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/HintType.h"
#include "core/camera/GameCamera.h"
#include "core/model/Coord.h"
#include "core/view/GameView.h"
#include "core/view/IViewFactory.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/ports/IZLXBoardView.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "gameplay/view/IZLXBoardHost.h"

namespace zelto::inline ui {
class ThemeData;
}

namespace zelto::inline gameplay {

class IUIChapterComplete;
class IUIClassicPhraseWord;
class IUIGame;
class IUIHintSelector;
class TutorialView;
class ZLXPieceView;

}  // namespace zelto::inline gameplay
namespace Tarnwick::ZeltoCore {
class RectTransition;
}

namespace zelto::inline gameplay {

class ZLXGameView : public Tarnwick::ZeltoCore::GameView,
                    public Tarnwick::ZeltoCore::IViewFactory,
                    public IZLXBoardView {
public:
    using Coord = Tarnwick::ZeltoCore::Coord;
    using GameCamera = Tarnwick::ZeltoCore::GameCamera;
    using PieceView = Tarnwick::ZeltoCore::PieceView;
    using RectTransition = Tarnwick::ZeltoCore::RectTransition;

    enum class GameState { Loading = 0, Playing = 1, Solving = 2 };
    enum class LoadType { Clue = 0, Fast = 1, NextPhrase = 2 };

    // Designer settings.
    IUIGame* uiGame = nullptr;  // the game screen's widgets; neutral stand-ins when unset
    float footerFadeDuration = 0.3f;
    engine::AnimationCurve footerFadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float footerFadeDelay = 0.1f;
    engine::Prefab tileViewTemplate;   // builds a ZLXTileView (with its BlockTile) under the given parent
    engine::Prefab pieceViewTemplate;  // builds a ZLXPieceView under the given parent
    PlayZoneSettings playZoneSize;
    TutorialView* tutorialView = nullptr;
    float autoSolveDelay = 1.0f;
    engine::GameObject* lightning = nullptr;
    GameCamera* boardCamera = nullptr;  // the board camera given to Load
    // The scene's answers about the level; the neutral host when unset.
    IZLXBoardHost* host = nullptr;
    IUIHintSelector* hintSelector = nullptr;         // neutral stand-in when unset
    engine::GameObject* burstEffectLayer = nullptr;  // the bursts' parent; the board itself when unset

    // News for the scene above. A level (or its next phrase) started loading; a hint was used ("hint" or
    // "powerup"); a herring was shown; the solved phrase's pieces have left and its results are due; a burst
    // effect of that number is wanted at a world position.
    engine::Event<LoadType> onLevelStart;
    engine::Event<const std::string&> onHintUsed;
    engine::Event<> onHerring;
    engine::Event<> onShowResults;
    engine::Event<int, engine::Vector2> onBurstEffect;

    // Process-wide events.
    static engine::Event<>& onPuzzleEntered();
    static engine::Event<HintType>& onUseFreeHint();

    ZLXGameView();
    ~ZLXGameView() override;

    // Read-only state.
    ZLXGameModel* model() const { return dynamic_cast<ZLXGameModel*>(baseModel()); }
    GameState state() const { return state_; }
    bool isPlaying() const { return state_ == GameState::Playing; }
    bool isSolving() const { return state_ == GameState::Solving; }
    bool isAddingPieces() const { return !spawnQueue_.empty(); }
    bool allPiecesReady() const;
    const std::vector<ZLXPieceView*>& spawnQueue() const { return spawnQueue_; }
    float nextPieceSpawnTime() const { return nextPieceSpawnTime_; }
    bool allowAddPieces() const { return allowAddPieces_; }
    void SetAllowAddPieces(bool allow) { allowAddPieces_ = allow; }
    bool isTutorial() const override { return isTutorial_; }
    void SetIsTutorial(bool value) { isTutorial_ = value; }
    engine::Vector3 limitsTopLeft() const { return limitsTopLeft_; }
    engine::Vector3 limitsBottomRight() const { return limitsBottomRight_; }
    void SetLimitsTopLeft(engine::Vector3 v) {
        limitsTopLeft_ = v;
        hasLimits_ = true;
    }
    void SetLimitsBottomRight(engine::Vector3 v) {
        limitsBottomRight_ = v;
        hasLimits_ = true;
    }
    // Whether the limits have been fitted to the screen since the board was made.
    bool hasLimits() const { return hasLimits_; }
    RectTransition* currPhraseTransition() const { return currPhraseTransition_; }
    Coord sourceDragTarget() const { return sourceDragTarget_; }
    Coord targetDragTarget() const { return targetDragTarget_; }
    // Drop guides show in the early puzzles of the first chapter.
    bool showDropGuides() const;
    IUIGame& ui() const;
    IZLXBoardHost& boardHost() const { return host ? *host : IZLXBoardHost::Neutral(); }

    // Entry points.
    void LoadPuzzle(LoadType loadType, bool allowChapterIntro, RectTransition* enterTransition);
    engine::Routine DoFooterFade(bool fadeIn);
    void SetDragTargets(const std::string& firstPieceText, const std::string& secondPieceText, bool firstToSecond,
                        bool showFinger);
    engine::Routine ResizePlayArea(GameCamera::ResetMode resetMode);
    engine::Routine DoAddPieces();

    // Snap candidates of a piece for the model's tutorial movement rule.
    std::vector<IZLXBoardView::SnapCandidate> GetSnapCandidates(
        const Tarnwick::ZeltoCore::PieceModel& piece) const override;

    // The enter sequences (their own source file).
    virtual engine::Routine DoPuzzleInit();
    virtual engine::Routine DoPhraseInit();
    virtual engine::Routine DoShowClue(RectTransition* enterTransition, bool allowChapterIntro);
    virtual engine::Routine DoPuzzleEnter(bool doFooterFade);
    virtual engine::Routine DoPhraseEnter(RectTransition* transition);
    virtual engine::Routine DoPhraseResize(RectTransition* enterTransition);
    virtual engine::Routine RefreshPhraseView();
    // Shows the classic header unless the level is a special event.
    void InitHeader();
    // Puts a phrase box transition at its end without playing it.
    virtual void SkipTransition(RectTransition* transition);

    // The reactions during play (their own source file).
    engine::Routine DidFindWord(ZLXPieceModel* mergePiece, ZLXChainResult chain);
    void DoShowHerrings(const std::vector<ZLXGameModel::HerringResult>& herrings);
    engine::Routine DoSolvePhrase();
    void FindWordEffect(const std::vector<ZLXChainResult>& chains);
    void MeldEffect(const std::vector<ZLXChainResult>& chains, ZLXPieceView* pieceView, bool isNextPuzzle);
    engine::Vector3 GetChainCOM(const std::vector<ZLXChainResult>& chains) const;
    // Draws burst effect number `index` at a world position of the board (and tells onBurstEffect).
    void AddBurstEffect(int index, engine::Vector2 at);
    // Charges and gives a hint on the word; false (nothing charged, nothing given) when there is nothing to give
    // or the player cannot pay for it.
    bool ShowHint(IUIClassicPhraseWord& word, HintType hintType);
    bool isHintFree(HintType hintType) const;
    void UseFreeHint(HintType hintType);
    engine::Routine RewardHintAchievement(HintType hintType);
    engine::Routine DoUsePowerup(IUIClassicPhraseWord* word, std::vector<ZLXPieceModel*> pieces, bool isToken,
                                 bool hintSolvesPuzzle);
    bool isSuggestValid() const;
    void SuggestWord();
    void SuggestHint();
    // Debug: solves the current phrase (or the whole puzzle) at once.
    void Autosolve(bool completePuzzle);
    // The pieces of the current phrase's word that are on the board and not yet found (maxPieces -1: any number).
    std::vector<ZLXPieceModel*> FindCurrentWordPieces(const std::string& wordText, int maxPieces) const;

    // The reactions to the model (their own source file).
    virtual void gameModel_onMeld(ZLXPieceModel& piece);
    virtual void gameModel_onHerring(const std::vector<ZLXGameModel::HerringResult>& herrings);
    virtual void gameModel_onFindWord(ZLXPieceModel& piece, const ZLXChainResult& chain);
    virtual void gameModel_onSolvePhrase();

    // Overrides of GameView in its slot order, then the view factory.
    void OnRemovePieceView(PieceView& pieceView) override;
    void OnAddPieceView(PieceView& pieceView) override;
    void OnClearPieceViews() override;
    void OnPieceActive(PieceView& piece) override;
    void OnPieceCleared(PieceView& piece) override;
    void OnModelLoad() override;
    void OnModelUnload() override;
    PlayZoneSettings GetPlayZone() override { return playZoneSize; }
    Tarnwick::ZeltoCore::TileView* CreateTileView(PieceView& pieceView, Tarnwick::ZeltoCore::TileModel& tileModel,
                                                  engine::Transform* parent) override;
    PieceView* CreatePieceView(Tarnwick::ZeltoCore::PieceModel& pieceModel, engine::Transform* parent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Shared with the sequence files.
    GameState state_ = GameState::Loading;
    bool isTutorial_ = false;
    bool allowAddPieces_ = false;
    bool isWaitingForAdd_ = false;
    RectTransition* currPhraseTransition_ = nullptr;
    std::vector<ZLXPieceView*> spawnQueue_;
    float nextPieceSpawnTime_ = 0.0f;
    float nextFindWord_ = 0.0f;
    engine::Vector3 limitsTopLeft_;
    engine::Vector3 limitsBottomRight_;
    bool hasLimits_ = false;
    Coord sourceDragTarget_;
    Coord targetDragTarget_;
    std::string sourceDragTargetText_;
    std::string targetDragTargetText_;

    int currentPortionIndex() const;
    IUIHintSelector& selector() const;
    // After the wait, adds the next portion of the phrase when the one on the board is used up and the puzzle
    // is still on that phrase.
    engine::Routine DoNextPortion(int phraseIndex);
    bool CanAddNextPortion(int phraseIndex) const;

private:
    engine::Routine DoClueLoad(bool allowChapterIntro);
    engine::Routine DoFastLoad();
    engine::Routine DoNextPhraseLoad();
    void MoveMarker(Coord target);

    engine::Subscription meldSub_;
    engine::Subscription herringSub_;
    engine::Subscription addPiecesSub_;
    engine::Subscription findWordSub_;
    engine::Subscription solvePhraseSub_;
};

}  // namespace zelto::inline gameplay
