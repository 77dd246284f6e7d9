/*
 * Starts the game's services and content once, then turns each request to play into a configured
 * level and a visible board. The classic, daily and special event entry points work out a pack,
 * puzzle and phrase index and pass them to ConfigurePuzzle, which fills a new LevelContext, or to
 * LoadPuzzle, which also leaves the menus and calls the GameController. At start-up SingletonAwake
 * installs the ports before it starts LoadRoutine, which loads the content, waits for the player
 * data and then runs the checks that read it. The level operations rely on that loaded content and
 * on the services in Services.
 */
#include "shell/level/Main.h"

#include <chrono>
#include <exception>
#include <functional>
#include <sstream>
#include <string>

#include "config/AppConfig.h"
#include "config/AppSettings.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "content/DailyPuzzleRepository.h"
#include "content/PackCache.h"
#include "content/PackRepository.h"
#include "content/SpecialEventRepository.h"
#include "content/TokenRepository.h"
#include "content/Translation.h"
#include "content/ZLXPackEntryData.h"
#include "content/ZLXPackSerializer.h"
#include "content/server/PackServer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/generator/PuzzleGeneratorConfig.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/INotifications.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/IUIGlobal.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXPieceLabel.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "gameplay/view/ZLXBoardBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/level/GameContext.h"
#include "shell/level/GameController.h"
#include "shell/level/LevelContext.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IAnalytics.h"
#include "shell/ports/IThemeManager.h"
#include "shell/ports/ITitleUI.h"
#include "shell/startup/GameScenes.h"
#include "shell/startup/MainController.h"
#include "utility/Services.h"
#include "utility/io/AssetCache.h"

