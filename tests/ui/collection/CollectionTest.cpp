// The token collection and the token set display: which sets are listed and
// in what order, the rows' growth by the safe area, and the token set's
// modes, slots and bounds.

#include <chrono>
#include <memory>
#include <string>

#include "config/ChapterConfig.h"
#include "config/GameTime.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/SpecialEventsManager.h"
#include "content/TokenRepository.h"
#include "support/ContentRoots.h"
#include "support/TestSupport.h"
#include "ui/PopupsFixture.h"
#include "ui/collection/UIPopup_Collection.h"
#include "ui/collection/UITokenSet.h"
#include "ui/popups/UIGlobal.h"

using namespace zelto;

namespace {

using namespace std::chrono;
using zelto::ui::UIPopup_Collection;
using zelto::ui::UITokenSet;

// Sets of every kind: a classic set of chapter 1, one of chapter 2 (coming
// soon under a cap of 1), one no chapter unlocks, a daily set, an empty set
// and two events' sets that share the spring pack.
constexpr const char* kTokens = R"([
  {"id": "pets", "gameMode": 0, "themeId": "meadow",
   "tokens": [{"id": "dog", "sheet": "animals", "setIndex": 0, "sheetIndex": 0},
              {"id": "cat", "sheet": "animals", "setIndex": 1, "sheetIndex": 1},
              {"id": "owl", "sheet": "animals", "setIndex": 2, "sheetIndex": 2}]},
  {"id": "winter", "gameMode": 2, "themeId": null,
   "tokens": [{"id": "snow", "sheet": "plants", "setIndex": 0, "sheetIndex": 0}]},
  {"id": "wild", "gameMode": 0, "themeId": null,
   "tokens": [{"id": "fox", "sheet": "animals", "setIndex": 0, "sheetIndex": 3}]},
  {"id": "orphans", "gameMode": 0, "themeId": null,
   "tokens": [{"id": "yeti", "sheet": "animals", "setIndex": 0, "sheetIndex": 0}]},
  {"id": "days", "gameMode": 1, "themeId": null,
   "tokens": [{"id": "sun", "sheet": "plants", "setIndex": 0, "sheetIndex": 0}]},
  {"id": "nothing", "gameMode": 0, "themeId": null, "tokens": []},
  {"id": "flowers", "gameMode": 2, "themeId": null,
   "tokens": [{"id": "tulip", "sheet": "plants", "setIndex": 0, "sheetIndex": 0},
              {"id": "daisy", "sheet": "plants", "setIndex": 1, "sheetIndex": 1},
              {"id": "rose", "sheet": "plants", "setIndex": 2, "sheetIndex": 2}]}
])";

// Loads the token catalogue, the packs and the special events from a temporary content folder, so
// the tests see the sets in kTokens. What is loaded sits behind static calls, which is why
// TearDown resets every repository and config that SetUp fills.
class CollectionTest : public uitest::PopupsTest {
protected:
    // The order matters: the content roots must point at the temporary folder before the tokens
    // file is written and loaded, and the chapter config is in place before any test lists sets. A
    // failed ASSERT leaves SetUp at once; the test body is then skipped, but TearDown still runs.
    void SetUp() override {
        PopupsTest::SetUp();
        testsupport::InstallContentRoots(content.Path());
        platform::Storage::SetDataPath(dir.Path());
        auto chapters = std::make_unique<ChapterConfig>();
        // Keeps chapter 2 closed, so "wild" stays out of the lists until a test replaces this
        // config.
        chapters->chapterNumberCap = 1;
        ChapterConfig::Set(std::move(chapters));
        testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "tokens/tokens.json", kTokens);
        // Lives until SetUp returns, so messages from all the loads below are captured as well.
        testsupport::LogCapture quiet;  // the test tokens have no sprite sheets
        PackRepository::LoadAsync();
        ASSERT_TRUE(TokenRepository::Load());
        ASSERT_TRUE(SpecialEventRepository::Load());
        SpecialEventsManager::Load();
    }
    // Undoes the loads before the base class takes the scene down. Without the resets, tokens
    // unlocked by one test could still count in the next.
    void TearDown() override {
        TokenRepository::Reset();
        SpecialEventsManager::Reset();
        SpecialEventRepository::Reset();
        PackRepository::Reset();
        ChapterConfig::Unload();
        AppConfig::Unload();
        PopupsTest::TearDown();
    }
    // Joins the set ids with commas, so one string comparison checks both which sets are listed
    // and their order. An empty list gives an empty string.
    static std::string Ids(const std::vector<UIPopup_Collection::TokenSetInfo>& sets) {
        std::string ids;
        for (const auto& info : sets) ids += (ids.empty() ? "" : ",") + info.set->id;
        return ids;
    }
    testsupport::TempDir content;
};

