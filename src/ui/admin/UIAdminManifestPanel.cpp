/*
 * Fills the pack list from PackRepository and wires its rows to navigation. Create builds a
 * vertically scrolling, clipped list and adds the panel to its root. OnEnable notes the current
 * model and calls Refresh, which reuses rows it finds under the list, adds what is lacking and
 * relabels the visible ones. A tap runs the row's GoTo, which uses the index Refresh last gave it.
 */
#include "ui/admin/UIAdminManifestPanel.h"

#include <string>

#include "content/PackRepository.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "shell/level/LevelContext.h"
#include "ui/admin/AdminParts.h"
#include "ui/admin/UIAdminPack.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

// The rows come from PackRepository alone, so the list also fills when no level is loaded and
// gameModel is null.
void UIAdminManifestPanel::OnEnable() {
    gameModel = LevelContext::hasGameModel() ? LevelContext::current().gameModel.get() : nullptr;
    Refresh();
}

void UIAdminManifestPanel::Refresh() {
    GameObject* list = packList.Get();
    // packList is empty until Create has set it, so an earlier Refresh ends here.
    if (!list) return;
    std::vector<UIAdminPack*> rows = list->GetComponentsInChildren<UIAdminPack>(true);
    const int count = PackRepository::numPacks();
    while (static_cast<int>(rows.size()) < count) {
        const std::size_t i = rows.size();
        UIAdminPack* row = nullptr;
        engine::ui::Button* button = AdminParts::Button("Pack" + std::to_string(i), list, style_, "", 0, nullptr);
        row = button->gameObject()->AddComponent<UIAdminPack>();
        row->title = button->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Label>();
        // The button may outlive the row component, so the handler holds a weak reference and does
        // nothing once the row is gone.
        const engine::Weak<UIAdminPack> weak = row;
        button->onClick.Add([weak] {
            if (UIAdminPack* r = weak.Get()) r->GoTo();
        });
        rows.push_back(row);
    }
    // Rows are matched to packs by position. If the manifest drops from 5 packs to 3, rows 3 and 4
    // are hidden and skip the entry lookup, ready for reuse when it grows again.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UIAdminPack* row = rows[i];
        row->index = static_cast<int>(i);
        const bool shown = row->index < count;
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        const auto entry = PackRepository::GetPackEntry(row->index);
        if (auto* label = row->title.Get()) {
            label->SetText(std::to_string(i) + "  " +
                           (entry ? entry->id + "  " + entry->name.value_or("") : std::string("?")));
        }
    }
}

UIAdminManifestPanel* UIAdminManifestPanel::Create(GameObject* parent, const PopupStyle& style) {
    RectTransform* root = PopupParts::Stretch("Packs", parent);
    PopupParts::Fill(root->gameObject(), engine::Rgba8(0, 0, 0, 0), true);
    root->gameObject()->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = root->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = PopupParts::Rect("List", root->gameObject());
    // Anchored to the top edge across the full width, with the pivot at the top, the list grows
    // downwards as rows are added.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 0));
    PopupParts::StackRows(content->gameObject(), 0, style.spacing / 2);
    scroll->content = content;
    scroll->viewport = root;
    auto* panel = root->gameObject()->AddComponent<UIAdminManifestPanel>();
    panel->packList = content->gameObject();
    panel->style_ = style;
    return panel;
}

}  // namespace zelto::inline ui