namespace zelto::inline shell {

namespace {

// Runs one start-up step; a failure is logged and the start-up goes on.
void RunStep(const char* step, const std::function<bool()>& body) {
    // A false return and an exception both end in a log line and never leave this function, so the
    // steps after a failed one still run.
    try {
        if (!body()) engine::Log::Error(std::string("Main::LoadContent() ") + step + " failed; the start-up goes on");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Main::LoadContent() ") + step + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("Main::LoadContent() ") + step + " failed");
    }
}

// The phrase models' view of the token repository.
class TokenRepositoryLink : public IZLXTokenRepository {
public:
    bool HasToken(const std::string& tokenId) const override { return TokenRepository::Get(tokenId) != nullptr; }
    bool isTokenUnlocked(const std::string& tokenId) const override {
        return TokenRepository::isTokenUnlocked(tokenId);
    }
    void UnlockToken(const std::string& tokenId, bool triggerSetUnlock) override {
        TokenRepository::UnlockToken(tokenId, triggerSetUnlock);
    }
};

// Measures piece texts with Main's shared piece label, while it lives.
// The running game as the models ask it: the level context, the version and
// the generator configuration's board settings.
class GameLink : public PuzzleGeneratorConfig::ModelSettings {
public:
    bool isGameRunning() const override { return true; }
    // Never null, because current() creates an empty context when there is none.
    ZLXLevelState* CurrentLevel() override { return &LevelContext::current(); }
    int ApplicationVersion() const override { return Main::ApplicationVersion(); }
};

// The forced debug date: the forced year and month with today's day of the
// month (the month's last day when the month is shorter), at midnight, unless
// the forced day is wanted too.
std::optional<DateTime> ForcedDate() {
    const std::optional<DateTime> forced = GameTime::Parse(DebugFlags::FORCED_DATE);
    if (!forced) {
        engine::Log::Error("Main::Awake() the forced date \"" + DebugFlags::FORCED_DATE + "\" cannot be read");
        return std::nullopt;
    }
    if (DebugFlags::FORCE_DAY) return forced;
    using namespace std::chrono;
    const year_month_day f{floor<days>(*forced)};
    // Takes today's day before SingletonAwake sets the forced date. With February 2023 forced on
    // the 31st, the day is not valid and the last day, February 28, is used.
    const year_month_day today{floor<days>(GameTime::Now())};
    year_month_day day{f.year(), f.month(), today.day()};
    if (!day.ok()) day = year_month_day_last{f.year(), month_day_last{f.month()}};
    return DateTime(local_days{day});
}

void SweepAssets() {
    CorvitLib::IO::ContentCache::UnloadUnusedAssets();
}

}  // namespace

// Screen shape, early game, version -----------------------------------------

namespace {
float ScreenRatio() {
    const int h = engine::Screen::height();
    // A height of 0 gives ratio 0, which avoids the division and counts as a phone layout.
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}
}  // namespace

bool Main::isWidePortrait() {
    // This limit and the one in isPhoneLayout overlap: at a ratio of 0.655 both answer true, so
    // neither can stand in for the negation of the other.
    return ScreenRatio() >= 0.65f;
}

bool Main::isPhoneLayout() {
    return ScreenRatio() < 0.66f;
}

bool Main::isEarlyGame() {
    return Services::Get<IPlayerData>().GetLevelProgress() < AppConfig::Get().earlyGame.numCompletedLevels;
}

int Main::ApplicationVersion() {
    // The value -1 means not computed yet. An unreadable version gives 0, which is kept as well,
    // so its error is logged once and not on every call.
    if (applicationVersion_ == -1) applicationVersion_ = VersionNumber(engine::Application::version());
    return applicationVersion_;
}

// Pads each part to at least two digits and joins them: "1.2.3" becomes "01", "02", "03", then
// "010203", then 10203. Without the padding, "1.2.3" and "1.23" would both give 123.
int Main::VersionNumber(const std::string& version) {
    std::string joined;
    std::stringstream parts(version);
    std::string part;
    bool ok = !version.empty();
    while (ok && std::getline(parts, part, '.')) {
        // An empty part, as in "1..2", or any character other than a digit refuses the whole
        // version. At most 9 digits keep std::stoi inside the int range, so it cannot throw here.
        ok = !part.empty() && part.size() <= 9 && part.find_first_not_of("0123456789") == std::string::npos;
        if (!ok) break;
        std::string digits = std::to_string(std::stoi(part));
        if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
        joined += digits;
    }
    // The joined text has the same 9 digit limit for the same reason: four two-digit parts give 8
    // digits and pass, five give 10 and are refused.
    if (ok && (joined.empty() || joined.size() > 9)) ok = false;
    if (!ok) {
        engine::Log::Error("Main::ApplicationVersion() the version \"" + version + "\" is not numbers joined by dots");
        return 0;
    }
    return std::stoi(joined);
}

// Level configuration and loading --------------------------------------------

bool Main::ConfigurePuzzle(int packIndex, int puzzleIndex, int phraseIndex, std::optional<DateTime> dailyPuzzleDate,
                           std::shared_ptr<SpecialEventData> specialEvent, bool wasPurchased) {
    // A pack of another type fails the cast and is treated like a pack that is not loaded.
    auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(packIndex));
    if (!pack) {
        engine::Log::Error("Main::ConfigurePuzzle() no pack is loaded at index " + std::to_string(packIndex) +
                           "; the level is not loaded");
        return false;
    }
    std::shared_ptr<const ZLXPuzzlePack> puzzlePack = pack->ToPuzzlePack();
    // Parsed before LevelContext::Create, so a puzzle that cannot be read leaves both the current
    // and the previous context as they were.
    std::unique_ptr<ZLXGameModel> model = ZLXGameModel::Parse(puzzlePack.get(), puzzleIndex, phraseIndex);
    if (!model) {
        engine::Log::Error("Main::ConfigurePuzzle() puzzle " + std::to_string(puzzleIndex) + " of pack " + pack->id +
                           " cannot be read; the level is not loaded");
        return false;
    }
    // From here nothing can refuse the level any more. The old level becomes the previous one,
    // which ResumeClassicPuzzle can return to, and current() hands out an empty context to fill.
    LevelContext::Create();
    LevelContext& level = LevelContext::current();
    level.packIndex = packIndex;
    level.pack = pack;
    // Parse was given a raw pointer to this pack, so the level keeps the owner next to the model.
    // Members are destroyed in reverse order of declaration, so the model goes before the pack.
    level.puzzlePack = std::move(puzzlePack);
    // The manifest entry's size wins over the number of loaded puzzles, which is used when the
    // pack has no entry.
    level.packSize = pack->entry ? pack->entry->size : static_cast<std::int32_t>(pack->content.size());
    level.dailyPuzzleDate = dailyPuzzleDate;
    level.specialEvent = specialEvent;
    level.specialEventPackId.clear();
    if (specialEvent) {
        // Takes the id of the manifest entry first, then the event's own pack id, and an empty
        // text when it has neither.
        level.specialEventPackId =
            specialEvent->packEntry ? specialEvent->packEntry->id : specialEvent->packId.value_or(std::string());
    }
    level.puzzleIndex = puzzleIndex;
    level.phraseIndex = phraseIndex;
    level.wasPurchased = wasPurchased;
    level.gameModel = std::move(model);
    return true;
}

