/*
 * Checks three layout helpers: an element that reports a capped preferred width, a fitter that
 * switches a second fitter off when the content grows too wide, and a header background that fades
 * with the scroll position. The element's values are read directly, while the other two do their
 * work during a frame, so those tests change an input, step the engine once and then look at the
 * result. The fade test builds a whole screen with a scrolling list, as the background measures
 * against the screen that is open.
 */
#include <gtest/gtest.h>

#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "core/screens/UIScreenGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "ui/KitFixture.h"
#include "ui/kit/IScrollHeaderController.h"
#include "ui/kit/UICustomSizeFitter.h"
#include "ui/kit/UIHeaderItemBackground.h"
#include "ui/kit/ZLXLayoutElement.h"

namespace {

using engine::ui::RectTransform;
using namespace zelto::ui;

class LayoutKitTest : public kittest::KitTest {};

// The preferred width is the smaller of the parent's width and maxWidth: 600 gives 400, 300 gives
// 300. Without a parent it is maxWidth itself.
TEST_F(LayoutKitTest, LayoutElementPrefersTheParentWidthUpToItsMaximum) {
    struct Case {
        float parentWidth;  // 0: no parent
        float maxWidth;
        float preferred;
    };
    for (const Case c : {Case{600, 400, 400}, Case{300, 400, 300}, Case{0, 400, 400}}) {
        // Both anchors lie on one point, so the size passed in is the parent's real width.
        engine::GameObject* parent = c.parentWidth > 0 ? MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                                  {0.5f, 0.5f}, {0, 0}, {c.parentWidth, 50})
                                                             ->gameObject()
                                                       : nullptr;
        auto* element = engine::GameObject::Create<RectTransform>("Element", parent)->AddComponent<ZLXLayoutElement>();
        element->maxWidth = c.maxWidth;
        EXPECT_EQ(element->preferredWidth(), c.preferred) << c.parentWidth;
        EXPECT_EQ(element->preferredHeight(), 0);
        EXPECT_EQ(element->flexibleWidth(), 0);
    }
}

// maxWidth is inclusive and is compared with content plus padding: 300 still fits, 301 does not.
TEST_F(LayoutKitTest, CustomSizeFitterPinsTheWidthOnceTheContentIsTooWide) {
    MakeCanvas();
    RectTransform* box =
        MakeRect("Box", engine::GameObject::Find("Canvas"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 40});
    auto* group = box->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // 20 left and 20 right, the 40 that is added to the element's preferred width.
    group->padding = {20, 20, 0, 0};
    auto* element = box->gameObject()->AddComponent<engine::ui::LayoutElement>();
    auto* fitter = box->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
    auto* custom = box->gameObject()->AddComponent<UICustomSizeFitter>();
    custom->maxWidth = 300;

    element->SetPreferredWidth(260);  // 260 + 40 = 300: fits
    engine.Step();
    EXPECT_EQ(fitter->horizontalFit, engine::ui::ContentSizeFitter::FitMode::PreferredSize);

    // 261 + 40 = 301, one over the maximum. A ContentSizeFitter left on PreferredSize would make
    // the box 301 wide, so its horizontal fit has to be let go before the width can be held at
    // 300.
    element->SetPreferredWidth(261);
    engine.Step();
    EXPECT_EQ(fitter->horizontalFit, engine::ui::ContentSizeFitter::FitMode::Unconstrained);
    EXPECT_EQ(box->rect().width, 300);
}

// A screen whose list can report a header row.
class ListScreen : public Tarnwick::ZeltoCore::UIScreen, public IScrollHeaderController {
public:
    // Null means that the list has no header row, and the top of the content counts instead.
    RectTransform* header = nullptr;
    RectTransform* GetHeaderObject() override { return header; }
};

TEST_F(LayoutKitTest, HeaderBackgroundFadesInAsTheListScrollsUnderIt) {
    using Tarnwick::ZeltoCore::UIScreenController;
    engine::GameObject* canvas = MakeCanvas()->gameObject();
    // The background: the top 100 units of the 960 high canvas.
    RectTransform* background = MakeRect("HeaderBackground", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    auto* group = background->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = background->gameObject()->AddComponent<UIHeaderItemBackground>();
    fade->canvasGroup = group;
    // Alpha rises evenly from 0 at a distance of 0 to 1 at 200, so 100 gives 0.5 and 50 gives
    // 0.25.
    fade->transparencyCurve = engine::AnimationCurve::Linear(0, 0, 200, 1);
    engine.Step();
    EXPECT_EQ(group->alpha(), 0.0f);  // no navigator: the curve at 0

    auto* navigator = engine::GameObject::Create("ScreenController")->AddComponent<UIScreenController>();
    RectTransform* screens = MakeRect("Screens", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* screenRect = MakeRect("List", screens->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* screen = screenRect->gameObject()->AddComponent<ListScreen>();
    RectTransform* viewport =
        MakeRect("Scroll", screenRect->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchored and pivoted at the top, so its anchored y is the position of the list's top edge.
    // At 2000 units it is taller than the 960 high canvas.
    RectTransform* content = MakeRect("Content", viewport->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    screens->gameObject()->AddComponent<Tarnwick::ZeltoCore::UIScreenGroup>();
    engine.Step();
    fade->uiScreenController = navigator;
    screen->OpenScreen();

    struct Step {
        float contentTop;    // below the canvas top
        float headerRowTop;  // below the canvas top; < 0: no header row
        float distance;      // list top - background bottom (100 below the canvas top)
        float alpha;
    };
    // Without a header row the distance is 100 - contentTop: -100 gives 200 and 150 gives -50,
    // where the alpha stays at 0. In the last step the row sits at the canvas top, so it is
    // measured in place of the content and gives 100 again.
    for (const Step s : {Step{-100, -1, 200, 1.0f}, Step{0, -1, 100, 0.5f}, Step{50, -1, 50, 0.25f},
                         Step{150, -1, -50, 0.0f}, Step{150, 0, 100, 0.5f}}) {
        // Anchored y grows upwards, while contentTop counts downwards.
        content->SetAnchoredPosition({0, -s.contentTop});
        screen->header = nullptr;
        // The row hangs on the content, so its offset undoes the scroll: with the content 150 down
        // and the row wanted at 0, it is moved 150 up.
        if (s.headerRowTop >= 0)
            screen->header = MakeRect("HeaderRow", content->gameObject(), {0, 1}, {1, 1}, {0.5f, 1},
                                      {0, s.contentTop - s.headerRowTop}, {0, 60});
        engine.Step();
        // Checked apart from the alpha, which is flat below 0 and could not tell -50 from 0.
        EXPECT_NEAR(fade->distance(), s.distance, 0.01f) << s.contentTop;
        EXPECT_NEAR(group->alpha(), s.alpha, 1e-4f) << s.contentTop;
    }
}

}  // namespace
