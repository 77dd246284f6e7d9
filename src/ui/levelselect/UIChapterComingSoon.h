#pragma once
// A chapter of the chapter list that is not open: under the chapter time
// lock (Throttled: its countdown and an offer to open it now for coins), next
// in line behind a locked chapter (Pending: the countdown only) or further
// away (Locked: a padlock). Two templates share the class: "ChapterComingSoon"
// and the taller "ChapterThrottled".

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/levelselect/IUIChapterLevelItem.h"

namespace zelto::inline ui {

struct ListStyle;
class UIChapterComingSoonTimer;

class UIChapterComingSoon : public engine::Component, public IUIChapterLevelItem {
public:
    static constexpr const char* COMING_SOON_TEMPLATE = "ChapterComingSoon";
    static constexpr const char* THROTTLED_TEMPLATE = "ChapterThrottled";

    engine::Weak<engine::ui::Label> header;
    engine::Weak<engine::ui::Image> background;
    engine::Weak<engine::ui::RectTransform> rectTransform;
    engine::Weak<UIChapterComingSoonTimer> timer;
    engine::Weak<engine::GameObject> ctaRoot;
    engine::Weak<engine::GameObject> coinUnlockOffer;
    engine::Weak<engine::GameObject> separator;
    engine::Weak<engine::GameObject> lockedIcon;
    engine::Weak<engine::ui::Label> playNowButtonCostValue;
    int packIndex = -1;

    static float Height(bool throttled, const ListStyle& style);
    static UIChapterComingSoon* Build(engine::GameObject* parent, bool throttled, const ListStyle& style);

    void Init() override;
    void LoadPackIndex(int packIndex) override;
    void OnClick_PlayNow();

    // Opens the chapter for coins (Main::PurchaseChapterUnlock) and starts its
    // first puzzle; `beforeLoad` runs once the chapter is open, before the
    // level loads. A short balance is refused with the offer of the store.
    // True when the chapter's first puzzle was loaded.
    static bool UnlockAndPlay(int packIndex, const std::function<void()>& beforeLoad);
    // The player bought the chapter open (its lock state may still say otherwise).
    static bool IsBought(int packIndex);
};

}  // namespace zelto::inline ui
