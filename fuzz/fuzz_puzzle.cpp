// Fuzzes the puzzle record reader: any input either gives a logged error and no
// model, or a model that writes back a record which reads again into the same
// record, and whose pieces can be put on the board and moved around.
//
//   build/fuzz/fuzz/fuzz_puzzle -max_total_time=180 -close_fd_mask=2

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/TileGraph.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

class FuzzLabel : public IZLXPieceLabel {
public:
    float GetPreferredWidth(const std::string& text) override { return 0.8f * static_cast<float>(text.size()); }
};

void Play(ZLXGameModel& model, const std::uint8_t* data, std::size_t size) {
    Tarnwick::ZeltoCore::TileGraph& graph = *model.tileGraph();
    graph.random.Seed(size);
    graph.RebuiltTileMap(Tarnwick::ZeltoCore::Coord(40, 60));
    std::vector<ZLXPieceModel*> added;
    auto sub = model.onAddPieces.Subscribe(
        [&](const std::vector<ZLXPieceModel*>& pieces) { added.insert(added.end(), pieces.begin(), pieces.end()); });
    model.AddPortion(graph.GetGridMidCoord());
    for (ZLXPieceModel* piece : added) {
        if (piece->tileGraph() == &graph) piece->SetReady(true);
    }
    // Moves chosen by the input's bytes: a piece dropped right of another.
    for (std::size_t i = 0; i + 1 < size && i < 64; i += 2) {
        const auto& onBoard = graph.pieces();
        if (onBoard.size() < 2 || model.isComplete()) break;
        auto* piece = dynamic_cast<ZLXPieceModel*>(onBoard[data[i] % onBoard.size()]);
        auto* anchor = dynamic_cast<ZLXPieceModel*>(onBoard[data[i + 1] % onBoard.size()]);
        if (!piece || !anchor || piece == anchor || piece->isConsumed()) continue;
        piece->SetReady(false);
        graph.TryMovePiece(*piece, anchor->puzzleCoord + Tarnwick::ZeltoCore::Coord(0, anchor->GetSize().col), 0);
        piece->SetReady(true);
        if (model.puzzleModel->phrase() && model.hasCompletedPortion() && model.puzzleModel->phrase()->hasNextPortion())
            model.AddPortion(graph.GetGridMidCoord());
    }
}

}  // namespace

namespace {

struct RunningGame : IZLXGame {
    bool isGameRunning() const override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Services::Install<IZLXGame>(std::make_unique<RunningGame>());
    Services::Install<IZLXPieceLabel>(std::make_unique<FuzzLabel>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::json::OrderedJson record = engine::json::OrderedJson::parse(text, nullptr, false);
    if (record.is_discarded()) return 0;

    const ZLXPuzzleEntryInfo entry{"fuzz", ZLXGameMode::Classic};
    ZLXModelParser parser;
    std::unique_ptr<ZLXGameModel> model = parser.Parse(entry, record);
    if (!model) return 0;

    // What is written reads again, and writes the same record.
    const engine::json::OrderedJson written = model->ToJson();
    std::unique_ptr<ZLXGameModel> again = parser.Parse(entry, written);
    if (!again) __builtin_trap();
    if (again->ToJson() != written) __builtin_trap();

    ZLXPuzzlePack pack{entry, {std::make_shared<const engine::json::OrderedJson>(record)}};
    const int start = size > 0 ? data[0] % 4 : 0;
    std::unique_ptr<ZLXGameModel> game = ZLXGameModel::Parse(&pack, 0, start);
    if (!game) return 0;
    // Early spawns are written back under their own phrase.
    if (game->ToJson() != written) __builtin_trap();
    engine::Random::Shared().Seed(size);
    Play(*game, data, size);
    return 0;
}
