/*
 * Draws a piece's outline by laying one pooled guide tile over each of its model tiles, then
 * switching edge and fill objects on or off. SetPiece has to claim its tiles before it styles
 * them: a guide tile's active flag doubles as the pool's in-use mark, and SetStyle skips inactive
 * ones.
 */
#include "core/view/PieceGuide.h"

#include <algorithm>

#include "core/model/TileGroupModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::ZeltoCore {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void PieceGuide::SetPiece(PieceModel& shownPiece, bool border, bool fill) {
    Clear();
    piece = &shownPiece;
    for (const auto& group : shownPiece.tileGroups) {
        for (const auto& tile : group->tiles) {
            PieceGuideTile* guide = GetGuideTile();
            // If no guide tile can be built, filling stops here: those already placed stay active
            // and SetStyle is not run.
            if (!guide) return;
            guide->tile = tile.get();
            guide->transform()->SetLocalPosition(tile->piecePosition());
        }
    }
    SetStyle(border, fill);
}

void PieceGuide::Clear() {
    for (PieceGuideTile* tile : tiles) tile->gameObject()->SetActive(false);
}

PieceGuideTile* PieceGuide::GetGuideTile() {
    for (PieceGuideTile* tile : tiles) {
        if (!tile->gameObject()->activeSelf()) {
            // Activating the tile claims it, so the next call in the same fill passes over it.
            tile->gameObject()->SetActive(true);
            return tile;
        }
    }
    engine::GameObject* built = engine::Instantiate(guideTileTemplate, gameObject());
    PieceGuideTile* tile = built ? built->GetComponent<PieceGuideTile>() : nullptr;
    if (!tile) return nullptr;
    built->SetActive(true);
    tiles.push_back(tile);
    return tile;
}

void PieceGuide::SetStyle(bool border, bool fill) {
    std::vector<Coord> coords;
    if (border && piece) {
        for (TileModel* tile : piece->GetTileModels()) coords.push_back(tile->pieceCoord());
    }
    auto has = [&coords](Coord c) { return std::find(coords.begin(), coords.end(), c) != coords.end(); };
    for (PieceGuideTile* tile : tiles) {
        if (!tile->gameObject()->activeSelf()) continue;
        const Coord c = tile->tile ? tile->tile->pieceCoord() : Coord();
        // An edge shows only where the neighbouring cell is not part of the piece. Of two tiles
        // side by side, the left one hides its right edge and the right one its left edge.
        Show(tile->left, border && !has(c + Coord::left));
        Show(tile->right, border && !has(c + Coord::right));
        Show(tile->top, border && !has(c + Coord::up));
        Show(tile->bottom, border && !has(c + Coord::down));
        Show(tile->tutorialFill, border);
        Show(tile->fill, fill);
    }
}

}  // namespace Tarnwick::ZeltoCore
