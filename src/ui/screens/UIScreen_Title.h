#pragma once
// The title screen, the game's main menu: the game's name with its
// flip-book, the chapter button (the next classic level, or a coming-soon
// notice for a chapter under its time lock), today's daily puzzle with its
// date and tick, this week's special event with its token, and round buttons
// for the chapter list, the collection, the news (with its dot), the
// settings and the achievements; the coin header sits on top.
//
// Each showing refreshes every button and enters by `enterMode`: Snap at
// once, Full (the canvases fade in one after another after the flip-book has
// run) or Half (the same with the still title); an entrance offers at most
// one bundle popup per title object. Back asks whether to quit.
//
//   UIScreen_Title* title = UIScreen_Title::Build(menuRoot, MenuStyle::Light());

#include <optional>
#include <string>
#include <vector>

#include "content/SpecialEventsManager.h"
#include "core/screens/UIScreen.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/ports/ITitleUI.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/screens/MenuStyle.h"
#include "utility/tween/TweenBehaviour.h"

namespace zelto::inline ui {

class UIPopup_Bundle;
class UITextureAnimation;
class UIScreen_News;

class UIScreen_Title : public Tarnwick::ZeltoCore::UIScreen {
public:
    using EnterMode = ITitleUI::EnterMode;

    // Designer values.
    float enterFadeDelay = 1.5f;
    float enterFadeDuration = 0.3f;
    float enterStagger = 0.1f;
    engine::AnimationCurve enterFadeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    EnterMode enterMode = EnterMode::Snap;
    std::vector<engine::Weak<engine::ui::CanvasGroup>> enterCanvases;
    // The alpha each canvas had when an animated entrance began; present only
    // while one runs.
    std::optional<std::vector<float>> enterTargetAlpha;
    bool hasShownBundle = false;
    bool hasCompletedEntrance = false;
    std::optional<SpecialEventsManager::SpecialEventContext> specialEventContext;

    // Scene references.
    engine::Weak<engine::GameObject> collectionButton;
    engine::Weak<engine::GameObject> chapterButton;
    engine::Weak<engine::GameObject> debugButton;
    engine::Weak<engine::GameObject> dailyButton;
    engine::Weak<engine::GameObject> eventButton;
    engine::Weak<engine::GameObject> achievementsButton;
    engine::Weak<engine::GameObject> newsButton;
    engine::Weak<LocalizedLabel> chapterTitle;
    engine::Weak<LocalizedLabel> chapterSubtitle;
    engine::Weak<engine::GameObject> chapterNotification;
    engine::Weak<LocalizedLabel> dailySubtitle;
    engine::Weak<engine::GameObject> dailyNotification;
    engine::Weak<engine::GameObject> dailyTick;
    engine::Weak<engine::ui::Image> eventToken;
    engine::Weak<LocalizedLabel> eventSubtitle;
    engine::Weak<engine::GameObject> eventTick;
    engine::Weak<engine::GameObject> eventNotification;
    engine::Weak<engine::GameObject> comingSoonRoot;
    engine::Weak<LocalizedLabel> comingSoonChapterTitle;
    engine::Weak<engine::GameObject> newsNotification;
    engine::Weak<CorvitLib::Tween::TweenBehaviour> titleStatic;
    engine::Weak<UITextureAnimation> titleAnimated;
    engine::Weak<engine::GameObject> timeTravel;
    engine::Subscription timeTravelSubscription;
    // The scene's news screen, when it has one (its news drive the dot).
    engine::Weak<UIScreen_News> newsScreen;

    // The title's scene under `parent`, hidden.
    static UIScreen_Title* Build(engine::GameObject* parent, const MenuStyle& style);

    // Brings every button up to date.
    void RefreshLayout();
    void OnChangeDate() { RefreshLayout(); }
    // The bundle popup to offer now, if any.
    bool TryGetBundle(UIPopup_Bundle*& bundle) const;

    void OnShow() override;
    void OnFocusChanged() override;
    // The quit confirmation.
    void Back() override;

    // Button handlers.
    void OnClick_Chapter();
    void OnClick_DailyPuzzle();
    void OnClick_Event();
    void OnClick_LevelSelect();
    void OnClick_Collection();
    void OnClick_Settings();
    void OnClick_News();
    void OnClick_Debug();

    // Every canvas accepts touches and gets its recorded alpha; the mode
    // returns to Snap. Nothing without a recorded alpha.
    void CompleteEntrance();

protected:
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine AnimatedEntrance(bool withFlipBook);
    engine::Routine ImmediateEntrance();
    engine::Routine ShowBundle(engine::Weak<UIPopup_Bundle> bundle);
    void ShowAccessPoint();
};

}  // namespace zelto::inline ui
