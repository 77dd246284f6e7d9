#pragma once
// The chapter list: every listed classic chapter in one vertical recycling
// list, an opened chapter as a grid of level buttons (UIChapterLevelList), a
// chapter under the time lock or not reachable yet as a coming-soon item
// (UIChapterComingSoon). Items: 0 a header spacer (grown by the top inset),
// 1 the title, then one per listed chapter, last a footer spacer (grown by
// the bottom inset).
//
// The listed chapters are an explicit list of pack indices: the classic packs
// at the head of the manifest, counted as PlayerData::GetChapterCount counts
// them (a pack of another mode ends them), up to the first chapter that is
// coming soon. Item i shows chapterPacks[i - HEADER_ITEMS].
//
//   UIScreen_LevelSelect::Build(menuRoot, ListStyle::Light());
//   UIScreenController::OpenScreen<UIScreen_LevelSelect>();

#include <vector>

#include "core/screens/UIScreen.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "gameplay/ports/IPlayerData.h"
#include "ui/kit/IScrollHeaderController.h"
#include "ui/levelselect/ListParts.h"

namespace zelto::inline ui {

class UIScreen_LevelSelect : public Tarnwick::ZeltoCore::UIScreen, public IScrollHeaderController {
public:
    static constexpr int HEADER_ITEMS = 2;
    static constexpr int FOOTER_ITEMS = 1;
    // The item kinds (the list pools its objects by kind).
    enum Kind : int { Header = 0, Title, Starter, Ten, Twenty, Throttled, ComingSoon, Footer };

    engine::Weak<engine::ui::RecyclingListView> listViewController;
    float panelLoadOffset = 100.0f;
    bool isInit = false;
    int totalChapters = 0;
    int totalElements = 0;
    engine::Weak<engine::ui::RectTransform> firstElement;
    IPlayerData::ClassicMode classicData;
    // The pack index of each listed chapter, in list order.
    std::vector<int> chapterPacks;
    ListStyle style;

    // The screen (hidden) under `parent`, registered with the navigator when
    // there is one.
    static UIScreen_LevelSelect* Build(engine::GameObject* parent, const ListStyle& style);

    // The listed chapters' pack indices (see above).
    static std::vector<int> ListedChapterPacks();
    // The item the list opens at for the progress now.
    int ScrollTarget() const;
    // The item kind of list item `index`.
    int KindOf(int index) const;

    void OnShow() override;
    // Plays UI1 and goes back to the title screen.
    void Back() override;
    engine::ui::RectTransform* GetHeaderObject() override;

private:
    void BackToTitle();
    engine::ui::RectTransform* CreateItem(engine::ui::RecyclingListView& list, int kind);
    void BindItem(engine::ui::RectTransform& view, int index);
    float ItemHeight(int index) const;
    float TopInset() const;
    float BottomInset() const;
};

}  // namespace zelto::inline ui
