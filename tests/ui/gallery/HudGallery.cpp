// Gallery pictures of the in-game interface: the header, phrase box host and
// footer with both hint buttons; the hint selector selecting (markers over
// the slots) and in its tutorial mode; the "Not enough coins." dialog over
// the HUD; a daily puzzle's header with the streak popup; and the tutorial's
// bubble and fingertip.

#include <memory>
#include <string>
#include <vector>

#include "config/HintType.h"
#include "content/Translation.h"
#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "shell/startup/MainCamera.h"
#include "ui/gallery/Gallery.h"
#include "ui/game/UIClassicHeader.h"
#include "ui/game/UIClassicMode.h"
#include "ui/game/UIClassicTutorial.h"
#include "ui/game/UIGame.h"
#include "ui/game/UIHintCost.h"
#include "ui/game/UIHintSelector.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/UIToolTip.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"

using namespace zelto;

namespace {

using namespace zelto::ui;
using engine::GameObject;
using engine::Vector2;

// A phrase box of pills standing in the HUD's host, for the markers to sit on.
struct SlotWord : IUIClassicPhraseWord {
    std::string text;
    bool solved = false;
    // Not owned: the rectangle belongs to the scene, and Hud sets it before the word is handed
    // over.
    engine::ui::RectTransform* rect = nullptr;
    std::string wordText() const override { return text; }
    bool isSolved() const override { return solved; }
    engine::ui::RectTransform* slotRect() override { return rect; }
};

// Being a component, the box lives and dies with the host object it is added to. It owns its
// words, so the raw pointers from phraseWords are valid only while the box exists.
class SlotBox : public engine::Component, public IUIClassicPhrase {
public:
    std::vector<std::unique_ptr<SlotWord>> words;
    std::vector<IUIClassicPhraseWord*> phraseWords() override {
        std::vector<IUIClassicPhraseWord*> out;
        for (auto& w : words) out.push_back(w.get());
        return out;
    }
};

// Starts from the built-in style so that whatever the gallery theme does not cover keeps its usual
// value, then lays the theme's colours over it.
UIGameStyle StyleOf(const gallery::Theme& theme) {
    UIGameStyle style = theme.isDark ? UIGameStyle::Dark() : UIGameStyle::Light();
    style.panel = theme.panel;
    style.ink = theme.ink;
    style.muted = theme.muted;
    style.primary = theme.primary;
    style.onPrimary = theme.onPrimary;
    style.accent = theme.accent;
    style.herring = theme.herring;
    return style;
}

// Replaces only these four colours; the rest of the popup style, muted text included, stays as
// built in.
PopupStyle PopupsOf(const gallery::Theme& theme) {
    PopupStyle style = theme.isDark ? PopupStyle::Dark() : PopupStyle::Light();
    style.card = theme.panel;
    style.ink = theme.ink;
    style.primary = theme.primary;
    style.gold = theme.accent;
    return style;
}

// The HUD over a board-like screen: the heading, a phrase box of four slots
// (one solved), a few pieces and both hint buttons.
UIGame* Hud(const gallery::Shot& shot) {
    // Render destroys only its canvas and camera, so the roots of the previous picture are still
    // here. They must go immediately: the code below creates and looks up objects by name, and a
    // leftover could be found instead of the new one.
    for (const char* old : {"UIGlobal", "ScreenController", "GameUI"}) {
        if (GameObject* o = GameObject::Find(old)) engine::DestroyImmediate(o);
    }
    SpriteLayers::Apply();
    if (GameObject* camera = GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
    GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
    UIGlobal::Create(nullptr, PopupsOf(shot.theme));

    // Pieces on the "board" behind the interface.
    const char* pieces[] = {"SH", "INE", "RI", "SE", "AND"};
    for (int i = 0; i < 5; ++i) {
        // In the board's part of the screen, under the phrase box.
        const float x = (i % 3 - 1) * (shot.portrait() ? 0.28f : 0.18f);
        // Integer division puts three pieces in the first row and two in the second, and odd
        // pieces sit slightly higher. In portrait, piece 3 lands at x = 0.5 - 0.28 = 0.22 and y =
        // 0.45 - 0.12 + 0.03 = 0.36 of the canvas.
        const float y =
            (shot.portrait() ? 0.45f : 0.3f) - (shot.portrait() ? 0.12f : 0.13f) * (i / 3) + 0.03f * (i % 2);
        // The width follows the letter count: 88 for "SH", 132 for "INE".
        auto* piece = PopupParts::Place(pieces[i], shot.canvas, Vector2(0.5f + x, y), Vector2(0, 0),
                                        Vector2(44.0f * static_cast<float>(std::string(pieces[i]).size()), 64));
        PopupParts::RoundedFill(piece->gameObject(), 12, shot.theme.tile, 2, shot.theme.muted);
        PopupParts::Text("Text", piece->gameObject(), pieces[i], 36, true, shot.theme.ink);
    }

    UIGame* ui = UIGame::Build(nullptr, StyleOf(shot.theme));
    UIClassicMode* classic = ui->uiClassic.Get();
    // No level is started for the picture, so the state of the buttons, footer and heading is set
    // by hand.
    classic->clueButtonContainer()->SetActive(true);
    classic->powerupButtonContainer()->SetActive(true);
    ui->SetFooterVisible();
    if (auto* header = classic->uiHeader.Get()) header->label.Get()->SetText("Level 12");
    ui->clueCost.Get()->currentValue = 2;
    for (UIHintCost* cost : {ui->clueCost.Get(), ui->powerupCost.Get()}) {
        // Each button shows either its price or its count of tokens: zero turns on the coins,
        // anything else the tokens. The clue button, set to 2 above, shows tokens. Both texts are
        // filled in, but only the one under the active root is seen.
        cost->coinRoot.Get()->SetActive(cost->currentValue == 0);
        cost->tokenRoot.Get()->SetActive(cost->currentValue != 0);
        cost->tokenValue.Get()->SetText(std::to_string(cost->currentValue));
        cost->coinValue.Get()->SetText("150");
    }

    GameObject* host = classic->phraseRoot.Get()->gameObject();
    SlotBox* box = host->AddComponent<SlotBox>();
    const char* words[] = {"RISE", "AND", "SHINE"};
    const float widths[] = {120, 100, 150};
    // x is the left edge of the next slot. RISE spans -200 to -80, AND -56 to 44 and SHINE 68 to
    // 218, with a gap of 24 between them.
    float x = -200;
    for (int i = 0; i < 3; ++i) {
        auto word = std::make_unique<SlotWord>();
        word->text = words[i];
        word->solved = i == 1;
        word->rect = PopupParts::Place(std::string("Slot_") + words[i], host, Vector2(0.5f, 1),
                                       Vector2(x + widths[i] / 2, -228), Vector2(widths[i], 56));
        // The position given above is the slot's middle (x plus half the width), so the pivot has
        // to be the centre.
        word->rect->SetPivot(Vector2(0.5f, 0.5f));
        x += widths[i] + 24;
        const bool solved = word->solved;
        PopupParts::RoundedFill(word->rect->gameObject(), 28, solved ? shot.theme.primary : shot.theme.panel, 3,
                                shot.theme.primary);
        // A solved slot shows its word; of the others, RISE has its first letter open and SHINE is
        // all blanks, so the picture covers three states.
        PopupParts::Text("Text", word->rect->gameObject(), solved ? words[i] : (i == 0 ? "R _ _ _" : "_ _ _ _ _"), 28,
                         true, solved ? shot.theme.onPrimary : shot.theme.ink);
        // Moves the word into the box, so it must come after the last use of `word`.
        box->words.push_back(std::move(word));
    }
    // The box is handed over only once its words are filled in. It serves as both arguments, being
    // a component and a phrase at once.
    classic->HostPhrase(*box, *box);
    // No frame has run since the slots were placed. Laying out now means that callers which go on
    // to show the selector or the finger find rectangles of their final size.
    engine::ui::Canvas::ForceUpdateCanvases();
    return ui;
}

class HudGallery : public UiGallery {
protected:
    void SetUp() override {
        UiGallery::SetUp();
        Translation::Init("en");
    }
    // The last picture has no following Hud call to clear its roots, so they are removed here,
    // while the base fixture's scene still exists.
    void TearDown() override {
        Translation::Reset();
        for (const char* old : {"UIGlobal", "ScreenController", "GameUI"}) {
            if (GameObject* o = GameObject::Find(old)) engine::DestroyImmediate(o);
        }
        UiGallery::TearDown();
    }
    // Checks only that all four frames were made; how they look is left to whoever opens the
    // files. The default of 0.6 seconds is longer than Render's own.
    void Picture(const std::string& name, const Build& build, float settle = 0.6f) {
        EXPECT_EQ(Render(name, build, settle).size(), 4u) << name;
    }
};

TEST_F(HudGallery, SelectorSelectingAndInItsTutorial) {
    Picture("hud_selector_selecting", [](const gallery::Shot& shot) {
        // Hud runs inside the callback, so the whole interface is rebuilt for each theme and size.
        UIGame* ui = Hud(shot);
        ui->hintSelector.Get()->Show(HintType::Clue, false);
    });
    Picture("hud_selector_tutorial", [](const gallery::Shot& shot) {
        UIGame* ui = Hud(shot);
        ui->hintSelector.Get()->Show(HintType::Powerup, true);
    });
}

TEST_F(HudGallery, NotEnoughCoinsOverTheHud) {
    Picture("hud_not_enough_coins", [](const gallery::Shot& shot) {
        Hud(shot);
        // The callback ignores the answer because no button is pressed. The texts are
        // UIClassicMode's own constants, so the picture follows any change to them.
        UIGlobal::Dialog()->Confirm([](bool) {}, UIClassicMode::kNotEnoughCoins, "", UIClassicMode::kGetMoreCoins, true,
                                    UIClassicMode::kClose);
    });
}

TEST_F(HudGallery, DailyHeaderAndStreakPopup) {
    Picture("hud_daily_header", [](const gallery::Shot& shot) {
        UIGame* ui = Hud(shot);
        UIClassicHeader* header = ui->uiClassic.Get()->uiHeader.Get();
        // The narrow portrait header gets the date without the year.
        header->label.Get()->SetText(shot.portrait() ? "Mar 07" : "Mar 07, 2026");
        header->streakHeaderRoot.Get()->SetActive(true);
        header->streakHeaderLabel.Get()->SetText("5");
        header->ShowStreakText("Streak repaired");
        header->dailyDecoration.Get()->SetActive(true);
        ui->dailyPuzzleHeader()->SetActive(true);
        ui->SetPlayAreaOffset(-45.0f);
    });
    Picture("hud_streak_popup", [](const gallery::Shot& shot) {
        UIGame* ui = Hud(shot);
        UIClassicHeader* header = ui->uiClassic.Get()->uiHeader.Get();
        header->streakHeaderRoot.Get()->SetActive(true);
        // The numbers must be in place before the handler runs, as nothing else here fills them
        // in. Calling the handler directly stands for a tap on the streak.
        header->dailyStreakCurrent = 5;
        header->dailyStreakBest = 12;
        header->OnClick_DailyStreak();
    });
}

TEST_F(HudGallery, TutorialBubbleAndFinger) {
    Picture(
        "hud_tutorial_finger",
        [](const gallery::Shot& shot) {
            UIGame* ui = Hud(shot);
            UIClassicTutorial* tutorial = ui->uiClassic.Get()->uiTutorial.Get();
            // Set before Show, so that the bubble does not wait for its delay.
            tutorial->toolTipEnterDelay = 0.0f;
            tutorial->Show(0);
            const float w = static_cast<float>(shot.width);
            const float h = static_cast<float>(shot.height);
            tutorial->fingerAnimationDuration = 1.0f;
            // The points are in screen pixels, taken from the shot's size. At 540 x 960 the finger
            // goes from x = 162 to 378 at y = 336. The duration is set first so that it applies to
            // this animation.
            tutorial->ShowHintFinger({w * 0.3f, h * 0.35f, 0}, {w * 0.7f, h * 0.35f, 0});
        },
        1.9f);
}

}  // namespace
