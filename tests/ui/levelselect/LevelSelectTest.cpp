// The chapter list: which chapters it lists and at which item it opens, the
// level buttons' states and what pressing them starts, the skip to a locked
// level and the early opening of a chapter for coins.

#include <gtest/gtest.h>

#include "content/ZLXPackEntryData.h"
#include "core/screens/UIScreenController.h"
#include "playerdata/PlayerData.h"
#include "ui/levelselect/ListsFixture.h"
#include "ui/levelselect/UIChapterComingSoon.h"
#include "ui/levelselect/UIChapterLevelList.h"
#include "ui/levelselect/UIChapterLevelListButton.h"
#include "ui/levelselect/UIPopup_ComingSoon.h"
#include "ui/levelselect/UIScreen_LevelSelect.h"
#include "ui/store/UIPopup_Store.h"

using namespace zelto;

using namespace zelto::ui;
using ClassicMode = IPlayerData::ClassicMode;

namespace {

// Tests here install their packs with UsePacks first, then set progress, and build a screen, list
// or item last, so that a view loads from the state it is meant to show. Items of the open list
// are numbered with the header at 0 and the title at 1, so the chapter of pack p sits at item p +
// 2.
class LevelSelect : public liststest::ListsTest {
protected:
    // OpenScreen is given a type and no pointer, so the screen has to be built first. The step
    // then gives it one frame before the caller looks at its items. A test that opens the list
    // repeatedly destroys the previous screen before the next call.
    UIScreen_LevelSelect* OpenList() {
        UIScreen_LevelSelect* screen = UIScreen_LevelSelect::Build(nullptr, ListStyle::Light());
        Tarnwick::ZeltoCore::UIScreenController::OpenScreen<UIScreen_LevelSelect>();
        engine.Step(kStep);
        return screen;
    }
    // Builds one chapter's list on its own, without a screen around it. The template is chosen
    // from the pack before building, and Init runs before LoadPackIndex, the order each list or
    // item in these tests uses.
    UIChapterLevelList* Chapter(int pack) {
        UIChapterLevelList* list =
            UIChapterLevelList::Build(nullptr, UIChapterLevelList::TemplateFor(pack), ListStyle::Light());
        list->Init();
        list->LoadPackIndex(pack);
        return list;
    }
    // Folds a button's state and label into one string, so a single comparison checks both. The
    // unlocked root is looked at first, and "hidden" means that neither root is active. activeSelf
    // reads the object's own flag, so it doesn't matter that the list has no active screen above
    // it.
    static std::string Shown(const UIChapterLevelListButton& b) {
        if (b.unlockedRoot.Get()->activeSelf()) return "reached " + b.unlockedText.Get()->text();
        if (b.lockedRoot.Get()->activeSelf()) return "locked " + b.lockedText.Get()->text();
        return "hidden";
    }
};

TEST_F(LevelSelect, ListsTheLeadingClassicChaptersUpToTheFirstComingSoon) {
    // A daily pack among the leading packs ends the chapters, as the
    // chapter count of the player data counts them.
    UsePacks({{"classic_0", 3}, {"classic_1", 10}, {"daily_01_03", 31}, {"classic_2", 20}});
    // classic_2 stands behind the daily pack and is therefore left out, although it is a classic
    // pack within the cap.
    EXPECT_EQ(UIScreen_LevelSelect::ListedChapterPacks(), (std::vector<int>{0, 1}));
    UIScreen_LevelSelect* screen = OpenList();
    EXPECT_EQ(screen->totalChapters, data->GetChapterCount(false));
    // Two chapters plus the header, the title and the footer make five items, which puts the
    // footer at index 4.
    EXPECT_EQ(screen->totalElements, 2 + 3);
    EXPECT_EQ(screen->KindOf(2), UIScreen_LevelSelect::Starter);
    EXPECT_EQ(screen->KindOf(3), UIScreen_LevelSelect::Ten);
    EXPECT_EQ(screen->KindOf(4), UIScreen_LevelSelect::Footer);

    // Chapters past the cap are coming soon and not listed; a manifest whose
    // first classic pack is already one lists no chapter.
    UsePacks(Chapters(18, 1));
    // Of the packs classic_0 to classic_17 the first sixteen are listed, classic_0 to classic_15.
    EXPECT_EQ(UIScreen_LevelSelect::ListedChapterPacks().size(), 16u);
    // classic_1 would be listable by itself, but the list stops at the first coming-soon pack and
    // so doesn't reach it.
    UsePacks({{"classic_16", 1}, {"classic_1", 1}});
    EXPECT_TRUE(UIScreen_LevelSelect::ListedChapterPacks().empty());
}

TEST_F(LevelSelect, ChoosesTheTemplateByPackAndLockState) {
    UsePacks(Chapters(14, 20));
    data->SetClassicData({12, 0, 0});
    data->StartThrottleChapter(11);  // 12 waits for its time lock, 13 is next in line
    UIScreen_LevelSelect* screen = OpenList();
    using K = UIScreen_LevelSelect::Kind;
    // With item = pack + 2, item 13 is pack 11, the last open one; item 14 is pack 12, which is
    // throttled; item 15 is pack 13, still coming soon. Fourteen packs end at item 15, so the
    // footer is item 16.
    const std::pair<int, int> cases[] = {{0, K::Header},     {1, K::Title},       {2, K::Starter},
                                         {3, K::Ten},        {4, K::Twenty},      {13, K::Twenty},
                                         {14, K::Throttled}, {15, K::ComingSoon}, {16, K::Footer}};
    for (const auto& [item, kind] : cases) EXPECT_EQ(screen->KindOf(item), kind) << "item " << item;
    // TemplateFor sees a pack index and no lock state. Packs 0 and 1 have templates of their own,
    // and pack 7 stands for the later ones with twenty buttons.
    EXPECT_EQ(UIChapterLevelList::TemplateName(UIChapterLevelList::TemplateFor(0)), "ChapterLevelsStarter");
    EXPECT_EQ(UIChapterLevelList::TemplateName(UIChapterLevelList::TemplateFor(1)), "ChapterLevels10");
    EXPECT_EQ(UIChapterLevelList::TemplateName(UIChapterLevelList::TemplateFor(7)), "ChapterLevels20");
}

TEST_F(LevelSelect, OpensAtTheProgressChapter) {
    UsePacks(Chapters(18, 2));
    struct Case {
        ClassicMode progress;
        int item;
    };
    // Chapter 0 scrolls to the top; all complete with coming-soon chapters
    // opens at the chapter of the cap (15 + 2).
    for (const Case& c : {Case{{0, 1, 0}, 0}, Case{{1, 0, 0}, 3}, Case{{5, 1, 0}, 7}, Case{{16, 0, 0}, 17}}) {
        // Chapter 1 gives item 1 + 2 = 3 and chapter 5 gives 7. Two cases leave that rule: chapter
        // 0 gives 0 instead of 2, and chapter 16 gives 17 instead of 18, since the last listed
        // chapter is 15.
        data->SetClassicData(c.progress);
        UIScreen_LevelSelect* screen = OpenList();
        EXPECT_EQ(screen->ScrollTarget(), c.item) << "chapter " << c.progress.chapterIndex;
        // ScrollTarget tells where the list means to go; a view existing for that index shows that
        // the list has really built the item there.
        EXPECT_NE(screen->listViewController.Get()->GetViewForIndex(c.item), nullptr);
        // Removed at once, so that the next round's OpenScreen doesn't meet two screens of the
        // same type.
        engine::DestroyImmediate(screen->gameObject());
    }
    // All complete and nothing coming soon: the top.
    UsePacks(Chapters(4, 2));
    // Progress still holds chapter 16 from the last round. With four packs that lies past the end,
    // so everything counts as complete without another SetClassicData.
    EXPECT_TRUE(data->AllClassicLevelsComplete());
    EXPECT_EQ(OpenList()->ScrollTarget(), 0);
}

TEST_F(LevelSelect, LevelButtonsShowReachedLockedAndMissingLevels) {
    // classic_3 has 18 puzzles but is shown on the template with twenty buttons, which leaves its
    // last two buttons without a level.
    UsePacks({{"classic_0", 3}, {"classic_1", 10}, {"classic_2", 20}, {"classic_3", 18}, {"classic_4", 20}});
    // Chapter 3, puzzle 4, phrase 2: chapters 0 to 2 are finished, chapter 3 is reached up to its
    // fifth button, and chapter 4 is locked throughout.
    data->SetClassicData({3, 4, 2});
    for (int pack : {0, 1, 2}) {
        for (const auto& b : Chapter(pack)->buttons) EXPECT_EQ(Shown(*b.Get()).substr(0, 7), "reached") << pack;
    }
    const auto& third = Chapter(3)->buttons;
    ASSERT_EQ(third.size(), 20u);
    EXPECT_EQ(Shown(*third[0].Get()), "reached 34");  // 3 + 10 + 20 + 1
    EXPECT_EQ(Shown(*third[4].Get()), "reached 38");
    // Numbers run on across chapters, so index 5 is 33 + 6 = 39 and index 17, the last real
    // puzzle, is 33 + 18 = 51. The buttons behind it show a dash instead of a number.
    EXPECT_EQ(Shown(*third[5].Get()), "locked 39");
    EXPECT_EQ(Shown(*third[17].Get()), "locked 51");
    EXPECT_EQ(Shown(*third[18].Get()), "locked -");
    EXPECT_EQ(Shown(*third[19].Get()), "locked -");
    for (const auto& b : Chapter(4)->buttons) EXPECT_TRUE(b.Get()->locked);
    EXPECT_TRUE(third[4].Get()->currentMark.Get()->activeSelf());
    EXPECT_FALSE(third[3].Get()->currentMark.Get()->activeSelf());

    // The current puzzle resumes at the progress's phrase, an earlier one
    // starts at phrase 0; locked and missing buttons load nothing.
    third[4].Get()->Activate();
    ASSERT_TRUE(LevelContext::hasGameModel());
    EXPECT_EQ(LevelContext::current().packIndex, 3);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 4);
    EXPECT_EQ(LevelContext::current().phraseIndex, 2);
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::LevelSelect);
    third[2].Get()->Activate();
    EXPECT_EQ(LevelContext::current().puzzleIndex, 2);
    EXPECT_EQ(LevelContext::current().phraseIndex, 0);
    EXPECT_EQ(Count(sounds, SoundscapeEvents::UI3), 2);
    // A button without a level doesn't even offer the skip, while a locked one with a level opens
    // a dialog when activated.
    third[19].Get()->Activate();
    EXPECT_FALSE(DialogOpen());
    // Play is called directly because Activate on a locked button would open the skip dialog. The
    // puzzle index staying at 2 shows that Play itself refuses a locked level.
    third[5].Get()->Play();
    EXPECT_EQ(LevelContext::current().puzzleIndex, 2);
}