bool Main::LoadPuzzle(int packIndex, int puzzleIndex, int phraseIndex, std::optional<DateTime> dailyPuzzleDate,
                      std::shared_ptr<SpecialEventData> specialEvent, bool allowChapterIntro, bool wasPurchased) {
    // Configures first, so a refused level returns before the menus are unloaded and the player
    // stays where they were. The board is called last, when the current context is already
    // complete.
    if (!ConfigurePuzzle(packIndex, puzzleIndex, phraseIndex, dailyPuzzleDate, std::move(specialEvent), wasPurchased))
        return false;
    SweepAssets();
    Services::Get<IAdverts>().Preload();
    if (MainController::isLoaded()) MainController::Unload();
    // Without a game scene the level is still configured, so the answer stays true and just a
    // warning is logged.
    if (GameController* game = GameController::Instance())
        game->LoadPuzzle(allowChapterIntro);
    else
        engine::Log::Warning("Main::LoadPuzzle() there is no game scene to show the level");
    return true;
}

namespace {

std::string Describe(const IPlayerData::ClassicMode& position) {
    return "chapter " + std::to_string(position.chapterIndex) + " puzzle " + std::to_string(position.puzzleIndex) +
           " phrase " + std::to_string(position.phraseIndex);
}

// The saved classic position on a puzzle the content has. A save from other
// content, or a chapter that a content update made shorter, can point before
// the first puzzle or past the end of a chapter. A puzzle past the end counts
// as that chapter done, so the position moves on rather than back: progress
// never moves back, and a position behind the saved one would never advance.
// Nothing when the position lies past every chapter.
std::optional<IPlayerData::ClassicMode> PositionInContent(const IPlayerData::ClassicMode& saved) {
    IPlayerData::ClassicMode position = saved;
    // Chapter 3 with puzzle -2 becomes the start of chapter 3; chapter -1 with puzzle 5 becomes
    // the start of chapter 0. The phrase goes back to 0 too, as it belonged to a puzzle that does
    // not exist.
    if (position.chapterIndex < 0 || position.puzzleIndex < 0) {
        position = IPlayerData::ClassicMode(std::max(position.chapterIndex, 0), 0, 0);
    }
    position.phraseIndex = std::max(position.phraseIndex, 0);
    const int chapters = Services::Get<IPlayerData>().GetChapterCount(false);
    // If chapter 2 has 20 puzzles, a saved puzzle 20 moves to chapter 3, puzzle 0, phrase 0, and
    // the test repeats there. This also steps over chapters without puzzles.
    while (position.chapterIndex < chapters) {
        const std::shared_ptr<PackData> pack = PackRepository::GetPack(position.chapterIndex);
        // A chapter whose pack is not loaded stops the search, because its length is unknown. The
        // position is kept, and LoadPuzzle then refuses it with an error instead of skipping the
        // chapter.
        if (!pack || static_cast<std::size_t>(position.puzzleIndex) < pack->content.size()) break;
        position = IPlayerData::ClassicMode(position.chapterIndex + 1, 0, 0);
    }
    const bool pastTheEnd = position.chapterIndex >= chapters;
    if (position != saved) {
        engine::Log::Warning("Main::LoadPuzzle() the saved classic position (" + Describe(saved) +
                             ") is not in the content; playing " +
                             (pastTheEnd ? std::string("the last puzzle") : Describe(position)));
    }
    if (pastTheEnd) return std::nullopt;
    return position;
}

}  // namespace

