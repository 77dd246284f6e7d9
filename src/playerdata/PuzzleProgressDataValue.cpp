/*
 * Stores the classic position and the chapter time lock as separate fields of one section, and
 * merges two copies of it. The single-index accessors go through GetIndex and SetIndex, while
 * SetClassicProgress and SetThrottleChapterIndex change several fields before a single
 * Save(false), so that related values are saved together. Merge treats the position and the lock
 * as two independent groups: one side may supply the position and the other the lock. Within a
 * group the values are taken together where possible, because a puzzle index means little without
 * its chapter.
 */
#include "playerdata/PuzzleProgressDataValue.h"

#include <algorithm>

#include "playerdata/SynchronisedData.h"

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Error;
}

// Shared by the three index getters; `where` names the calling method for Guard. A missing field
// reads as 0, the same as the very first position.
int PuzzleProgressDataValue::GetIndex(const char* field, const char* where) {
    return Guard(where, kLevel, 0, [&] { return Read<std::int32_t>(field, 0); });
}

// Saves on each call, so changing several indexes one by one passes through mixed positions.
// SetClassicProgress() avoids that.
bool PuzzleProgressDataValue::SetIndex(const char* field, int index, const char* where) {
    return GuardDo(where, kLevel, [&] {
        Values()[field] = std::int32_t{index};
        Save(false);
    });
}

int PuzzleProgressDataValue::GetChapterIndex() {
    return GetIndex(KEY_CHAPTER_INDEX, "PuzzleProgressDataValue::GetChapterIndex()");
}
int PuzzleProgressDataValue::GetPuzzleIndex() {
    return GetIndex(KEY_PUZZLE_INDEX, "PuzzleProgressDataValue::GetPuzzleIndex()");
}
int PuzzleProgressDataValue::GetPhraseIndex() {
    return GetIndex(KEY_PHRASE_INDEX, "PuzzleProgressDataValue::GetPhraseIndex()");
}
bool PuzzleProgressDataValue::SetChapterIndex(int index) {
    return SetIndex(KEY_CHAPTER_INDEX, index, "PuzzleProgressDataValue::SetChapterIndex()");
}
bool PuzzleProgressDataValue::SetPuzzleIndex(int index) {
    return SetIndex(KEY_PUZZLE_INDEX, index, "PuzzleProgressDataValue::SetPuzzleIndex()");
}
bool PuzzleProgressDataValue::SetPhraseIndex(int index) {
    return SetIndex(KEY_PHRASE_INDEX, index, "PuzzleProgressDataValue::SetPhraseIndex()");
}

bool PuzzleProgressDataValue::SetClassicProgress(int chapterIndex, int puzzleIndex, int phraseIndex) {
    return GuardDo("PuzzleProgressDataValue::SetClassicProgress()", kLevel, [&] {
        Dict& values = Values();
        values[KEY_CHAPTER_INDEX] = std::int32_t{chapterIndex};
        values[KEY_PUZZLE_INDEX] = std::int32_t{puzzleIndex};
        values[KEY_PHRASE_INDEX] = std::int32_t{phraseIndex};
        Save(false);
    });
}

std::optional<int> PuzzleProgressDataValue::GetThrottleChapterIndex() {
    // The fallback is an empty optional, which keeps "no lock stored" distinct from a lock on
    // chapter 0.
    return Guard("PuzzleProgressDataValue::GetThrottleChapterIndex()", kLevel, std::optional<int>{},
                 [&]() -> std::optional<int> { return ReadOptional<std::int32_t>(KEY_THROTTLE_CHAPTER_INDEX); });
}

std::optional<double> PuzzleProgressDataValue::GetThrottleStartTimestamp() {
    return Guard("PuzzleProgressDataValue::GetThrottleStartTimestamp()", kLevel, std::optional<double>{},
                 [&] { return ReadOptional<double>(KEY_THROTTLE_CHAPTER_START_TIMESTAMP); });
}

bool PuzzleProgressDataValue::SetThrottleChapterIndex(int chapterIndex) {
    return GuardDo("PuzzleProgressDataValue::SetThrottleChapterIndex()", kLevel, [&] {
        Dict& values = Values();
        values[KEY_THROTTLE_CHAPTER_INDEX] = std::int32_t{chapterIndex};
        // The start is overwritten even when the same chapter is set again, so a repeated call
        // restarts the lock from now.
        values[KEY_THROTTLE_CHAPTER_START_TIMESTAMP] = SynchronisedDataBase::GetCurrentTimestamp();
        Save(false);
    });
}

