// The administration tools on their own: the bar's steps over the packs, the
// tap counter's expiry on a stepped clock and admin mode, and the caption
// preview's paging.

#include <string>
#include <vector>

#include "config/AppSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/PopupsFixture.h"
#include "ui/admin/TapCounter.h"
#include "ui/admin/UIAdminNavBar.h"
#include "ui/admin/UIAdminTimeTravel.h"
#include "ui/admin/UICaptionPreview.h"
#include "ui/admin/UIScreen_CaptionPreview.h"

using namespace zelto;

namespace {

using namespace std::chrono;
using zelto::ui::UIAdminNavBar;
using Step = UIAdminNavBar::Step;
using Position = UIAdminNavBar::Position;

// A puzzle step that leaves a pack enters the next one at its first puzzle or the previous one at
// its last. With sizes 3, 2 and 4, going back from {1, 0} gives {0, 2}, and going forward from {2,
// 3} wraps to {0, 0}. A pack step lands on puzzle 0 whatever the puzzle was before, so {2, 3} goes
// back to {1, 0}.
TEST(AdminNavigationTest, StepsOverPackSizes) {
    struct Case {
        std::vector<int> sizes;
        Position at;
        Step step;
        // Empty when no pack holds a puzzle, since there is then no position to go to.
        std::optional<Position> to;
    };
    const std::vector<int> sizes{3, 2, 4};
    const Case cases[] = {
        {sizes, {0, 1}, Step::NextPuzzle, Position{0, 2}},
        {sizes, {0, 2}, Step::NextPuzzle, Position{1, 0}},
        {sizes, {2, 3}, Step::NextPuzzle, Position{0, 0}},
        {sizes, {1, 1}, Step::PrevPuzzle, Position{1, 0}},
        {sizes, {1, 0}, Step::PrevPuzzle, Position{0, 2}},
        {sizes, {0, 0}, Step::PrevPuzzle, Position{2, 3}},
        {sizes, {2, 1}, Step::NextPack, Position{0, 0}},
        {sizes, {0, 1}, Step::NextPack, Position{1, 0}},
        {sizes, {0, 1}, Step::PrevPack, Position{2, 0}},
        {sizes, {2, 3}, Step::PrevPack, Position{1, 0}},
        // Packs without puzzles are passed over, never entered at puzzle -1.
        {{3, 0, 4}, {2, 0}, Step::PrevPuzzle, Position{0, 2}},
        {{3, 0, 4}, {0, 2}, Step::NextPuzzle, Position{2, 0}},
        {{3, 0, 4}, {0, 0}, Step::NextPack, Position{2, 0}},
        {{0, 0}, {0, 0}, Step::NextPuzzle, std::nullopt},
        {{}, {0, 0}, Step::PrevPack, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto to = UIAdminNavBar::Next(c.sizes, c.at, c.step);
        // Both sides must agree on having a value before the block below reads them; a mismatch
        // ends the test here.
        ASSERT_EQ(to.has_value(), c.to.has_value())
            << c.at.pack << "." << c.at.puzzle << " " << static_cast<int>(c.step);
        if (to) {
            EXPECT_EQ(to->pack, c.to->pack) << c.at.pack << "." << c.at.puzzle << " " << static_cast<int>(c.step);
            EXPECT_EQ(to->puzzle, c.to->puzzle) << c.at.pack << "." << c.at.puzzle << " " << static_cast<int>(c.step);
        }
    }
}

// The text puts the day before the month, so 5 March reads 05/03. A month shift keeps the day
// where it can and otherwise takes the last day of the target month: 31 January plus one gives 29
// February in a leap year, and minus two crosses the year to 30 November.
TEST(AdminClockTest, DatesAndMonthShifts) {
    EXPECT_EQ(zelto::ui::UIAdminTimeTravel::DateText(local_days{2024y / March / 5}), "05/03/2024");
    const DateTime jan31 = local_days{2024y / January / 31};
    EXPECT_EQ(zelto::ui::UIAdminTimeTravel::AddMonths(jan31, 1), DateTime(local_days{2024y / February / 29}));
    EXPECT_EQ(zelto::ui::UIAdminTimeTravel::AddMonths(jan31, -2), DateTime(local_days{2023y / November / 30}));
}

class AdminToolsTest : public uitest::PopupsTest {
protected:
    void TearDown() override {
        // Admin mode is an application-wide setting, so it is switched off before the next test
        // can see it.
        AppSettings::EnableAdminMode(false);
        PopupsTest::TearDown();
    }
    // Taps `count` times, `gaps[i]` seconds of stepped time before tap i.
    int Taps(zelto::ui::TapCounter& counter, const std::vector<float>& gaps) {
        int fired = 0;
        counter.onTapComplete = [&fired] { ++fired; };
        for (float gap : gaps) {
            // The clock really advances in steps of 0.05 s, so a gap of 0.2 takes about four steps
            // before the tap is reported.
            engine.RunFor(gap, 0.05f);
            counter.Tap(engine::Time::unscaledTime());
        }
        return fired;
    }
};

TEST_F(AdminToolsTest, TapCounterFiresAfterTenQuickTapsInAdminModeOnly) {
    auto* counter = engine::GameObject::Create("Taps")->AddComponent<zelto::ui::TapCounter>();
    // Eleven taps, one more than needed, so the count of 1 below also shows that the extra tap
    // does not fire again.
    const std::vector<float> quick(11, 0.2f);
    std::vector<float> broken(10, 0.2f);
    // The longer pause comes before the sixth tap and splits the ten into two groups of five, too
    // few to fire even though the total is ten.
    broken[5] = 0.4f;
    EXPECT_EQ(Taps(*counter, quick), 0);  // admin mode off: taps count for nothing
    AppSettings::EnableAdminMode(true);
    EXPECT_EQ(Taps(*counter, quick), 1);
    EXPECT_EQ(Taps(*counter, broken), 0);
}

class CaptionPreviewTest : public uitest::PopupsTest {
protected:
    zelto::ui::UIScreen_CaptionPreview* Screen(int widgets, int classicCaptions) {
        auto* screen = zelto::ui::UIScreen_CaptionPreview::Create(nullptr, zelto::ui::PopupStyle::Light(), widgets);
        // The gathered captions are replaced right afterwards by numbered ones, so the page counts
        // depend only on the arguments. The captions are changed directly, which is why the page
        // has to be refreshed by hand.
        screen->Gather();
        screen->captions = {};
        for (int i = 0; i < classicCaptions; ++i) screen->captions[0].push_back("Caption " + std::to_string(i));
        screen->RefreshPage();
        return screen;
    }
    static std::string Page(const zelto::ui::UIScreen_CaptionPreview& s) { return s.pageLabel->text(); }
    // Widgets without a caption on the current page are switched off, so the active ones give the
    // number of captions shown.
    static int Shown(const zelto::ui::UIScreen_CaptionPreview& s) {
        int n = 0;
        for (const auto& p : s.previews) n += p->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

// 25 captions on 10 widgets make pages of 10, 10 and 5. Going back from page 1 wraps to page 3,
// which holds captions 20 to 24, so its fifth widget shows Caption 24.
TEST_F(CaptionPreviewTest, PagesWrapAtBothEndsAndCategoriesStartAtPageOne) {
    auto* screen = Screen(10, 25);
    EXPECT_EQ(Page(*screen), "Page 1/3");
    EXPECT_EQ(Shown(*screen), 10);
    screen->OnClick_Prev();
    EXPECT_EQ(Page(*screen), "Page 3/3");
    EXPECT_EQ(Shown(*screen), 5);
    EXPECT_EQ(screen->previews[4]->label->text(), "Caption 24");
    screen->OnClick_Next();
    EXPECT_EQ(Page(*screen), "Page 1/3");
    screen->OnClick_Next();
    screen->OnClick_Category();
    EXPECT_EQ(screen->categoryLabel->text(), "Daily");
    // The category was changed from page 2, so the 1 comes from a reset. An empty category has 0
    // pages, and stepping through it leaves the label as it is.
    EXPECT_EQ(Page(*screen), "Page 1/0");
    EXPECT_EQ(Shown(*screen), 0);
    screen->OnClick_Next();
    EXPECT_EQ(Page(*screen), "Page 1/0");
    screen->OnClick_Category();
    // There are three categories, so this third click returns to the first one, at page 1 and not
    // at the page that was left.
    screen->OnClick_Category();
    EXPECT_EQ(screen->categoryLabel->text(), "Classic");
    EXPECT_EQ(Page(*screen), "Page 1/3");
}

// The page size is the number of widgets, here 0, and cannot divide the 25 captions. The screen
// counts that as a single page, and both buttons stay on it.
TEST_F(CaptionPreviewTest, WithoutWidgetsThereIsNoPaging) {
    auto* screen = Screen(0, 25);
    EXPECT_EQ(screen->pageSize, 0);
    EXPECT_EQ(Page(*screen), "Page 1/1");
    screen->OnClick_Next();
    screen->OnClick_Prev();
    EXPECT_EQ(Page(*screen), "Page 1/1");
}

}  // namespace
