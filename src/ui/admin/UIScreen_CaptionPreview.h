#pragma once
// A debugging screen of the menus for content editors: every puzzle caption
// of the classic and daily packs and every special event's description, a
// page of preview widgets at a time, by game mode. The texts are gathered
// once, when the screen is created (each puzzle record of a loaded pack is
// parsed; empty and blank texts are left out). Paging wraps at both ends; a
// category without texts reads "Page 1/0", and with no preview widgets there
// is no paging at all.
//
//   UIScreen_CaptionPreview::Create(menuRoot, style);   // registered, hidden
//   UIScreenController::OpenScreen<UIScreen_CaptionPreview>();
//
// The back step closes the screen and raises onBack, for the menus to open
// the title screen.

#include <array>
#include <string>
#include <vector>

#include "config/ZLXGameMode.h"
#include "core/screens/UIScreen.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupStyle.h"

namespace zelto::inline ui {

class UICaptionPreview;

class UIScreen_CaptionPreview : public Tarnwick::ZeltoCore::UIScreen {
public:
    static constexpr int kCategories = 3;

    // Designer values and references.
    int previewCount = 10;
    float maxPreviewHeight = 64.0f;
    engine::Weak<engine::ui::GridLayoutGroup> grid;
    engine::Weak<engine::ui::Label> categoryLabel;
    engine::Weak<engine::ui::Label> pageLabel;
    engine::Event<> onBack;

    // State.
    std::array<std::vector<std::string>, kCategories> captions;
    std::vector<engine::Weak<UICaptionPreview>> previews;
    int pageSize = 0;
    ZLXGameMode category = ZLXGameMode::Classic;
    int pageIndex = 0;

    // The screen named "CaptionPreview" under `parent`, hidden and
    // registered with the navigator, with `previewCount` widgets.
    static UIScreen_CaptionPreview* Create(engine::GameObject* parent, const PopupStyle& style, int previewCount = 10);

    // Reads the preview widgets and the content's texts, then refreshes.
    void Gather();
    // The content's texts by game mode, in content order.
    static std::array<std::vector<std::string>, kCategories> GatherTexts();
    // "Classic", "Daily" or "SpecialEvent".
    static std::string CategoryName(ZLXGameMode mode);

    // Sizes the preview cells for the screen's orientation.
    void Layout();
    void RefreshPage();
    int pageCount() const;
    void OnClick_Next();
    void OnClick_Prev();
    void OnClick_Category();
    void Back() override;
    void OnShow() override;

    bool isGathered = false;
};

}  // namespace zelto::inline ui
