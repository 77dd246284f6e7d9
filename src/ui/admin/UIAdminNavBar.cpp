/*
 * Steps through the manifest's puzzles and saves the board's layout from a small bar. Buttons and
 * keys both end in Go, which asks the pure function Next for a target and hands it to
 * Main::LoadPuzzle. The component sits on a root that stays apart from the Content child, so
 * hiding the bar does not disable the component itself. OnEnable borrows the current model and
 * subscribes to its added pieces to keep the level label current; OnDisable gives both up. Admin
 * mode is checked again in the handlers that load or save, not just where the bar is shown.
 */
#include "ui/admin/UIAdminNavBar.h"

#include "config/AppSettings.h"
#include "content/PackRepository.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/LevelContext.h"
#include "shell/level/Main.h"
#include "ui/admin/AdminParts.h"
#include "ui/admin/UIAdmin.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

constexpr float kBarHeight = 200.0f;
constexpr float kBarWidth = 520.0f;
constexpr float kSmallButton = 78.0f;

// The next pack with puzzles from `pack` on, in steps of `direction`; -1 for none.
int PackWithPuzzles(const std::vector<int>& sizes, int pack, int direction) {
    const int n = static_cast<int>(sizes.size());
    // At most n packs are tried, so a search that starts next to the current pack ends on the
    // current pack itself. With sizes {5, 0, 3}, going up from pack 1 skips the empty pack and
    // returns 2. An empty list never enters the loop, so there is no modulo by zero.
    for (int i = 0; i < n; ++i) {
        // C++ keeps the sign of the dividend in %, hence the second wrap: for pack -1 of 3, -1 % 3
        // is -1, plus 3 is 2, the last pack.
        const int p = ((pack + direction * i) % n + n) % n;
        if (sizes[static_cast<std::size_t>(p)] > 0) return p;
    }
    return -1;
}

}  // namespace

// Works on plain numbers without touching the level or the repository. Packs wrap round at both
// ends, so with a single filled pack a pack step leads back to that pack's first puzzle.
std::optional<UIAdminNavBar::Position> UIAdminNavBar::Next(const std::vector<int>& sizes, Position at, Step step) {
    const int n = static_cast<int>(sizes.size());
    // This return must come before the modulo below, which would divide by zero.
    if (n == 0) return std::nullopt;
    const int pack = ((at.pack % n) + n) % n;
    const int size = sizes[static_cast<std::size_t>(pack)];
    int to = -1;
    switch (step) {
        case Step::PrevPuzzle:
            // The puzzle index is clamped to the pack's size first, so a stale index still lands
            // inside: puzzle 9 in a pack of 4 gives min(9, 4) - 1 = 3.
            if (at.puzzle > 0 && size > 0) return Position{pack, std::min(at.puzzle, size) - 1};
            to = PackWithPuzzles(sizes, pack - 1, -1);
            if (to < 0) return std::nullopt;
            // Stepping back over a pack's start enters the earlier pack at its last puzzle, unlike
            // the other steps, which enter at puzzle 0. The size is above zero here, so the index
            // cannot be negative.
            return Position{to, sizes[static_cast<std::size_t>(to)] - 1};
        case Step::NextPuzzle:
            if (at.puzzle + 1 < size) return Position{pack, at.puzzle + 1};
            to = PackWithPuzzles(sizes, pack + 1, 1);
            break;
        case Step::NextPack:
            to = PackWithPuzzles(sizes, pack + 1, 1);
            break;
        case Step::PrevPack:
            to = PackWithPuzzles(sizes, pack - 1, -1);
            break;
    }
    if (to < 0) return std::nullopt;
    return Position{to, 0};
}

std::vector<int> UIAdminNavBar::PackSizes() {
    std::vector<int> sizes;
    for (int i = 0; i < PackRepository::numPacks(); ++i) {
        const auto entry = PackRepository::GetPackEntry(i);
        // A missing entry counts as an empty pack, which keeps the vector's positions equal to the
        // pack indices and lets Next skip it.
        sizes.push_back(entry ? entry->size : 0);
    }
    return sizes;
}

void UIAdminNavBar::OnEnable() {
    if (!LevelContext::hasGameModel()) return;
    const bool admin = AppSettings::isAdminMode();
    // Only the content is switched. Outside admin mode the bar is hidden and neither the model nor
    // the subscription is taken.
    if (GameObject* c = content.Get()) c->SetActive(admin);
    if (!admin) return;
    model = LevelContext::current().gameModel.get();
    // The callback holds a bare this, so the subscription must not outlive the enabled state;
    // OnDisable resets it.
    pieces_ = model->onAddPieces.Subscribe([this](const std::vector<ZLXPieceModel*>&) { Refresh(); });
    Refresh();
}

void UIAdminNavBar::OnDisable() {
    pieces_.Reset();
    model = nullptr;
}

void UIAdminNavBar::Refresh() {
    const LevelContext& level = LevelContext::current();
    if (auto* label = levelLabel.Get()) {
        label->SetText(level.packId() + ":" + std::to_string(level.packIndex) + "." +
                       std::to_string(level.puzzleIndex));
    }
}

void UIAdminNavBar::Update() {
    if (!AppSettings::isAdminMode()) return;
    // While the administration window is open its text fields may have the keyboard, so a comma
    // typed into a caption must not change the puzzle.
    if (const UIAdmin* admin = UIAdmin::Find(); admin && admin->isOpen()) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Comma)) Go(Step::PrevPuzzle);
    if (Input::GetKeyDown(KeyCode::Period)) Go(Step::NextPuzzle);
    if (Input::GetKeyDown(KeyCode::RightBracket)) Go(Step::NextPack);
    if (Input::GetKeyDown(KeyCode::LeftBracket)) Go(Step::PrevPack);
}

