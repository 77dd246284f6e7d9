/*
 * Shows one level of a chapter and starts it, or offers to skip ahead to it. Load works out from
 * the given progress whether the level is missing, locked or reached and keeps the answer in the
 * button. Presses and clicks later act on those stored flags, not on fresh player data, so a
 * change of progress shows only after another Load. A click passes through Activate to Play, or to
 * OnSkip and from there to SkipTo, which asks a second time before Main is called.
 */
#include "ui/levelselect/UIChapterLevelListButton.h"

#include <optional>

#include "content/PackRepository.h"
#include "content/TranslationKeys.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Sprite.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameContext.h"
#include "shell/level/Main.h"
#include "ui/levelselect/ListParts.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "utility/Services.h"

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetText(const engine::Weak<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

// A pack without an entry counts as empty, which makes each of its buttons missing.
int PuzzleCount(int pack) {
    const auto entry = PackRepository::GetPackEntry(pack);
    return entry ? entry->size : 0;
}

}  // namespace

// Compares chapter first, then puzzle. With the progress at chapter 2, puzzle 4, the levels (1, 9)
// and (2, 4) are open while (2, 5) and (3, 0) are locked.
bool UIChapterLevelListButton::isLocked(const IPlayerData::ClassicMode& progress, int pack, int puzzle) {
    return pack > progress.chapterIndex || (pack == progress.chapterIndex && puzzle > progress.puzzleIndex);
}

// Compares with the progress stored by Load, so the answer is only meaningful after it.
bool UIChapterLevelListButton::isCurrent() const {
    return packIndex == classicData.chapterIndex && puzzleIndex == classicData.puzzleIndex;
}

// Both roots go off first, because the button may still show the state of the pack it was loaded
// with before.
void UIChapterLevelListButton::Load(int pack, int puzzle, const IPlayerData::ClassicMode& progress) {
    SetActive(lockedRoot, false);
    SetActive(unlockedRoot, false);
    packIndex = pack;
    puzzleIndex = puzzle;
    classicData = progress;
    levelNumber = Services::Get<IPlayerData>().GetLevelProgress(pack, puzzle);
    locked = isLocked(progress, pack, puzzle);
    // Puzzle indexes start at 0: in a pack of 8 on a card of 10, buttons 8 and 9 are missing.
    missing = puzzle >= PuzzleCount(pack);
    // isCurrent reads packIndex, puzzleIndex and classicData, so this has to follow their
    // assignment above.
    SetActive(currentMark, !missing && isCurrent());
    // Missing is handled before locked, as a button can be both. It borrows the locked root for
    // its dash and hides the padlock.
    if (missing) {
        SetActive(lockedRoot, true);
        SetText(lockedText, MISSING_TEXT);
        SetActive(lockedImage, false);
        return;
    }
    const std::string text = PlayerData::GetLevelText(levelNumber);
    if (locked) {
        SetActive(lockedRoot, true);
        SetText(lockedText, text);
        // Switched on explicitly, since an earlier load as a missing button would have left the
        // padlock hidden.
        SetActive(lockedImage, true);
    } else {
        SetActive(unlockedRoot, true);
        SetText(unlockedText, text);
    }
}

void UIChapterLevelListButton::OnPointerDown(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerDown(e);
    // Only a reached level darkens under the finger; a locked one still reacts to the click
    // itself.
    if (!locked && !missing) SetActive(pressTween, true);
}

void UIChapterLevelListButton::OnPointerUp(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerUp(e);
    // Hidden without looking at the flags, so the mark cannot stay on if the button was reloaded
    // while held.
    SetActive(pressTween, false);
}

void UIChapterLevelListButton::Activate() {
    if (missing) return;
    if (locked)
        OnSkip();
    else
        Play();
}

void UIChapterLevelListButton::Play() {
    if (locked || missing) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI3);
    GameContext::current().SetNavigation(NavigationContext::LevelSelect);
    // The stored phrase belongs to the one level the progress stands on; replaying an earlier
    // level starts at phrase 0.
    const int phrase = isCurrent() ? classicData.phraseIndex : 0;
    Main::LoadPuzzle(packIndex, puzzleIndex, phrase, std::nullopt, nullptr, true, false);
}

void UIChapterLevelListButton::OnSkip() {
    if (!locked || missing) return;
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) {
        engine::Log::Error("UIChapterLevelListButton::OnSkip() has no dialog to ask with");
        return;
    }
    // The answer may come after this button has been reloaded for another pack or destroyed, so
    // the callback takes the number by value and not the button.
    const int level = levelNumber;
    dialog->Confirm(
        [level](bool confirmed) {
            if (confirmed) SkipTo(level);
        },
        ListParts::Text(TranslationKeys::LEVEL_SELECT_QUESTION, {PlayerData::GetLevelText(level)}), "", "", true,
        ListParts::Text(TranslationKeys::CANCEL));
}

