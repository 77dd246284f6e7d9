/*
 * Gives the board its header, phrase box and tutorial, and decides what a tap on a hint button
 * leads to. The accessors return the hosted object while it lives and otherwise the port's own
 * fallback, so callers can hold a reference without testing for null. UseHint passes a tap through
 * a row of checks, each of which may end it, and reaches the hint selector last. It takes no coins
 * and spends no hint itself. Slots picked through the phrase box reach the same selector by the
 * subscription made in HostPhrase.
 */
#include "ui/game/UIClassicMode.h"

#include <algorithm>

#include "config/AppConfig.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/view/ZLXGameView.h"
#include "shell/level/GameController.h"
#include "ui/game/UIClassicHeader.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseWord.h"
#include "ui/game/UIClassicTutorial.h"
#include "ui/game/UICollectablePools.h"
#include "ui/game/UIGame.h"
#include "ui/game/UIHintSelector.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/store/UIPopup_Store.h"
#include "utility/Services.h"

namespace zelto::inline ui {

IUIClassicHeader& UIClassicMode::header() {
    if (UIClassicHeader* h = uiHeader.Get()) return *h;
    return IUIClassicMode::header();
}

// The raw pointer cannot tell whether the box still exists, so the weak component beside it is
// asked as well. Both must be set together, as HostPhrase does.
IUIClassicPhrase& UIClassicMode::phrase() {
    if (hostedPhrase && hostedPhraseComponent.Get()) return *hostedPhrase;
    return IUIClassicMode::phrase();
}

IUIClassicTutorial& UIClassicMode::tutorial() {
    if (UIClassicTutorial* t = uiTutorial.Get()) return *t;
    return IUIClassicMode::tutorial();
}

void UIClassicMode::HostPhrase(engine::Component& component, IUIClassicPhrase& box) {
    hostedPhraseComponent = &component;
    hostedPhrase = &box;
    // Dropped before the cast, so that a box of another kind does not leave the previous box's
    // subscription in place.
    hintSelectSubscription_ = {};
    if (auto* own = dynamic_cast<UIClassicPhrase*>(&box)) {
        hintSelectSubscription_ = own->onHintSelect.Subscribe([this](UIClassicPhraseWord& word) {
            // The selector is looked up at each selection, so it may be assigned after the box is
            // hosted.
            if (UIHintSelector* selector = hintSelector.Get()) selector->Select(word);
        });
    }
}

void UIClassicMode::HostCollectables(UICollectablePools& pools) {
    collectables = &pools;
}

IUIWordCollectable* UIClassicMode::GetWordCollectable() {
    UICollectablePools* pools = collectables.Get();
    return pools ? pools->GetWordCollectable() : nullptr;
}

void UIClassicMode::UseHint(HintType hintType) {
    // 1. Not during the entrance or the results.
    const UIGame* ui = game.Get();
    // With no in-game root assigned, the entrance check is passed over and does not block the
    // hint.
    if (ui && ui->isEntering()) return;
    if (GameController::hasInstance() && GameController::Instance()->results().isShowing()) return;

    // 2. Only while the board plays, with every piece in and ready.
    ZLXGameView* view = GameController::hasInstance()
                            ? dynamic_cast<ZLXGameView*>(GameController::Instance()->board().GetView())
                            : nullptr;
    const ZLXGameModel* model = view ? view->model() : nullptr;
    // The view is null without a controller or with a board view of another type, and the tap is
    // then dropped without a sound.
    if (!view || !model || model->isComplete() || view->isAddingPieces() || !view->isPlaying() ||
        !view->allPiecesReady()) {
        return;
    }

    ISoundEvents& sounds = Services::Get<ISoundEvents>();
    // 3. A clue needs a slot it can still reveal letters of.
    if (hintType == HintType::Clue) {
        const auto words = phrase().phraseWords();
        // An empty slot pointer counts as used up, and so does an empty list: all_of is true for
        // no elements, so a clue is refused when the box has no slots.
        const bool nothingLeft = std::all_of(words.begin(), words.end(), [](const IUIClassicPhraseWord* w) {
            return !w || w->isClaimed() || w->hintComplete();
        });
        if (nothingLeft) {
            sounds.PlayOwn(SoundscapeEvents::Herring);
            return;
        }
    }

    // 4. Neither free nor held: the coins must cover the price.
    const IPlayerData& player = Services::Get<IPlayerData>();
    // A free hint or one in stock skips the coin check. With none in stock, a price of 50 and 30
    // coins the tap ends here; exactly 50 coins pass.
    if (!view->isHintFree(hintType) && player.GetHintBalance(hintType) <= 0) {
        const int cost = AppConfig::Get().hints.GetHintCost(hintType);
        if (player.GetCoinBalance() < cost) {
            sounds.Play(SoundscapeEvents::Herring);
            if (UIPopup_DynamicDialog* dialog = UIGlobal::Dialog()) {
                dialog->Confirm(
                    [](bool confirmed) {
                        // The store is fetched only once the player has confirmed, as it may have
                        // changed while the dialog was open.
                        if (!confirmed) return;
                        if (UIPopup_Store* store = UIGlobal::Store()) store->OpenPopup();
                    },
                    kNotEnoughCoins, "", kGetMoreCoins, true, kClose);
            }
            return;
        }
    }

    // 5. A second tap closes the selection.
    UIHintSelector* selector = hintSelector.Get();
    if (!selector) return;
    // While the selector shows its tutorial, a tap goes on to Show instead of closing it.
    if (selector->isShowing() && !selector->isShowingTutorial()) {
        selector->Hide();
        return;
    }
    // 6. Open it.
    sounds.PlayOwn(SoundscapeEvents::Hint0);
    selector->Show(hintType, false);
}

}  // namespace zelto::inline ui
