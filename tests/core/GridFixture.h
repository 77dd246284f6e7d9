#pragma once
// Builds a board from an ASCII picture, one character per cell:
//   a letter or digit   a tile of the piece named by that character
//                       (upper case and digits: the piece is ready; lower case: not ready)
//   '='                 the tile to the left also covers this cell
//   '|'                 the tile above also covers this cell
//   '.' or ' '          an empty cell
// The picture's top-left cell is puzzle coordinate `origin`. Each piece is one
// tile group whose tiles keep their cells; the piece's origin is the top-left
// corner of its cells. Pieces are registered in order of first appearance and
// the tile map is rebuilt with `minSize`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Coord.h"
#include "core/model/GameModel.h"
#include "core/model/PieceModel.h"
#include "core/model/TileGraph.h"
#include "core/model/TileModel.h"

namespace gridtest {

using namespace Tarnwick::ZeltoCore;

// A tile that prints as one character and may cover several cells.
class CharTile : public TileModel {
public:
    CharTile(char c, Coord local, Coord size_) : TileModel(local), ch(c), size(size_) {}
    char ch;
    Coord size;
    Coord GetSize() const override { return size; }
    std::string ToString() const override { return std::string(1, ch); }
};

// A piece that counts its OnReady calls.
class CountingPiece : public PieceModel {
public:
    int readyCalls = 0;

protected:
    void OnReady() override { ++readyCalls; }
};

// A model whose movement rule a test can set.
class TestModel : public GameModel {
public:
    TestModel() = default;
    std::function<bool(PieceModel&, Coord)> allow;
    bool AllowPieceMovement(PieceModel& piece, Coord puzzleCoord) override {
        return allow ? allow(piece, puzzleCoord) : GameModel::AllowPieceMovement(piece, puzzleCoord);
    }
};

struct Board {
    std::unique_ptr<TestModel> model;
    std::map<char, std::unique_ptr<CountingPiece>> pieces;
    std::vector<CountingPiece*> order;  // registration order

    TileGraph& graph() { return *model->tileGraph(); }
    CountingPiece& operator[](char name) { return *pieces.at(name); }

    // The map as a picture of the names of the pieces owning the tiles ('.' for empty cells) over the rows
    // and columns given by the top-left cell and the size.
    std::vector<std::string> Render(Coord topLeft, Coord size);
};

// A piece of one group whose tiles stand at the given local cells.
std::unique_ptr<CountingPiece> MakePiece(char name, const std::vector<Coord>& cells, Coord puzzleCoord = {});

Board MakeBoard(const std::vector<std::string>& picture, Coord origin = {0, 0}, Coord minSize = {0, 0});

// The characters of a run's tiles.
template <typename Tile>
std::string Text(const std::vector<Tile*>& chain) {
    std::string s;
    for (const auto* t : chain) s += t->ToString();
    return s;
}

}  // namespace gridtest
