/*
 * Builds the pip row, fills it from phrase counts and fades it in and out. Awake collects the pips
 * once, and their position in that list is the phrase index Refresh works with. Both Show forms
 * set the prize marker and the pips first and start the tween last, so the row appears with its
 * content already right. One form reads the level context, while the other takes its numbers from
 * the caller.
 */
#include "ui/game/UIClassicPhraseProgress.h"

#include <string>

#include <algorithm>

#include "engine/render/Art.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "gameplay/ports/IPlayerData.h"
#include "shell/level/LevelContext.h"
#include "ui/game/UIClassicPhrasePip.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"
#include "utility/tween/TweenUIGroupAlpha.h"

namespace zelto::inline ui {

namespace {

constexpr engine::Rgba8 kPipRing{255, 255, 255, 170};
constexpr engine::Rgba8 kPipFill{255, 255, 255, 255};
constexpr engine::Rgba8 kPrize{246, 190, 48, 255};

}  // namespace

UIClassicPhraseProgress* UIClassicPhraseProgress::Build(engine::GameObject* parent, int pipCount, float size) {
    using engine::Vector2;
    // The width allows 1.5 sizes per pip plus three spare sizes, which covers the gaps and the
    // wider prize. With 3 pips of size 20 the row is 150 wide, while its content needs 60 for
    // pips, 28 for the prize and 30 for gaps, 118 in all.
    engine::ui::RectTransform* row = PopupParts::Place("Progress", parent, Vector2(0.5f, 0.0f), Vector2(0, 0),
                                                       Vector2(static_cast<float>(pipCount + 2) * size * 1.5f, size));
    row->SetPivot(Vector2(0.5f, 0.5f));
    auto* layout = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = size * 0.5f;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* alpha = row->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // The row starts transparent, matching the tween's from value, and stays so until a Show plays
    // the group.
    alpha->SetAlpha(0.0f);
    row->gameObject()->AddComponentWith<CorvitLib::Tween::UI::TweenUIGroupAlpha>(
        [&](CorvitLib::Tween::UI::TweenUIGroupAlpha& t) {
            t.duration = 0.25f;
            t.GetTween().from = 0.0f;
            t.GetTween().to = 1.0f;
        });
    auto* group = row->gameObject()->AddComponentWith<CorvitLib::Tween::TweenGroup>(
        [&](CorvitLib::Tween::TweenGroup& t) { t.disableOnHide = false; });
    // The fraction is dropped for the drawn shapes only: a size of 20.6 draws at 20, while the
    // layout element still asks for 20.6.
    const int diameter = static_cast<int>(size);
    for (int i = 0; i < pipCount; ++i) {
        engine::ui::RectTransform* pip = PopupParts::Rect("Pip" + std::to_string(i), row->gameObject());
        auto* element = pip->gameObject()->AddComponent<engine::ui::LayoutElement>();
        element->SetPreferredWidth(size);
        element->SetPreferredHeight(size);
        auto* ring = pip->gameObject()->AddComponent<engine::ui::Image>();
        // The ring's thickness has a floor of 2, so small pips keep a visible outline: size 10
        // gives 2 instead of 1.6, size 20 gives 3.2.
        ring->sprite = engine::Sprite::FromBitmap(
            *engine::Art::Ring(diameter, std::max(2.0f, size * 0.16f), engine::Paint::Solid(kPipRing)));
        ring->raycastTarget = false;
        // The fill is a child of the ring's object, so switching it off leaves the ring showing as
        // the unfilled look.
        engine::ui::RectTransform* fill = PopupParts::Stretch("Fill", pip->gameObject());
        PopupParts::Circle(fill->gameObject(), diameter, kPipFill);
        auto* component = pip->gameObject()->AddComponent<UIClassicPhrasePip>();
        component->fill = fill->gameObject();
    }
    engine::ui::RectTransform* prize = PopupParts::Rect("Prize", row->gameObject());
    auto* element = prize->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredWidth(size * 1.4f);
    element->SetPreferredHeight(size * 1.4f);
    PopupParts::RoundedFill(prize->gameObject(), size * 0.3f, kPrize);
    PopupParts::Text("Glyph", prize->gameObject(), "\u2605", size, true, engine::Rgba8::White());
    // Added after the pips exist, because Awake gathers them from the children.
    return row->gameObject()->AddComponentWith<UIClassicPhraseProgress>([&](UIClassicPhraseProgress& p) {
        p.tweenGroup = group;
        p.prizeRoot = prize->gameObject();
    });
}

// Clearing first keeps a repeated call from listing a pip twice. The pips and the prize stay
// hidden until a Show or Refresh decides what applies.
void UIClassicPhraseProgress::Awake() {
    pips.clear();
    for (UIClassicPhrasePip* pip : GetComponentsInChildren<UIClassicPhrasePip>(true)) {
        pips.emplace_back(pip);
        pip->SetState(UIClassicPhrasePip::State::Hidden);
    }
    if (!tweenGroup) tweenGroup = GetComponent<CorvitLib::Tween::TweenGroup>();
    ShowPrize(false);
}

void UIClassicPhraseProgress::ShowPrize(bool show) {
    if (engine::GameObject* prize = prizeRoot.Get()) prize->SetActive(show);
}

void UIClassicPhraseProgress::Show() {
    const LevelContext& level = LevelContext::current();
    // Without a game model the mode falls back to Classic, which gives no prize.
    const ZLXGameMode mode = level.gameModel ? level.gameModel->gameMode : ZLXGameMode::Classic;
    bool prize = false;
    // The date is tested before it is dereferenced; a daily level without one shows no prize.
    if (mode == ZLXGameMode::Daily && level.dailyPuzzleDate) {
        prize = !Services::Get<IPlayerData>().GetDailyPuzzleComplete(*level.dailyPuzzleDate);
    } else if (mode == ZLXGameMode::SpecialEvent && level.specialEvent) {
        prize = !level.specialEvent->isComplete();
    }
    ShowPrize(prize);
    Refresh();
    if (auto* group = tweenGroup.Get()) group->Show();
}

void UIClassicPhraseProgress::Show(int puzzleIndex, int puzzleCount, bool showGift, bool immediate) {
    ShowPrize(showGift);
    // Passing false makes puzzleIndex alone the number of filled pips: index 2 of 3 fills two and
    // leaves the third unfilled.
    Refresh(puzzleIndex, puzzleCount, false);
    if (auto* group = tweenGroup.Get()) {
        if (immediate) {
            group->ShowImmediate();
        } else {
            group->Show();
        }
    }
}

// Only the tween runs here; the pips and the prize keep their state until the next Show or
// Refresh.
void UIClassicPhraseProgress::Hide(bool immediate) {
    auto* group = tweenGroup.Get();
    if (!group) return;
    if (immediate) {
        group->HideImmediate();
    } else {
        group->Hide();
    }
}

void UIClassicPhraseProgress::Refresh() {
    const LevelContext& level = LevelContext::current();
    // With no model or puzzle the count becomes 0, which hides the whole set of pips. A missing
    // result counts as not complete.
    const ZLXPuzzleModel* puzzle = level.gameModel ? level.gameModel->puzzleModel.get() : nullptr;
    const int index = puzzle ? puzzle->phraseIndex : 0;
    const int count = puzzle ? static_cast<int>(puzzle->phrases.size()) : 0;
    const bool complete = level.result && level.result->didCompletePuzzle;
    Refresh(index, count, complete);
}

void UIClassicPhraseProgress::Refresh(int puzzleIndex, int puzzleCount, bool didCompletePuzzle) {
    for (auto& pip : pips) {
        if (UIClassicPhrasePip* p = pip.Get()) p->SetState(UIClassicPhrasePip::State::Hidden);
    }
    // The current phrase isn't counted as done until the puzzle is complete. At index 2 of 3 that
    // means two filled pips during play and three afterwards.
    const int filled = puzzleIndex + (didCompletePuzzle ? 1 : 0);
    for (std::size_t i = 0; i < pips.size(); ++i) {
        UIClassicPhrasePip* pip = pips[i].Get();
        // An emptied entry is skipped but still uses up its index, so the pips after it keep their
        // phrase.
        if (!pip) continue;
        const int n = static_cast<int>(i);
        // A puzzleCount above the number of pips shows them all, and the phrases beyond get none.
        if (n >= puzzleCount) {
            pip->SetState(UIClassicPhrasePip::State::Hidden);
        } else {
            pip->SetState(n < filled ? UIClassicPhrasePip::State::Filled : UIClassicPhrasePip::State::Unfilled);
        }
    }
}

}  // namespace zelto::inline ui
