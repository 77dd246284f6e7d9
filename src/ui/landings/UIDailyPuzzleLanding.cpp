/*
 * Runs the page between choosing a day and playing it. Build lays out the card and buttons and
 * leaves the page inactive; Show fills it for a date, and ShowRoutine then reveals the tier and
 * the second button in steps. OnClick_Play configures the level, starts the board's load and hands
 * over to ExitRoutine, which fades the page and then starts the clue's entrance. isExiting, set by
 * OnClick_Play and cleared by Show, shuts out further clicks, while hasPuzzle, set by Show,
 * decides whether Play may start.
 */
#include "ui/landings/UIDailyPuzzleLanding.h"

#include <algorithm>
#include <vector>

#include "config/AppConfig.h"
#include "content/DailyPuzzleRepository.h"
#include "content/PackRepository.h"
#include "content/Translation.h"
#include "content/TranslationKeys.h"
#include "content/ZLXPackData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ports/ISoundEvents.h"
#include "gameplay/ports/IUIClassicPhrase.h"
#include "playerdata/PlayerData.h"
#include "shell/level/GameContext.h"
#include "shell/level/GameController.h"
#include "shell/level/Main.h"
#include "ui/game/UIClassicHeader.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/ZLXButton.h"
#include "ui/levelselect/ListTexts.h"
#include "ui/popups/PopupParts.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup.h"
#include "utility/Services.h"

namespace zelto::inline ui {

using engine::Vector2;
using engine::ui::RectTransform;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// The clue of the day's puzzle; none when the day's pack is not loaded.
std::optional<std::string> DayClue(DateTime date) {
    int packIndex = -1;
    int puzzleIndex = 0;
    if (!DailyPuzzleRepository::GetDailyPuzzleEntry(date, packIndex, puzzleIndex)) return std::nullopt;
    const auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(packIndex));
    if (!pack) return std::nullopt;
    // A loaded pack without a prefix for this puzzle gives an empty string, not nullopt. Show
    // takes any value as a playable day, so the two must stay distinct.
    return pack->GetPuzzlePrefix(puzzleIndex).value_or(std::string());
}

// The in-game header of the game scene, when the scene has one.
UIClassicHeader* Header() {
    GameController* game = GameController::Instance();
    return game ? dynamic_cast<UIClassicHeader*>(&game->game().classic().header()) : nullptr;
}

}  // namespace

std::optional<std::string> UIDailyPuzzleLanding::GetStreakTier(DateTime date) {
    const PlayerData* player = PlayerData::Current();
    if (!player) return std::nullopt;
    int current = 0;
    int best = 0;
    player->GetDailyPuzzleStreak(date, current, best);
    const AppConfig& config = AppConfig::Get();
    if (current == 0) {
        if (player->CanRepairDailyStreak(date)) return config.dailyPuzzleBrokenTier;
        return std::nullopt;
    }
    // Sorts a copy, as the configuration is const, and walks it from the highest streak down. With
    // tiers at 3, 7 and 30, a streak of 10 fails 30 and returns the text of 7; a streak of 2
    // reaches none. Of two tiers with the same streak the one configured later wins, because the
    // stable sort keeps their order and the walk is backwards.
    std::vector<AppConfig::DailyPuzzleStreakTier> tiers = config.dailyPuzzleStreakTiers;
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.streak < b.streak; });
    for (auto it = tiers.rbegin(); it != tiers.rend(); ++it) {
        if (current >= it->streak) return it->text;
    }
    return std::nullopt;
}

bool UIDailyPuzzleLanding::isOpen() const {
    // Turns false as soon as Play is accepted, although the object stays active until the fade
    // ends.
    return gameObject() && gameObject()->activeInHierarchy() && !isExiting;
}