bool Main::LoadPuzzle(const IPlayerData::ClassicMode& progress, bool allowChapterIntro) {
    const std::optional<IPlayerData::ClassicMode> position = PositionInContent(progress);
    // No position means every counted chapter is behind the save, so the last puzzle is played
    // again.
    if (!position) return LoadLastClassicPuzzle();
    return LoadPuzzle(position->chapterIndex, position->puzzleIndex, position->phraseIndex, std::nullopt, nullptr,
                      allowChapterIntro, false);
}

// Phrase 0 of the last puzzle of the last counted chapter, without the intro.
bool Main::LoadLastClassicPuzzle() {
    // Indices start at 0: with 5 chapters and 20 puzzles in the last one, this loads chapter 4,
    // puzzle 19. Without a manifest entry it asks for puzzle 0.
    const int chapter = Services::Get<IPlayerData>().GetChapterCount(false) - 1;
    const std::shared_ptr<PackEntryData> entry = PackRepository::GetPackEntry(chapter);
    return LoadPuzzle(chapter, entry ? entry->size - 1 : 0, 0, std::nullopt, nullptr, false, false);
}

bool Main::LoadLatestClassicPuzzle(bool /*allowChapterIntro*/) {
    IPlayerData& player = Services::Get<IPlayerData>();
    // The saved position goes through PositionInContent on its way to the board. A player who has
    // finished all classic levels has no open puzzle left and gets the last one.
    if (!player.AllClassicLevelsComplete()) return LoadPuzzle(player.GetClassicData(), true);
    return LoadLastClassicPuzzle();
}

bool Main::LoadCurrentClassicPuzzle() {
    // Replays the position in the current context, which can differ from the saved one. When a
    // daily puzzle or an event is current, or no model exists, the saved progress decides.
    if (LevelContext::hasGameModel() && LevelContext::current().HasClassicModel()) {
        const LevelContext& level = LevelContext::current();
        return LoadPuzzle(level.packIndex, level.puzzleIndex, level.phraseIndex, std::nullopt, nullptr, false, false);
    }
    return LoadLatestClassicPuzzle(false);
}

bool Main::ResumeClassicPuzzle() {
    // After one daily puzzle or event, the previous context holds the classic level it replaced.
    // The indices are passed by value, which matters because Create, called inside LoadPuzzle,
    // destroys this previous context.
    if (const LevelContext* previous = LevelContext::previous(); previous && previous->HasClassicModel()) {
        return LoadPuzzle(previous->packIndex, previous->puzzleIndex, previous->phraseIndex, std::nullopt, nullptr,
                          false, false);
    }
    return LoadLatestClassicPuzzle(false);
}

bool Main::ContinuePreviousClassicPuzzle() {
    // The previous context is just tested for being there; its mode and indices are not used.
    // Unlike ResumeClassicPuzzle, this plays the saved position, without the chapter intro.
    if (!LevelContext::previous()) return LoadLatestClassicPuzzle(false);
    IPlayerData& player = Services::Get<IPlayerData>();
    if (!player.AllClassicLevelsComplete()) return LoadPuzzle(player.GetClassicData(), false);
    return LoadLastClassicPuzzle();
}

