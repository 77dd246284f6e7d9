/*
 * Passes a tile view's load, refresh, state and renderer calls on to a BlockTile. The link is made
 * in OnLoad, and without a BlockTile the calls do nothing.
 */
#pragma once
// A tile view that drives the BlockTile on its own object.

#include "core/model/TileModel.h"
#include "core/view/BlockTile.h"
#include "core/view/TileView.h"

namespace Tarnwick::ZeltoCore {

template <typename T = TileModel>
class BlockTileView : public TileViewOf<T> {
public:
    BlockTile* blockTile = nullptr;

    void OnLoad() override {
        // A BlockTile assigned beforehand is kept; the lookup only fills an empty field. Bind then
        // gives the tile its way back to this view.
        if (!blockTile) blockTile = this->template GetComponent<BlockTile>();
        if (blockTile) blockTile->Bind(this);
    }
    void Refresh() override {
        if (blockTile) blockTile->Refresh();
    }
    void SetState(PieceViewState state) override {
        if (blockTile) blockTile->SetState(state);
    }
    virtual void RegisterRenderer(engine::RendererComponent* renderer) {
        if (blockTile) blockTile->RegisterRenderer(renderer);
    }
    virtual void DeregisterRenderer(engine::RendererComponent* renderer) {
        if (blockTile) blockTile->DeregisterRenderer(renderer);
    }
};

}  // namespace Tarnwick::ZeltoCore
