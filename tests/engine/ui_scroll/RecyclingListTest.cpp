#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScrollFixture.h"
#include "engine/ui/RecyclingListView.h"

namespace {

using namespace engine;
using namespace engine::ui;
using scrolltest::ScrollTest;

// Views remember what they were bound to; the test reads it back.
class RecyclingListTest : public ScrollTest {
protected:
    RecyclingListView* MakeList(int count, float size,
                                RecyclingListView::Direction dir = RecyclingListView::Direction::Vertical) {
        const bool vertical = dir == RecyclingListView::Direction::Vertical;
        scroll_ = MakeScroll(Vector2(vertical ? 0 : 10, vertical ? 10 : 0), !vertical, vertical);
        if (vertical) {
            content_->SetAnchors(Vector2(0, 1), Vector2(1, 1));
            content_->SetPivot(Vector2(0.5f, 1));
        } else {
            content_->SetAnchors(Vector2(0, 0), Vector2(0, 1));
            content_->SetPivot(Vector2(0, 0.5f));
        }
        list_ = scroll_->gameObject()->AddComponent<RecyclingListView>();
        list_->direction = dir;
        list_->itemSize = size;
        list_->createView = [this](RecyclingListView&, int kind) {
            GameObject* go = GameObject::Create<RectTransform>("Item" + std::to_string(made_++));
            kinds_[go] = kind;
            return static_cast<RectTransform*>(go->transform());
        };
        list_->bindView = [this](RectTransform& view, int index) {
            bound_[view.gameObject()] = index;
            ++binds_;
        };
        list_->SetItemCount(count);
        return list_;
    }
    // Every shown view is bound to its own index and stands at its place.
    void ExpectConsistent() {
        for (int i : list_->shownIndices()) {
            RectTransform* v = list_->GetViewForIndex(i);
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(v->gameObject()->activeSelf());
            EXPECT_EQ(bound_[v->gameObject()], i);
            EXPECT_EQ(v->parent(), content_);
        }
    }
    // The items whose rectangles overlap the view now, by geometry.
    std::vector<int> Visible() const {
        std::vector<int> out;
        const float top = ContentY();  // how far the content is scrolled up
        for (int i : list_->shownIndices()) {
            const float start = list_->ItemStart(i), end = start + list_->ItemLength(i);
            if (end > top && start < top + kViewH) out.push_back(i);
        }
        return out;
    }
    // Every item that overlaps the view has a view.
    void ExpectCovers() {
        const float top = ContentY();
        const std::vector<int> shown = list_->shownIndices();
        for (int i = 0; i < list_->itemCount(); ++i) {
            const float start = list_->ItemStart(i), end = start + list_->ItemLength(i);
            if (end > top && start < top + kViewH) {
                EXPECT_TRUE(std::find(shown.begin(), shown.end(), i) != shown.end()) << "item " << i;
            }
        }
    }

    ScrollRect* scroll_ = nullptr;
    RecyclingListView* list_ = nullptr;
    int made_ = 0;
    int binds_ = 0;
    std::map<GameObject*, int> bound_;
    std::map<GameObject*, int> kinds_;
};

// 1,000 rows of 50 in a 400 view: about ten views exist however far the
// list scrolls, each bound to the row it shows.
TEST_F(RecyclingListTest, ThousandItemsUseOnlyTheViewsInSight) {
    MakeList(1000, 50);
    engine.Step();
    EXPECT_NEAR(content_->rect().height, 50000, 0.01f);
    EXPECT_EQ(list_->shownIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));  // 8 in sight and 1 more
    EXPECT_NEAR(list_->GetViewForIndex(3)->anchoredPosition().y, -150, 0.01f);
    EXPECT_NEAR(list_->GetViewForIndex(3)->rect().height, 50, 0.01f);
    ExpectConsistent();

    // Drag through a few screens, frame by frame.
    for (int step = 0; step < 5; ++step) {
        Drag(scroll_, kCentre, Vector2(0, 330), 6);
        ExpectConsistent();
        ExpectCovers();
    }
    EXPECT_LE(made_, 11);
    scroll_->StopMovement();