std::optional<Main::DailyStart> Main::InitDailyPuzzle(DateTime date) {
    DailyStart start;
    // Fills the pack and puzzle index of start, and needs the pack itself to be loaded as well.
    // Nothing is recorded for the player when either is missing.
    if (!DailyPuzzleRepository::GetDailyPuzzleEntry(date, start.packIndex, start.puzzleIndex) ||
        !PackRepository::GetPack(start.packIndex)) {
        engine::Log::Error("Main::InitDailyPuzzle() no daily puzzle is loaded for " + GameTime::ToString(date) +
                           " (pack " + DailyPuzzleRepository::GetPackId(date) + ")");
        return std::nullopt;
    }
    IPlayerData& player = Services::Get<IPlayerData>();
    // Both values are read before UpdateDailyPuzzleViewed below, so that they describe the last
    // visit and not this one.
    const std::optional<DateTime> lastSeen = player.GetLastDailyPuzzleSeen();
    const std::optional<int> lastPhrase = player.GetLastDailyPuzzlePhraseIndex();
    // Compares calendar days without the time: a puzzle left at phrase 2 in the morning goes on at
    // phrase 2 in the evening, while another day's puzzle starts at phrase 0.
    if (lastSeen && lastPhrase && GameTime::Date(*lastSeen) == GameTime::Date(date))
        start.phraseIndex = DebugFlags::ALWAYS_RESTART_DAILY ? 0 : *lastPhrase;
    player.UpdateDailyPuzzleViewed(date);
    if (DebugFlags::MAKE_FIRST_DAILY_EASY && !player.HasCompletedDailyPuzzle()) {
        // Regenerates once per puzzle. Without this check a second call for the same day would cut
        // the pieces anew and could change a board the player has already begun. ResetGame clears
        // the flag.
        const bool same = easyDailyPuzzleGenerated && easyDailyPuzzlePackIndex == start.packIndex &&
                          easyDailyPuzzlePuzzleIndex == start.puzzleIndex;
        if (!same) {
            easyDailyPuzzlePackIndex = start.packIndex;
            easyDailyPuzzlePuzzleIndex = start.puzzleIndex;
            easyDailyPuzzleGenerated = true;
            // Works on the loaded pack, so it has to come before ConfigurePuzzle, which builds the
            // game model from that pack. Both callers keep this order.
            if (auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(start.packIndex)))
                pack->RegenerateRuntime(start.puzzleIndex, true);
        }
    }
    return start;
}

bool Main::LoadCurrentDailyPuzzle() {
    return LoadDailyPuzzle(GameTime::Now(), false);
}

bool Main::LoadDailyPuzzle(DateTime date, bool wasPurchased) {
    const std::optional<DailyStart> start = InitDailyPuzzle(date);
    if (!start) return false;
    // Hidden after the daily puzzle has been found, so a day without one leaves the landing on
    // screen.
    if (GameController* game = GameController::Instance()) game->HideLandings();
    return LoadPuzzle(start->packIndex, start->puzzleIndex, start->phraseIndex, date, nullptr, false, wasPurchased);
}

bool Main::ConfigureDailyPuzzle(DateTime date, bool wasPurchased) {
    // Shares InitDailyPuzzle with LoadDailyPuzzle, so configuring alone also records the puzzle as
    // viewed and may regenerate it with easy pieces.
    const std::optional<DailyStart> start = InitDailyPuzzle(date);
    if (!start) return false;
    return ConfigurePuzzle(start->packIndex, start->puzzleIndex, start->phraseIndex, date, nullptr, wasPurchased);
}

namespace {
// Answers -1 when there is no event or no manifest entry. Both callers refuse any negative index,
// so nothing is configured then.
int SpecialEventPackIndex(const std::shared_ptr<SpecialEventData>& specialEvent) {
    if (!specialEvent) {
        engine::Log::Error("Main::LoadSpecialEventPuzzle() no special event");
        return -1;
    }
    if (!specialEvent->packEntry) {
        engine::Log::Error("Main::LoadSpecialEventPuzzle() the special event " + specialEvent->id.value_or("") +
                           " has no pack in the manifest");
        return -1;
    }
    return PackRepository::GetPackIndex(specialEvent->packEntry->id);
}
}  // namespace

bool Main::LoadSpecialEventPuzzle(std::shared_ptr<SpecialEventData> specialEvent, int phraseIndex) {
    const int packIndex = SpecialEventPackIndex(specialEvent);
    if (packIndex < 0) return false;
    // An event is played from puzzle 0 of its pack; just the phrase index varies.
    return LoadPuzzle(packIndex, 0, phraseIndex, std::nullopt, std::move(specialEvent), false, false);
}

