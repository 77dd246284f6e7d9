#pragma once
// Creates the game's piece and tile views; the game's board view implements it.

namespace engine {
class Transform;
}

namespace Tarnwick::ZeltoCore {

class PieceModel;
class PieceView;
class TileModel;
class TileView;

class IViewFactory {
public:
    virtual ~IViewFactory() = default;
    // The tile view of a tile of the piece view, created as a child of `parent`.
    virtual TileView* CreateTileView(PieceView& pieceView, TileModel& tileModel, engine::Transform* parent) = 0;
    // The piece view of a piece model, created as a child of `parent`.
    virtual PieceView* CreatePieceView(PieceModel& pieceModel, engine::Transform* parent) = 0;
};

}  // namespace Tarnwick::ZeltoCore