void UIDailyPuzzleLanding::Show(DateTime date) {
    puzzleDate = date;
    isExiting = false;
    gameObject()->SetActive(true);
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    if (cardRoot.Get() && buttonsRoot.Get()) ListParts::PlaceLanding(cardRoot.Get(), buttonsRoot.Get(), style);
    const PlayerData* player = PlayerData::Current();
    const bool repair = player && player->CanRepairDailyStreak(date);
    const std::string replay = ListParts::Text(repair ? ListTexts::REPAIR_STREAK : ListTexts::PLAY_RECENT);
    SetActive(completedRoot, Services::Get<IPlayerData>().GetDailyPuzzleComplete(date));
    // Undoes an earlier exit, which leaves the group at alpha 0 and without input.
    if (engine::ui::CanvasGroup* group = screenCanvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    const std::optional<std::string> clue = DayClue(date);
    hasPuzzle = clue.has_value();
    if (!hasPuzzle) {
        engine::Log::Error("UIDailyPuzzleLanding::Show() no daily puzzle is loaded for " + GameTime::ToString(date));
    }
    if (engine::ui::Label* label = clueText.Get()) label->SetText(clue.value_or(std::string()));
    if (engine::ui::Label* label = dateText.Get())
        label->SetText(Translation::GetTranslatedDateString(TranslationKeys::DATE_LONG, date));
    SetActive(noPuzzleRoot, !hasPuzzle);
    if (auto* play = playButton.Get()) {
        if (auto* button = play->GetComponent<engine::ui::Button>()) button->SetInteractable(hasPuzzle);
    }
    // Both stay hidden until ShowRoutine reveals them, so a tier or button from an earlier day
    // does not appear first.
    SetActive(tierRoot, false);
    SetActive(playRecentRoot, false);
    if (UIClassicHeader* header = Header()) {
        header->LoadDailyPuzzle(date);
        header->Show();
    }
    StartRoutine(ShowRoutine(GetStreakTier(date), replay));
}

// The strings are taken by value because the coroutine has to own them across its waits;
// references to Show's locals would dangle once Show returns. With the default delays the second
// button appears about 0.4 seconds after the tier's frame, and the waits are the same when there
// is no tier.
engine::Routine UIDailyPuzzleLanding::ShowRoutine(std::optional<std::string> tier, std::string replayLabel) {
    co_await engine::NextFrame{};
    if (tier) {
        if (engine::ui::Label* label = tierText.Get()) label->SetText(*tier);
        SetActive(tierRoot, true);
        if (UIClassicHeader* header = Header()) header->ShowStreakText(*tier);
    }
    co_await engine::WaitSeconds{tierDelay};
    if (GameController* game = GameController::Instance()) game->game().classic().phrase().AnimateEnter();
    co_await engine::WaitSeconds{buttonsDelay};
    if (LocalizedLabel* label = playRecentLabel.Get()) label->SetText(replayLabel);
    SetActive(playRecentRoot, true);
}

void UIDailyPuzzleLanding::Hide() {
    gameObject()->SetActive(false);
}

void UIDailyPuzzleLanding::OnClick_Play() {
    if (isExiting) return;
    if (!hasPuzzle) {
        engine::Log::Warning("UIDailyPuzzleLanding::OnClick_Play() the day has no puzzle to play");
        return;
    }
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI3);
    // Exiting begins only after the level is configured; on failure the landing stays up and its
    // buttons keep working.
    if (!Main::ConfigureDailyPuzzle(puzzleDate, false)) return;
    isExiting = true;
    GameContext::current().SetNavigation(NavigationContext::DailyPuzzle);
    // Input stops at once, so the landing takes no taps while it is still visible and fading.
    if (engine::ui::CanvasGroup* group = screenCanvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    SetActive(playRecentRoot, false);
    SetActive(tierRoot, false);
    if (UIClassicHeader* header = Header()) header->HideStreakText();
    // The board is switched on and starts loading before the fade begins, so that it comes in
    // behind the landing.
    if (GameController* game = GameController::Instance()) {
        game->board().SetActive(true);
        game->board().LoadPuzzle(false);
    }
    StartRoutine(ExitRoutine(hideSeconds));
}

engine::Routine UIDailyPuzzleLanding::ExitRoutine(float seconds) {
    // The landing fades out with an ease-out while the board comes in.
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // The alpha 1 - k(2 - k) equals (1 - k) squared, so most of the fade happens early: at
        // 0.15 of 0.3 seconds k is 0.5 and the alpha already 0.25. Clamping k makes the last step
        // land exactly on 0 when a frame overshoots. With seconds at 0 the loop is skipped and the
        // landing vanishes without a fade.
        const float k = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
        if (engine::ui::CanvasGroup* group = screenCanvasGroup.Get()) group->SetAlpha(1.0f - k * (2.0f - k));
    }
    // The controller is looked up again here because the game scene may have changed during the
    // waits.
    if (GameController* game = GameController::Instance()) {
        IUIGame& ui = game->game();
        if (engine::GameObject* header = ui.dailyPuzzleHeaderRoot()) header->SetActive(true);
        ui.classic().phrase().ShowDailyClueEnter();
        ui.classic().phrase().PlayDailyPuzzleEnter();
    }
    // The object is switched off, not destroyed, so a later Show can use it again.
    gameObject()->SetActive(false);
}

void UIDailyPuzzleLanding::OnClick_PlayRecent() {
    if (isExiting) return;
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    UIPopup* popup = UIGlobal::PrevDaily();
    if (!popup) {
        engine::Log::Error("UIDailyPuzzleLanding::OnClick_PlayRecent() has no past days popup");
        return;
    }
    popup->OpenPopup();
}

// The prefab ------------------------------------------------------------------

