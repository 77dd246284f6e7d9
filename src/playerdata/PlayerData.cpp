/*
 * Turns stored counters, month masks and progress indices into answers the game can use, and turns
 * game events into guarded writes. LoadRoutine creates the store and the timers, waits for the
 * store, grants or migrates, and only then enables saving. After that the accessors go to one
 * section of the store, while a few values are read and written directly in the preferences. Level
 * numbers and chapter counts are not stored but worked out from the pack list on each call.
 * Setters that build on an older value read it first, so that a stale, repeated or unreadable
 * value does not overwrite good data.
 */
#include "playerdata/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "config/AppConfig.h"
#include "config/BusinessModelConfig.h"
#include "config/ChapterConfig.h"
#include "config/DebugFlags.h"
#include "config/StoreConfig.h"
#include "content/PackRepository.h"
#include "content/SpecialEventData.h"
#include "content/SpecialEventRepository.h"
#include "content/TokenModel.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/prefs/Preferences.h"
#include "utility/Services.h"

namespace zelto::inline playerdata {

namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::year_month_day;

// A date split into plain integers, the form in which the mask lookups take year and month and
// DayBit takes the day.
struct CalendarDay {
    int year;
    int month;  // 1 to 12
    int day;    // 1 to 31
};

CalendarDay ToCalendar(local_days d) {
    const year_month_day ymd{d};
    // The chrono month and day types convert explicitly to unsigned but not to int, hence the two
    // casts.
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

CalendarDay ToCalendar(DateTime date) {
    // floor rounds towards the past, so a time before 1970 keeps its own day: 1969-12-31 18:00
    // stays on the 31st, where truncation would move it to 1 January.
    return ToCalendar(std::chrono::floor<days>(date));
}

// Day 1 is bit 0 and day 31 is bit 30, so a whole month fits in 32 bits. The day must be at least
// 1, since a negative shift is undefined.
std::uint32_t DayBit(int day) {
    return std::uint32_t{1} << (day - 1);
}

ZLXGameMode ModeOf(const PackEntryData& entry) {
    // The pointer form of dynamic_cast gives null for any other entry type, and the mode is then
    // derived from the entry's id.
    if (const auto* zlx = dynamic_cast<const ZLXPackEntryData*>(&entry)) return zlx->gameMode;
    return ZLXPackEntryData::GameModeFromId(entry.id);
}

// A pack without an entry counts as 0 levels, so sums over the pack list pass over it.
std::int32_t SizeOf(int packIndex) {
    const auto entry = PackRepository::GetPackEntry(packIndex);
    return entry ? entry->size : 0;
}

// Reads "{year}_{month}" (a daily completion key); false for any other key.
bool ParseMonthKey(const std::string& key, int& year, int& month) {
    // Needs at least one character on each side of the first underscore, so "_5" and "2024_" are
    // refused.
    const auto sep = key.find('_');
    if (sep == std::string::npos || sep == 0 || sep + 1 >= key.size()) return false;
    const char* begin = key.data();
    const char* end = key.data() + key.size();
    auto [p1, e1] = std::from_chars(begin, begin + sep, year);
    // Both numbers must use up their whole part: "2024_3" gives 2024 and 3, while "2024_3_x" fails
    // because the second parse stops before the end. The outputs may already have been written
    // when the answer is false, so callers must ignore them then.
    if (e1 != std::errc{} || p1 != begin + sep) return false;
    auto [p2, e2] = std::from_chars(begin + sep + 1, end, month);
    if (e2 != std::errc{} || p2 != end) return false;
    return month >= 1 && month <= 12;
}

}  // namespace

PlayerData::PlayerData() = default;
PlayerData::~PlayerData() = default;

PlayerData& PlayerData::Install() {
    auto data = std::make_unique<PlayerData>();
    // The reference is taken before the move. Moving the unique_ptr hands over ownership but
    // leaves the object at its address, so the reference stays valid while the service is
    // installed.
    PlayerData& installed = *data;
    Services::Install<IPlayerData>(std::move(data));
    return installed;
}

PlayerData* PlayerData::Current() {
    // The installed service may be another implementation of the interface; the cast then yields
    // null, and callers have to allow for that.
    return dynamic_cast<PlayerData*>(&Services::Get<IPlayerData>());
}

// ---------------------------------------------------------------- loading

bool PlayerData::isInitialised() const {
    return synchronisedData_ && appTimers_ && appTimers_->isInitialised();
}

void PlayerData::Load(std::function<void()> callback) {
    // The callback is passed by value into the coroutine and lives in its frame across the wait.
    // The routine also uses `this` after it resumes, so the facade must outlive the load.
    engine::Engine::Get().StartRoutine(LoadRoutine(std::move(callback)));
}

engine::Routine PlayerData::LoadRoutine(std::function<void()> callback) {
    engine::Log::Info("PlayerData::Load()");
    // Existing objects are reused, so a second Load keeps pointers obtained earlier from
    // synchronisedData() and appTimers() valid.
    if (!synchronisedData_) synchronisedData_ = std::make_unique<SynchronisedData>();
    if (!appTimers_) appTimers_ = std::make_unique<AppTimers>(*this);
    SynchronisedData& store = *synchronisedData_;

    // Nothing below may run before this finishes: the version decides between first run, migration
    // and neither, and it is meaningful only once the store has been read.
    co_await store.Load(nullptr);

    const int version = store.GetVersion();
    engine::Log::Info("PlayerData.Load: GetVersion=" + std::to_string(version));
    bool granted = false;
    // Version -1 is treated as a first run. Any other version that differs from DATA_VERSION is
    // migrated, and an equal one goes straight on to enabling saving.
    if (version == -1) {
        engine::Log::Info("PlayerData.Load: Initialising Data");
        InitialiseData();
        store.InitialiseData();
        granted = true;
    } else if (version != SynchronisedData::DATA_VERSION) {
        engine::Log::Info("PlayerData.Load: Migrating Data");
        MigrateData(version);
    }

    store.EnableSaving();
    // The grants were made while writes were held back; write them now.
    if (granted) store.currency.Save(false);

    // The timers get the store only after the grants or the migration, so they are bound to the
    // finished values. The callback comes last and can rely on that binding.
    appTimers_->SetSourceData(&store);
    engine::Log::Info("PlayerData::Load() Complete");
    if (callback) callback();
}

void PlayerData::InitialiseData() {
    if (!synchronisedData_) return;
    CurrencyDataValue& currency = synchronisedData_->currency;
    const AppConfig::HintSettings& hints = AppConfig::Get().hints;
    const int clues = hints.GetStartTokens(HintType::Clue);
    // Compares the total ever earned, not the balance. A player who was granted 3 clues and spent
    // all 3 has a balance of 0 but a total of 3, and so gets no second grant. The currency section
    // is called directly, so onEarnHint is not raised for start grants.
    if (currency.GetClueEarn() < clues) currency.EarnClues(clues, true);
    const int powerups = hints.GetStartTokens(HintType::Powerup);
    if (currency.GetPowerupEarn() < powerups) currency.EarnPowerups(powerups, true);
    // On a first run this is reached before LoadRoutine has called SetSourceData on the timers.
    if (appTimers_) appTimers_->Refresh();
}

void PlayerData::MigrateData(int previousVersion) {
    if (synchronisedData_) synchronisedData_->MigrateData(previousVersion);
}

bool PlayerData::Reset(bool isHardReset) {
    if (!synchronisedData_) {
        engine::Log::Error("PlayerData::Reset(): the player data is not loaded");
        return false;
    }
    // A failure here does not stop the reset. It is remembered while the remaining steps run, and
    // is reported at the end.
    const bool reset = synchronisedData_->ResetData(isHardReset);

    for (const char* key : {PRIZE_POOL_REWARDED_KEY, ACTIVE_THEME_KEY, HINT_TUTORIAL_COMPLETE_KEY,
                            DAILY_PUZZLES_COMPLETE_KEY, SPECIAL_EVENTS_COMPLETE_KEY}) {
        platform::Preferences::DeleteKey(key);
    }
    // The claimed mask is kept exactly when a soft reset keeps the currency. Deleting it in that
    // case would make social rewards look unclaimed although the currency they sit beside was
    // kept.
    if (isHardReset || !DebugFlags::KEEP_CURRENCY_FOR_SOFT_RESET) {
        platform::Preferences::DeleteKey(SOCIAL_REWARD_CLAIMED_MASK_KEY);
    }

    // Must follow ResetData: the grants depend on the earned totals, so running first would
    // compare against the old totals.
    InitialiseData();

    const AppConfig::HintSettings& hints = AppConfig::Get().hints;
    // InitialiseData returns nothing, so its success is judged by reading the earned totals back.
    // Totals kept by a soft reset pass this test too.
    const bool granted = synchronisedData_->currency.GetClueEarn() >= hints.GetStartTokens(HintType::Clue) &&
                         synchronisedData_->currency.GetPowerupEarn() >= hints.GetStartTokens(HintType::Powerup);
    if (!reset || !granted) {
        engine::Log::Error(std::string("PlayerData::Reset(): the ") + (isHardReset ? "hard" : "soft") +
                           " reset did not complete");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- classic progress

PlayerData::ClassicMode PlayerData::GetClassicData() const {
    if (!synchronisedData_) return {};
    PuzzleProgressDataValue& progress = synchronisedData_->progress;
    return ClassicMode(progress.GetChapterIndex(), progress.GetPuzzleIndex(), progress.GetPhraseIndex());
}

void PlayerData::SetClassicData(const ClassicMode& data) {
    if (!synchronisedData_) return;
    if (GetClassicData().IsNewerThan(data)) return;
    synchronisedData_->progress.SetClassicProgress(data.chapterIndex, data.puzzleIndex, data.phraseIndex);
}

int PlayerData::GetLevelProgress(int packIndex, int puzzleIndex) const {
    // Level numbers start at 1 and run on across packs. With pack sizes 5, 10 and 10, puzzle index
    // 3 of pack 2 is 3 + 1 + 5 + 10 = level 19. The sum is kept in 64 bits so that the final clamp
    // sees the true value instead of an overflowed one.
    std::int64_t level = static_cast<std::int64_t>(puzzleIndex) + 1;
    // A pack index beyond the list adds up all packs and reads no further; a negative one adds
    // none.
    const int packs = std::min(packIndex, PackRepository::numPacks());
    for (int i = 0; i < packs; ++i) level += SizeOf(i);
    return static_cast<int>(
        std::clamp<std::int64_t>(level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PlayerData::GetLevelProgress() const {
    ClassicMode data = GetClassicData();
    // A chapter index past the manifest (a save from other content) counts as
    // the last chapter rather than reading beyond the pack list.
    if (data.chapterIndex > PackRepository::numPacks()) {
        // The lower bound of 0 covers a pack list that has no leading classic chapter.
        const int last = std::max(0, GetChapterCount(true) - 1);
        engine::Log::Warning("PlayerData::GetLevelProgress(): chapter index " + std::to_string(data.chapterIndex) +
                             " lies beyond the manifest; using chapter " + std::to_string(last));
        data.chapterIndex = last;
    }
    return GetLevelProgress(data.chapterIndex, data.puzzleIndex);
}

// The inverse of the sum above. With sizes 5, 10 and 10, level 19 starts as index 18, drops to 13
// and then to 3, and ends as puzzle 3 of pack 2. A level past the last pack yields packIndex equal
// to the pack count, with the remainder in puzzleIndex, so check packIndex before using it. Levels
// below 1 give a negative puzzleIndex in pack 0.
void PlayerData::GetLevelProgress(int levelNumber, int& packIndex, int& puzzleIndex) const {
    packIndex = 0;
    puzzleIndex = levelNumber - 1;
    const int packs = PackRepository::numPacks();
    while (packIndex < packs) {
        const std::int32_t size = SizeOf(packIndex);
        if (puzzleIndex < size) break;
        puzzleIndex -= size;
        ++packIndex;
    }
}

std::string PlayerData::GetLevelHeader(int chapterIndex, int levelNumber) {
    return (chapterIndex == 0 ? "Tutorial " : "Level ") + std::to_string(levelNumber);
}

std::string PlayerData::GetLevelText(int levelNumber) {
    return std::to_string(levelNumber);
}

// ---------------------------------------------------------------- chapters

int PlayerData::GetChapterCount(bool includeComingSoon) const {
    int count = 0;
    const int packs = PackRepository::numPacks();
    while (count < packs) {
        const auto entry = PackRepository::GetPackEntry(count);
        // Chapters are the unbroken run of classic packs at the front of the list. A missing entry
        // or a pack of another mode ends the run, and classic packs after it are not counted, so
        // pack order matters.
        if (!entry || ModeOf(*entry) != ZLXGameMode::Classic) break;
        ++count;
    }
    if (includeComingSoon) return count;
    // The cap is the highest chapter index on offer, and chapter 0 counts as well: a cap of 10
    // allows 11 chapters, 0 to 10.
    return std::min(count, ChapterConfig::Get().chapterNumberCap + 1);
}

int PlayerData::GetLevelCount(bool includeComingSoon) const {
    const int cap = ChapterConfig::Get().chapterNumberCap;
    const int packs = PackRepository::numPacks();
    int levels = 0;
    for (int i = 0; i < packs; ++i) {
        const auto entry = PackRepository::GetPackEntry(i);
        if (!entry || ModeOf(*entry) != ZLXGameMode::Classic) break;
        levels += entry->size;
        // Tested after the pack has been added, so the chapter at the cap itself is included, in
        // line with the + 1 in GetChapterCount.
        if (i >= cap && !includeComingSoon) break;
    }
    return levels;
}

bool PlayerData::HasComingSoonChapters() const {
    return GetChapterCount(true) > GetChapterCount(false);
}

bool PlayerData::AllClassicLevelsComplete() const {
    if (!synchronisedData_) return false;
    // The chapter index is zero-based, so with 11 chapters on offer (0 to 10) an index of 11 means
    // that the last one is finished.
    return GetClassicData().chapterIndex >= GetChapterCount(false);
}

bool PlayerData::HasCompletedAllAvailable() const {
    const auto locked = GetThrottleChapterIndex();
    // True once the player has moved past the chapter the lock was recorded for: lock 4 with
    // current chapter 5 is true, lock 5 with chapter 5 is false. Without a recorded lock the
    // answer is false.
    return locked && *locked < GetClassicData().chapterIndex;
}

// ---------------------------------------------------------------- chapter time lock

std::optional<std::int32_t> PlayerData::GetThrottleChapterIndex() const {
    if (!synchronisedData_) return std::nullopt;
    return synchronisedData_->progress.GetThrottleChapterIndex();
}

void PlayerData::StartThrottleChapter(int chapterIndex) {
    if (synchronisedData_) synchronisedData_->progress.SetThrottleChapterIndex(chapterIndex);
}

// Adds the unlock time to the recorded start, both in seconds, and answers what is left. None
// means that no usable lock exists. A span of zero or less means that the lock has run out, so
// callers must not take every returned value as time still to wait.
std::optional<TimeSpan> PlayerData::GetNextChapterThrottleExpiry() const {
    if (!synchronisedData_) return std::nullopt;
    try {
        const auto start = synchronisedData_->progress.GetThrottleStartTimestamp();
        if (!start) return std::nullopt;
        const double end = *start + ChapterConfig::chapterUnlockTime();
        // An end before 1970 counts as already expired, without a conversion.
        if (end < 0.0) return TimeSpan::zero();
        const auto moment = GameTime::FromUnixSeconds(end);
        if (!moment) return std::nullopt;
        return *moment - GameTime::UtcNow();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerData::GetNextChapterThrottleExpiry(): ") + e.what());
    }
    return std::nullopt;
}

std::optional<DateTime> PlayerData::GetNextChapterThrottleExpiryDate() const {
    const auto left = GetNextChapterThrottleExpiry();
    if (!left) return std::nullopt;
    // The remaining span was measured against UtcNow and is added to Now, which places the date on
    // the clock that Now uses.
    return GameTime::Now() + *left;
}

TimeSpan PlayerData::GetChapterTimeTaken() const {
    // The minimum span marks the absence of a usable start. Test for it before doing arithmetic,
    // because subtracting from it would overflow.
    if (!synchronisedData_) return TimeSpan::min();
    const auto start = synchronisedData_->progress.GetThrottleStartTimestamp();
    if (!start || *start < 0.0) return TimeSpan::min();
    const auto moment = GameTime::FromUnixSeconds(*start);
    if (!moment) return TimeSpan::min();
    return GameTime::UtcNow() - *moment;
}

// ---------------------------------------------------------------- chapters unlocked with coins

void PlayerData::AddPurchasedChapter(const std::string& packId) {
    if (synchronisedData_) synchronisedData_->purchases.AddPurchasedChapter(packId);
}

bool PlayerData::HasPurchasedChapter(const std::string& packId) const {
    return synchronisedData_ && synchronisedData_->purchases.HasPurchasedChapter(packId);
}

int PlayerData::GetPurchasedChapterCount() const {
    return synchronisedData_ ? synchronisedData_->purchases.GetPurchasedChapterCount() : 0;
}

// ---------------------------------------------------------------- daily puzzles

DateTime PlayerData::StreakEpoch() {
    return DateTime{local_days{std::chrono::year{2023} / 1 / 1}};
}

bool PlayerData::GetDailyPuzzleComplete(DateTime date) const {
    if (!synchronisedData_) return false;
    const CalendarDay c = ToCalendar(date);
    // Each month is one mask: 15 March 2024 is bit 14 of the mask for year 2024, month 3.
    return (synchronisedData_->dailyPuzzles.GetCompleteMask(c.year, c.month) & DayBit(c.day)) != 0;
}

void PlayerData::SetDailyPuzzleComplete(DateTime date) {
    if (!synchronisedData_) return;
    DailyPuzzleDataValue& daily = synchronisedData_->dailyPuzzles;
    const CalendarDay c = ToCalendar(date);
    // The Read variant can answer none, which keeps an unreadable month apart from an empty one.
    // Treating it as 0 would write back a mask holding just this day and lose the others.
    const auto mask = daily.ReadCompleteMask(c.year, c.month);
    if (!mask) {
        engine::Log::Error("PlayerData::SetDailyPuzzleComplete(): the stored month " +
                           DailyPuzzleDataValue::CompleteKey(c.year, c.month) + " cannot be read; left unchanged");
        return;
    }
    // A repeated completion ends here, so the counter is not raised twice and the last viewed
    // puzzle stays as it was.
    if (*mask & DayBit(c.day)) return;
    if (!daily.SetCompleteMask(c.year, c.month, *mask | DayBit(c.day))) return;
    // The counter lives in the preferences, apart from the masks, and goes up only after the mask
    // was stored. A failed write therefore leaves both unchanged.
    platform::Preferences::SetInt(DAILY_PUZZLES_COMPLETE_KEY, GetDailyPuzzleCompleteCount() + 1);
    daily.SetLastDailyPuzzleViewed(date);
    // The viewed puzzle is finished, so its phrase position goes back to the start.
    daily.SetLastDailyPhraseIndex(0);
}

int PlayerData::GetDailyPuzzleCompleteCount() const {
    return platform::Preferences::GetInt(DAILY_PUZZLES_COMPLETE_KEY, 0);
}

bool PlayerData::HasCompletedDailyPuzzle() const {
    return GetDailyPuzzleCompleteCount() > 0;
}

void PlayerData::GetDailyPuzzleStreak(DateTime date, int& current, int& best) const {
    current = 0;
    best = 0;
    if (!synchronisedData_) return;

    // The months that hold any completed day, read once. A day of any other
    // month is undone, so the walk jumps over such months at once instead of
    // stepping through them day by day: a date far from the stored months
    // costs no more than one near them.
    DailyPuzzleDataValue& daily = synchronisedData_->dailyPuzzles;
    // The order of the (year, month) keys is chronological, and the lower_bound search further
    // down depends on it.
    std::map<std::pair<int, int>, std::uint32_t> months;
    daily.Load(false);
    // If the section holds no JSON object, the map stays empty and both runs come out as 0, or 1
    // when nothing else applies to the given day.
    if (daily.values() && daily.values()->is_object()) {
        for (auto it = daily.values()->begin(); it != daily.values()->end(); ++it) {
            int year = 0, month = 0;
            if (!ParseMonthKey(it.key(), year, month)) continue;
            // Months with a mask of 0 are left out, so the walk skips them just like months that
            // were never stored.
            if (const std::uint32_t mask = daily.GetCompleteMask(year, month)) months[{year, month}] = mask;
        }
    }
    const auto isComplete = [&](local_days d) {
        const CalendarDay c = ToCalendar(d);
        const auto it = months.find({c.year, c.month});
        return it != months.end() && (it->second & DayBit(c.day)) != 0;
    };

    const local_days epoch = std::chrono::floor<days>(StreakEpoch());
    local_days d = std::chrono::floor<days>(date);
    if (d < epoch) return;

    // The given day is handled outside the loop because leaving it undone does not end the streak.
    // With the 10th to 12th done, asking on the 13th gives a current run of 3. Asking on the 14th
    // gives 0, since the 13th was missed, while the best run stays 3.
    int run = isComplete(d) ? 1 : 0;
    current = best = run;
    bool counting = true;
    d -= days{1};
    while (d >= epoch) {
        const CalendarDay c = ToCalendar(d);
        auto it = months.find({c.year, c.month});
        if (it == months.end()) {
            // Every remaining day of this month is undone: go to the last day
            // of the latest stored month before it.
            run = 0;
            counting = false;
            // The month is not in the map, so lower_bound finds the first later one and the entry
            // before it is the latest earlier one. From 31 May 2024, with February and June
            // stored, it finds June, steps back to February and continues at 29 February 2024. If
            // the result is begin(), no earlier month exists and the walk is over.
            auto before = months.lower_bound({c.year, c.month});
            if (before == months.begin()) break;
            --before;
            const auto [year, month] = before->first;
            d = local_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                           std::chrono::last};
            continue;
        }
        if (it->second & DayBit(c.day)) {
            ++run;
            // `current` follows the run only until the first undone day before the given date;
            // older runs can then raise only `best`.
            if (counting) current = run;
            best = std::max(best, run);
        } else {
            run = 0;
            counting = false;
        }
        d -= days{1};
    }
}

bool PlayerData::CanRepairDailyStreak(DateTime date) const {
    int current = 0, best = 0;
    GetDailyPuzzleStreak(date, current, best);
    // A current run of 0 means that both the given day and the day before are undone. If the day
    // before that is done, exactly one past day was missed: asking on the 13th, the 11th is done
    // and the 12th is not.
    return current == 0 && GetDailyPuzzleComplete(date - days{2});
}

bool PlayerData::GetDailyPuzzlePurchased(DateTime date) const {
    if (!synchronisedData_) return false;
    const CalendarDay c = ToCalendar(date);
    return (synchronisedData_->dailyPuzzles.GetPurchaseMask(c.year, c.month) & DayBit(c.day)) != 0;
}

bool PlayerData::SetDailyPuzzlePurchased(DateTime date) {
    if (!synchronisedData_) return false;
    DailyPuzzleDataValue& daily = synchronisedData_->dailyPuzzles;
    const CalendarDay c = ToCalendar(date);
    const auto mask = daily.ReadPurchaseMask(c.year, c.month);
    if (!mask) {
        engine::Log::Error("PlayerData::SetDailyPuzzlePurchased(): the stored month " +
                           DailyPuzzleDataValue::PurchaseKey(c.year, c.month) + " cannot be read; left unchanged");
        return false;
    }
    // An earlier purchase counts as success without a write, so true means that the day is
    // recorded, not that this call recorded it.
    if (*mask & DayBit(c.day)) return true;
    return daily.SetPurchaseMask(c.year, c.month, *mask | DayBit(c.day));
}

void PlayerData::UpdateDailyPuzzleViewed(DateTime date) {
    if (synchronisedData_) synchronisedData_->dailyPuzzles.SetLastDailyPuzzleViewed(date);
}

void PlayerData::SetCurrentDailyPuzzlePhrase(DateTime date, int phraseIndex) {
    if (!synchronisedData_) return;
    // The phrase index is stored without a date of its own and belongs to the last viewed puzzle,
    // so the two are set together.
    synchronisedData_->dailyPuzzles.SetLastDailyPuzzleViewed(date);
    synchronisedData_->dailyPuzzles.SetLastDailyPhraseIndex(phraseIndex);
}

void PlayerData::ResetDailyPuzzlePhraseIndex() {
    if (synchronisedData_) synchronisedData_->dailyPuzzles.SetLastDailyPhraseIndex(0);
}

std::optional<DateTime> PlayerData::GetLastDailyPuzzleSeen() const {
    if (!synchronisedData_) return std::nullopt;
    return synchronisedData_->dailyPuzzles.GetLastDailyPuzzleViewed();
}

std::optional<int> PlayerData::GetLastDailyPuzzlePhraseIndex() const {
    if (!synchronisedData_) return std::nullopt;
    return synchronisedData_->dailyPuzzles.GetLastDailyPuzzlePhraseIndex();
}

// ---------------------------------------------------------------- special events, tokens

int PlayerData::GetSpecialEventProgress(const std::string& specialEventPackId) const {
    if (!synchronisedData_) return 0;
    return synchronisedData_->specialEvents.GetSpecialEventProgress(specialEventPackId);
}

int PlayerData::GetSpecialEventProgress(const SpecialEventData& specialEvent) const {
    return GetSpecialEventProgress(specialEvent.ProgressId());
}

void PlayerData::SetSpecialEventProgress(const std::string& specialEventPackId, int phraseIndex) {
    if (!synchronisedData_) return;
    if (phraseIndex <= GetSpecialEventProgress(specialEventPackId)) return;
    synchronisedData_->specialEvents.SetSpecialEventProgress(specialEventPackId, phraseIndex);
}

void PlayerData::SetSpecialEventProgress(const SpecialEventData& specialEvent, int phraseIndex) {
    SetSpecialEventProgress(specialEvent.ProgressId(), phraseIndex);
}

int PlayerData::GetSpecialEventCompleteCount() const {
    int count = 0;
    // Counted afresh from the events now in the repository, so progress saved for an event that is
    // no longer listed does not count.
    for (const auto& event : SpecialEventRepository::GetAll()) {
        if (!event || !event->packEntry) continue;
        const int phrases = event->packEntry->GetPhraseCount(0);
        // An event is complete when its progress reaches the phrase count of puzzle 0: with 5
        // phrases, progress 5 counts and 4 does not. A negative count is excluded because even
        // progress 0 would exceed it.
        if (phrases >= 0 && GetSpecialEventProgress(*event) >= phrases) ++count;
    }
    return count;
}

std::uint32_t PlayerData::GetTokenUnlockMask(const std::string& tokenSetId) const {
    if (!synchronisedData_) return 0;
    return synchronisedData_->tokenUnlocks.GetTokenUnlockMask(tokenSetId);
}

std::uint32_t PlayerData::GetTokenUnlockMask(const TokenSetModel& set) const {
    return GetTokenUnlockMask(set.id);
}

void PlayerData::SetTokenUnlockMask(const std::string& tokenSetId, std::uint32_t mask) {
    if (!synchronisedData_) return;
    TokenUnlocksDataValue& tokens = synchronisedData_->tokenUnlocks;
    // The caller built `mask` from what it read; when the stored mask cannot be
    // read that was 0, and writing would replace the stored unlocks.
    if (!tokens.ReadTokenUnlockMask(tokenSetId)) {
        engine::Log::Error("PlayerData::SetTokenUnlockMask(): the stored mask of " + tokenSetId +
                           " cannot be read; left unchanged");
        return;
    }
    // The mask is handed over as a whole and is not merged with the stored bits here, so the
    // caller must include the unlocks that already exist.
    tokens.SetTokenUnlockMask(tokenSetId, mask);
}

void PlayerData::SetTokenUnlockMask(const TokenSetModel& set, std::uint32_t mask) {
    SetTokenUnlockMask(set.id, mask);
}

// ---------------------------------------------------------------- theme, news, social

void PlayerData::SetActiveTheme(const std::string& themeAssetName) {
    platform::Preferences::SetString(ACTIVE_THEME_KEY, themeAssetName);
}

const ThemeData* PlayerData::GetActiveTheme() const {
    const AppConfig::ThemeConfig& themes = AppConfig::Get().theme;
    if (platform::Preferences::HasKey(ACTIVE_THEME_KEY)) {
        return themes.GetTheme(platform::Preferences::GetString(ACTIVE_THEME_KEY));
    }
    // The theme object held by the config takes precedence over a lookup by the default name. The
    // returned pointer is borrowed from the config and must not be deleted.
    if (themes.defaultTheme) return themes.defaultTheme.get();
    return themes.GetTheme(themes.defaultThemeName);
}

int PlayerData::GetNewsLastReadVersion() const {
    return synchronisedData_ ? synchronisedData_->news.GetLastReadNewsVersion() : 0;
}

void PlayerData::SetNewsLastReadVersion(int version) {
    if (synchronisedData_) synchronisedData_->news.SetLastReadNewsVersion(version);
}

void PlayerData::SetNewsLastReadDate(DateTime date) {
    if (synchronisedData_) synchronisedData_->news.SetNewsLastReadDate(date);
}

int PlayerData::GetSocialRewardClaimedMask() const {
    // With this debug flag on, every reward reads as unclaimed, whatever the preferences hold.
    if (DebugFlags::ALWAYS_SHOW_STORE_SHARE) return 0;
    return platform::Preferences::GetInt(SOCIAL_REWARD_CLAIMED_MASK_KEY, 0);
}

void PlayerData::SetSocialRewardClaimedMask(int mask) {
    platform::Preferences::SetInt(SOCIAL_REWARD_CLAIMED_MASK_KEY, mask);
}

// ---------------------------------------------------------------- hints

void PlayerData::SetHintUsed(HintType hintType) {
    if (synchronisedData_) synchronisedData_->hints.SetHintUsed(hintType);
}

std::int32_t PlayerData::GetHintsUsed(HintType hintType) const {
    return synchronisedData_ ? synchronisedData_->hints.GetHintsUsed(hintType) : 0;
}

void PlayerData::SetHintTutorialShown(HintType hintType) {
    if (synchronisedData_) synchronisedData_->hints.SetHintTutorialShown(hintType);
}

bool PlayerData::LegacyHasCompletedHintTutorial(HintType hintType) const {
    const int bit = static_cast<int>(hintType);
    // Only bits 0 to 31 exist in the mask, and a shift outside that range would be undefined.
    if (bit < 0 || bit >= 32) return false;
    const auto mask = static_cast<std::uint32_t>(platform::Preferences::GetInt(HINT_TUTORIAL_COMPLETE_KEY, 0));
    return (mask & (std::uint32_t{1} << bit)) != 0;
}

// Not const, because a positive answer may be saved. The store is asked first, then the older
// preference, and finally a balance of at least 1 counts as proof.
bool PlayerData::HasCompletedHintTutorial(HintType hintType) {
    if (!synchronisedData_) return false;
    if (synchronisedData_->hints.HasCompletedHintTutorial(hintType)) return true;
    if (LegacyHasCompletedHintTutorial(hintType) || GetHintBalance(hintType) >= 1) {
        // Records the answer in the store, so that it does not turn back to false once the last
        // hint is spent.
        SetHintTutorialShown(hintType);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- balances

std::int32_t PlayerData::GetCoinBalance() const {
    return synchronisedData_ ? synchronisedData_->currency.GetCoinBalance() : 0;
}

void PlayerData::EarnCoins(int value, bool isSilent) {
    // The event follows the store's success, so listeners that read the balance see the new
    // amount.
    if (synchronisedData_ && synchronisedData_->currency.EarnCoins(value)) onEarnCoin.Raise(isSilent);
}

void PlayerData::SpendCoin(int value) {
    // The caller gets no result; a refused or failed spend shows only in the missing event.
    if (synchronisedData_ && synchronisedData_->currency.SpendCoin(value)) onSpendCoin.Raise();
}

bool PlayerData::ShouldShowCoins() const {
    if (!synchronisedData_) return false;
    // Uses the total earned, not the balance, so the coins stay visible after all of them are
    // spent. Otherwise the level must be strictly above the start level: with a start level of 10,
    // they appear at level 11.
    return synchronisedData_->currency.GetCoinEarn() > 0 ||
           GetLevelProgress() > AppConfig::Get().rewards.rewardStartLevel;
}

std::int32_t PlayerData::GetClueBalance() const {
    return synchronisedData_ ? synchronisedData_->currency.GetClueBalance() : 0;
}

std::int32_t PlayerData::GetPowerupBalance() const {
    return synchronisedData_ ? synchronisedData_->currency.GetPowerupBalance() : 0;
}

std::int32_t PlayerData::GetHintBalance(HintType hintType) const {
    switch (hintType) {
        case HintType::Powerup:
            return GetPowerupBalance();
        case HintType::Clue:
            return GetClueBalance();
    }
    // Reached for a value that is neither of the two hint types.
    return 0;
}

std::int32_t PlayerData::GetHintSpend(HintType hintType) const {
    if (!synchronisedData_) return 0;
    switch (hintType) {
        case HintType::Powerup:
            return synchronisedData_->currency.GetPowerupSpend();
        case HintType::Clue:
            return synchronisedData_->currency.GetClueSpend();
    }
    return 0;
}

// Drops the success flag of the calls below; use SpendClue or SpendPowerup directly when the
// outcome matters.
void PlayerData::SpendHintBalance(HintType hintType, int value) {
    switch (hintType) {
        case HintType::Powerup:
            SpendPowerup(value);
            break;
        case HintType::Clue:
            SpendClue(value);
            break;
    }
}

bool PlayerData::SpendClue(int value) {
    // The spend itself happens inside this condition, and the null check must stand before it.
    if (!synchronisedData_ || !synchronisedData_->currency.SpendClue(value)) return false;
    onSpendHint.Raise(HintType::Clue);
    return true;
}

bool PlayerData::SpendPowerup(int value) {
    if (!synchronisedData_ || !synchronisedData_->currency.SpendPowerup(value)) return false;
    onSpendHint.Raise(HintType::Powerup);
    return true;
}

bool PlayerData::EarnClues(int value, bool isSilent) {
    if (!synchronisedData_ || !synchronisedData_->currency.EarnClues(value, isSilent)) return false;
    // A silent earn still raises the event and passes the flag on, leaving it to the listeners how
    // to treat it.
    onEarnHint.Raise(HintType::Clue, isSilent);
    return true;
}

bool PlayerData::EarnPowerups(int value, bool isSilent) {
    if (!synchronisedData_ || !synchronisedData_->currency.EarnPowerups(value, isSilent)) return false;
    onEarnHint.Raise(HintType::Powerup, isSilent);
    return true;
}

void PlayerData::IncrementBonusCoinCollectCount() {
    if (synchronisedData_) synchronisedData_->currency.IncrementBonusCoinCollectCount();
}

int PlayerData::GetBonusCoinsCollectedCount() const {
    return synchronisedData_ ? synchronisedData_->currency.GetBonusCoinsCollectedCount() : 0;
}

// ---------------------------------------------------------------- ad-free days

bool PlayerData::AddAdFreeDays(int days, bool isSilent) {
    if (!synchronisedData_ || !synchronisedData_->purchases.AddAdFreeDays(days)) return false;
    // Here silence suppresses the event altogether, unlike the earn methods for coins and hints,
    // so listeners do not learn of a silent change.
    if (!isSilent) onNoAdsChanged.Raise();
    return true;
}

bool PlayerData::HasAdFreeDaysRemaining() const {
    // isInitialised also proves that the store pointer is set, so it has to be tested before the
    // dereference.
    return isInitialised() && synchronisedData_->purchases.HasAdFreeDaysRemaining();
}

int PlayerData::GetAdFreeDays() const {
    return isInitialised() ? synchronisedData_->purchases.GetAdFreeDays() : 0;
}

bool PlayerData::IsVIP() const {
    return HasAdFreeDaysRemaining();
}

bool PlayerData::HasWelcomeBundleAvailable() const {
    // An expiry of exactly zero counts as over. The check in front guards the timers pointer.
    return isInitialised() && appTimers_->ExpiryOfWelcomeBundle() > TimeSpan::zero();
}

bool PlayerData::CanAffordAdFreeDay() const {
    if (!isInitialised()) return false;
    const std::string& id = BusinessModelConfig::Get().ProductIdAdsFree1;
    // The price comes from the store config under the one-day product id. A product missing there
    // is logged and treated as not affordable.
    const auto product = StoreConfig::Get().GetCoinPurchasableProduct(id);
    if (!product) {
        engine::Log::Error("CanAffordAdFreeDay: No product data found for " + id);
        return false;
    }
    // A balance equal to the cost is enough: 100 coins cover a cost of 100. This only compares; no
    // coins are spent here.
    return GetCoinBalance() >= product->cost;
}

}  // namespace zelto::inline playerdata
