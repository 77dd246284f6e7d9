// The menus' entry and the title screen with the composed menus over a loaded
// player data: the welcome-or-title choice, the chapter button over a
// manifest of chapters (unlocked, time-locked, locked at the cap, past the
// last chapter), the bundle offer and its once-per-title rule, the staged
// entrance on the stepped clock, the news dot and the quit question.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/GameTime.h"
#include "content/TranslationKeys.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ports/IPlayerData.h"
#include "shell/level/LevelContext.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/screens/MenuFixture.h"
#include "ui/screens/UIScreen_News.h"
#include "ui/store/UIPopup_Bundle.h"

using namespace zelto;

namespace uitest {
namespace {

using zelto::ui::TitleUI;
using zelto::ui::UIPopup_Bundle;
using zelto::ui::UIScreen_News;
using zelto::ui::UIScreen_Title;
using EnterMode = UIScreen_Title::EnterMode;

class TitleScreenTest : public MenuTest {};

DateTime Day(int year, unsigned month, unsigned day) {
    return DateTime{std::chrono::local_days{std::chrono::year{year} / month / day}};
}

TEST_F(TitleScreenTest, TheWelcomeShowsOnlyOnAFirstRunAtTheFirstPuzzle) {
    BuildMenus();
    // The first entry waits for the player data, then opens the welcome screen.
    ASSERT_TRUE(engine.RunUntil([] { return WelcomeOpen(); }, 1.0f));
    EXPECT_FALSE(TitleOpen());
    EXPECT_TRUE(TitleUI::hasLoaded);

    struct Case {
        IPlayerData::ClassicMode progress;
        bool hasLoaded;
        bool welcome;
    };
    // Progress never moves back, so the cases climb.
    const Case cases[] = {
        {{0, 0, 0}, false, true},  {{0, 0, 3}, false, true},  // the phrase plays no part
        {{0, 0, 3}, true, false},                             // a puzzle was entered in this run
        {{0, 1, 0}, false, false}, {{2, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress.chapterIndex << ":" << c.progress.puzzleIndex << ":"
                                        << c.progress.phraseIndex << " loaded " << c.hasLoaded);
        data->SetClassicData(c.progress);
        TitleUI::ResetGame();
        TitleUI::hasLoaded = c.hasLoaded;
        TitleUI::Enter(std::nullopt);
        engine.Step(kStep);
        EXPECT_EQ(WelcomeOpen(), c.welcome);
        EXPECT_EQ(TitleOpen(), !c.welcome);
        EXPECT_EQ(TitleUI::hasSeenTitleScreen, !c.welcome);
    }

    // Back from a puzzle: the menus' root comes up again and enters the
    // title with the mode the shell stored.
    menus->SetActive(false);
    Services::Get<ITitleUI>().SetEnterMode(EnterMode::Half);
    menus->SetActive(true);
    EXPECT_TRUE(TitleOpen());
    EXPECT_EQ(Title()->enterMode, EnterMode::Half);
}

TEST_F(TitleScreenTest, TheChapterButtonFollowsTheProgressChaptersLockState) {
    ASSERT_NO_FATAL_FAILURE(UseChapters(16, 10));
    BuildMenus();
    UIScreen_Title* title = OpenTitle();
    auto chapterShown = [&] { return Shown(title->chapterSubtitle->gameObject()); };
    auto comingSoon = [&] { return Shown(title->comingSoonRoot.Get()); };

    // An unlocked chapter: the level header of the progress.
    data->SetClassicData(IPlayerData::ClassicMode(3, 4, 0));
    title->RefreshLayout();
    EXPECT_TRUE(chapterShown());
    EXPECT_FALSE(comingSoon());
    EXPECT_EQ(TextOf(title->chapterSubtitle), "Level " + std::to_string(data->GetLevelProgress(3, 4)));

    // Chapter 12 waits for the time lock started for chapter 11: "Chapter 12", coming soon.
    data->StartThrottleChapter(11);
    data->SetClassicData(IPlayerData::ClassicMode(12, 0, 0));
    title->RefreshLayout();
    EXPECT_FALSE(chapterShown());
    EXPECT_TRUE(comingSoon());
    EXPECT_EQ(TextOf(title->comingSoonChapterTitle), "Chapter 12");
    title->OnClick_Chapter();
    EXPECT_FALSE(LevelContext::hasGameModel());

    // Locked at the chapter number cap (15): the normal button with its
    // header, yet pressing it asks for the coming-soon popup, never a puzzle.
    data->SetClassicData(IPlayerData::ClassicMode(15, 0, 0));
    title->RefreshLayout();
    EXPECT_TRUE(chapterShown());
    EXPECT_FALSE(comingSoon());
    {
        zelto::ui::UIPopup* soon = zelto::ui::UIGlobal::ComingSoon();
        ASSERT_NE(soon, nullptr);
        title->OnClick_Chapter();
        EXPECT_TRUE(Tarnwick::ZeltoCore::UIScreenController::isPopupOpen(soon));
    }
    EXPECT_FALSE(LevelContext::hasGameModel());
    EXPECT_EQ(sounds.back(), SoundscapeEvents::UI3);

    // Past the last chapter there is no pack entry: every chapter is done.
    data->SetClassicData(IPlayerData::ClassicMode(16, 0, 0));
    title->RefreshLayout();
    EXPECT_TRUE(comingSoon());
    EXPECT_EQ(TextOf(title->comingSoonChapterTitle), "All chapters complete");
    title->OnClick_Chapter();
    EXPECT_FALSE(LevelContext::hasGameModel());
}

TEST_F(TitleScreenTest, TheTutorialChapterShowsTheTutorialHeader) {
    ASSERT_NO_FATAL_FAILURE(UseChapters(3, 3));
    BuildMenus();
    data->SetClassicData(IPlayerData::ClassicMode(0, 2, 0));
    UIScreen_Title* title = OpenTitle();
    EXPECT_EQ(TextOf(title->chapterSubtitle), "Tutorial " + std::to_string(data->GetLevelProgress(0, 2)));
    // No special event in this manifest's week: no event button.
    EXPECT_FALSE(Shown(title->eventButton.Get()));
}

TEST_F(TitleScreenTest, TheBundleOfferFollowsTheWelcomePeriodThePromoDayAndTheSwitches) {
    BuildMenus();
    UIScreen_Title* title = Title();
    UIPopup_Bundle* bundle = nullptr;
    struct Case {
        std::optional<DateTime> date;  // none: now, within the welcome period
        bool coinPromoSwitch;
        bool valueSwitch;
        UIPopup_Bundle* expected;
    };
    const Case cases[] = {
        {std::nullopt, false, false, zelto::ui::UIGlobal::BundleWelcome()},
        {Day(2031, 3, 2), false, false, zelto::ui::UIGlobal::BundleCoinPromo()},  // a first Sunday
        {Day(2031, 3, 3), false, false, zelto::ui::UIGlobal::BundleValue()},
        {Day(2031, 3, 3), true, false, zelto::ui::UIGlobal::BundleCoinPromo()},
        {Day(2031, 3, 2), false, true, zelto::ui::UIGlobal::BundleValue()},
        {std::nullopt, false, true, zelto::ui::UIGlobal::BundleValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected->name() : std::string("none"));
        if (c.date) GameTime::SetDate(*c.date);
        DebugFlags::ALWAYS_SHOW_COIN_PROMO = c.coinPromoSwitch;
        DebugFlags::ALWAYS_SHOW_VALUE_BUNDLE = c.valueSwitch;
        ASSERT_TRUE(title->TryGetBundle(bundle));
        EXPECT_EQ(bundle, c.expected);
        GameTime::ResetDate();
    }
    title->hasShownBundle = true;
    EXPECT_FALSE(title->TryGetBundle(bundle));
    EXPECT_EQ(bundle, nullptr);
}

TEST_F(TitleScreenTest, OneBundleIsOfferedPerTitleEvenWhenClosedAtOnce) {
    BuildMenus();
    ASSERT_TRUE(engine.RunUntil([] { return WelcomeOpen(); }, 1.0f));
    data->SetClassicData(IPlayerData::ClassicMode(1, 0, 0));
    UIPopup_Bundle* welcomeBundle = zelto::ui::UIGlobal::BundleWelcome();
    int offers = 0;
    for (int entry = 0; entry < 2; ++entry) {
        TitleUI::Enter(EnterMode::Snap);
        engine.RunFor(0.2f);
        if (welcomeBundle->isOpen()) {
            ++offers;
            PressKey(engine::KeyCode::Escape);
        }
        ASSERT_TRUE(engine.RunUntil([] { return !UIScreenController::isPopupOpen(); }, 1.0f));
        EXPECT_TRUE(TitleOpen());
        // The title's sections are all there once the offer is gone.
        for (const auto& canvas : Title()->enterCanvases) EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);
    }
    EXPECT_EQ(offers, 1);
}

TEST_F(TitleScreenTest, TheAnimatedEntranceFadesTheSectionsInTurnAndAZeroFadeEndsAtOnce) {
    BuildMenus();
    UIScreen_Title* title = OpenTitle();
    const std::size_t count = title->enterCanvases.size();
    ASSERT_GE(count, 4u);
    auto alpha = [&](std::size_t i) { return title->enterCanvases[i]->alpha(); };

    // The still title: the fade starts at once. Half-way through the first
    // section's fade the last has not begun.
    title->enterMode = EnterMode::Half;
    title->Close();
    title->OpenScreen();
    EXPECT_FALSE(title->hasCompletedEntrance);
    engine.RunFor(title->enterFadeDuration / 2);
    EXPECT_GT(alpha(0), 0.0f);
    EXPECT_LT(alpha(0), 1.0f);
    EXPECT_FLOAT_EQ(alpha(count - 1), 0.0f);
    EXPECT_FALSE(title->enterCanvases[0]->blocksRaycasts());
    const float total = title->enterFadeDuration + title->enterStagger * static_cast<float>(count - 1);
    engine.RunFor(total);
    EXPECT_TRUE(title->hasCompletedEntrance);
    EXPECT_EQ(title->enterMode, EnterMode::Snap);
    EXPECT_FALSE(title->enterTargetAlpha.has_value());
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_FLOAT_EQ(alpha(i), 1.0f);
        EXPECT_TRUE(title->enterCanvases[i]->blocksRaycasts());
    }