UIDailyPuzzleLanding* UIDailyPuzzleLanding::Build(engine::GameObject* parent, const ListStyle& style) {
    const PopupStyle& ps = style.popup;
    engine::GameObject* root = PopupParts::PopupRoot("DailyPuzzleLanding", parent);
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    auto* landing = root->AddComponent<UIDailyPuzzleLanding>();
    // The click callbacks hold a weak reference, so a click that arrives after the landing is gone
    // does nothing.
    const engine::Weak<UIDailyPuzzleLanding> self = landing;
    const float width = style.landingWidth;
    const float inner = width - 2 * ps.margin;

    // The day's card in the middle of the board: heading, date, clue.
    engine::GameObject* card = PopupParts::Card(root, ps, Vector2(width, 280));
    // The texts stack down from the card's top: the title, 48 high from margin - 4, ends at margin
    // + 44 where the date starts; the date, 34 high, ends at margin + 78, just above the clue at
    // margin + 80.
    ListParts::PlacedText("Title", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin - 4)), Vector2(inner, 48),
                          ListTexts::DAILY_TITLE, ps.heading, true, ps.primary);
    engine::GameObject* date = ListParts::PlacedText("Date", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin + 44)),
                                                     Vector2(inner, 34), "", ps.small, false, ps.muted);
    engine::GameObject* clue =
        ListParts::PlacedText("Clue", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin + 80)),
                              Vector2(inner, style.clueCardHeight - 40), "", ps.heading, true, ps.ink);
    // Shares the clue's place on the card. Show activates it only when there is no puzzle, and the
    // clue's text is then empty, so the two do not overlap.
    engine::GameObject* none =
        ListParts::PlacedText("NoPuzzle", card, Vector2(0.5f, 1), Vector2(0, -(ps.margin + 80)), Vector2(inner, 80),
                              ListTexts::DAILY_NO_PUZZLE, ps.body, false, ps.muted);
    // The completed mark: a pill with a tick at the card's foot.
    RectTransform* done = PopupParts::Place("Completed", card, Vector2(0.5f, 0), Vector2(0, 16), Vector2(220, 44));
    PopupParts::RoundedFill(done->gameObject(), 22, ps.primary);
    ListParts::PlacedText("Text", done->gameObject(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 44),
                          ListTexts::DAILY_COMPLETE, ps.small, true, ps.onPrimary);

    // The streak tier, under the card.
    // The streak tier: a ribbon across the card's top edge.
    RectTransform* tier = PopupParts::Place("Tier", card, Vector2(0.5f, 1), Vector2(0, 0), Vector2(300, 52));
    // A centred pivot on the card's top edge lets the 52 high ribbon stand 26 above the edge and
    // 26 below it.
    tier->SetPivot(Vector2(0.5f, 0.5f));
    PopupParts::RoundedFill(tier->gameObject(), 26, ps.gold);
    engine::ui::Label* tierLabel = PopupParts::Text("Text", tier->gameObject(), "", ps.body, true, style.reachedInk);

    // The buttons at the foot of the screen.
    RectTransform* buttons = PopupParts::Place("Buttons", root, Vector2(0.5f, 0), Vector2(0, ps.margin + 40),
                                               Vector2(inner, 2 * ps.buttonHeight + ps.spacing));
    // The block is two button heights plus the spacing; Play hangs from its top and the other row
    // sits on its bottom, which leaves exactly the spacing between them.
    RectTransform* playRow = PopupParts::Place("Play", buttons->gameObject(), Vector2(0.5f, 1), Vector2(0, 0),
                                               Vector2(inner, ps.buttonHeight));
    engine::ui::Button* play =
        ListParts::Pill("Button", playRow->gameObject(), ps, true, ListTexts::DAILY_PLAY, inner, [self] {
            if (UIDailyPuzzleLanding* l = self.Get()) l->OnClick_Play();
        });
    RectTransform* recentRow = PopupParts::Place("PlayRecent", buttons->gameObject(), Vector2(0.5f, 0), Vector2(0, 0),
                                                 Vector2(inner, ps.buttonHeight));
    // Built without a text because the wording depends on the day: ShowRoutine sets it to the
    // repair or the replay label before the row appears.
    engine::ui::Button* recent = ListParts::Pill("Button", recentRow->gameObject(), ps, false, "", inner, [self] {
        if (UIDailyPuzzleLanding* l = self.Get()) l->OnClick_PlayRecent();
    });

    landing->screenCanvasGroup = group;
    landing->style = style;
    landing->cardRoot = card;
    landing->buttonsRoot = buttons->gameObject();
    landing->completedRoot = done->gameObject();
    landing->clueText = clue->GetComponent<engine::ui::Label>();
    landing->dateText = date->GetComponent<engine::ui::Label>();
    landing->noPuzzleRoot = none;
    landing->tierRoot = tier->gameObject();
    landing->tierText = tierLabel;
    landing->playButton = play->gameObject();
    landing->playRecentRoot = recentRow->gameObject();
    landing->playRecentLabel = recent->transform()->GetComponentInChildren<LocalizedLabel>(true);
    root->SetActive(false);
    return landing;
}

}  // namespace zelto::inline ui