TEST_F(LevelSelect, SkippingToALockedLevelTakesTwoConfirmations) {
    UsePacks({{"classic_0", 3}, {"classic_1", 10}, {"classic_2", 20}});
    data->SetClassicData({1, 2, 0});
    UIChapterLevelListButton* target = Chapter(2)->buttons[5].Get();
    ASSERT_TRUE(target->locked);

    struct Case {
        bool first, second, skipped;
    };
    // The skipping case has to come last: it moves the progress and loads a level, after which the
    // target is no longer locked and hasGameModel stays true.
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}}) {
        target->Activate();
        ASSERT_TRUE(DialogOpen());
        // The dialog names the level by its running number: 3 + 10 puzzles before chapter 2, then
        // index 5, gives 13 + 6 = 19.
        EXPECT_EQ(DialogMessage(), "Jump ahead to 19?");
        // The first dialog has no header and the second asks "Are you sure?", so the header tells
        // which of the two is open.
        EXPECT_EQ(DialogHeader(), "");
        if (!c.first) {
            Dialog().OnClick_Cancel();
        } else {
            Dialog().OnClick_Confirm();
            ASSERT_TRUE(DialogOpen());
            EXPECT_EQ(DialogHeader(), "Are you sure?");
            EXPECT_TRUE(Dialog().seriousButton.Get()->activeSelf());
            if (c.second)
                Dialog().OnClick_Serious();
            else
                Dialog().OnClick_Cancel();
        }
        EXPECT_FALSE(DialogOpen());
        // A skip writes the target itself as progress, at phrase 0. Cancelling at either dialog
        // leaves chapter 1, puzzle 2 as it was.
        EXPECT_EQ(data->GetClassicData(), c.skipped ? ClassicMode(2, 5, 0) : ClassicMode(1, 2, 0));
        EXPECT_EQ(LevelContext::hasGameModel(), c.skipped);
    }
    EXPECT_EQ(LevelContext::current().packIndex, 2);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 5);
}

