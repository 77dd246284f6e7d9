/*
 * Assembles a playable board in dependency order: event system, camera, safe zone, then the board
 * view, which takes its size and camera from the earlier ones. After the view exists, a camera
 * context is installed that answers the camera's questions from that view and the current level.
 * The context and the piece label measure hold their targets weakly, so they may outlive the scene
 * objects and then give neutral answers.
 */
#include "gameplay/view/ZLXBoardBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/camera/GameCamera.h"
#include "core/camera/GameCameraContext.h"
#include "core/camera/GameCameraInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/view/TutorialView.h"
#include "gameplay/view/ZLXGameView.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

namespace {

// The board camera's view of the level on the board view it was built with.
class BoardCameraContext : public Tarnwick::ZeltoCore::IGameCameraContext {
public:
    explicit BoardCameraContext(ZLXGameView* view) : view_(view) {}

    // Adds up the columns of the active pieces of each phrase word and keeps the largest sum.
    // Words made of pieces 4 + 3 and 5 columns wide give 7, plus the configured padding. With no
    // model, puzzle or phrase words the answer is a plain 0, without padding.
    int GetLongestWordColumns(const Tarnwick::ZeltoCore::GameView& gameView) const override {
        const auto* model = dynamic_cast<const ZLXGameModel*>(gameView.baseModel());
        const ZLXPhraseModel* phrase = model && model->puzzleModel ? model->puzzleModel->phrase() : nullptr;
        if (!phrase || phrase->phraseWords.empty()) return 0;
        int longest = 0;
        for (const std::string& word : phrase->phraseWords) {
            int columns = 0;
            for (const ZLXPieceModel* piece : model->FindActiveWordPieces(word, -1)) columns += piece->GetSize().col;
            longest = std::max(longest, columns);
        }
        return longest + PuzzleGeneratorConfig::Get().puzzleGeneration.bigWordColPadding;
    }

    // The tutorial is covered too, since the early levels are puzzles 0 to 4 of pack 0. With no
    // current level the answer is false.
    bool IsTutorialOrEarlyLevel() const override {
        const ZLXLevelState* level = Services::Get<IZLXGame>().CurrentLevel();
        return level && level->isEarlyLevel();
    }

    // Once the view is destroyed the weak reference yields null and input stays off.
    bool AllowInput() const override {
        const ZLXGameView* view = view_.Get();
        return view && view->isPlaying();
    }

private:
    engine::Weak<ZLXGameView> view_;
};

// Measures piece texts with a text renderer set as the piece labels are.
class TextPieceLabel : public IZLXPieceLabel {
public:
    explicit TextPieceLabel(engine::TextRenderer* label) : label_(label) {}
    // Overwrites the renderer's text on each call, so the label must be one kept for measuring and
    // not one on display.
    float GetPreferredWidth(const std::string& text) override {
        engine::TextRenderer* label = label_.Get();
        if (!label) return 0.0f;
        label->SetText(text);
        return label->GetPreferredSize().x;
    }

private:
    engine::Weak<engine::TextRenderer> label_;
};

}  // namespace

ZLXBoardBuilder::Board ZLXBoardBuilder::Build(engine::GameObject* parent,
                                              const std::function<void(ZLXGameView&)>& configure) {
    // Presses reach the pieces through the scene's event system; a scene of its own gets one.
    if (!engine::ui::EventSystem::current()) {
        // Created under the same parent as the board; a scene that already has an event system
        // keeps its own.
        engine::GameObject::Create("EventSystem", parent)->AddComponent<engine::ui::EventSystem>();
    }

    Board board;
    board.camera = ZLXBoardTemplates::BuildBoardCamera(parent);
    board.camera.camera->depth = 1.0f;
    board.camera.offset->AddComponent<engine::ui::Physics2DRaycaster>();
    // Pan, pinch, wheel and double tap on the board's free space.
    board.camera.gameCamera->gameObject()->AddComponent<Tarnwick::ZeltoCore::GameCameraInput>();
    // Has to exist before the view, whose play area is taken from this rectangle's size.
    board.safeZone = ZLXBoardTemplates::SafeZone(parent, *board.camera.camera);

    const ZLXBoardStyle style;
    // The 2D burst effects draw on their own layer object, unscaled by the board.
    engine::GameObject* bursts = engine::GameObject::Create("BurstEffects", parent);
    auto* object = engine::GameObject::Create("Board", parent);
    // The values are set before the view wakes. The caller's function runs last, so it can replace
    // any default given here.
    board.view = object->AddComponentWith<ZLXGameView>([&](ZLXGameView& v) {
        v.tileViewTemplate = ZLXBoardTemplates::TileTemplate(style);
        v.pieceViewTemplate = ZLXBoardTemplates::PieceTemplate(style);
        v.playZoneSize.playArea.size = board.safeZone->rect().size();
        v.playZoneSize.safeZone = board.safeZone;
        v.safeZoneSource = board.safeZone;
        v.boardCamera = board.camera.gameCamera;
        v.burstEffectLayer = bursts;
        if (configure) configure(v);
    });
    // The first puzzle's drag target: the point the tutorial's finger slides to.
    if (!board.view->tutorialView) {
        // Built only when the caller's function supplied no tutorial view of its own.
        engine::GameObject* tutorial = engine::GameObject::Create("Tutorial", object);
        board.view->tutorialView = tutorial->AddComponentWith<TutorialView>(
            [&](TutorialView& t) { t.dragTarget = engine::GameObject::Create("DragTarget", tutorial)->transform(); });
        // Stays hidden until TutorialView::Show activates the object.
        tutorial->SetActive(false);
    }
    // Comes last because the context needs the finished view.
    Tarnwick::ZeltoCore::IGameCameraContext::Install(std::make_unique<BoardCameraContext>(board.view));
    return board;
}

engine::TextRenderer* ZLXBoardBuilder::PieceLabelMeasure(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("PieceLabel", parent);
    auto* label = object->AddComponent<engine::TextRenderer>();
    ZLXBoardTemplates::SetPieceLabelFont(*label);
    // Inactive, so the label is never drawn; it serves only to compute preferred sizes.
    object->SetActive(false);
    return label;
}

std::unique_ptr<IZLXPieceLabel> ZLXBoardBuilder::PieceLabel(engine::TextRenderer* label) {
    return std::make_unique<TextPieceLabel>(label);
}

}  // namespace zelto::inline gameplay
