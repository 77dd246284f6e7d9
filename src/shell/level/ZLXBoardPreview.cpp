/*
 * Registers a scene that builds one puzzle's playable board. Register parses the reference up
 * front and stores a copy in the scene's builder, so nothing is loaded until that scene is built.
 * BuildScene then installs the preview's game and piece-label services, configures the level and
 * builds the board. The root component loads the puzzle in Start and replaces both services when
 * it is destroyed.
 */
#include "shell/level/ZLXBoardPreview.h"

#include <algorithm>
#include <memory>

#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/ZLXPackSerializer.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"

#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/view/ZLXBoardBuilder.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameBoard.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "utility/Services.h"

namespace zelto::inline shell {

namespace {

// The preview's game as the models ask it: running, playing the configured
// level while the preview lives.
class PreviewGame : public PuzzleGeneratorConfig::ModelSettings {
public:
    explicit PreviewGame(bool running) : running_(running) {}
    bool isGameRunning() const override { return running_; }
    // Pairs with isGameRunning: once the preview has ended the level is null, so callers have to
    // allow for that.
    ZLXLevelState* CurrentLevel() override { return running_ ? &LevelContext::current() : nullptr; }

private:
    bool running_;
};

// Answers the board view for the configured level and loads the board once everything has woken.
class PreviewRoot : public engine::Component {
public:
    // The view holds this member's address, so the host has to live as long as the root component.
    LevelBoardHost host;
    ZLXGameView* view = nullptr;

protected:
    void Start() override {
        // The view stays null when BuildScene stopped at a level it could not configure; the scene
        // then holds no board.
        if (view) view->LoadPuzzle(ZLXGameView::LoadType::Clue, false, nullptr);
    }
    void OnDestroy() override {
        // A stopped game takes the slot instead of an empty pointer, so later queries get "not
        // running" and no level.
        Services::Install<IZLXGame>(std::make_unique<PreviewGame>(false));
        Services::Install<IZLXPieceLabel>(nullptr);
    }
};

bool IsPackIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void BuildScene(const ZLXBoardPreview::PuzzleRef& ref) {
    auto* rootObject = engine::GameObject::Create("Board preview");
    auto* root = rootObject->AddComponent<PreviewRoot>();
    // The root component already exists here, so its OnDestroy replaces these services even when
    // the level below cannot be configured.
    Services::Install<IZLXGame>(std::make_unique<PreviewGame>(true));
    Services::Install<IZLXPieceLabel>(ZLXBoardBuilder::PieceLabel(ZLXBoardBuilder::PieceLabelMeasure(rootObject)));
    if (!ZLXBoardPreview::ConfigureLevel(ref)) return;

    const ZLXBoardBuilder::Board board =
        ZLXBoardBuilder::Build(rootObject, [root](ZLXGameView& v) { v.host = &root->host; });
    // The board camera is the scene's only camera.
    board.camera.offset->SetTag("MainCamera");
    root->view = board.view;
}

}  // namespace

std::optional<ZLXBoardPreview::PuzzleRef> ZLXBoardPreview::ParseRef(const std::string& text) {
    const auto colon = text.find(':');
    // Both sides of the colon must be non-empty: "classic_1:0" has its colon at 9 and size 11, so
    // it passes, while "classic_1:" has size 10 and fails.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    PuzzleRef ref;
    ref.packId = text.substr(0, colon);
    if (!std::all_of(ref.packId.begin(), ref.packId.end(), IsPackIdChar)) return std::nullopt;
    const std::string index = text.substr(colon + 1);
    // Six digits cap the index at 999999, so std::stoi below cannot overflow or throw. A second
    // colon, as in "a:1:2", fails the digit test.
    if (index.size() > 6 || !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    ref.puzzleIndex = std::stoi(index);
    return ref;
}

bool ZLXBoardPreview::ConfigureLevel(const PuzzleRef& ref) {
    if (!PackCache::packSerializer()) PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());
    // The packs load as at the game's start-up.
    if (!PackRepository::isLoaded() && PackRepository::LoadAsync().isFaulted) return false;
    int packIndex = -1;
    // The lookup fills packIndex, so HasPack is asked only after it has succeeded.
    if (!PackRepository::TryGetPackIndex(ref.packId, packIndex) || !PackRepository::HasPack(packIndex)) {
        engine::Log::Error("ZLXBoardPreview::ConfigureLevel() no pack " + ref.packId + " is loaded");
        return false;
    }
    // The puzzle index has not been checked against the pack here; the result of this call
    // decides.
    return Main::ConfigurePuzzle(packIndex, ref.puzzleIndex, 0, std::nullopt, nullptr, false);
}

bool ZLXBoardPreview::Register(const std::string& puzzleRef) {
    const std::optional<PuzzleRef> ref = ParseRef(puzzleRef);
    if (!ref) {
        engine::Log::Error("ZLXBoardPreview::Register() expected PACKID:INDEX, got \"" + puzzleRef + "\"");
        return false;
    }
    // The builder runs after this function has returned, so it captures a copy. An unknown pack is
    // noticed only then, although Register has returned true.
    const PuzzleRef r = *ref;
    engine::SceneManager::RegisterScene(kSceneName, [r] { BuildScene(r); });
    return true;
}

}  // namespace zelto::inline shell
