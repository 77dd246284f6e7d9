#pragma once
// The view of one letter tile. The piece shows the letters in one label, so
// the tile's own letter stays hidden; the tile runs the flash of its piece.

#include <vector>

#include "config/TileFlash.h"
#include "core/view/BlockTileView.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "gameplay/model/ZLXTileModel.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace zelto::inline gameplay {

class ZLXTileView : public Tarnwick::ZeltoCore::BlockTileView<ZLXTileModel> {
public:
    enum class TilePieceType { Single = 0, Start = 1, Middle = 2, End = 3 };

    engine::TextRenderer* content = nullptr;        // the tile's own letter
    engine::SpriteRenderer* flashSprite = nullptr;  // the flash overlay
    std::vector<engine::SpriteRenderer*> spriteRenderers;
    std::vector<engine::Color> spriteRendererColor;
    engine::Component* contentCollider = nullptr;

    TilePieceType tilePieceType() const { return tilePieceType_; }
    void SetTilePieceType(TilePieceType type) { tilePieceType_ = type; }

    // Replaces a running flash. isMeld and isForeground do not alter the flash.
    void Flash(const TileFlash& flash, bool isMeld, bool isForeground, float delay);
    void ResetFlash();

    void OnLoad() override;
    void OnUnload() override {}

private:
    engine::Routine DoFlash(TileFlash flash, float delay);

    TilePieceType tilePieceType_ = TilePieceType::Single;
};

}  // namespace zelto::inline gameplay
