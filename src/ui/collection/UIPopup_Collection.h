#pragma once
// The token collection: every token set the player may see, as a scrolling
// list of set rows under a title, opened from the game footer's collection
// button. Listed, in this order: this week's special event's set, the sets of
// completed events, then the classic sets whose chapter is in the manifest
// and not coming soon (each group in file order). Daily sets are never
// listed, nor are sets without tokens. The list is rebuilt from the unlock
// state on every showing and starts at the top.
//
// The list's first row grows by the screen's unsafe top band and its last
// row by the safe area's bottom inset, both in canvas units.

#include <vector>

#include "config/GameTime.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "ui/collection/UITokenSet.h"
#include "ui/kit/IScrollHeaderController.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"

namespace zelto::inline ui {

class UIPopup_Collection : public UIPopup, public IScrollHeaderController {
public:
    using TokenSetInfo = UITokenSet::TokenSetInfo;
    static constexpr int HEADER_ITEMS = 2;
    static constexpr int FOOTER_ITEMS = 1;
    // The row kinds of the list.
    enum RowKind { HeaderRow = 0, TitleRow = 1, SetRow = 2, FooterRow = 3 };

    // Designer-set references and values.
    engine::Weak<engine::ui::RecyclingListView> listViewController;
    engine::Weak<engine::GameObject> collectionRoot;
    engine::Weak<engine::GameObject> footerRoot;
    float headerHeight = 24.0f;
    float titleHeight = 96.0f;
    float setHeight = 192.0f;
    float footerHeight = 24.0f;
    // The canvas's reference height, for converting screen pixels.
    float referenceHeight = 960.0f;

    // State.
    bool isInit = false;
    int totalElements = 0;
    engine::Weak<engine::ui::RectTransform> titleXform;
    std::vector<TokenSetInfo> sets;

    // The popup's scene under `parent`, hidden.
    static UIPopup_Collection* Create(engine::GameObject* parent, const PopupStyle& style);

    // Any token set has an unlocked token.
    static bool HasTokensToShow();
    // The sets to list at `now`, in display order.
    static std::vector<TokenSetInfo> ListSets(DateTime now);
    // Canvas units the first and the last row grow by, for a screen of
    // `screenHeight` pixels whose safe area is `safeHeight` high from
    // `safeBottom` up.
    static float HeaderGrowth(float screenHeight, float safeHeight, float safeBottom, float referenceHeight);
    static float FooterGrowth(float screenHeight, float safeBottom, float referenceHeight);

    void LoadData();
    void OnShow() override;
    void Back() override;
    engine::ui::RectTransform* GetHeaderObject() override;
    // Binds a row view to item `index` (the list's row provider).
    void OnGetItemByIndex(engine::ui::RectTransform& view, int index);
    // The row kind of item `index`; -1 for none.
    int KindOf(int index) const;
    float SizeOf(int index) const;

private:
    engine::ui::RectTransform* CreateRow(int kind);
    PopupStyle style_;
};

}  // namespace zelto::inline ui