TEST_F(CollectionTest, ListsCurrentThenCompletedEventsThenClassicSets) {
    // On 15 January the "flowers" event is running; on 9 March neither event is. The dates are
    // passed to ListSets directly, so no clock needs to be pinned here.
    const DateTime springWeek = local_days{2024y / January / 15};
    const DateTime laterWeek = local_days{2024y / March / 9};
    // Nothing unlocked: only this week's event and the open chapter's set.
    EXPECT_EQ(Ids(UIPopup_Collection::ListSets(springWeek)), "flowers,pets");
    // "pets" is listed although none of its tokens is unlocked: an open chapter is enough for a
    // classic set, whereas an event set must be current or complete.
    EXPECT_EQ(Ids(UIPopup_Collection::ListSets(laterWeek)), "pets");
    // The spring pack's tokens all unlocked: both events that use it are complete.
    for (const char* token : {"tulip", "daisy", "rose"}) TokenRepository::UnlockToken(token, false);
    // The current event leads and is listed once, although it is also complete. "winter" follows
    // as a completed event even though its own token, "snow", was not unlocked, because completion
    // is judged by the shared pack.
    EXPECT_EQ(Ids(UIPopup_Collection::ListSets(springWeek)), "flowers,winter,pets");
    // With no event running, "flowers" loses its lead and takes its place among the completed
    // events, behind "winter".
    EXPECT_EQ(Ids(UIPopup_Collection::ListSets(laterWeek)), "winter,flowers,pets");
    // No cap: the second chapter's set joins.
    ChapterConfig::Set(std::make_unique<ChapterConfig>());
    // The new config takes effect without reloading any repository, so the cap is applied when the
    // list is made. "orphans", "days" and "nothing" stay out even now: no cap was holding them
    // back.
    EXPECT_EQ(Ids(UIPopup_Collection::ListSets(laterWeek)), "winter,flowers,pets,wild");
}

// One token of the three in "pets" is enough; the set need not be complete.
TEST_F(CollectionTest, HasTokensToShowOnceAnyTokenIsUnlocked) {
    EXPECT_FALSE(UIPopup_Collection::HasTokensToShow());
    TokenRepository::UnlockToken("cat", false);
    EXPECT_TRUE(UIPopup_Collection::HasTokensToShow());
}

// The growth functions are static and work on plain numbers, so no fixture is needed. The header's
// unsafe band is what remains above the safe area: 2400 - 2300 - 50 = 50 px, which scales to 50 *
// 1920 / 2400 = 40 reference units.
TEST(CollectionRowsTest, FirstAndLastRowsGrowByTheUnsafeBands) {
    // A 2400 px screen whose safe area is 2300 high from 50 up, on a 1920 reference.
    EXPECT_FLOAT_EQ(UIPopup_Collection::HeaderGrowth(2400, 2300, 50, 1920), 40.0f);
    // The footer's band is simply the safe area's lower edge: 50 px, again 40 units.
    EXPECT_FLOAT_EQ(UIPopup_Collection::FooterGrowth(2400, 50, 1920), 40.0f);
    EXPECT_FLOAT_EQ(UIPopup_Collection::HeaderGrowth(960, 960, 0, 960), 0.0f);
    // A screen of height zero must give no growth; a plain division by the height would give NaN
    // and fail the comparison.
    EXPECT_FLOAT_EQ(UIPopup_Collection::HeaderGrowth(0, 0, 0, 960), 0.0f);
}

TEST_F(CollectionTest, ShowingListsTheRowsAndReopeningRebuildsFromTheUnlocks) {
    UIPopup_Collection* popup = zelto::ui::UIGlobal::Collection();
    ASSERT_NE(popup, nullptr);
    // Pins the day to one without a running event, so with nothing unlocked "pets" is the only set
    // row.
    GameTime::SetDate(local_days{2024y / March / 9});
    popup->OpenPopup();
    engine.Step(kStep);
    EXPECT_EQ(popup->totalElements, 4);  // header, title, pets, footer
    ASSERT_NE(popup->GetHeaderObject(), nullptr);
    // Rows count from zero, so index 2 is the first set, after the header and the title.
    auto* row = popup->listViewController->GetViewForIndex(2);
    ASSERT_NE(row, nullptr);
    UITokenSet* set = row->gameObject()->GetComponentInChildren<UITokenSet>();
    EXPECT_EQ(set->tokenSet.set->id, "pets");
    EXPECT_FALSE(set->IsShowing(0));
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(popup->isOpen());

    // The unlock happens while the popup is closed, so the token can only appear because opening
    // builds the rows from the current unlocks.
    TokenRepository::UnlockToken("dog", false);
    popup->OpenPopup();
    engine.Step(kStep);
    // The row is looked up again, because the view found before closing need not be the one in use
    // after the rebuild.
    set = popup->listViewController->GetViewForIndex(2)->gameObject()->GetComponentInChildren<UITokenSet>();
    EXPECT_TRUE(set->IsShowing(0));
    EXPECT_FALSE(set->IsShowing(1));
    GameTime::ResetDate();
}

