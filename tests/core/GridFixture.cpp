/*
 * Parses an ASCII picture into a playable test board and prints a board's tile map back as text.
 * MakeBoard works in two passes: the first walks the picture and collects tiles, the second builds
 * one piece per name, registers it and finally rebuilds the tile map. The returned Board owns the
 * model and the pieces, while its order list holds plain pointers to those same pieces. Render
 * reads the finished map through the graph, so it shows what the graph holds and not what the
 * picture said.
 */
#include "core/GridFixture.h"

#include <cctype>
#include <stdexcept>

namespace gridtest {

namespace {
// One picture cell during the scan. A tile of -1 marks an empty cell, which is what the checks for
// '=' and '|' look for.
struct CellInfo {
    char owner = 0;  // piece name
    int tile = -1;   // index into the tile list
};
struct TileInfo {
    char name;
    Coord origin;
    Coord last;  // bottom-right cell covered
};
}  // namespace

// Builds a piece of one-cell tiles without marking it ready or registering it with a graph; both
// are left to the caller.
std::unique_ptr<CountingPiece> MakePiece(char name, const std::vector<Coord>& cells, Coord puzzleCoord) {
    auto piece = std::make_unique<CountingPiece>();
    auto group = std::make_unique<TileGroupModel>();
    for (Coord c : cells) group->AddTile(std::make_unique<CharTile>(name, c, Coord::one));
    group->CalculateBounds();
    piece->puzzleCoord = puzzleCoord;
    piece->AddTileGroup(Coord::zero, std::move(group));
    return piece;
}

Board MakeBoard(const std::vector<std::string>& picture, Coord origin, Coord minSize) {
    std::vector<TileInfo> tiles;
    std::vector<std::vector<CellInfo>> cells(picture.size());
    std::vector<char> names;
    for (std::size_t r = 0; r < picture.size(); ++r) {
        cells[r].resize(picture[r].size());
        for (std::size_t c = 0; c < picture[r].size(); ++c) {
            const char ch = picture[r][c];
            const Coord here(static_cast<int>(r), static_cast<int>(c));
            if (ch == '.' || ch == ' ') continue;
            int t = -1;
            if (ch == '=') {
                // The left cell is already resolved because the scan runs left to right, so "A=="
                // chains into one tile three cells wide.
                if (c == 0 || cells[r][c - 1].tile < 0) throw std::invalid_argument("'=' without a tile to its left");
                t = cells[r][c - 1].tile;
            } else if (ch == '|') {
                // Rows may differ in length, so the column is checked against the row above before
                // it is read.
                if (r == 0 || c >= cells[r - 1].size() || cells[r - 1][c].tile < 0)
                    throw std::invalid_argument("'|' without a tile above");
                t = cells[r - 1][c].tile;
            } else if (std::isalnum(static_cast<unsigned char>(ch))) {
                // Each letter starts a new tile, so "AA" is two tiles of one piece and "A=" is one
                // wide tile.
                tiles.push_back({ch, here, here});
                t = static_cast<int>(tiles.size()) - 1;
                bool known = false;
                for (char n : names) known = known || n == ch;
                if (!known) names.push_back(ch);
            } else {
                throw std::invalid_argument(std::string("unknown picture character ") + ch);
            }
            cells[r][c] = {tiles[static_cast<std::size_t>(t)].name, t};
            tiles[static_cast<std::size_t>(t)].last = Coord::Max(tiles[static_cast<std::size_t>(t)].last, here);
        }
    }

    Board board;
    board.model = std::make_unique<TestModel>();
    board.model->SetTileGraph(std::make_unique<TileGraph>());
    board.model->tileGraph()->random.Seed(1234);
    for (char name : names) {
        Coord top = Coord::max;
        for (const TileInfo& t : tiles) {
            if (t.name == name) top = Coord::Min(top, t.origin);
        }
        auto piece = std::make_unique<CountingPiece>();
        auto group = std::make_unique<TileGroupModel>();
        for (const TileInfo& t : tiles) {
            if (t.name != name) continue;
            // Tile positions are stored relative to the piece's corner. The last cell is
            // inclusive, hence the added one: "A=" spans (0,0) to (0,1) and gets size (1,2).
            group->AddTile(std::make_unique<CharTile>(name, t.origin - top, t.last - t.origin + Coord::one));
        }
        group->CalculateBounds();
        piece->puzzleCoord = top + origin;
        piece->AddTileGroup(Coord::zero, std::move(group));
        if (!std::islower(static_cast<unsigned char>(name))) piece->SetReady(true);
        // Marking the piece ready may already have raised the count; tests should see only later
        // calls.
        piece->readyCalls = 0;
        // The pointer is taken before the piece moves into the map; moving a unique_ptr leaves the
        // object at its address, so it stays valid.
        board.order.push_back(piece.get());
        board.model->tileGraph()->RegisterPiece(*piece);
        board.pieces[name] = std::move(piece);
    }
    board.model->tileGraph()->RebuiltTileMap(minSize);
    return board;
}

std::vector<std::string> Board::Render(Coord topLeft, Coord size) {
    std::vector<std::string> out;
    for (int r = 0; r < size.row; ++r) {
        std::string line;
        for (int c = 0; c < size.col; ++c) {
            const TileModel* tile = graph().GetTile(topLeft + Coord(r, c));
            if (!tile) {
                line += '.';
                continue;
            }
            // A tile whose piece is not among the board's own pieces prints as '?'.
            char name = '?';
            for (const auto& [n, piece] : pieces) {
                if (tile->piece() == piece.get()) name = n;
            }
            line += name;
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace gridtest
