#pragma once
// The outline of a piece at its tutorial target: one guide tile per tile of
// the piece, from a pool that only grows.

#include <vector>

#include "core/model/PieceModel.h"
#include "core/model/TileModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::ZeltoCore {

// One cell of the guide.
class PieceGuideTile : public engine::Component {
public:
    engine::GameObject* top = nullptr;
    engine::GameObject* bottom = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    engine::GameObject* fill = nullptr;
    engine::GameObject* tutorialFill = nullptr;
    TileModel* tile = nullptr;
};

class PieceGuide : public engine::Component {
public:
    engine::Prefab guideTileTemplate;  // designer setting: builds a PieceGuideTile
    PieceModel* piece = nullptr;
    std::vector<PieceGuideTile*> tiles;

    void SetPiece(PieceModel& shownPiece, bool border, bool fill);
    void Clear();
    PieceGuideTile* GetGuideTile();
    void SetStyle(bool border, bool fill);
};

}  // namespace Tarnwick::ZeltoCore