bool PuzzleProgressDataValue::SetThrottleStartTimestamp(UtcDateTime dateTime) {
    return GuardDo("PuzzleProgressDataValue::SetThrottleStartTimestamp()", kLevel, [&] {
        // Only the start changes; the locked chapter stays as stored, even when there is none.
        Values()[KEY_THROTTLE_CHAPTER_START_TIMESTAMP] = GameTime::ToUnixSeconds(dateTime);
        Save(false);
    });
}

std::optional<DataValue::Dict> PuzzleProgressDataValue::Merge(const Dict* local, const Dict* server) const {
    // The field-by-field merge below runs only when the base class has not decided and both copies
    // exist.
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = Dict::object();

    // The classic position: the further chapter, then the further puzzle, wins
    // with its own phrase; the same puzzle takes the further phrase.
    const auto localChapter = ReadField<std::int32_t>(*local, KEY_CHAPTER_INDEX, 0, _key);
    const auto localPuzzle = ReadField<std::int32_t>(*local, KEY_PUZZLE_INDEX, 0, _key);
    const auto localPhrase = ReadField<std::int32_t>(*local, KEY_PHRASE_INDEX, 0, _key);
    const auto serverChapter = ReadField<std::int32_t>(*server, KEY_CHAPTER_INDEX, 0, _key);
    const auto serverPuzzle = ReadField<std::int32_t>(*server, KEY_PUZZLE_INDEX, 0, _key);
    const auto serverPhrase = ReadField<std::int32_t>(*server, KEY_PHRASE_INDEX, 0, _key);
    std::int32_t chapter = localChapter, puzzle = localPuzzle, phrase = localPhrase;
    // The local position is the starting value, so only a server lead or a tie needs handling.
    // Local 2/9/4 against server 3/0/1 gives 3/0/1: the higher chapter wins although its puzzle
    // index is lower. Local 3/5/2 against server 3/5/6 gives 3/5/6.
    if (serverChapter > localChapter || (serverChapter == localChapter && serverPuzzle > localPuzzle)) {
        chapter = serverChapter;
        puzzle = serverPuzzle;
        phrase = serverPhrase;
    } else if (serverChapter == localChapter && serverPuzzle == localPuzzle) {
        phrase = std::max(localPhrase, serverPhrase);
    }
    result[KEY_CHAPTER_INDEX] = chapter;
    result[KEY_PUZZLE_INDEX] = puzzle;
    result[KEY_PHRASE_INDEX] = phrase;

    // The time lock: the pair of the side with the higher locked chapter (a
    // missing chapter counts lowest); the same chapter keeps the earlier start.
    const auto localLock = ReadOptionalField<std::int32_t>(*local, KEY_THROTTLE_CHAPTER_INDEX, _key);
    const auto serverLock = ReadOptionalField<std::int32_t>(*server, KEY_THROTTLE_CHAPTER_INDEX, _key);
    const auto localStart = ReadOptionalField<double>(*local, KEY_THROTTLE_CHAPTER_START_TIMESTAMP, _key);
    const auto serverStart = ReadOptionalField<double>(*server, KEY_THROTTLE_CHAPTER_START_TIMESTAMP, _key);
    std::optional<std::int32_t> lock;
    std::optional<double> start;
    // A side with a start time beats one without, whatever the chapters are. Local chapter 7
    // without a start against server chapter 5 started at 1000 gives chapter 5 and 1000, so a
    // start is not paired with a different chapter when its own is known.
    if (localStart && serverStart) {
        // These compare optionals: an empty one is less than any value, so a stored chapter 0
        // still beats a missing chapter.
        if (serverLock > localLock) {
            lock = serverLock;
            start = serverStart;
        } else if (localLock > serverLock) {
            lock = localLock;
            start = localStart;
        } else {
            // Reached with equal chapters, or with both missing; in the latter case only the start
            // is written below.
            lock = localLock;
            start = std::min(*localStart, *serverStart);
        }
    } else if (serverStart) {
        // The start's own chapter is preferred; the other side's chapter fills in only when this
        // side has none.
        lock = serverLock ? serverLock : localLock;
        start = serverStart;
    } else if (localStart) {
        lock = localLock ? localLock : serverLock;
        start = localStart;
    } else {
        // Without any start the higher chapter is kept alone, and two missing chapters leave
        // `lock` empty.
        lock = std::max(localLock, serverLock);
    }
    // Empty values are left out, so the getters go on reporting them as missing.
    if (lock) result[KEY_THROTTLE_CHAPTER_INDEX] = *lock;
    if (start) result[KEY_THROTTLE_CHAPTER_START_TIMESTAMP] = *start;

    KeepOtherMembers(result, *local, *server,
                     {KEY_CHAPTER_INDEX, KEY_PUZZLE_INDEX, KEY_PHRASE_INDEX, KEY_THROTTLE_CHAPTER_INDEX,
                      KEY_THROTTLE_CHAPTER_START_TIMESTAMP});
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