TEST_F(LevelSelect, AChapterOpensEarlyOnlyWhenTheCoinsCoverThePrice) {
    UsePacks(Chapters(14, 3));
    // The popup's offer is for the progress's chapter and closes the popup;
    // an open chapter costs nothing.
    data->SetClassicData({5, 0, 0});
    auto* popup = static_cast<UIPopup_ComingSoon*>(UIGlobal::ComingSoon());
    ASSERT_NE(popup, nullptr);
    popup->OpenPopup();
    engine.Step(kStep);
    EXPECT_EQ(popup->price.Get()->text(), "250");
    // Chapter 5 is already open, so the level loads without a purchase even though the popup shows
    // a price.
    popup->OnClick_PlayNow();
    EXPECT_FALSE(Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(popup));
    EXPECT_EQ(LevelContext::current().packIndex, 5);
    // Clears the level just loaded; otherwise the later check that a refused purchase loads
    // nothing would find this one.
    LevelContext::Reset();

    data->SetClassicData({12, 0, 0});
    data->StartThrottleChapter(11);
    // Built with true, the item carries the coin offer for a waiting chapter. The test below
    // builds it with false and finds the offer inactive.
    UIChapterComingSoon* item = UIChapterComingSoon::Build(nullptr, true, ListStyle::Light());
    item->Init();
    item->LoadPackIndex(12);
    EXPECT_EQ(item->playNowButtonCostValue.Get()->text(), "250");
    EXPECT_TRUE(item->coinUnlockOffer.Get()->activeSelf());
    EXPECT_FALSE(item->lockedIcon.Get()->activeSelf());

    // One coin below the price of 250: the purchase is refused, the balance stays and the dialog
    // leads to the store.
    SetCoins(249);
    item->OnClick_PlayNow();
    EXPECT_EQ(Count(sounds, SoundscapeEvents::Herring), 1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogMessage(), "Not enough coins.");
    Dialog().OnClick_Confirm();  // "Get more coins"
    EXPECT_TRUE(Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(UIGlobal::Store()));
    UIGlobal::Store()->Close();
    EXPECT_EQ(data->GetCoinBalance(), 249);
    EXPECT_FALSE(data->HasPurchasedChapter("classic_12"));
    EXPECT_FALSE(LevelContext::hasGameModel());

    // Exactly the price is enough, so the comparison includes equality and the balance ends at 0.
    SetCoins(250);
    item->OnClick_PlayNow();
    EXPECT_EQ(data->GetCoinBalance(), 0);
    EXPECT_TRUE(data->HasPurchasedChapter("classic_12"));
    EXPECT_EQ(Count(sounds, SoundscapeEvents::PurchaseComplete), 2);  // the free opening too
    ASSERT_TRUE(LevelContext::hasGameModel());
    EXPECT_EQ(LevelContext::current().packIndex, 12);
    EXPECT_EQ(LevelContext::current().puzzleIndex, 0);
    EXPECT_EQ(GameContext::current().navigationContext, NavigationContext::LevelSelect);

    // Bought once: listed as an opened chapter, and not sold again.
    SetCoins(300);
    // 300 coins would cover the price again, so an unchanged balance proves that the earlier
    // purchase is recognised, not that coins were short.
    item->OnClick_PlayNow();
    EXPECT_EQ(data->GetCoinBalance(), 300);
    UIScreen_LevelSelect* screen = OpenList();
    // Item 14 is pack 12. Under the same progress and throttle it is listed as Throttled while
    // unbought.
    EXPECT_EQ(screen->KindOf(14), UIScreen_LevelSelect::Twenty);
}

TEST_F(LevelSelect, ComingSoonItemsShowTheirLockState) {
    UsePacks(Chapters(14, 3));
    data->SetClassicData({11, 0, 0});
    data->StartThrottleChapter(11);  // 12 pending, 13 locked
    UIChapterComingSoon* item = UIChapterComingSoon::Build(nullptr, false, ListStyle::Light());
    item->Init();
    item->LoadPackIndex(12);
    EXPECT_EQ(item->header.Get()->text(), "Chapter 12");
    EXPECT_TRUE(item->ctaRoot.Get()->activeSelf());
    EXPECT_FALSE(item->coinUnlockOffer.Get()->activeSelf());
    EXPECT_FALSE(item->lockedIcon.Get()->activeSelf());
    // The same item is loaded a second time, so LoadPackIndex must also switch off what pack 12
    // had switched on.
    item->LoadPackIndex(13);
    EXPECT_FALSE(item->ctaRoot.Get()->activeSelf());
    EXPECT_TRUE(item->lockedIcon.Get()->activeSelf());
}

}  // namespace