    // A jump far down the list rebinds the same views to the rows there.
    const int before = made_;
    list_->ScrollToIndex(500);
    EXPECT_NEAR(ContentY(), 500 * 50, 0.01f);
    std::vector<int> shown = list_->shownIndices();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 499);
    EXPECT_EQ(Visible().front(), 500);
    ExpectConsistent();
    EXPECT_EQ(made_, before);
    // With an offset the row stands that far below the view's top; the end stops at the last screen.
    list_->ScrollToIndex(500, 100);
    EXPECT_NEAR(ContentY(), 500 * 50 - 100, 0.01f);
    list_->ScrollToIndex(999);
    EXPECT_NEAR(ContentY(), 50000 - 400, 0.01f);
    list_->ScrollToIndex(-5);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // Animated: the clock brings it there.
    list_->ScrollToIndex(40, 0, 0.3f);
    engine.RunFor(0.4f);
    EXPECT_NEAR(ContentY(), 2000, 0.01f);
    EXPECT_EQ(Visible().front(), 40);
    ExpectConsistent();
    EXPECT_EQ(made_, before);
}

TEST_F(RecyclingListTest, CountChangesAndRefreshRebind) {
    MakeList(1000, 50);
    list_->ScrollToIndex(300);
    engine.Step();
    // Fewer items: back to the top with only what there is.
    list_->SetItemCount(3);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    EXPECT_EQ(list_->shownIndices(), (std::vector<int>{0, 1, 2}));
    ExpectConsistent();
    int inactive = 0;
    for (int i = 0; i < content_->childCount(); ++i)
        inactive += content_->GetChild(i)->gameObject()->activeSelf() ? 0 : 1;
    EXPECT_EQ(inactive, content_->childCount() - 3);  // the rest wait in the pool
    // None at all.
    list_->SetItemCount(0);
    EXPECT_TRUE(list_->shownIndices().empty());
    list_->SetItemCount(-1);
    EXPECT_EQ(list_->itemCount(), 0);
    // More again: the pooled views come back.
    const int made = made_;
    list_->SetItemCount(20);
    EXPECT_EQ(made_, made);
    ExpectConsistent();
    // Refresh rebinds what is shown, once each.
    const int binds = binds_;
    list_->Refresh();
    EXPECT_EQ(binds_ - binds, static_cast<int>(list_->shownIndices().size()));
}

// Rows of different kinds and sizes: a tall header, rows, a footer; views
// are reused only for rows of their own kind.
TEST_F(RecyclingListTest, KindsAndSizesPerItem) {
    scroll_ = nullptr;
    MakeList(0, 50);
    list_->spacing = 10;
    list_->paddingStart = 20;
    list_->kindOf = [](int i) { return i == 0 ? 1 : (i == 99 ? 2 : 0); };
    list_->sizeOf = [](int i) { return i == 0 ? 300.0f : (i == 99 ? 120.0f : 80.0f); };
    list_->SetItemCount(100);
    EXPECT_NEAR(list_->ItemStart(0), 20, 0.01f);
    EXPECT_NEAR(list_->ItemStart(1), 330, 0.01f);
    EXPECT_NEAR(list_->ItemStart(2), 420, 0.01f);
    EXPECT_NEAR(content_->rect().height, 20 + 300 + 98 * 80 + 120 + 99 * 10, 0.01f);
    EXPECT_EQ(kinds_[list_->GetViewForIndex(0)->gameObject()], 1);
    EXPECT_NEAR(list_->GetViewForIndex(0)->rect().height, 300, 0.01f);
    list_->ScrollToIndex(99);
    ExpectConsistent();
    EXPECT_EQ(kinds_[list_->GetViewForIndex(99)->gameObject()], 2);
    EXPECT_NEAR(list_->GetViewForIndex(99)->rect().height, 120, 0.01f);
    for (int i : list_->shownIndices()) EXPECT_EQ(kinds_[list_->GetViewForIndex(i)->gameObject()], list_->kindOf(i));
    ExpectCovers();
}

TEST_F(RecyclingListTest, HorizontalList) {
    MakeList(200, 100, RecyclingListView::Direction::Horizontal);
    engine.Step();
    EXPECT_NEAR(content_->rect().width, 20000, 0.01f);
    EXPECT_EQ(list_->shownIndices(), (std::vector<int>{0, 1, 2, 3}));  // 3 in a 300 view, and 1 more
    Drag(scroll_, kCentre, Vector2(-250, 0), 5);
    scroll_->StopMovement();
    EXPECT_NEAR(ContentX(), -250, 0.01f);
    EXPECT_EQ(list_->shownIndices(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ExpectConsistent();
    list_->ScrollToIndex(150);
    EXPECT_NEAR(ContentX(), -15000, 0.01f);
    EXPECT_NEAR(list_->GetViewForIndex(150)->anchoredPosition().x, 15000, 0.01f);
    ExpectConsistent();
}

}  // namespace
