#pragma once
// The headless board of BoardTest with recording widgets, hint-aware player
// data and helpers that lay pieces side by side as one move.

#include <memory>
#include <string>
#include <vector>

#include "gameplay/view/BoardFixture.h"
#include "gameplay/view/SequenceFakes.h"

using namespace zelto;

namespace sequences {

using Tarnwick::ZeltoCore::Coord;

class SequenceTest : public boardzlx::BoardTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses the record and loads its first phrase in the given mode and way; the phrase box's words are the
    // phrase's words. Pieces stay queued.
    void Load(const engine::json::OrderedJson& record, ZLXGameMode mode = ZLXGameMode::Classic,
              ZLXGameView::LoadType type = ZLXGameView::LoadType::Clue, bool allowIntro = false);
    // Lays the pieces of these texts side by side from `at`, then lets the last one come to rest: the run is
    // judged as a whole.
    void Lay(const std::vector<std::string>& texts, Coord at);
    ZLXPieceModel* Piece(const std::string& text) const;
    // The words of the current phrase not found yet.
    int MissingWords() const;

    FakeGame ui;
    FakeChapterScreen chapter;
    HintPlayerData* player = nullptr;
    FakeGlobal* global = nullptr;
    FakeSounds* sounds = nullptr;
    int results = 0;
    int herringReports = 0;
    std::vector<std::string> hintReports;
    engine::SubscriptionBag reports;
};

}  // namespace sequences
