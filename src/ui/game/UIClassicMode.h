#pragma once
// The in-game HUD: the header, the phrase box, the tutorial overlay, the hint
// button containers and the daily and special-event header decorations.
// Its hint button handlers check whether a hint may be used now and whether
// the player can pay, and open the hint selector.
//
// The phrase box is hosted in `phraseRoot` (the "PhraseBox" rectangle under
// the header); the box itself reaches the board through `phrase`. Until one
// is hosted, `phrase()` answers the neutral box of the port.

#include "config/HintType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ports/IUIGame.h"

namespace zelto::inline ui {

class UIClassicHeader;
class UICollectablePools;
class UIClassicTutorial;
class UIGame;
class UIHintSelector;

class UIClassicMode : public engine::Component, public IUIClassicMode {
public:
    static constexpr const char* kNotEnoughCoins = "Not enough coins.";
    static constexpr const char* kGetMoreCoins = "Get more coins";
    static constexpr const char* kClose = "Close";

    engine::Weak<UIClassicHeader> uiHeader;
    // The hosted phrase box (lives under phraseRoot); none answers the neutral one.
    IUIClassicPhrase* hostedPhrase = nullptr;
    engine::Weak<engine::Component> hostedPhraseComponent;
    engine::Weak<UIClassicTutorial> uiTutorial;
    engine::Weak<engine::ui::RectTransform> phraseRoot;
    engine::Weak<engine::ui::RectTransform> playAreaOffset;
    engine::Weak<engine::GameObject> clueContainer;
    engine::Weak<engine::GameObject> powerupContainer;
    engine::Weak<engine::GameObject> dailyPuzzleHeader;
    engine::Weak<engine::GameObject> dailyPuzzleHeaderRoot;
    engine::Weak<engine::GameObject> specialEventHeaderRoot;
    // The in-game root and the hint selector the handlers use.
    engine::Weak<UIGame> game;
    engine::Weak<UIHintSelector> hintSelector;
    engine::Weak<UICollectablePools> collectables;

    // IUIClassicMode
    IUIClassicHeader& header() override;
    IUIClassicPhrase& phrase() override;
    IUIClassicTutorial& tutorial() override;
    engine::GameObject* clueButtonContainer() override { return clueContainer.Get(); }
    engine::GameObject* powerupButtonContainer() override { return powerupContainer.Get(); }

    // Hosts a phrase box (its component lives under phraseRoot). A box of the game's own
    // (UIClassicPhrase) hands the slots its markers select to the hint selector.
    void HostPhrase(engine::Component& component, IUIClassicPhrase& box);
    // Hosts the collectable pools the word flights come from.
    void HostCollectables(UICollectablePools& pools);
    IUIWordCollectable* GetWordCollectable() override;

    void OnClick_Hint() { UseHint(HintType::Clue); }
    void OnClick_Powerup() { UseHint(HintType::Powerup); }
    void OnClick_DailyStreak() {}
    void UseHint(HintType hintType);

private:
    engine::Subscription hintSelectSubscription_;
};

}  // namespace zelto::inline ui