bool Main::ConfigureSpecialEventPuzzle(std::shared_ptr<SpecialEventData> specialEvent, int phraseIndex) {
    const int packIndex = SpecialEventPackIndex(specialEvent);
    if (packIndex < 0) return false;
    return ConfigurePuzzle(packIndex, 0, phraseIndex, std::nullopt, std::move(specialEvent), false);
}

void Main::LoadDailyPuzzleLanding(DateTime date) {
    if (MainController::isLoaded()) MainController::Unload();
    Services::Get<IAdverts>().Preload();
    // Shows the landing without configuring a level, so the current LevelContext stays as it was
    // until play starts.
    if (GameController* game = GameController::Instance()) game->LoadDailyPuzzle(date);
}

void Main::LoadSpecialEventLanding(const SpecialEventsManager::SpecialEventContext& context) {
    if (MainController::isLoaded()) MainController::Unload();
    Services::Get<IAdverts>().Preload();
    if (GameController* game = GameController::Instance()) game->LoadSpecialEvent(context);
}

void Main::LoadMain(std::optional<ITitleUI::EnterMode> enterMode) {
    SweepAssets();
    if (GameController* game = GameController::Instance()) game->Unload();
    // Set before MainController::Load, so the mode is in place when the menus come up. Without a
    // value the title keeps the mode it had.
    if (enterMode) Services::Get<ITitleUI>().SetEnterMode(enterMode);
    MainController::Load();
    Services::Get<IAdverts>().Preload();
}

bool Main::ShouldPlayDailyPuzzle() {
    if (!DebugFlags::INSERT_DAILY_INTO_STREAM) return false;
    const LevelContext& level = LevelContext::current();
    // Turns the 1-based level number into a 0-based one, so it equals the number of classic
    // puzzles that come before this position.
    const int n = Services::Get<IPlayerData>().GetLevelProgress(level.packIndex, level.puzzleIndex) - 1;
    if (DailyPuzzleRepository::GetDailyComplete(GameTime::Now())) return false;
    const AppConfig& config = AppConfig::Get();
    const int first = config.dailyPuzzleForceIndex;
    const int frequency = config.dailyPuzzleForceFrequency;
    // With first 5 and frequency 3, n = 5, 8 and 11 answer true. This guard is needed because n =
    // 2 gives -3 % 3, which is also 0.
    if (n < first) return false;
    // Frequency 0 means one single daily puzzle, at first, and this also avoids a remainder by
    // zero.
    if (frequency == 0) return n == first;
    return (n - first) % frequency == 0;
}

bool Main::SkipToLevel(int levelNumber, bool allowChapterIntro) {
    IPlayerData& player = Services::Get<IPlayerData>();
    int packIndex = 0;
    int puzzleIndex = 0;
    player.GetLevelProgress(levelNumber, packIndex, puzzleIndex);
    // Tested before the save is changed, so a level without a loaded pack leaves the player's
    // progress alone.
    if (!PackRepository::GetPack(packIndex)) {
        engine::Log::Error("Main::SkipToLevel() level " + std::to_string(levelNumber) + " has no loaded pack");
        return false;
    }
    // Overwrites the saved position, forwards or back. The token check follows because the puzzles
    // jumped over were never solved, and the level is loaded last.
    player.SetClassicData(IPlayerData::ClassicMode(packIndex, puzzleIndex, 0));
    TokenRepository::CheckClassicTokenUnlocks(packIndex, puzzleIndex, 0);
    return LoadPuzzle(packIndex, puzzleIndex, 0, std::nullopt, nullptr, allowChapterIntro, false);
}