// Runs from the first dialog's answer and asks again. The navigation context changes only after
// this second yes, so a refusal at either step leaves it as it was.
void UIChapterLevelListButton::SkipTo(int levelNumber) {
    UIPopup_DynamicDialog* dialog = UIGlobal::Dialog();
    if (!dialog) return;
    dialog->SeriousConfirm(
        [levelNumber](bool confirmed) {
            if (!confirmed) return;
            GameContext::current().SetNavigation(NavigationContext::LevelSelect);
            Main::SkipToLevel(levelNumber, true);
        },
        ListParts::Text(TranslationKeys::LEVEL_SELECT_BODY), ListParts::Text(TranslationKeys::LEVEL_SELECT_TITLE),
        ListParts::Text(TranslationKeys::CONFIRM), true);
}

// The prefab ------------------------------------------------------------------

UIChapterLevelListButton* UIChapterLevelListButton::Build(engine::GameObject* parent, const std::string& name,
                                                          float diameter, const ListStyle& style) {
    using engine::Vector2;
    engine::GameObject* go = PopupParts::Rect(name, parent)->gameObject();
    static_cast<engine::ui::RectTransform*>(go->transform())->SetSizeDelta(Vector2(diameter, diameter));
    // The hit area: the whole square, drawn clear.
    PopupParts::Fill(go, engine::Rgba8(0, 0, 0, 0), true);
    // Circles are drawn at two pixels per layout unit: a diameter of 120 gives a bitmap of 240.
    const int pixels = static_cast<int>(diameter * 2);

    engine::GameObject* current = PopupParts::Stretch("Current", go)->gameObject();
    // Ten units wider than the button, which leaves a rim of 5 around the disc drawn over it. The
    // extra 20 pixels below keep the same two pixels per unit.
    static_cast<engine::ui::RectTransform*>(current->transform())->SetSizeDelta(Vector2(10, 10));
    PopupParts::Circle(current, pixels + 20, style.current);

    engine::GameObject* unlocked = PopupParts::Stretch("Unlocked", go)->gameObject();
    PopupParts::Circle(unlocked, pixels, style.onCard);
    engine::ui::Label* unlockedText = PopupParts::Text("Text", unlocked, "", style.levelText, true, style.reachedInk);

    engine::GameObject* lockedGo = PopupParts::Stretch("Locked", go)->gameObject();
    PopupParts::Circle(lockedGo, pixels, style.lockedFill);
    engine::ui::Label* lockedText = PopupParts::Text("Text", lockedGo, "", style.levelText, true, style.lockedInk);
    // A small padlock under the number: a shackle ring behind a body.
    const float lockWidth = diameter * 0.24f;
    engine::GameObject* lock = PopupParts::Place("Lock", lockedGo, Vector2(0.5f, 0), Vector2(0, diameter * 0.08f),
                                                 Vector2(lockWidth, lockWidth * 1.1f))
                                   ->gameObject();
    engine::GameObject* shackle =
        PopupParts::Place("Shackle", lock, Vector2(0.5f, 1), Vector2(0, 0), Vector2(lockWidth * 0.7f, lockWidth * 0.7f))
            ->gameObject();
    // The bitmap has four pixels per unit: for a diameter of 100 the lock is 24 wide, the shackle
    // 16.8 and its bitmap 67.
    shackle->AddComponent<engine::ui::Image>()->sprite = engine::Sprite::FromBitmap(*engine::Art::Ring(
        static_cast<int>(lockWidth * 2.8f), lockWidth * 0.36f, engine::Paint::Solid(style.lockedInk)));
    engine::GameObject* body =
        PopupParts::Place("Body", lock, Vector2(0.5f, 0), Vector2(0, 0), Vector2(lockWidth, lockWidth * 0.65f))
            ->gameObject();
    PopupParts::RoundedFill(body, 3, style.lockedInk);
    // Lifts the number to make room for the padlock. The dash of a missing button uses the same
    // label and sits equally high.
    static_cast<engine::ui::RectTransform*>(lockedText->transform())->SetAnchoredPosition(Vector2(0, diameter * 0.1f));

    engine::GameObject* press = PopupParts::Stretch("Press", go)->gameObject();
    PopupParts::Circle(press, pixels, engine::Rgba8(0, 0, 0, 40));
    press->SetActive(false);

    auto* button = go->AddComponentWith<UIChapterLevelListButton>([&](UIChapterLevelListButton& b) {
        b.lockedRoot = lockedGo;
        b.lockedText = lockedText;
        b.lockedImage = lock;
        b.unlockedRoot = unlocked;
        b.unlockedText = unlockedText;
        b.currentMark = current;
        b.pressTween = press;
        // The Press circle gives the feedback, so the base button's own transition is turned off.
        b.transition = engine::ui::Transition::None;
    });
    // The handler holds a weak reference, so it does nothing once the button is gone.
    const engine::Weak<UIChapterLevelListButton> self = button;
    button->onClick.Add([self] {
        if (UIChapterLevelListButton* b = self.Get()) b->Activate();
    });
    // Nothing but the clear hit area remains until Load picks a root to show.
    current->SetActive(false);
    lockedGo->SetActive(false);
    unlocked->SetActive(false);
    return button;
}

}  // namespace zelto::inline ui