void UIAdminNavBar::Go(Step step) {
    // The button handlers come straight here without passing Update's check, so admin mode is
    // tested again.
    if (!AppSettings::isAdminMode()) return;
    const LevelContext& level = LevelContext::current();
    const auto to = Next(PackSizes(), Position{level.packIndex, level.puzzleIndex}, step);
    if (!to) {
        engine::Log::Error("UIAdminNavBar: no pack has a puzzle to go to");
        return;
    }
    Main::LoadPuzzle(to->pack, to->puzzle, 0, std::nullopt, nullptr, false, false);
}

void UIAdminNavBar::OnClick_PrevPuzzle() {
    Go(Step::PrevPuzzle);
}
void UIAdminNavBar::OnClick_NextPuzzle() {
    Go(Step::NextPuzzle);
}
void UIAdminNavBar::OnClick_PrevPack() {
    Go(Step::PrevPack);
}
void UIAdminNavBar::OnClick_NextPack() {
    Go(Step::NextPack);
}

void UIAdminNavBar::OnClick_OpenAdmin() {
    if (UIAdmin* admin = UIAdmin::Find()) admin->Open();
}

void UIAdminNavBar::OnClick_SaveLayout() {
    if (!AppSettings::isAdminMode()) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::Hint2);
    LevelContext& level = LevelContext::current();
    ZLXPhraseModel* phrase =
        level.gameModel && level.gameModel->puzzleModel ? level.gameModel->puzzleModel->phrase() : nullptr;
    if (!phrase || !phrase->pieces) {
        engine::Log::Error("UIAdminNavBar::OnClick_SaveLayout() has no current phrase");
        return;
    }
    // Copies where the pieces now lie into the records they start from. A piece without a
    // defaultPiece has nowhere to store its place: it is logged and left out.
    for (const auto& piece : phrase->pieces->pieces) {
        engine::Log::Info("New StartCoord: " + piece->puzzleCoord.ToString());
        if (piece->defaultPiece) piece->defaultPiece->startCoords = piece->puzzleCoord;
    }
    // The start coordinates are already changed in memory at this point, and a failed save does
    // not roll them back. The status label and the dialog both report the failure.
    const auto failure = UIAdmin::SaveCurrentPuzzle();
    if (auto* status = statusLabel.Get()) status->SetText(failure ? "Not saved: " + *failure : "Layout saved");
    if (failure) UIAdmin::ShowSaveFailure(*failure);
}

UIAdminNavBar* UIAdminNavBar::Create(GameObject* parent, const PopupStyle& style) {
    RectTransform* root = PopupParts::Stretch("AdminNavBar", parent);
    RectTransform* bar = PopupParts::Place("Content", root->gameObject(), Vector2(0.5f, 1), Vector2(0, -96),
                                           Vector2(kBarWidth, kBarHeight));
    PopupParts::Card(bar->gameObject(), style, Vector2(kBarWidth, kBarHeight));
    auto* nav = root->gameObject()->AddComponent<UIAdminNavBar>();
    // The bar's buttons reach it through this weak reference, so a tap after its destruction does
    // nothing.
    const engine::Weak<UIAdminNavBar> self = nav;
    nav->content = bar->gameObject();
    RectTransform* labelRow =
        PopupParts::Place("Level", bar->gameObject(), Vector2(0.5f, 1), Vector2(0, -12), Vector2(kBarWidth - 48, 44));
    nav->levelLabel = PopupParts::Text("Text", labelRow->gameObject(), "", style.body, true, style.ink);
    RectTransform* statusRow =
        PopupParts::Place("Status", bar->gameObject(), Vector2(0.5f, 0), Vector2(0, 8), Vector2(kBarWidth - 48, 28));
    nav->statusLabel = PopupParts::Text("Text", statusRow->gameObject(), "", style.small - 4, false, style.muted);
    struct Action {
        const char* name;
        const char* text;
        void (UIAdminNavBar::*handler)();
    };
    const Action actions[] = {{"PrevPack", "[", &UIAdminNavBar::OnClick_PrevPack},
                              {"PrevPuzzle", "<", &UIAdminNavBar::OnClick_PrevPuzzle},
                              {"OpenAdmin", "Admin", &UIAdminNavBar::OnClick_OpenAdmin},
                              {"SaveLayout", "Save", &UIAdminNavBar::OnClick_SaveLayout},
                              {"NextPuzzle", ">", &UIAdminNavBar::OnClick_NextPuzzle},
                              {"NextPack", "]", &UIAdminNavBar::OnClick_NextPack}};
    // Six buttons share the width less 40: (520 - 40) / 6 = 80 a slot, each button 74 wide.
    // Centres start at -80 * 2.5 = -200 and run to 200, which centres the row.
    const float step = (kBarWidth - 40) / 6.0f;
    float x = -step * 2.5f;
    for (const Action& a : actions) {
        const auto handler = a.handler;
        engine::ui::Button* button =
            AdminParts::Button(a.name, bar->gameObject(), style, a.text, step - 6, [self, handler] {
                if (UIAdminNavBar* b = self.Get()) (b->*handler)();
            });
        auto* rt = static_cast<RectTransform*>(button->transform());
        rt->SetSizeDelta(Vector2(step - 6, kSmallButton));
        rt->SetAnchoredPosition(Vector2(x, -4));
        x += step;
    }
    // The bar starts hidden; OnEnable shows it when there is a game model and admin mode is on.
    bar->gameObject()->SetActive(false);
    return nav;
}

}  // namespace zelto::inline ui