bool Main::PurchaseChapterUnlock(int packIndex) {
    const auto entry = std::dynamic_pointer_cast<ZLXPackEntryData>(PackRepository::GetPackEntry(packIndex));
    if (!entry) {
        engine::Log::Error("Main::PurchaseChapterUnlock() no chapter at index " + std::to_string(packIndex));
        return false;
    }
    // An unlocked chapter answers true at no cost, so a repeated call does not charge the player
    // twice.
    if (entry->GetThrottleState() == ZLXPackEntryData::ThrottleState::Unlocked) return true;
    IPlayerData& player = Services::Get<IPlayerData>();
    const int cost = ChapterConfig::Get().chapterUnlockCost;
    // A balance equal to the cost is enough: at a cost of 100, 100 coins pass and 99 are refused.
    // Nothing has been changed up to this point.
    if (player.GetCoinBalance() < cost) return false;
    if (IUIGlobalHeader* header = Services::Get<IUIGlobal>().Header()) header->PlayCoinsAddedAnimation(-cost);
    player.SpendCoin(cost);
    player.AddPurchasedChapter(entry->id);
    Services::Get<IAnalytics>().UnlockChapter(packIndex);
    // Edits a copy of the saved data, so fields other than the three indices keep their values.
    // Progress then stands at the first phrase of the bought chapter, though no level is loaded
    // here.
    IPlayerData::ClassicMode progress = player.GetClassicData();
    progress.chapterIndex = packIndex;
    progress.puzzleIndex = 0;
    progress.phraseIndex = 0;
    player.SetClassicData(progress);
    return true;
}

void Main::ResetGame(bool isHardReset) {
    // Lets the first daily puzzle be regenerated again for the reset player.
    easyDailyPuzzleGenerated = false;
    Services::Get<ITitleUI>().ResetGame();
    // Drops both level contexts before the scene is loaded again, so ResumeClassicPuzzle cannot
    // return to a level from before the reset.
    LevelContext::Reset();
    GameContext::Reset();
    if (!Services::Get<IPlayerData>().Reset(isHardReset))
        engine::Log::Error("Main::ResetGame() the player data was not reset completely; the game goes on");
    Services::Get<INotifications>().UnscheduleNotifications();
    if (isHardReset) {
        AppSettings::Reset();
        // The user's own switch goes back to whatever the system currently allows, not to a fixed
        // value.
        Services::Get<INotifications>().SetUserEnabled(Services::Get<INotifications>().GetSystemEnabled());
        Services::Get<IGameService>().ResetAchievements();
    }
    engine::SceneManager::LoadScene(GameScenes::Main, engine::LoadSceneMode::Single);
}

void Main::LaunchFromEditorScene() {
    engine::SceneManager::LoadScene(GameScenes::Main, engine::LoadSceneMode::Single);
}

// Start-up --------------------------------------------------------------------

void Main::SingletonAwake() {
    // Comes first, so that everything the load routine does with the current time already sees the
    // forced date. An unreadable date leaves the clock alone.
    if (DebugFlags::FORCE_YEAR_AND_MONTH) {
        if (const std::optional<DateTime> date = ForcedDate()) GameTime::SetDate(*date);
    }
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::SetTargetFrameRate(targetFrameRate);
    // The pack cache needs its serializer before LoadContent loads the packs.
    PackCache::SetPackSerializer(std::make_shared<ZLXPackSerializer>());

    // The gameplay reaches the content, the level and the generator through
    // its ports.
    ZLXPackData::SetPiecesGenerator(ZLXPackData::GamePiecesGenerator());
    Services::Install<IZLXGame>(std::make_unique<GameLink>());
    Services::Install<IZLXTokenRepository>(std::make_unique<TokenRepositoryLink>());
    // Without a label the port stays empty, and pieces keep the width of their last tile.
    if (utilPieceLabel) Services::Install<IZLXPieceLabel>(ZLXBoardBuilder::PieceLabel(utilPieceLabel));

    // Started last, because the load steps rely on the serializer, the pieces generator and the
    // ports set above.
    StartRoutine(LoadRoutine());
}

void Main::SingletonDestroy() {
    // Takes back what SingletonAwake installed, so the gameplay no longer reaches the label and
    // the links once this object is gone.
    Services::Install<IZLXGame>(nullptr);
    Services::Install<IZLXPieceLabel>(nullptr);
    Services::Install<IZLXTokenRepository>(nullptr);
    ZLXPackData::SetPiecesGenerator({});
}

