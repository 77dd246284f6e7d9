#pragma once
// A running game for the model and board tests: each answer is a field, so a
// test sets what it needs. GameStandIn() installs one on first use and hands
// out the installed one after that; ResetModelPorts() puts the neutral model
// ports back.

#include <memory>

#include "gameplay/ports/IZLXBoardView.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "utility/Services.h"

using namespace zelto;

namespace testsupport {

struct ZLXGameStandIn : IZLXGame {
    bool running = false;
    ZLXLevelState* level = nullptr;
    int version = 0;
    Tarnwick::ZeltoCore::Coord sparsity = Tarnwick::ZeltoCore::Coord::zero;
    int smallPhraseLength = 20;

    bool isGameRunning() const override { return running; }
    ZLXLevelState* CurrentLevel() override { return level; }
    int ApplicationVersion() const override { return version; }
    Tarnwick::ZeltoCore::Coord SpawnSparsity() const override { return sparsity; }
    int SmallPhraseLength() const override { return smallPhraseLength; }
};

inline ZLXGameStandIn& GameStandIn() {
    if (auto* installed = dynamic_cast<ZLXGameStandIn*>(Services::Find<IZLXGame>())) return *installed;
    auto owned = std::make_unique<ZLXGameStandIn>();
    ZLXGameStandIn& game = *owned;
    Services::Install<IZLXGame>(std::move(owned));
    return game;
}

inline void ResetModelPorts() {
    Services::Install<IZLXGame>(nullptr);
    Services::Install<IZLXPieceLabel>(nullptr);
    Services::Install<IZLXTokenRepository>(nullptr);
    Services::Lend<IZLXBoardView>(nullptr);
}

}  // namespace testsupport
