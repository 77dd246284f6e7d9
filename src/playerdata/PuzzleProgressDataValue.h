#pragma once
// PROGRESS: the player's place in the classic chapters (chapter, puzzle and
// phrase index) and the chapter time lock (the chapter whose entry started it
// and when, in seconds since 1970-01-01 00:00 UTC).

#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class PuzzleProgressDataValue : public DataValue {
public:
    static constexpr const char* KEY = "PROGRESS";
    static constexpr const char* KEY_CHAPTER_INDEX = "ci";
    static constexpr const char* KEY_PUZZLE_INDEX = "pzi";
    static constexpr const char* KEY_PHRASE_INDEX = "phi";
    static constexpr const char* KEY_THROTTLE_CHAPTER_INDEX = "thci";
    static constexpr const char* KEY_THROTTLE_CHAPTER_START_TIMESTAMP = "thcst";

    explicit PuzzleProgressDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    int GetChapterIndex();
    int GetPuzzleIndex();
    int GetPhraseIndex();
    bool SetChapterIndex(int index);
    bool SetPuzzleIndex(int index);
    bool SetPhraseIndex(int index);
    // Writes the whole classic position in one save, so that no file or cloud
    // copy ever holds a chapter with another chapter's puzzle.
    bool SetClassicProgress(int chapterIndex, int puzzleIndex, int phraseIndex);

    std::optional<int> GetThrottleChapterIndex();
    std::optional<double> GetThrottleStartTimestamp();
    // Starts a time lock: "thci" and "thcst" (now) in one save.
    bool SetThrottleChapterIndex(int chapterIndex);
    // Moves the start of the running lock to that moment.
    bool SetThrottleStartTimestamp(UtcDateTime dateTime);

    // The further classic position wins with its own puzzle and phrase; the time
    // lock of the higher chapter wins, the same chapter keeps the earlier start.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;

private:
    int GetIndex(const char* field, const char* where);
    bool SetIndex(const char* field, int index, const char* where);
};

}  // namespace zelto::inline playerdata
