// The phrase box in the running game, in-process on a stepped clock: a paid
// clue reveals letters in the real slot and flies a hint down to its piece,
// where it bursts; when the piece leaves the board while the hint waits or
// flies, the letters stay revealed and nothing flies to where it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "e2e/GameFixture.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIGame.h"
#include "gameplay/view/ZLXGameView.h"
#include "gameplay/view/ZLXPieceView.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseWord.h"
#include "ui/game/UICollectablePools.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

using zelto::ui::UIClassicPhrase;
using zelto::ui::UIClassicPhraseWord;

class PhraseBoxPlayTest : public GameFixture {
protected:
    // A first-chapter level with coins for one clue, and a slot whose word lies whole on the board.
    void OpenPaidLevel() {
        StartUp();
        const ZLXGameModel* before = player.model();
        ASSERT_TRUE(Main::LoadPuzzle(1, 0, 0, std::nullopt, nullptr, false, false));
        ASSERT_TRUE(player.WaitForNewModel(before, 20.0f));
        view = player.view();
        box = dynamic_cast<UIClassicPhrase*>(&view->ui().classic().phrase());
        ASSERT_TRUE(box) << "the board does not reach the phrase box";
        ASSERT_TRUE(engine.RunUntil([&] { return !box->words().empty(); }, 10.0f));
        IPlayerData& data = Services::Get<IPlayerData>();
        data.SpendHintBalance(HintType::Clue, data.GetHintBalance(HintType::Clue));
        data.EarnCoins(AppConfig::Get().hints.GetHintCost(HintType::Clue), true);
        const auto& words = player.model()->puzzleModel->phrase()->words.words;
        for (std::size_t i = 0; i < words.size() && !slot; ++i) {
            if (player.AnswerPieces(i).empty()) continue;
            for (UIClassicPhraseWord* w : box->words()) {
                if (w->wordText() == words[i]) slot = w;
            }
            pieces = player.AnswerPieces(i);
        }
        ASSERT_TRUE(slot) << "no slot's word is all on the board";
    }
    ZLXPieceModel* Hinted() const {
        const auto it = std::find_if(pieces.begin(), pieces.end(), [](ZLXPieceModel* p) { return p->isHinted(); });
        return it == pieces.end() ? nullptr : *it;
    }
    int BurstsShown() const {
        engine::GameObject* layer = view->burstEffectLayer;
        return layer ? layer->childCount() : 0;
    }

    ZLXGameView* view = nullptr;
    UIClassicPhrase* box = nullptr;
    UIClassicPhraseWord* slot = nullptr;
    std::vector<ZLXPieceModel*> pieces;
};

TEST_F(PhraseBoxPlayTest, AClueRevealsTheSlotsLettersAndFliesDownToItsPieceWhereItBursts) {
    ASSERT_NO_FATAL_FAILURE(OpenPaidLevel());
    ASSERT_TRUE(view->ShowHint(*slot, HintType::Clue));
    ZLXPieceModel* piece = Hinted();
    ASSERT_TRUE(piece);
    const int tiles = static_cast<int>(piece->GetTileSequence().size());
    EXPECT_EQ(slot->hintCount(), std::min<int>(tiles, static_cast<int>(slot->wordText().size())));
    zelto::ui::UICollectablePools* pools = box->collectables.Get();
    ASSERT_TRUE(pools);
    ASSERT_TRUE(engine.RunUntil([&] { return !pools->hintConnectablePool.empty(); }, 1.0f)) << "no hint flew";
    zelto::ui::UICollectable* flight = pools->hintConnectablePool[0].Get();
    ASSERT_TRUE(engine.RunUntil([&] { return BurstsShown() > 0; }, 2.0f)) << "the hint never burst on its piece";
    EXPECT_FALSE(flight->isCollecting());
    // It landed on the piece: the board's centre of the piece, seen on the HUD canvas.
    auto* pieceView = dynamic_cast<ZLXPieceView*>(view->GetView(piece));
    ASSERT_TRUE(pieceView);
    const engine::Vector3 target = pools->BoardToCanvas(pieceView->GetCOM());
    EXPECT_NEAR(flight->transform()->position().x, target.x, 2.0f);
    EXPECT_NEAR(flight->transform()->position().y, target.y, 2.0f);
    Picture("phrase_clue");
}

TEST_F(PhraseBoxPlayTest, APieceThatLeavesWhileItsHintWaitsKeepsTheRevealAndGetsNoFlight) {
    ASSERT_NO_FATAL_FAILURE(OpenPaidLevel());
    ASSERT_TRUE(view->ShowHint(*slot, HintType::Clue));
    ZLXPieceModel* piece = Hinted();
    ASSERT_TRUE(piece);
    const int revealed = slot->hintCount();
    ASSERT_GT(revealed, 0);
    // The piece goes the way a found word's pieces go, within the hint's delay.
    piece->SetReady(false);
    piece->SetConsumed();
    piece->Remove();
    engine.RunFor(2.0f);
    EXPECT_FALSE(view->GetView(piece));
    EXPECT_EQ(slot->hintCount(), revealed);
    EXPECT_TRUE(box->collectables->hintConnectablePool.empty());
    EXPECT_EQ(BurstsShown(), 0);
}

}  // namespace
}  // namespace e2e