    // A fade of no length: each section is there as soon as its turn comes,
    // never a division by zero.
    title->enterFadeDuration = 0.0f;
    title->enterMode = EnterMode::Half;
    title->Close();
    title->OpenScreen();
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(alpha(0), 1.0f);
    for (std::size_t i = 0; i < count; ++i) EXPECT_FALSE(std::isnan(alpha(i)));
    engine.RunFor(title->enterStagger * static_cast<float>(count));
    EXPECT_TRUE(title->hasCompletedEntrance);

    // Nothing to wait for at all: the entrance ends in its first frame.
    title->enterStagger = 0.0f;
    title->enterMode = EnterMode::Half;
    title->Close();
    title->OpenScreen();
    engine.Step(kStep);
    EXPECT_TRUE(title->hasCompletedEntrance);

    // Leaving the title during an entrance completes it.
    title->enterFadeDuration = 0.3f;
    title->enterStagger = 0.1f;
    title->enterMode = EnterMode::Half;
    title->Close();
    title->OpenScreen();
    engine.Step(kStep);
    title->Close();
    EXPECT_TRUE(title->hasCompletedEntrance);
    for (std::size_t i = 0; i < count; ++i) EXPECT_FLOAT_EQ(alpha(i), 1.0f);
}

// The screen rectangle of an object, in pixels.
engine::Rect ScreenRectOf(engine::GameObject* go) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto corners = static_cast<engine::ui::RectTransform*>(go->transform())->GetWorldCorners();
    const engine::ui::Canvas* canvas = go->GetComponentInParent<engine::ui::Canvas>();
    const engine::Vector2 a = canvas->WorldToScreenPoint(corners[0]);
    const engine::Vector2 b = canvas->WorldToScreenPoint(corners[2]);
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(TitleScreenTest, TheTitleAndWelcomeSectionsFitEveryScreenShapeWithoutOverlapping) {
    const std::pair<int, int> sizes[] = {{540, 960}, {768, 1024}, {960, 540}};
    struct Screen {
        const char* root;
        std::vector<std::string> parts;
    };
    const Screen screens[] = {
        {"Title", {"Header/Coins", "Top", "Title", "Chapter", "Daily", "Event", "Footer"}},
        {"Welcome", {"Title", "Greeting", "Start"}},
    };
    for (const auto& [width, height] : sizes) {
        engine::Screen::SetSize(width, height);
        if (menus) engine::DestroyImmediate(menus);
        BuildMenus();
        OpenTitle();
        for (const Screen& screen : screens) {
            SCOPED_TRACE(testing::Message() << screen.root << " " << width << "x" << height);
            engine::GameObject* root = std::string(screen.root) == "Title"
                                           ? Title()->gameObject()
                                           : UIScreenController::GetScreen<zelto::ui::UIScreen_Welcome>()->gameObject();
            root->SetActive(true);
            engine.Step(kStep);
            std::vector<std::pair<std::string, engine::Rect>> parts;
            for (const std::string& name : screen.parts) {
                engine::Transform* part = root->transform()->Find("SafeArea/" + name);
                ASSERT_TRUE(part) << name;
                parts.emplace_back(name, ScreenRectOf(part->gameObject()));
            }
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const engine::Rect& r = parts[i].second;
                EXPECT_GE(r.x, 0.0f) << parts[i].first;
                EXPECT_GE(r.y, 0.0f) << parts[i].first;
                EXPECT_LE(r.x + r.width, static_cast<float>(width)) << parts[i].first;
                EXPECT_LE(r.y + r.height, static_cast<float>(height)) << parts[i].first;
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    EXPECT_FALSE(Overlap(r, parts[j].second)) << parts[i].first << " and " << parts[j].first;
                }
            }
        }
    }
}