// Adds a single token set display, built outside the popup, so that modes and slots can be checked
// without the list. The pointer does not own the display; it hangs under the fixture's global
// object.
class TokenSetTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        display = UITokenSet::Build(global->gameObject(), zelto::ui::UITokenSetStyle{});
    }
    // Counts the slots in use, whether their token shows or is hidden. A set of three therefore
    // gives 3 in each mode.
    int ActiveSlots() const {
        int n = 0;
        for (const auto& slot : display->tokenSlots) n += slot->activeSelf() ? 1 : 0;
        return n;
    }
    UITokenSet* display = nullptr;
};

TEST_F(TokenSetTest, ModesShowTokensAndTheTickOnlyWhenAllShow) {
    TokenRepository::UnlockToken("dog", false);
    const auto pets = TokenRepository::GetSet("pets");
    struct Case {
        UITokenSet::LoadMode mode;
        bool shown[3];
        bool tick;
    };
    // Only "dog" is unlocked, so Unlocked shows slot 0 alone. Revealed shows all three and brings
    // the tick although "cat" and "owl" are still locked: the tick follows what is shown, not what
    // is unlocked.
    const Case cases[] = {
        {UITokenSet::LoadMode::Unlocked, {true, false, false}, false},
        {UITokenSet::LoadMode::Hidden, {false, false, false}, false},
        {UITokenSet::LoadMode::Revealed, {true, true, true}, true},
    };
    // The same display is loaded again for each case, so a load must also clear what the previous
    // mode left behind.
    for (const Case& c : cases) {
        display->Load(pets, nullptr, c.mode, false);
        EXPECT_EQ(ActiveSlots(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(display->IsShowing(i), c.shown[i]) << static_cast<int>(c.mode) << " slot " << i;
            // Each slot shows either its token or its hidden picture, never both.
            EXPECT_EQ(display->tokenHidden[static_cast<std::size_t>(i)]->enabled(), !c.shown[i]);
        }
        EXPECT_EQ(display->completionTick->activeSelf(), c.tick) << static_cast<int>(c.mode);
    }
    display->SetTokenCollected(*TokenRepository::Get("owl"), true);
    EXPECT_TRUE(display->IsShowing(2));
    EXPECT_NE(display->GetTokenTransform(*TokenRepository::Get("owl")), nullptr);
}

TEST_F(TokenSetTest, TokensOutsideTheSlotsOrTheSetAreLoggedAndLeftOut) {
    auto big = std::make_shared<TokenSetModel>();
    big->id = "big";
    // Makes t0 to t6, two more than the display has slots. The set is built by hand and is not in
    // the repository.
    for (int i = 0; i < 7; ++i) {
        auto token = std::make_shared<TokenModel>();
        token->id = "t" + std::to_string(i);
        token->set = big;
        big->tokens.push_back(token);
    }
    testsupport::LogCapture log;
    display->Load(big, nullptr, UITokenSet::LoadMode::Revealed, false);
    EXPECT_EQ(ActiveSlots(), TokenSetModel::SIZE);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "set big has 7 tokens for 5 slots"));
    // The two tokens without a slot do not hold the tick back; the five that have one all show.
    EXPECT_TRUE(display->completionTick->activeSelf());
    // The sixth token has no slot; a token of another set neither.
    EXPECT_EQ(display->GetTokenTransform(*big->tokens[5]), nullptr);
    display->SetTokenCollected(*TokenRepository::Get("dog"), true);
    // One error comes from the lookup of the sixth token and one from "dog", which belongs to
    // "pets". Neither call fails harder than that.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no slot"), 2);
    // An id the catalogue does not know: one error, nothing changes.
    log.Clear();
    EXPECT_EQ(display->GetTokenTransform(std::string("unicorn")), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
