/*
 * Drives a TileGraph through small boards drawn as text, where a letter is a piece's tile and a
 * dot an empty cell. The graph keeps a list of registered pieces and a tile map that has an offset
 * and a size, and the tests check that the two stay in step while pieces are added, moved, merged,
 * removed or destroyed. Placement runs through a spiral search that tests candidate cells against
 * other tiles, the map and optional limits. Events are recorded as strings so that their order,
 * and the state seen by a handler, can be compared at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GridFixture.h"
#include "support/TestSupport.h"

using namespace gridtest;
using engine::LogLevel;

namespace {

// One piece covering every cell of the rectangle except `holes`.
std::unique_ptr<CountingPiece> Blocker(Coord topLeft, Coord size, const std::vector<Coord>& holes) {
    // `holes` are given in graph coordinates, while the cells handed to MakePiece are relative to
    // `topLeft`. That is why a cell is compared after the shift but stored without it.
    std::vector<Coord> cells;
    for (int r = 0; r < size.row; ++r) {
        for (int c = 0; c < size.col; ++c) {
            const Coord at = topLeft + Coord(r, c);
            bool hole = false;
            for (Coord h : holes) hole = hole || h == at;
            if (!hole) cells.push_back(Coord(r, c));
        }
    }
    return MakePiece('#', cells, topLeft);
}

}  // namespace

TEST(TileGraphMap, RebuildSizesAroundThePieces) {
    struct Case {
        std::vector<std::string> picture;
        Coord minSize;
        Coord offset;
        Coord size;
    };
    // Without pieces the buffer of 10 on each side gives 20 x 20 at (-10, -10). In the last case
    // the piece needs 22 rows and 40 are asked for: the shortfall of 18 adds 9 on each side, so
    // the offset is -10 - 9 = -19. An odd shortfall leaves the map one short of the minimum, as 31
    // rows give 30.
    const Case cases[] = {
        {{}, {0, 0}, {-10, -10}, {20, 20}},
        // Each side grows by half the shortfall, rounded down: 21 - 20 widens nothing.
        {{}, {30, 21}, {-15, -10}, {30, 20}},
        {{}, {31, 20}, {-15, -10}, {30, 20}},
        // A 2 x 3 piece at (0, 0) plus the buffer of 10.
        {{"AAA", "A.."}, {0, 0}, {-10, -10}, {22, 23}},
        {{"AAA", "A.."}, {40, 23}, {-19, -10}, {40, 23}},
    };
    for (const Case& c : cases) {
        Board board = MakeBoard(c.picture, Coord::zero, c.minSize);
        EXPECT_EQ(board.graph().tileMapOffset, c.offset) << c.minSize.ToString();
        EXPECT_EQ(board.graph().tileMapSize, c.size) << c.minSize.ToString();
    }
}

TEST(TileGraphMap, SecondRebuildWithoutWideningKeepsTheMap) {
    Board board = MakeBoard({"AA", ".."}, Coord::zero, {40, 40});
    TileGraph& g = board.graph();
    const Coord offset = g.tileMapOffset;
    const Coord size = g.tileMapSize;
    // Put a tile straight into the map: only a rebuild that replaces the map forgets it.
    ASSERT_TRUE(g.TryMovePiece(board['A'], Coord(5, 5), 0));
    g.RebuiltTileMap({10, 10});
    // A map built afresh around the piece at (5, 5) would start at (-5, -5) and measure 21 x 22,
    // so an unchanged offset and size show that the old one was kept.
    EXPECT_EQ(g.tileMapOffset, offset);
    EXPECT_EQ(g.tileMapSize, size);
    EXPECT_EQ(board.Render({5, 5}, {1, 2}), std::vector<std::string>{"AA"});

    // A larger minimum replaces it and enters every piece again.
    // 21 rows and 22 columns of bounds and buffer grow by half the shortfall on each side.
    g.RebuiltTileMap({60, 60});
    // Rows lack 60 - 21 = 39, so 19 go on each side and 21 + 38 = 59. Columns lack 60 - 22 = 38,
    // again 19 on each side, which reaches 60 exactly.
    EXPECT_EQ(g.tileMapSize, Coord(59, 60));
    EXPECT_EQ(board.Render({5, 5}, {1, 2}), std::vector<std::string>{"AA"});
}

TEST(TileGraphMap, AbsurdSpreadIsCappedNotAllocated) {
    testsupport::LogCapture log;
    TileGraph g;
    auto nearby = MakePiece('A', {{0, 0}}, Coord(1, 1));
    auto far = MakePiece('B', {{0, 0}}, Coord(2000000000, -2000000000));
    // Both pieces are registered before there is a map, so it is the rebuild that has to enter
    // their tiles.
    g.RegisterPiece(*nearby);
    g.RegisterPiece(*far);
    g.RebuiltTileMap({0, 0});
    EXPECT_EQ(g.tileMapSize, Coord(TileGraph::MAX_TILE_MAP_EXTENT, TileGraph::MAX_TILE_MAP_EXTENT));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TileGraph::RebuiltTileMap()"));
    // The piece near the middle is on the map; the far one could not be entered.
    EXPECT_EQ(g.GetTile(Coord(1, 1)), nearby->GetTileModels()[0]);
    // A coordinate off the map gives null, even one this far out.
    EXPECT_EQ(g.GetTile(Coord(2000000000, -2000000000)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "reaches outside the tile map"));
}

TEST(TileGraphMap, BoundsLeaveOutIgnoredPieces) {
    Board board = MakeBoard({"AA...", ".....", "....B"}, Coord(2, 3));
    Coord lo, hi;
    board.graph().GetPieceBounds(lo, hi);
    // The picture's top-left is at (2, 3), so A covers columns 3 and 4 of row 2, and B stands at
    // (4, 7).
    EXPECT_EQ(lo, Coord(2, 3));
    EXPECT_EQ(hi, Coord(5, 8));  // exclusive
    // The middle between (2, 3) and (5, 8) is (3.5, 5.5), and the halves are dropped.
    EXPECT_EQ(board.graph().GetPieceMidCoord(), Coord(3, 5));

    board['B'].layoutIgnore = true;
    board.graph().GetPieceBounds(lo, hi);
    // With B ignored the bounds shrink to A alone: row 2 and columns 3 to 4, with an exclusive end
    // of (3, 5).
    EXPECT_EQ(hi, Coord(3, 5));
    board['A'].layoutIgnore = true;
    board.graph().GetPieceBounds(lo, hi);
    // When no piece counts, both corners are set to zero, so the values of the call before do not
    // linger.
    EXPECT_EQ(lo, Coord::zero);
    EXPECT_EQ(hi, Coord::zero);
}

TEST(TileGraphMap, PositionsAndRounding) {
    TileGraph g;
    // Columns run along x and rows run down, so row 3, column -2 lies at x = -2, y = -3.
    const engine::Vector3 p = g.TransformCoord(Coord(3, -2));
    EXPECT_FLOAT_EQ(p.x, -2.0f);
    EXPECT_FLOAT_EQ(p.y, -3.0f);
    using M = TileGraph::TransformMode;
    struct Case {
        float x, y;
        M mode;
        Coord expected;
    };
    // Rounding applies to the row, after y has changed sign. For y = -1.5 the row is 1.5 and Floor
    // gives 1; flooring y first would give -2 and so row 2.
    const Case cases[] = {
        {2.5f, -1.5f, M::Nearest, {2, 2}},  // halves to even
        {3.5f, -0.5f, M::Nearest, {0, 4}}, {2.5f, -1.5f, M::Floor, {1, 2}},
        {2.5f, -1.5f, M::Ceiling, {2, 3}}, {-0.2f, 0.2f, M::Floor, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.InverseTransformCoord({c.x, c.y, 0.0f}, c.mode), c.expected) << c.x << "," << c.y;
    }
}

TEST(TileGraphPlacement, IsClearWithPadding) {
    // A 1 x 1 piece dropped at (1, 1) with padding 1.
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        bool limits;
        bool clear;
    };
    // The padding looks at the eight cells around (1, 1). A foreign tile there blocks the drop,
    // but the piece's own tiles do not count, and neither do cells outside the placement limits:
    // in the last case the limits hold (1, 1) alone, so B at (0, 0) is not looked at.
    const Case cases[] = {
        {"other piece diagonal", {"B..", "...", "..."}, false, false},
        {"other piece diagonal below", {"...", "...", "..B"}, false, false},
        {"other piece two cells away", {"...B", "....", "....", "...."}, false, true},
        {"own tile diagonal", {"P..", "...", "..."}, false, true},
        {"other piece beyond the limits", {"B...", "....", "...."}, true, true},
    };
    for (const Case& c : cases) {
        Board board = MakeBoard(c.picture);
        TileGraph& g = board.graph();
        PieceModel* piece;
        std::unique_ptr<CountingPiece> single;
        if (board.pieces.count('P')) {
            // P owns the tile in the corner and the tile tested at (1, 1).
            piece = &board['P'];
            auto* group = piece->tileGroups[0].get();
            group->AddTile(std::make_unique<CharTile>('P', Coord(1, 1), Coord::one));
        } else {
            single = MakePiece('X', {{0, 0}});
            piece = single.get();
        }
        // The target is where the piece's origin goes. X has its one tile there, while P keeps its
        // origin at (0, 0) so that its added tile falls on (1, 1).
        const Coord at = piece == single.get() ? Coord(1, 1) : Coord(0, 0);
        if (c.limits) g.SetPlacementLimits(Coord(1, 1), Coord(1, 1));
        EXPECT_EQ(g.IsClear(*piece, at, 1), c.clear) << c.what;
    }
    // Its own cell outside the limits is never clear.
    Board board = MakeBoard({"..."});
    auto x = MakePiece('X', {{0, 0}});
    board.graph().SetPlacementLimits(Coord(0, 0), Coord(0, 1));
    EXPECT_TRUE(board.graph().IsClear(*x, Coord(0, 1), 0));
    EXPECT_FALSE(board.graph().IsClear(*x, Coord(0, 2), 0));
}

TEST(TileGraphPlacement, LimitsAreInclusiveAndGiveTheClampOffset) {
    Board board = MakeBoard({});
    TileGraph& g = board.graph();
    auto bar = MakePiece('X', {{0, 0}, {0, 1}, {0, 2}});  // one row, three columns
    Coord offset;
    // Without limits everything fits, wherever it is.
    EXPECT_TRUE(g.CheckPieceInBounds(*bar, Coord(-2000000000, 2000000000), offset));
    EXPECT_EQ(offset, Coord::zero);

    g.SetPlacementLimits(Coord(-5, -5), Coord(5, 5));
    struct Case {
        Coord target;
        Coord offset;
    };
    // The far edge is the target plus the size. At column 3 it is 3 + 3 = 6, one past the limit of
    // 5, so the offset is 1; at column 2 it is 5 and fits. On the near side the offset is
    // negative: -7 lies 2 before -5.
    const Case cases[] = {
        {{0, 3}, {0, 1}}, {{0, 2}, {0, 0}}, {{0, -5}, {0, 0}}, {{0, -7}, {0, -2}}, {{-6, 0}, {-1, 0}}, {{5, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.CheckPieceInBounds(*bar, c.target, offset), c.offset == Coord::zero) << c.target.ToString();
        EXPECT_EQ(offset, c.offset) << c.target.ToString();
        // Pulling the target back by the offset always fits.
        EXPECT_TRUE(g.CheckPieceInBounds(*bar, c.target - offset, offset));
    }

    EXPECT_TRUE(g.isInBounds(Coord(5, 5)));
    EXPECT_FALSE(g.isInBounds(Coord(5, 6)));
    EXPECT_FALSE(g.isInBounds(Coord(-6, 0)));
    // This switches off the limits but not the map, which without pieces covers rows -10 to 9: row
    // -6 is now in bounds and row 10 is still out.
    g.IgnorePlacementLimits(true);
    EXPECT_TRUE(g.isInBounds(Coord(-6, 0)));
    EXPECT_FALSE(g.isInBounds(Coord(10, 0)));  // the map still ends there
}

TEST(TileGraphPlacement, DropSearchKeepsThePieceInsideTheLimits) {
    Board board = MakeBoard({});
    TileGraph& g = board.graph();
    g.SetPlacementLimits(Coord(-5, -5), Coord(5, 5));
    auto bar = MakePiece('X', {{0, 0}, {0, 1}, {0, 2}});
    Coord drop;
    ASSERT_TRUE(g.FindDropCoord(*bar, Coord(0, 4), Coord::zero, 0, drop));
    EXPECT_EQ(drop, Coord(0, 2));  // the first spiral point whose far edge fits
    // The bar starts at column 2 at the latest, since 2 + 3 = 5, and at column -5 at the earliest.
    // Targets beyond both ends must be brought into that range.
    for (int col = -8; col <= 8; ++col) {
        ASSERT_TRUE(g.FindDropCoord(*bar, Coord(1, col), Coord(1, 1), 0, drop));
        EXPECT_LE(drop.col, 2);
        EXPECT_GE(drop.col, -5);
    }
    // A clear target is the first candidate.
    ASSERT_TRUE(g.FindDropCoord(*bar, Coord(-1, -1), Coord::zero, 0, drop));
    EXPECT_EQ(drop, Coord(-1, -1));
}

TEST(TileGraphPlacement, DropSearchLooksAtExactly1000Candidates) {
    // Around the target, candidate 1000 is (-5, -16) and candidate 1001 is (-16, 5).
    struct Case {
        Coord hole;
        bool found;
    };
    const Case cases[] = {{{-5, -16}, true}, {{-16, 5}, false}};
    for (const Case& c : cases) {
        // A minimum of 60 widens the empty map to -30 to 29, which has room for the wall from -20
        // to 19.
        Board board = MakeBoard({}, Coord::zero, {60, 60});
        // The hole is the wall's one free cell, so the search succeeds just when it gets as far as
        // that candidate.
        auto wall = Blocker(Coord(-20, -20), Coord(40, 40), {c.hole});
        ASSERT_TRUE(board.graph().TryAddPiece(*wall, wall->puzzleCoord));
        auto x = MakePiece('X', {{0, 0}});
        // The start value is neither expected result, so it shows that a failed search writes zero
        // to `drop` and does not leave it alone.
        Coord drop(9, 9);
        EXPECT_EQ(board.graph().FindDropCoord(*x, Coord::zero, Coord::zero, 0, drop), c.found);
        EXPECT_EQ(drop, c.found ? c.hole : Coord::zero);
    }
}

TEST(TileGraphPlacement, DropSearchWithOverlapsTakesTheLeastCrowdedCandidate) {
    // A 2 x 2 square may stand at (0, 0), (0, 1), (1, 0) or (1, 1): it would
    // overlap A and E, E and B, C, or D.
    Board board = MakeBoard({"AEB", "...", "C.D"});
    TileGraph& g = board.graph();
    // The square is two cells long, so its far edge reaches 3 from a start at 1 and 4 from a start
    // at 2. That leaves the four positions named above.
    g.SetPlacementLimits(Coord(0, 0), Coord(3, 3));
    auto square = MakePiece('X', {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    Coord drop;
    EXPECT_FALSE(g.FindDropCoord(*square, Coord::zero, Coord::zero, 0, drop));
    ASSERT_TRUE(g.FindDropCoord(*square, Coord::zero, Coord::zero, 0, drop, true));
    // At (0, 0) and (0, 1) the square would overlap two pieces, at (1, 0) and (1, 1) just one.
    EXPECT_EQ(drop, Coord(1, 0));
    const std::vector<PieceModel*> blacklist = {&board['C']};
    ASSERT_TRUE(g.FindDropCoord(*square, Coord::zero, Coord::zero, 0, drop, true, &blacklist));
    // Position (1, 0) overlaps the blacklisted C and drops out, although it is as little crowded
    // as (1, 1), which overlaps D.
    EXPECT_EQ(drop, Coord(1, 1));
}

TEST(TileGraphMoves, MoveGoesToTheFirstClearSpiralCell) {
    Board board = MakeBoard({"A.B.", "....", "...."});
    int moved = 0;
    auto sub = board.graph().onMovePiece.Subscribe([&](PieceModel& p) {
        EXPECT_EQ(&p, &board['A']);
        ++moved;
    });
    // B's cell is taken; the spiral's next point, right of it, is free.
    ASSERT_TRUE(board.graph().TryMovePiece(board['A'], Coord(0, 2), 0));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(board['A'].puzzleCoord, Coord(0, 3));
    // Render is given a top-left cell and a size. The leading dots show that A's old cell was
    // freed.
    EXPECT_EQ(board.Render({0, 0}, {1, 4}), std::vector<std::string>{"..BA"});
}

TEST(TileGraphMoves, RefusedMoveGoesBackWithoutEvent) {
    Board board = MakeBoard({"A...", "...."});
    Coord asked;
    // The model can veto a move. It is asked with the cell the search settled on, and its refusal
    // must undo the move and keep onMovePiece silent.
    board.model->allow = [&](PieceModel&, Coord c) {
        asked = c;
        return false;
    };
    int moved = 0;
    auto sub = board.graph().onMovePiece.Subscribe([&](PieceModel&) { ++moved; });
    EXPECT_FALSE(board.graph().TryMovePiece(board['A'], Coord(1, 3), 0));
    EXPECT_EQ(asked, Coord(1, 3));
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(board.Render({0, 0}, {2, 4}), (std::vector<std::string>{"A...", "...."}));

    // A piece that is on no graph cannot be moved by one, and the attempt must not register it.
    auto stranger = MakePiece('X', {{0, 0}});
    EXPECT_FALSE(board.graph().TryMovePiece(*stranger, Coord(1, 1), 0));
    EXPECT_EQ(stranger->tileGraph(), nullptr);
}

TEST(TileGraphMoves, FullBoardReturnsThePieceToItsStart) {
    testsupport::LogCapture log;
    // The map becomes 80 x 80 from (-40, -40), exactly what the wall covers. Without that match
    // the search around (0, 25) could find free cells past the wall's right edge, which is 15
    // columns away.
    Board board = MakeBoard({}, Coord::zero, {80, 80});
    auto wall = Blocker(Coord(-40, -40), Coord(80, 80), {Coord(0, 0)});
    ASSERT_TRUE(board.graph().TryAddPiece(*wall, wall->puzzleCoord));
    auto x = MakePiece('X', {{0, 0}});
    ASSERT_TRUE(board.graph().TryAddPiece(*x, Coord(0, 0)));
    // Nothing is free within reach of the target.
    EXPECT_TRUE(board.graph().TryMovePiece(*x, Coord(0, 25), 0));
    // Going back to the start counts as a successful move, hence the true result above, an Info
    // message and no error.
    EXPECT_EQ(x->puzzleCoord, Coord(0, 0));
    EXPECT_EQ(board.graph().GetTile(Coord(0, 0)), x->GetTileModels()[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Returning to start"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST(TileGraphMoves, TileClashIsLoggedAndTheOtherTileStays) {
    testsupport::LogCapture log;
    Board board = MakeBoard({"AB"});
    TileGraph& g = board.graph();
    // ClearPiece takes A's tile off the map but leaves A registered, so SetPiece accepts the piece
    // and fails on the cell alone.
    g.ClearPiece(board['A']);
    g.SetPiece(board['A'], Coord(0, 1));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Cannot override another tile without cleaning it first. A clash with B"));
    // A is now on neither cell: its old one was cleared, and B keeps the one it asked for.
    EXPECT_EQ(board.Render({0, 0}, {1, 2}), std::vector<std::string>{".B"});
    // Adding a piece that is already registered would leave its old cells behind.
    EXPECT_FALSE(g.TryAddPiece(board['B'], Coord(0, 3)));
    EXPECT_EQ(board.Render({0, 0}, {1, 4}), std::vector<std::string>{".B.."});
    // A piece of no graph is not entered at all.
    auto x = MakePiece('X', {{0, 0}});
    g.SetPiece(*x, Coord(0, 0));
    EXPECT_EQ(g.GetTile(Coord(0, 0)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TileGraph::SetPiece()"));
}

TEST(TileGraphPieces, RemovalRaisesEventsAfterTheChange) {
    Board board = MakeBoard({"AB", "C."});
    TileGraph& g = board.graph();
    std::vector<std::string> events;
    // The piece's own event comes first, while it still belongs to the graph. The graph's event
    // follows once the piece is off the list and its cell is empty, so handlers of the two see
    // different states.
    auto s1 = board['A'].onRemove.Subscribe(
        [&](PieceModel& p) { events.push_back("A.onRemove graph=" + std::to_string(p.tileGraph() == &g)); });
    auto s2 = g.onRemovePiece.Subscribe([&](PieceModel& p) {
        events.push_back("graph.onRemovePiece " + p.ToString() +
                         " listed=" + std::to_string(std::count(g.pieces().begin(), g.pieces().end(), &p)) +
                         " cell=" + std::to_string(g.GetTile(p.puzzleCoord) != nullptr));
    });
    board['A'].Remove();
    board['A'].Remove();  // no graph any more: nothing, not even onRemove
    EXPECT_EQ(events,
              (std::vector<std::string>{"A.onRemove graph=1", "graph.onRemovePiece PieceModel 0,0 listed=0 cell=0"}));
    EXPECT_EQ(board['A'].tileGraph(), nullptr);

    // Clear with a filter that takes nothing still raises onClearAll.
    int cleared = 0;
    auto s3 = g.onClearAll.Subscribe([&] { ++cleared; });
    g.Clear([](PieceModel&) { return false; });
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(g.pieces().size(), 2u);

    // A handler that removes another piece during ClearAll does not make it go twice.
    events.clear();
    // B's removal takes C away while ClearAll is still going through the pieces.
    auto s4 = board['B'].onRemove.Subscribe([&](PieceModel&) { board['C'].Remove(); });
    g.ClearAll();
    EXPECT_EQ(cleared, 2);
    EXPECT_TRUE(g.pieces().empty());
    // One graph event for B and one for C; a third would mean that C was removed twice.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(board.Render({0, 0}, {2, 2}), (std::vector<std::string>{"..", ".."}));
}

TEST(TileGraphPieces, MergeKeepsTilesInPlaceAndRemovesTheOthers) {
    Board board = MakeBoard({"AA.BB", "...C."});
    TileGraph& g = board.graph();
    PieceModel& a = board['A'];
    std::vector<std::string> events;
    auto s1 = a.onBeforeMerge.Subscribe([&](PieceModel& p, const std::vector<PieceModel*>& o) {
        events.push_back("before " + std::to_string(&p == &a) + " " + std::to_string(o.size()));
    });
    auto s2 =
        a.onAfterMerge.Subscribe([&](PieceModel&, const std::vector<PieceModel*>&) { events.push_back("after"); });
    auto s3 = board['B'].onRemove.Subscribe([&](PieceModel&) { events.push_back("B.onRemove"); });
    auto s4 = g.onRemovePiece.Subscribe([&](PieceModel& p) {
        events.push_back(&p == &board['B'] ? "graph.onRemovePiece B" : "graph.onRemovePiece C");
    });

    // The merged pieces are removed after onAfterMerge, so its handlers run before B and C raise
    // their removal events.
    a.Merge({&board['B'], &board['C']});
    EXPECT_EQ(events, (std::vector<std::string>{"before 1 2", "after", "B.onRemove", "graph.onRemovePiece B",
                                                "graph.onRemovePiece C"}));
    EXPECT_EQ(board.Render({0, 0}, {2, 5}), (std::vector<std::string>{"AA.AA", "...A."}));
    // A keeps its own group and takes over one from B and one from C.
    EXPECT_EQ(a.tileGroups.size(), 3u);
    // B's group stood at (0, 3) on the board and A's origin is (0, 0), so its place within A is
    // (0, 3). This shift is what keeps the tiles on their cells.
    EXPECT_EQ(a.tileGroups[1]->pieceCoord, Coord(0, 3));
    EXPECT_EQ(a.GetSize(), Coord(2, 5));
    EXPECT_TRUE(board['B'].tileGroups.empty());
    EXPECT_EQ(board['B'].tileGraph(), nullptr);
    EXPECT_EQ(g.pieces(), std::vector<PieceModel*>{&a});

    // A piece merged with nothing still raises both merge events.
    events.clear();
    a.Merge({});
    EXPECT_EQ(events, (std::vector<std::string>{"before 1 0", "after"}));
}

TEST(TileGraphPieces, ReadyAndConsumedFlags) {
    Board board = MakeBoard({"a"});
    CountingPiece& a = board['a'];
    // The counter rises when the flag turns from false to true. Repeating true or going back to
    // false adds nothing, and once the piece is consumed it cannot become ready again.
    a.SetReady(true);
    a.SetReady(true);
    EXPECT_EQ(a.readyCalls, 1);
    a.SetReady(false);
    EXPECT_EQ(a.readyCalls, 1);
    a.SetConsumed();
    a.SetReady(true);
    EXPECT_FALSE(a.isReady());
    EXPECT_EQ(a.readyCalls, 1);
}

TEST(TileGraphPieces, LifetimesNeverLeaveDanglingReferences) {
    Board board = MakeBoard({"AB"});
    TileGraph& g = board.graph();
    // A piece destroyed while on the board leaves its cells and the list.
    board.pieces.erase('A');
    EXPECT_EQ(g.GetTile(Coord(0, 0)), nullptr);
    EXPECT_EQ(g.pieces().size(), 1u);

    // A graph destroyed before its pieces leaves them on no graph.
    auto owned = MakePiece('X', {{0, 0}});
    {
        TileGraph scratch;
        scratch.RebuiltTileMap({10, 10});
        ASSERT_TRUE(scratch.TryAddPiece(*owned, Coord(1, 1)));
        // Registering with another graph takes it off the first one.
        g.RegisterPiece(*owned);
        EXPECT_TRUE(scratch.pieces().empty());
        EXPECT_EQ(scratch.GetTile(Coord(1, 1)), nullptr);
        // The piece goes back to `scratch` so that the graph is destroyed at the end of this block
        // with a piece still on it. It also leaves `g`, which then holds just B.
        scratch.RegisterPiece(*owned);
    }
    EXPECT_EQ(owned->tileGraph(), nullptr);
    EXPECT_EQ(g.pieces().size(), 1u);
}
