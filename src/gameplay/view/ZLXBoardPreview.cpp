/*
 * Registers a scene that shows a single puzzle, with the reference checked at registration and the
 * pack read only when the scene loads. Building the scene installs the label and game services,
 * creates the camera and safe zone, and puts the board view under a root component that owns the
 * pack, level and model. The root parses the model in Start and then tells the view to load it.
 * The view fetches the model through a callback, because the model does not exist yet when the
 * view is created.
 */
#include "gameplay/view/ZLXBoardPreview.h"

#include <algorithm>
#include <cctype>

#include "core/camera/GameCamera.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "gameplay/view/ZLXBoardTemplates.h"
#include "gameplay/view/ZLXGameView.h"
#include "platform/storage/Storage.h"
#include "utility/Services.h"

namespace {

// Measures a piece's text with the piece label's own font settings, in cells.
class PreviewPieceLabel : public IZLXPieceLabel {
public:
    // The measuring object is created on the first request and reused after that. It is inactive,
    // so it never appears in the scene.
    float GetPreferredWidth(const std::string& text) override {
        if (!measure_) {
            measure_ = engine::GameObject::Create("Piece label (measure)");
            measure_->SetActive(false);
            renderer_ = measure_->AddComponent<engine::TextRenderer>();
            renderer_->bold = true;
            renderer_->fontSize = 5.0f * 0.62f;
        }
        renderer_->SetText(text);
        return renderer_->GetPreferredSize().x;
    }

private:
    engine::GameObject* measure_ = nullptr;
    engine::TextRenderer* renderer_ = nullptr;
};

// The preview's game as the models ask it: running, playing the preview's
// level while the preview lives.
class PreviewGame : public IZLXGame {
public:
    // Keeps a plain pointer without owning the level, so the level must outlive this object or the
    // service must be replaced first.
    explicit PreviewGame(ZLXLevelState* level) : level_(level) {}
    bool isGameRunning() const override { return true; }
    ZLXLevelState* CurrentLevel() override { return level_; }

private:
    ZLXLevelState* level_;
};

// Keeps the preview's model and level alive with the scene and loads the board once everything has woken.
class PreviewRoot : public engine::Component {
public:
    // Declared before the model, so it is destroyed after it; the model is parsed from a raw
    // pointer to this pack.
    std::shared_ptr<ZLXPuzzlePack> pack;
    int puzzleIndex = 0;
    // The installed PreviewGame points at this member, which is why OnDestroy replaces that
    // service.
    ZLXLevelState level;
    std::unique_ptr<ZLXGameModel> model;
    ZLXGameView* view = nullptr;

protected:
    // The model has to be stored before LoadPuzzle runs, since the view asks for it through its
    // callback. A puzzle that cannot be parsed is logged and nothing is loaded.
    void Start() override {
        model = ZLXGameModel::Parse(pack.get(), puzzleIndex, 0);
        if (!model) {
            engine::Log::Error("ZLXBoardPreview::Start() the puzzle " + pack->entry.id + ":" +
                               std::to_string(puzzleIndex) + " cannot be read");
            return;
        }
        view->LoadPuzzle(ZLXGameView::LoadType::Clue, false, nullptr);
    }
    // Swaps in a game without a level, so the service no longer points into this component once it
    // is gone.
    void OnDestroy() override { Services::Install<IZLXGame>(std::make_unique<PreviewGame>(nullptr)); }
};

// Dots and slashes are excluded, so an accepted id names one file directly inside the packs
// folder. The comparisons are plain ASCII and do not depend on the locale.
bool IsPackIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The services go in before the view is created, so whatever the view or its pieces ask while
// waking finds the preview's label and level.
void BuildScene(std::shared_ptr<ZLXPuzzlePack> pack, int puzzleIndex, int packIndex) {
    Services::Install<IZLXPieceLabel>(std::make_unique<PreviewPieceLabel>());

    const ZLXBoardStyle style;
    // The board camera: 60 cells high, the board's middle at the screen's centre.
    const ZLXBoardTemplates::BoardCamera boardCamera = ZLXBoardTemplates::BuildBoardCamera(nullptr);
    boardCamera.offset->SetTag("MainCamera");
    Tarnwick::ZeltoCore::GameCamera* gameCamera = boardCamera.gameCamera;
    engine::ui::RectTransform* safeZone = ZLXBoardTemplates::SafeZone(nullptr, *boardCamera.camera);

    auto* rootObject = engine::GameObject::Create("Board preview");
    auto* root = rootObject->AddComponent<PreviewRoot>();
    // The root takes over the pack, and with it the lifetime of everything the model reads.
    root->pack = std::move(pack);
    root->puzzleIndex = puzzleIndex;
    root->level.packIndex = packIndex;
    root->level.puzzleIndex = puzzleIndex;
    Services::Install<IZLXGame>(std::make_unique<PreviewGame>(&root->level));

    auto* board = engine::GameObject::Create("Board", rootObject);
    root->view = board->AddComponentWith<ZLXGameView>([&](ZLXGameView& v) {
        v.tileViewTemplate = ZLXBoardTemplates::TileTemplate(style);
        v.pieceViewTemplate = ZLXBoardTemplates::PieceTemplate(style);
        v.playZoneSize.playArea.size = safeZone->rect().size();
        v.playZoneSize.safeZone = safeZone;
        v.safeZoneSource = safeZone;
        v.boardCamera = gameCamera;
        // A callback instead of a pointer, because the model is still null here and is filled in
        // by PreviewRoot::Start.
        v.levelGameModel = [root] { return root->model.get(); };
    });
}

}  // namespace

