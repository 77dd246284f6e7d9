/*
 * Sets up a board whose services and widgets are recording fakes, and adds helpers that load a
 * phrase, lay pieces as one move and query the model. SetUp wires the fakes to the view and host
 * and subscribes to the view's reports; TearDown unhooks them before the board goes. Load has to
 * run before Lay, Piece and MissingWords, which read the model it parses.
 */
#include "gameplay/view/SequenceFixture.h"

#include "core/model/TileGraph.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIGlobal.h"
#include "utility/Services.h"

using namespace zelto;

namespace sequences {

void SequenceTest::SetUp() {
    BoardTest::SetUp();
    auto p = std::make_unique<HintPlayerData>();
    // Taken before the move, as Services owns the object afterwards; the raw pointer lets tests
    // reach it.
    player = p.get();
    Services::Install<IPlayerData>(std::move(p));
    auto g = std::make_unique<FakeGlobal>();
    global = g.get();
    Services::Install<IUIGlobal>(std::move(g));
    auto so = std::make_unique<FakeSounds>();
    sounds = so.get();
    Services::Install<ISoundEvents>(std::move(so));
    results = herringReports = 0;
    hintReports.clear();
    chapter.intros.clear();
    FakePhrase& box = ui.block.phraseBox;
    box.calls.clear();
    box.layoutPadding.clear();
    box.layoutFooterPadding.clear();
    box.progressShown = 0;
    box.clue = true;
    ui.block.overlay = FakeTutorial{};
    ui.block.collectable = FakeCollectable{};
    view->uiGame = &ui;
    host.chapter = &chapter;
    reports.Add(view->onShowResults.Subscribe([this] { ++results; }));
    reports.Add(view->onHerring.Subscribe([this] { ++herringReports; }));
    reports.Add(view->onHintUsed.Subscribe([this](const std::string& type) { hintReports.push_back(type); }));
}

void SequenceTest::TearDown() {
    if (view) {
        view->uiGame = nullptr;
        host.chapter = nullptr;
        reports.Clear();
    }
    BoardTest::TearDown();
}

void SequenceTest::Load(const engine::json::OrderedJson& record, ZLXGameMode mode, ZLXGameView::LoadType type,
                        bool allowIntro) {
    pack.entry = ZLXPuzzleEntryInfo{"classic_4", ZLXGameMode::Classic};
    pack.content.clear();
    pack.content.push_back(std::make_shared<const engine::json::OrderedJson>(record));
    model = ZLXGameModel::Parse(&pack, 0, 0);
    ASSERT_TRUE(model);
    model->gameMode = mode;
    // A fixed seed makes random choices repeat from run to run.
    model->tileGraph()->random.Seed(5);
    ui.block.phraseBox.SetWords(model->puzzleModel->phrase()->words.words);
    view->LoadPuzzle(type, allowIntro, nullptr);
    // Well apart, three to a row, in the upper half of the board, before any of them spawns.
    auto& graph = *model->tileGraph();
    // All pieces leave the graph first, so none is set onto a cell that another still occupies
    // from loading.
    for (auto* v : view->pieces()) graph.ClearPiece(*v->model);
    int i = 0;
    for (auto* v : view->pieces()) {
        // Piece 4 goes to row -22 + 7 * 1 = -15 and column -4 + 0 * 3 = -14 + 10 * 1 = -4.
        const Coord cell(-22 + 7 * (i / 3), -14 + 10 * (i % 3));
        graph.SetPiece(*v->model, cell);
        v->SetLocalPosition(view->CoordToLocal(cell));
        ++i;
    }
}

void SequenceTest::Lay(const std::vector<std::string>& texts, Coord at) {
    auto& graph = *model->tileGraph();
    Tarnwick::ZeltoCore::GameModel* owner = graph.gameModel;
    graph.gameModel = nullptr;  // no evaluation while the run is laid
    ZLXPieceView* last = nullptr;
    for (const std::string& text : texts) {
        ZLXPieceView* piece = View(text);
        ASSERT_TRUE(piece) << text;
        Place(*piece, at);
        // Moves on by the piece's width: after a 5 column piece at column -10, the next starts at
        // -5.
        at = at + Coord(0, piece->model->GetSize().col);
        last = piece;
    }
    graph.gameModel = owner;
    // The graph has its owner back, so this change to ready evaluates the whole run. `texts` must
    // not be empty, as `last` would be null.
    last->model->SetReady(false);
    last->model->SetReady(true);
}

ZLXPieceModel* SequenceTest::Piece(const std::string& text) const {
    for (const auto& phrase : model->puzzleModel->phrases) {
        if (!phrase->pieces) continue;
        for (const auto& piece : phrase->pieces->pieces) {
            // Consumed pieces are skipped, so a repeated text finds one still in play, or null.
            if (piece->ToString() == text && !piece->isConsumed()) return piece.get();
        }
    }
    return nullptr;
}

int SequenceTest::MissingWords() const {
    const ZLXPhraseModel* phrase = model->puzzleModel->phrase();
    return static_cast<int>(phrase->words.words.size()) - phrase->words.numFoundWords();
}

}  // namespace sequences