// Runs the steps one after another within a single call. Steps that end in a plain "return true"
// can fail just by throwing, while the others also report a false result.
void Main::LoadContent() {
    RunStep("Translation::Init()", [] {
        Translation::Init(AppSettings::GetLocale());
        // Init's outcome is asked for separately, so a translation that did not come up is logged
        // as a failed step.
        return Translation::isInit();
    });
    RunStep("ThemeConfig::PreloadThemes()", [] {
        AppConfig::Get().theme.PreloadThemes(Services::Get<IThemeManager>().LoadThemeAssets());
        return true;
    });
    RunStep("TokenRepository::Load()", [] { return TokenRepository::Load(); });
    RunStep("SpecialEventRepository::Load()", [] { return SpecialEventRepository::Load(); });
    RunStep("Analytics::Load()", [] {
        Services::Get<IAnalytics>().Load();
        return true;
    });
    RunStep("GameService::Authenticate()", [] {
        Services::Get<IGameService>().Authenticate();
        return true;
    });
    RunStep("PackRepository::LoadAsync()", [] {
        const PackRepository::LoadTask task = PackRepository::LoadAsync();
        // Logs the reason here, since RunStep adds no more than the step's name for a false
        // result.
        if (task.isFaulted) engine::Log::Error("Main::LoadContent() the packs did not load: " + task.error);
        return !task.isFaulted;
    });
    RunStep("ThemeManager::LoadActiveTheme()", [] {
        Services::Get<IThemeManager>().LoadActiveTheme();
        return true;
    });
    RunStep("PackServer::Load()", [] {
        PackServer::Load();
        return true;
    });
    RunStep("SpecialEventsManager::Load()", [] {
        SpecialEventsManager::Load();
        return true;
    });
}

engine::Routine Main::LoadRoutine() {
    LoadContent();

    // Data that is already initialised skips the load and the wait for it.
    dataReady_ = Services::Get<IPlayerData>().isInitialised();
    if (!dataReady_) {
        // The callback may arrive after this object was destroyed, so it holds a weak reference
        // and does nothing when the object is gone. Once a load has been started, this callback is
        // what ends the wait below.
        engine::Weak<Main> self(this);
        RunStep("PlayerData::Load()", [self] {
            Services::Get<IPlayerData>().Load([self] {
                if (Main* main = self.Get()) main->dataReady_ = true;
            });
            return true;
        });
    }
    while (!dataReady_) co_await engine::NextFrame{};
    // The pack load is complete when LoadAsync returns, so this wait ends after one frame.
    co_await engine::NextFrame{};

    // The checks from here on read the saved progress or the loaded events, so they have to stay
    // behind both the content load and the wait for the player data.
    RunStep("TokenRepository::CheckClassicTokenUnlocks()", [] {
        const IPlayerData::ClassicMode progress = Services::Get<IPlayerData>().GetClassicData();
        TokenRepository::CheckClassicTokenUnlocks(progress.chapterIndex, progress.puzzleIndex, 0);
        return true;
    });
    RunStep("TokenRepository::CheckSpecialEventTokensUnlocked()", [] {
        TokenRepository::CheckSpecialEventTokensUnlocked(SpecialEventsManager::GetEvents());
        return true;
    });
    RunStep("GameService::CheckAllAchievements()", [] {
        Services::Get<IGameService>().CheckAllAchievements();
        return true;
    });
    // Reached even when some steps failed, so the flag says that the start-up has ended, not that
    // every step succeeded.
    startupComplete_ = true;
}

void Main::Start() {
    Services::Get<INotifications>().ClearNotifications();
    // Without an audio manager the game starts silent.
    if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic();
}

void Main::Update() {
    // Picks a new target on every frame, which overrides targetFrameRate for as long as the flag
    // is set.
    if (DebugFlags::USE_FRAMERATE_RANDOMISER)
        engine::Application::SetTargetFrameRate(engine::Random::Shared().Range(15, 60));
}

}  // namespace zelto::inline shell
