/*
 * Builds the administration window, switches between its three panels and writes the edited puzzle
 * back to its pack. Create leaves the window inactive; Open checks admin mode, shows it and
 * selects the default panel, and the tabs go through the same SelectPanel. SaveCurrentPuzzle works
 * on the current LevelContext and the PackRepository and returns a failure text that
 * ShowSaveFailure can display.
 */
#include "ui/admin/UIAdmin.h"

#include <memory>

#include "config/AppSettings.h"
#include "content/PackRepository.h"
#include "content/ZLXPackSerializer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/LevelContext.h"
#include "ui/admin/AdminParts.h"
#include "ui/admin/UIAdminManifestPanel.h"
#include "ui/admin/UIAdminPuzzlePanel.h"
#include "ui/admin/UIAdminTimeTravel.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr float kCardWidth = 500.0f;
constexpr float kTabsHeight = 88.0f;
constexpr float kTitleHeight = 56.0f;

}  // namespace

UIAdmin* UIAdmin::Find() {
    // The argument includes inactive objects; the window is inactive until opened and would
    // otherwise not be found.
    return engine::FindObjectOfType<UIAdmin>(true);
}

bool UIAdmin::isOpen() const {
    return gameObject()->activeInHierarchy();
}

void UIAdmin::Open() {
    if (!AppSettings::isAdminMode()) {
        engine::Log::Warning("UIAdmin::Open() outside admin mode");
        return;
    }
    // A window already open is not opened again, but it still returns to the default panel.
    if (!isOpen()) OpenPopup();
    SelectPanel(defaultPanel.Get());
}

void UIAdmin::Close() {
    if (isOpen()) UIPopup::Close();
}

void UIAdmin::Back() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    Close();
}

void UIAdmin::SelectPanel(GameObject* panel) {
    for (const auto& p : panels) {
        // Panels are held weakly, so destroyed ones are skipped. Passing null matches none and
        // switches them all off.
        if (GameObject* go = p.Get()) go->SetActive(go == panel);
    }
}

// Returns nothing on success and a readable message on failure.
std::optional<std::string> UIAdmin::SaveCurrentPuzzle() {
    LevelContext& level = LevelContext::current();
    if (!level.gameModel || !level.gameModel->puzzleModel) {
        const std::string failure = "There is no current puzzle to save";
        engine::Log::Error("UIAdmin::SaveCurrentPuzzle() " + failure);
        return failure;
    }
    const auto pack = PackRepository::GetPack(level.packIndex);
    if (!pack) {
        const std::string failure = "The current pack is not loaded";
        engine::Log::Error("UIAdmin::SaveCurrentPuzzle() " + failure);
        return failure;
    }
    // Changes only the pack in memory; the save below is what writes it out.
    pack->CreateOrUpdateContent(level.puzzleIndex,
                                std::make_shared<PackJson>(ZLXModelParser::ToJson(*level.gameModel->puzzleModel)));
    if (!PackRepository::SaveDirtyData(ZLXPackSerializer(), PackCache::CacheType::Embedded)) {
        // The repository has logged why; the edit stays in the pack in memory.
        return std::string("Embedded cache saving is only allowed in the editor");
    }
    PackRepository::Load();
    // Fetched again after the reload, so that the level refers to the pack the repository now
    // holds. The cast leaves null if there is no such pack or it is of another type.
    level.pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(level.packIndex));
    return std::nullopt;
}

void UIAdmin::ShowSaveFailure(const std::string& failure) {
    if (UIPopup_DynamicDialog* dialog = UIGlobal::Dialog()) {
        dialog->Info(failure, "Not saved", nullptr, false, "OK");
    }
}

UIAdmin* UIAdmin::Create(GameObject* parent, const PopupStyle& style) {
    GameObject* root = PopupParts::PopupRoot("Admin", parent);
    root->SetActive(false);
    auto* admin = root->AddComponent<UIAdmin>();
    // The button callbacks capture weak references, so a click after the window is gone does
    // nothing.
    const engine::Weak<UIAdmin> self = admin;
    PopupParts::Backdrop(root, style)->ShowImmediate();
    GameObject* card = PopupParts::Card(root, style, Vector2(kCardWidth, 0));
    auto* cardRect = static_cast<RectTransform*>(card->transform());
    // The anchors span the parent's height at its centre line, so the width stays fixed while the
    // height is the parent's less one margin at each end.
    cardRect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 1));
    cardRect->SetSizeDelta(Vector2(kCardWidth, -2 * style.margin));
    PopupParts::EnterTween(card, style);

    RectTransform* title = PopupParts::Place("Title", card, Vector2(0.5f, 1), Vector2(0, -style.margin / 2),
                                             Vector2(kCardWidth - 2 * style.margin, kTitleHeight));
    PopupParts::Text("Text", title->gameObject(), "Administration", style.heading - 8, true, style.ink);
    RectTransform* close = PopupParts::Place("Close", card, Vector2(1, 1), Vector2(-10, -10), Vector2(64, 64));
    PopupParts::Circle(close->gameObject(), 128, style.cardBorder)->raycastTarget = true;
    PopupParts::Text("Text", close->gameObject(), "X", style.body, true, style.ink);
    close->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (UIAdmin* a = self.Get()) a->Back();
    });

    const float top = style.margin / 2 + kTitleHeight + style.spacing;
    RectTransform* tabs = PopupParts::Place("Tabs", card, Vector2(0.5f, 1), Vector2(0, -top),
                                            Vector2(kCardWidth - 2 * style.margin, kTabsHeight));
    RectTransform* body = PopupParts::Stretch("Panels", card);
    const float bodyTop = top + kTabsHeight + style.spacing;
    // The panels fill the card below the tabs. With a margin of 20 and spacing of 10, top is 76
    // and bodyTop 174: the height shrinks by 194 and the centre moves down 77, leaving 174 free
    // above and 20 below.
    body->SetSizeDelta(Vector2(-2 * style.margin, -(bodyTop + style.margin)));
    body->SetAnchoredPosition(Vector2(0, -(bodyTop - style.margin) / 2));

    GameObject* packs = UIAdminManifestPanel::Create(body->gameObject(), style)->gameObject();
    GameObject* puzzle = UIAdminPuzzlePanel::Create(body->gameObject(), style)->gameObject();
    GameObject* clock = UIAdminTimeTravel::Create(body->gameObject(), style)->gameObject();
    const GameObject* all[] = {packs, puzzle, clock};
    const char* names[] = {"Packs", "Puzzle", "Clock"};
    // With a margin of 20 each tab gets 460 / 3, about 153 units. The buttons are 8 narrower,
    // which forms the gaps, and i - 1 puts them at -153, 0 and 153.
    const float tabWidth = (kCardWidth - 2 * style.margin) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject* panel = const_cast<GameObject*>(all[i]);
        admin->panels.emplace_back(panel);
        const engine::Weak<GameObject> target = panel;
        engine::ui::Button* tab = AdminParts::Button(std::string(names[i]) + "Tab", tabs->gameObject(), style, names[i],
                                                     tabWidth - 8, [self, target] {
                                                         if (UIAdmin* a = self.Get()) a->SelectPanel(target.Get());
                                                     });
        static_cast<RectTransform*>(tab->transform())->SetAnchoredPosition(Vector2(tabWidth * (i - 1), 0));
    }
    admin->defaultPanel = packs;
    return admin;
}

}  // namespace zelto::inline ui
