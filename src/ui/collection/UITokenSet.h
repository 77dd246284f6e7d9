#pragma once
// One collectable token set as a row of slots: each slot shows its token as
// collected (picture and shadow) or hidden (a silhouette), a tick shows when
// every token shows, and the background takes the colour of the set's theme.
// The collection lists rows of it; the results panel, the chapter-complete
// screen and the chapter intro show one set:
//
//   UITokenSet* set = UITokenSet::Build(parent, UITokenSetStyle{});
//   set->Load(tokenSet, nullptr, UITokenSet::LoadMode::Unlocked, false);
//   set->SetTokenCollected(*token, true);              // one slot
//   engine::Transform* target = set->GetTokenTransform(*token);  // a flight's target
//
// The slots are indexed by the token's position in its set. A set with more
// tokens than slots shows the first ones and logs the rest as left out; a
// token that is not in the set loaded, or a token id the catalogue does not
// know, is logged once and changes nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SpecialEventData.h"
#include "content/TokenModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

// Sizes on the 960 px reference; colours from the popup style.
struct UITokenSetStyle {
    float width = 476.0f;
    float height = 176.0f;
    float slotSize = 76.0f;
    float slotStep = 88.0f;
    float radius = 24.0f;
    float headerHeight = 40.0f;
    float tickSize = 40.0f;
    PopupStyle popup;
};

class UITokenSet : public engine::Component {
public:
    enum class LoadMode { Unlocked = 0, Hidden = 1, Revealed = 2 };

    // A set as the collection lists it: the set and, for an event's set, the event.
    struct TokenSetInfo {
        std::shared_ptr<TokenSetModel> set;
        std::shared_ptr<SpecialEventData> specialEvent;
    };

    // Designer-set references.
    TokenSetInfo tokenSet;
    engine::Weak<engine::GameObject> completionTick;
    engine::Weak<engine::ui::Label> headerLabel;
    std::vector<engine::Weak<engine::ui::Image>> tokenShadow;
    std::vector<engine::Weak<engine::ui::Image>> tokenCollected;
    std::vector<engine::Weak<engine::ui::Image>> tokenHidden;
    std::vector<engine::Weak<engine::GameObject>> tokenSlots;
    engine::Weak<engine::ui::Image> background;

    // A set display named "TokenSet" with TokenSetModel::SIZE slots, as wide
    // as `style.width` (it stretches across a layout row).
    static UITokenSet* Build(engine::GameObject* parent, const UITokenSetStyle& style);

    // Called once when a list row is first made; nothing to do.
    void Init() {}
    void Load(std::shared_ptr<TokenSetModel> set, std::shared_ptr<SpecialEventData> specialEvent, LoadMode loadMode,
              bool isTutorialPack);
    void Load(const TokenSetInfo& info, LoadMode loadMode, bool isTutorialPack);
    void SetTokenCollected(const TokenModel& token, bool isCollected);
    void SetTokenCollected(const std::string& tokenId, bool isCollected);
    // The hidden image's transform of the token's slot; none for a token
    // outside the slots or the set.
    engine::Transform* GetTokenTransform(const TokenModel& token);
    engine::Transform* GetTokenTransform(const std::string& tokenId);

    // The token's slot in the set loaded; none (logged) when it has none.
    std::optional<int> SlotOf(const TokenModel& token) const;
    int slotCount() const { return static_cast<int>(tokenSlots.size()); }
    bool IsShowing(int slot) const;

private:
    std::string SetName() const;
};

}  // namespace zelto::inline ui
