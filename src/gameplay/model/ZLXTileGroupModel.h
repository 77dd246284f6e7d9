#pragma once
// A run of letter tiles inside a letter piece. A group read from a puzzle
// record holds one piece's characters at local (0, 0), (0, 1), (0, 2) ...

#include <string>

#include "core/model/TileGroupModel.h"

namespace zelto::inline gameplay {

class ZLXPieceModel;

class ZLXTileGroupModel : public Tarnwick::ZeltoCore::TileGroupModel {
public:
    // The characters of the group's tiles in array order.
    std::string GetFragment() const;
    // Appends to `piece` a copy of this group (same index, bounds, piece
    // coordinate and starting coordinate, clones of the tiles), directly,
    // without laying the piece out again.
    void CloneTo(ZLXPieceModel& piece) const;
};

}  // namespace zelto::inline gameplay
