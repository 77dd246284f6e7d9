/*
 * Shows the current puzzle's texts and writes an edited caption back. OnEnable takes the model
 * afresh and Refresh copies it into the three fields; SaveCaption goes the other way for the
 * caption alone, then saves through UIAdmin and refreshes. What is typed into the phrase or JSON
 * field is never read back, and the next Refresh overwrites it.
 */
#include "ui/admin/UIAdminPuzzlePanel.h"

#include "engine/core/Log.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXModelParser.h"
#include "shell/level/LevelContext.h"
#include "ui/admin/AdminParts.h"
#include "ui/admin/UIAdmin.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

using engine::GameObject;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Sets the text without raising the field's change event, so a refresh is not taken for an edit. A
// field that is gone is skipped.
void Show(const engine::Weak<engine::ui::InputField>& field, const std::string& text) {
    if (engine::ui::InputField* f = field.Get()) f->SetTextWithoutNotify(text);
}

}  // namespace

void UIAdminPuzzlePanel::Awake() {
    if (isAwake) return;
    isAwake = true;
    // A borrowed pointer: it does not keep the model alive, and it is null when no level is
    // loaded.
    gameModel = LevelContext::hasGameModel() ? LevelContext::current().gameModel.get() : nullptr;
}

void UIAdminPuzzlePanel::OnEnable() {
    // The level may have changed since the panel woke.
    gameModel = LevelContext::hasGameModel() ? LevelContext::current().gameModel.get() : nullptr;
    if (gameModel) Refresh();
}

void UIAdminPuzzlePanel::Refresh() {
    const ZLXPuzzleModel* puzzle = gameModel ? gameModel->puzzleModel.get() : nullptr;
    if (!puzzle) return;
    const ZLXPhraseModel* phrase = puzzle->phrase();
    // A puzzle without a current phrase clears the field, so the text of an earlier puzzle does
    // not linger.
    Show(phraseTextInput, phrase ? phrase->phrase : std::string());
    Show(captionTextInput, puzzle->caption);
    Show(puzzleJSONTextInput, ZLXModelParser::ToJson(*puzzle).dump());
}

void UIAdminPuzzlePanel::SaveCaption() {
    engine::Log::Info("Save Caption");
    ZLXPuzzleModel* puzzle = gameModel ? gameModel->puzzleModel.get() : nullptr;
    const engine::ui::InputField* caption = captionTextInput.Get();
    if (!puzzle || !caption) {
        engine::Log::Error("UIAdminPuzzlePanel::SaveCaption() has no puzzle");
        return;
    }
    puzzle->caption = caption->text();
    // The save takes no puzzle: it works on the current level's, which is the one edited above as
    // long as the level has not changed since OnEnable. The caption is assigned first because the
    // save must include it, and it stays assigned if the save fails.
    const auto failure = UIAdmin::SaveCurrentPuzzle();
    if (auto* status = statusLabel.Get()) status->SetText(failure ? "Not saved: " + *failure : "Caption saved");
    if (failure) UIAdmin::ShowSaveFailure(*failure);
    // Rebuilds the JSON field so that it shows the new caption, whether or not the save succeeded.
    Refresh();
}

UIAdminPuzzlePanel* UIAdminPuzzlePanel::Create(GameObject* parent, const PopupStyle& style) {
    GameObject* root = PopupParts::Stretch("Puzzle", parent)->gameObject();
    PopupParts::StackRows(root, 0, style.spacing / 2);
    AdminParts::Line("PhraseCaption", root, style, 28, style.small)->SetText("Phrase");
    engine::ui::InputField* phrase = AdminParts::Field("Phrase", root, style, AdminParts::kFieldHeight);
    AdminParts::Line("CaptionCaption", root, style, 28, style.small)->SetText("Caption");
    engine::ui::InputField* caption = AdminParts::Field("Caption", root, style, AdminParts::kFieldHeight);
    AdminParts::Line("JsonCaption", root, style, 28, style.small)->SetText("Puzzle JSON");
    engine::ui::InputField* json = AdminParts::Field("Json", root, style, 300);
    engine::ui::Label* status = AdminParts::Line("Status", root, style, 28, style.small - 4);
    // Refresh, which OnEnable calls, writes into these fields, so they are handed over as part of
    // adding the component.
    auto* panel = root->AddComponentWith<UIAdminPuzzlePanel>([&](UIAdminPuzzlePanel& p) {
        p.phraseTextInput = phrase;
        p.captionTextInput = caption;
        p.puzzleJSONTextInput = json;
        p.statusLabel = status;
    });
    const engine::Weak<UIAdminPuzzlePanel> self = panel;
    AdminParts::Button("SaveCaption", root, style, "Save caption", 0, [self] {
        if (UIAdminPuzzlePanel* p = self.Get()) p->SaveCaption();
    });
    return panel;
}

}  // namespace zelto::inline ui