// Splits at the first colon: "classic_1:0" gives the pack "classic_1" and puzzle 0. A second colon
// falls into the index part and fails the digit check.
std::optional<ZLXBoardPreview::PuzzleRef> ZLXBoardPreview::ParseRef(const std::string& text) {
    const auto colon = text.find(':');
    // Rejects a missing colon, an empty id and an empty index. The last matters because all_of
    // accepts an empty string, while stoi throws on one.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    PuzzleRef ref;
    ref.packId = text.substr(0, colon);
    if (!std::all_of(ref.packId.begin(), ref.packId.end(), IsPackIdChar)) return std::nullopt;
    const std::string index = text.substr(colon + 1);
    // Six digits give at most 999999, which fits an int, so stoi cannot overflow. Signs and spaces
    // are refused as well.
    if (index.size() > 6 || !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    ref.puzzleIndex = std::stoi(index);
    return ref;
}

std::shared_ptr<ZLXPuzzlePack> ZLXBoardPreview::ReadPack(const std::string& packId) {
    // Checked again here because ReadPack can be called without ParseRef. The separate test for an
    // empty id is needed since all_of is true for an empty range.
    if (packId.empty() || !std::all_of(packId.begin(), packId.end(), IsPackIdChar)) {
        engine::Log::Error("ZLXBoardPreview::ReadPack() not a pack id: " + packId);
        return nullptr;
    }
    const auto path = platform::Storage::StreamingPath() / "embedded" / "packs" / (packId + ".json");
    std::string text;
    if (!platform::Storage::ReadFile(path, text)) {
        engine::Log::Error("ZLXBoardPreview::ReadPack() cannot read " + path.string());
        return nullptr;
    }
    const std::optional<engine::json::OrderedJson> parsed =
        engine::json::ParseOrdered(text, "ZLXBoardPreview::ReadPack()");
    if (!parsed) return nullptr;
    const engine::json::OrderedJson& json = *parsed;
    if (!json.is_object() || !json.contains("puzzles") || !json["puzzles"].is_array()) {
        engine::Log::Error("ZLXBoardPreview::ReadPack() no puzzles in " + path.string());
        return nullptr;
    }
    auto pack = std::make_shared<ZLXPuzzlePack>();
    pack->entry.id = packId;
    // rfind with position 0 matches only at the start of the id. "daily_5" becomes Daily and
    // "special_x" SpecialEvent; an id with neither prefix counts as Classic.
    pack->entry.gameMode = packId.rfind("daily_", 0) == 0     ? ZLXGameMode::Daily
                           : packId.rfind("special_", 0) == 0 ? ZLXGameMode::SpecialEvent
                                                              : ZLXGameMode::Classic;
    // Copies each puzzle into its own shared object in file order, so the pack does not depend on
    // the parsed document after the return.
    for (const auto& puzzle : json["puzzles"])
        pack->content.push_back(std::make_shared<const engine::json::OrderedJson>(puzzle));
    return pack;
}

// True means only that the reference is well formed. Whether the pack can be read shows when the
// scene is loaded.
bool ZLXBoardPreview::Register(const std::string& puzzleRef) {
    const std::optional<PuzzleRef> ref = ParseRef(puzzleRef);
    if (!ref) {
        engine::Log::Error("ZLXBoardPreview::Register() expected PACKID:INDEX, got \"" + puzzleRef + "\"");
        return false;
    }
    // A classic pack's index is its chapter; any other pack stands outside the
    // chapters, so that its first puzzle does not run as the board tutorial.
    int packIndex = -1;
    // Takes the number behind the 8-character prefix: "classic_3" gives 3, while "classic_x" keeps
    // -1. At most five digits are accepted, so the conversion stays within an int.
    if (ref->packId.rfind("classic_", 0) == 0) {
        const std::string digits = ref->packId.substr(8);
        if (!digits.empty() && digits.size() < 6 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            packIndex = std::stoi(digits);
        }
    }
    const PuzzleRef r = *ref;
    // Captures the reference by value and reads the file on every load of the scene. If the read
    // fails, the error has been logged and the scene stays empty.
    engine::SceneManager::RegisterScene(kSceneName, [r, packIndex] {
        std::shared_ptr<ZLXPuzzlePack> pack = ReadPack(r.packId);
        if (!pack) return;
        BuildScene(std::move(pack), r.puzzleIndex, packIndex);
    });
    return true;
}
