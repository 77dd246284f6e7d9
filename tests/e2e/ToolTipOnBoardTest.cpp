// The tooltip over the composed game's first board: it places itself above
// the topmost piece and goes when the player picks a piece up.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/view/GameView.h"
#include "core/view/PieceView.h"
#include "e2e/GameFixture.h"
#include "engine/ui/RectTransform.h"
#include "shell/level/GameController.h"
#include "ui/kit/UIToolTip.h"

using namespace zelto;

namespace e2e {
namespace {

class ToolTipOnBoardTest : public GameFixture {};

TEST_F(ToolTipOnBoardTest, SitsAboveTheTopPieceAndHidesWhenOneIsPickedUp) {
    StartUp();
    ASSERT_TRUE(GameController::hasInstance());
    Tarnwick::ZeltoCore::GameView* view = GameController::Instance()->board().GetView();
    ASSERT_TRUE(view);
    // The list must hold a piece, because front() on an empty one is undefined.
    ASSERT_FALSE(view->pieces().empty());
    // Starting from a real piece and not from zero keeps the maximum right when the pieces lie
    // below y = 0: heights -3 and -1 give -1.
    float top = view->pieces().front()->transform()->position().y;
    for (const auto* piece : view->pieces()) top = std::max(top, piece->transform()->position().y);

    engine::GameObject* holder = engine::GameObject::Create<engine::ui::RectTransform>("Hints");
    zelto::ui::UIToolTip* tip = zelto::ui::UIToolTip::Build(holder, "ToolTip", {});
    int closed = 0;
    tip->onClosed.Add([&] { ++closed; });
    // Read before Show, which moves the tip. The x offset is added to where the tip stood, while y
    // is set from the top piece.
    const float x = tip->transform()->position().x;
    tip->Show(false, std::string("Pick up a piece"), true, true);
    EXPECT_FLOAT_EQ(tip->transform()->position().y, top + tip->topPieceOffset.y);
    EXPECT_FLOAT_EQ(tip->transform()->position().x, x + tip->topPieceOffset.x);

    // No frame is stepped after this call, so the tip must hide and raise onClosed within it.
    view->SetActivePiece(*view->pieces().front());
    EXPECT_FALSE(tip->isShown);
    EXPECT_EQ(closed, 1);
    view->ClearActivePiece(*view->pieces().front());
}

}  // namespace
}  // namespace e2e
