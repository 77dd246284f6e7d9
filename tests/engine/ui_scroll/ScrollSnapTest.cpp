#include <gtest/gtest.h>

#include <vector>

#include "ScrollFixture.h"
#include "engine/ui/ScrollSnap.h"

namespace {

using namespace engine;
using namespace engine::ui;
using scrolltest::ScrollTest;

// Four pages as wide as the 300 view, side by side.
class ScrollSnapTest : public ScrollTest {
protected:
    ScrollSnap* MakePages(int pages) {
        ScrollSnap* s = MakeScroll<ScrollSnap>(Vector2(kViewW * static_cast<float>(pages), kViewH), true, false);
        for (int i = 0; i < pages; ++i)
            MakeRect("Page" + std::to_string(i), content_->gameObject(), {0, 0}, {0, 1}, {0, 0.5f},
                     {kViewW * static_cast<float>(i), 0}, {kViewW, 0});
        Subscription sub = s->onPageChanged().Subscribe([this](int p) { changes_.push_back(p); });
        subs_.push_back(std::move(sub));
        engine.Step();
        return s;
    }
    std::vector<int> changes_;
    std::vector<Subscription> subs_;
};

TEST_F(ScrollSnapTest, SettlesOnTheNearestPageAfterASlowDrag) {
    ScrollSnap* s = MakePages(4);
    EXPECT_EQ(s->pageCount(), 4);
    // 100 to the left, slowly: page 0 is still nearest, it goes back.
    Drag(s, kCentre, Vector2(-100, 0), 30);
    engine.RunFor(0.4f);
    EXPECT_EQ(s->currentPage(), 0);
    EXPECT_NEAR(ContentX(), 0, 0.01f);
    // 200 to the left, slowly: page 1 is nearest.
    Drag(s, kCentre, Vector2(-200, 0), 30);
    EXPECT_EQ(s->currentPage(), 1);
    engine.RunFor(0.1f);
    EXPECT_LT(ContentX(), -200);  // on its way
    engine.RunFor(0.3f);
    EXPECT_NEAR(ContentX(), -300, 0.01f);
    EXPECT_EQ(changes_, (std::vector<int>{1}));
    engine.RunFor(0.5f);
    EXPECT_NEAR(ContentX(), -300, 0.01f);  // it stays: no inertia after settling
}

TEST_F(ScrollSnapTest, AFlickTurnsToTheNextPage) {
    ScrollSnap* s = MakePages(4);
    // 60 in 3 frames is 1,200 units a second: the next page, though page 0 is nearer.
    Drag(s, kCentre, Vector2(-60, 0), 3);
    engine.RunFor(0.4f);
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_NEAR(ContentX(), -300, 0.01f);
    // A flick back.
    Drag(s, kCentre, Vector2(60, 0), 3);
    engine.RunFor(0.4f);
    EXPECT_EQ(s->currentPage(), 0);
    // At the first page a flick back stays there.
    Drag(s, kCentre, Vector2(60, 0), 3);
    engine.RunFor(0.4f);
    EXPECT_EQ(s->currentPage(), 0);
    EXPECT_NEAR(ContentX(), 0, 0.01f);
    EXPECT_EQ(changes_, (std::vector<int>{1, 0}));
}

TEST_F(ScrollSnapTest, GoToPage) {
    ScrollSnap* s = MakePages(4);
    s->GoToPage(3, false);
    EXPECT_NEAR(ContentX(), -900, 0.01f);
    EXPECT_EQ(s->currentPage(), 3);
    s->GoToPage(9, true);  // clamped to the last
    EXPECT_EQ(s->currentPage(), 3);
    s->GoToPage(1, true);
    EXPECT_EQ(s->currentPage(), 1);
    engine.RunFor(0.1f);
    EXPECT_LT(ContentX(), -300);
    EXPECT_GT(ContentX(), -900);
    engine.RunFor(0.3f);
    EXPECT_NEAR(ContentX(), -300, 0.01f);
    EXPECT_EQ(changes_, (std::vector<int>{3, 1}));
}

}  // namespace
