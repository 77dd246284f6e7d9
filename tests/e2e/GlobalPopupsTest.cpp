// The global popups in the composed game: a purchase short of coins asks
// "Not enough coins." over the busy indicator that the purchase opened, and
// the device back key answers it, which closes the indicator.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/SceneTreeDump.h"
#include "playerdata/SoftCurrencyManager.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Busy.h"

using namespace zelto;

namespace e2e {
namespace {

// The dumped object at `path`, or null.
const nlohmann::json* FindInTree(const nlohmann::json& tree, const std::string& path) {
    // A std::function, since the search calls itself: depth first, a parent before its children.
    // The pointer found points into `tree`, which must outlive it.
    std::function<const nlohmann::json*(const nlohmann::json&)> search =
        [&](const nlohmann::json& objects) -> const nlohmann::json* {
        for (const auto& o : objects) {
            if (o.value("path", "") == path) return &o;
            if (const nlohmann::json* found = search(o["children"])) return found;
        }
        return nullptr;
    };
    for (const auto& scene : tree["scenes"]) {
        if (const nlohmann::json* found = search(scene["objects"])) return found;
    }
    return nullptr;
}

// An object missing from the dump counts as inactive, so the closing checks hold whether a popup
// is switched off or gone.
bool ActiveInTree(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* o = FindInTree(tree, path);
    return o && o->value("activeInHierarchy", false);
}

class GlobalPopupsTest : public GameFixture {};

TEST_F(GlobalPopupsTest, NotEnoughCoinsOverTheBusyIndicatorIsAnsweredByEscape) {
    StartUp();
    zelto::ui::UIPopup_Busy* busy = zelto::ui::UIGlobal::BusyIndicator();
    ASSERT_NE(busy, nullptr) << "the composed game registers the global popups";
    // A list and not one flag: it tells no answer yet from a refusal, and would show a second call
    // of the callback.
    std::vector<bool> answers;
    // The indicator opens before the purchase, so the question has to sort above something already
    // showing.
    busy->OpenPopup();
    SoftCurrencyManager::PurchaseWithCoins("AD_FREE_DAYS_1", {270, 480}, [&](bool paid) {
        answers.push_back(paid);
        busy->Close();
    });
    engine.RunFor(0.5f);
    Picture("not_enough_coins");

    const nlohmann::json asked = nlohmann::json::parse(engine::ui::SceneTreeDump::ToJson());
    EXPECT_TRUE(ActiveInTree(asked, "UIGlobal/Busy"));
    ASSERT_TRUE(ActiveInTree(asked, "UIGlobal/Dialog"));
    const nlohmann::json* message = FindInTree(asked, "UIGlobal/Dialog/Card/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->value("text", ""), "Not enough coins.");
    EXPECT_GT(FindInTree(asked, "UIGlobal/Dialog")->value("sortingOrder", 0),
              FindInTree(asked, "UIGlobal/Busy")->value("sortingOrder", 0))
        << "the question is in front of the indicator";
    // The callback waits for the player; the dialog showing is not yet a refusal.
    EXPECT_TRUE(answers.empty());

    // The key is down for one frame, then up, with 0.2 s for the answer to close both popups.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    engine.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    engine.RunFor(0.2f);

    // Exactly one answer, and it is false: nothing was bought.
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The first dump is a snapshot, so the closed state needs a new one.
    const nlohmann::json answered = nlohmann::json::parse(engine::ui::SceneTreeDump::ToJson());
    EXPECT_FALSE(ActiveInTree(answered, "UIGlobal/Dialog"));
    EXPECT_FALSE(ActiveInTree(answered, "UIGlobal/Busy"));
}

}  // namespace
}  // namespace e2e