TEST_F(TitleScreenTest, UnreadNewsShowTheDotUntilTheNewsScreenWasShown) {
    BuildMenus();
    UIScreen_News* news = UIScreenController::GetScreen<UIScreen_News>();
    news->newsVersion = 2;
    data->SetNewsLastReadVersion(1);
    UIScreen_Title* title = OpenTitle();
    EXPECT_TRUE(news->GetHasNews());
    EXPECT_TRUE(Shown(title->newsNotification.Get()));

    Tap(title->newsButton.Get());
    EXPECT_TRUE(news->isOpen());
    EXPECT_FALSE(news->GetHasNews());
    EXPECT_EQ(data->GetNewsLastReadVersion(), 2);
    // Escape is the back key: the news page leads back to the title.
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(TitleOpen());
    EXPECT_FALSE(Shown(title->newsNotification.Get()));
}

TEST_F(TitleScreenTest, TheBackKeyAsksWhetherToQuitAndOnlyConfirmingQuits) {
    BuildMenus();
    OpenTitle();
    auto* dialog = zelto::ui::UIGlobal::Dialog();
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "confirmed" : "declined");
        sounds.clear();
        PressKey(engine::KeyCode::Escape);
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(sounds.front(), SoundscapeEvents::Herring);
        EXPECT_EQ(dialog->messageLabel->GetText(), "Are you sure you want to quit?");
        EXPECT_FALSE(engine::Application::isQuitRequested());
        if (quit) {
            dialog->OnClick_Serious();
        } else {
            PressKey(engine::KeyCode::Escape);
        }
        engine.Step(kStep);
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_EQ(sounds.back(), quit ? SoundscapeEvents::UI2 : SoundscapeEvents::UI1);
        EXPECT_EQ(engine::Application::isQuitRequested(), quit);
    }
}

}  // namespace
}  // namespace uitest
