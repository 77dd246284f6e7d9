/*
 * Checks how nested canvas groups combine, first through the static queries on CanvasGroup and
 * then through the vertex colours of a rendered frame. The first test reuses one chain of objects
 * for a whole table of settings, rewriting every group before it queries. The second builds a
 * canvas with a nested canvas inside a faded panel, renders into a recording NullRenderer and
 * reads the alphas back from its records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;
using engine::ui::CanvasGroup;

class CanvasGroupTest : public uitest::UiTest {};

// A chain root -> middle -> leaf with a group on each; every case sets the
// groups and expects what the leaf inherits.
TEST_F(CanvasGroupTest, ValuesAreInheritedDownTheHierarchy) {
    // The cases fill this by position, so the field order matters. Trailing fields left out keep
    // these defaults, which make a group that changes nothing.
    struct GroupSetting {
        float alpha = 1;
        bool interactable = true;
        bool blocks = true;
        bool ignoreParents = false;
        bool enabled = true;
    };
    struct Case {
        const char* name;
        GroupSetting root, middle, leaf;
        float alpha;
        bool interactable;
        bool blocks;
    };
    // In IgnoreInTheMiddle the middle group cuts off the root's 0.1 and its non-interactable flag,
    // leaving 0.5 x 0.5 = 0.25 for the leaf.
    const Case cases[] = {
        {"Defaults", {}, {}, {}, 1.0f, true, true},
        {"AlphasMultiply", {0.5f}, {0.5f}, {0.8f}, 0.2f, true, true},
        {"ParentNotInteractable", {1, false}, {}, {}, 1.0f, false, true},
        {"ParentDoesNotBlock", {}, {1, true, false}, {}, 1.0f, true, false},
        {"IgnoreParentsRestarts", {0.5f, false, false}, {0.5f}, {0.4f, true, true, true}, 0.4f, true, true},
        {"IgnoreInTheMiddle", {0.1f, false}, {0.5f, true, true, true}, {0.5f}, 0.25f, true, true},
        {"DisabledGroupsDoNotCount", {0.0f, false, false, false, false}, {}, {}, 1.0f, true, true},
        {"AlphaClamped", {2.0f}, {}, {-1.0f}, 0.0f, true, true},
    };
    GameObject* root = GameObject::Create<ui::RectTransform>("Root");
    GameObject* middle = GameObject::Create<ui::RectTransform>("Middle", root);
    GameObject* leaf = GameObject::Create<ui::RectTransform>("Leaf", middle);
    GameObject* below = GameObject::Create<ui::RectTransform>("Below", leaf);  // no group of its own
    auto* g0 = root->AddComponent<CanvasGroup>();
    auto* g1 = middle->AddComponent<CanvasGroup>();
    auto* g2 = leaf->AddComponent<CanvasGroup>();
    // Writes all five settings, so nothing from the previous case lingers on the reused
    // components.
    auto apply = [](CanvasGroup* g, const GroupSetting& s) {
        g->alpha = s.alpha;
        g->interactable = s.interactable;
        g->blocksRaycasts = s.blocks;
        g->ignoreParentGroups = s.ignoreParents;
        g->SetEnabled(s.enabled);
    };
    for (const Case& c : cases) {
        apply(g0, c.root);
        apply(g1, c.middle);
        apply(g2, c.leaf);
        // The object below the leaf must give the same answers, which shows that a query also
        // works from an object without a group.
        for (GameObject* at : {leaf, below}) {
            EXPECT_NEAR(CanvasGroup::GetAlpha(at), c.alpha, 1e-5f) << c.name;
            EXPECT_EQ(CanvasGroup::IsInteractable(at), c.interactable) << c.name;
            EXPECT_EQ(CanvasGroup::BlocksRaycasts(at), c.blocks) << c.name;
        }
    }
    // With no object to start from, the alpha is the neutral 1.
    EXPECT_EQ(CanvasGroup::GetAlpha(nullptr), 1.0f);
}

// What a frame draws carries the groups' alpha, also into a nested canvas
// that sorts on its own, and a group at alpha 0 draws nothing.
TEST_F(CanvasGroupTest, DrawnGraphicsCarryTheInheritedAlpha) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = MakeRect("Image", panel->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
                      ->gameObject()
                      ->AddComponent<ui::Image>();
    image->color = Color(1, 0, 0, 0.5f);
    GameObject* nested =
        MakeRect("Nested", panel->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    auto* nestedCanvas = nested->AddComponent<ui::Canvas>();
    nestedCanvas->overrideSorting = true;
    // The higher order puts the nested image after the outer one, which fixes the order of the
    // alphas expected below.
    nestedCanvas->SetSortingOrder(5);
    nested->AddComponent<ui::Image>()->color = Color(0, 0, 1, 1);

    NullRenderer renderer;
    renderer.SetRecording(true);
    RenderPipeline::RenderFrame(renderer);
    std::vector<std::uint8_t> alphas;
    // One vertex stands for its whole record; at() throws if a record has none.
    for (const auto& r : renderer.Records()) alphas.push_back(r.vertices.at(0).color.a);
    // In bytes, 0.25 x 255 = 63.75 rounds to 64 and 0.5 x 255 = 127.5 to 128.
    EXPECT_EQ(alphas, (std::vector<std::uint8_t>{64, 128}));  // 0.5 x 0.5, then 0.5 in the nested canvas

    panel->gameObject()->GetComponent<CanvasGroup>()->alpha = 0;
    // Drops the first frame's two records, so that the emptiness check speaks for the second frame
    // alone.
    renderer.ClearRecords();
    RenderPipeline::RenderFrame(renderer);
    EXPECT_TRUE(renderer.Records().empty());
}

}  // namespace
