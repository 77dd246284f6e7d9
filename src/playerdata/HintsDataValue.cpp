/*
 * Counts used clues and powerups and remembers which hint tutorials were shown. The calls that
 * take a hint type forward to the clue or powerup method, and those share three helpers that read,
 * increment or set one integer field under a guard. Setters save at once. Merge takes the larger
 * value of each field when the base rule does not choose a whole copy.
 */
#include "playerdata/HintsDataValue.h"

#include <algorithm>

namespace zelto::inline playerdata {

namespace {
constexpr auto kLevel = engine::LogLevel::Info;
}

bool HintsDataValue::Increment(const char* field, const char* where) {
    return GuardDo(where, kLevel, [&] {
        // An unreadable count throws here, before the write, so it is neither overwritten nor
        // saved. A missing one starts at 0 and becomes 1.
        const std::int32_t used = Read<std::int32_t>(field, 0);
        Values()[field] = SaturatingAdd(used, 1);
        Save(false);
    });
}

bool HintsDataValue::SetFlag(const char* field, const char* where) {
    return GuardDo(where, kLevel, [&] {
        // Stored as an integer, not a boolean, so that Get and Merge can treat it like the
        // counters. The old value is not read first.
        Values()[field] = std::int32_t{1};
        Save(false);
    });
}

int HintsDataValue::Get(const char* field, const char* where) {
    return Guard(where, kLevel, 0, [&] { return Read<std::int32_t>(field, 0); });
}

// The result of the chosen setter is dropped, so a failed save shows up only in the log. A value
// that is neither kind changes nothing.
void HintsDataValue::SetHintUsed(HintType hintType) {
    if (hintType == HintType::Powerup)
        SetPowerupUsed();
    else if (hintType == HintType::Clue)
        SetClueUsed();
}

int HintsDataValue::GetHintsUsed(HintType hintType) {
    return hintType == HintType::Powerup ? GetPowerupsUsed() : GetCluesUsed();
}

void HintsDataValue::SetHintTutorialShown(HintType hintType) {
    if (hintType == HintType::Powerup)
        SetPowerupTutorialShown();
    else if (hintType == HintType::Clue)
        SetClueTutorialShown();
}

bool HintsDataValue::HasCompletedHintTutorial(HintType hintType) {
    return hintType == HintType::Powerup ? HasCompletedPowerupTutorial() : HasCompletedClueTutorial();
}

bool HintsDataValue::SetClueUsed() {
    return Increment(KEY_HINTS_CLUE_USED, "HintsDataValue::SetClueUsed()");
}
bool HintsDataValue::SetPowerupUsed() {
    return Increment(KEY_HINTS_POWERUP_USED, "HintsDataValue::SetPowerupUsed()");
}
int HintsDataValue::GetCluesUsed() {
    return Get(KEY_HINTS_CLUE_USED, "HintsDataValue::GetCluesUsed()");
}
int HintsDataValue::GetPowerupsUsed() {
    return Get(KEY_HINTS_POWERUP_USED, "HintsDataValue::GetPowerupsUsed()");
}

bool HintsDataValue::SetClueTutorialShown() {
    return SetFlag(KEY_CLUE_TUTORIAL_COMPLETE, "HintsDataValue::SetClueTutorialShown()");
}
bool HintsDataValue::SetPowerupTutorialShown() {
    return SetFlag(KEY_POWERUP_TUTORIAL_COMPLETE, "HintsDataValue::SetPowerupTutorialShown()");
}
bool HintsDataValue::HasCompletedClueTutorial() {
    // A missing or unreadable flag reads as 0 and so counts as not completed.
    return Get(KEY_CLUE_TUTORIAL_COMPLETE, "HintsDataValue::HasCompletedClueTutorial()") > 0;
}
bool HintsDataValue::HasCompletedPowerupTutorial() {
    return Get(KEY_POWERUP_TUTORIAL_COMPLETE, "HintsDataValue::HasCompletedPowerupTutorial()") > 0;
}

std::optional<DataValue::Dict> HintsDataValue::Merge(const Dict* local, const Dict* server) const {
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = Dict::object();
    for (const char* field :
         {KEY_HINTS_CLUE_USED, KEY_HINTS_POWERUP_USED, KEY_CLUE_TUTORIAL_COMPLETE, KEY_POWERUP_TUTORIAL_COMPLETE}) {
        // The larger count is taken, not the sum, because both copies may include the same uses: 5
        // and 7 give 7, not 12. For the flags, a tutorial shown on either side stays shown. An
        // unreadable field throws and abandons the whole merge.
        result[field] =
            std::max(ReadField<std::int32_t>(*local, field, 0, _key), ReadField<std::int32_t>(*server, field, 0, _key));
    }
    // The four fields are listed as handled so that this call does not replace the values just
    // computed.
    KeepOtherMembers(
        result, *local, *server,
        {KEY_HINTS_CLUE_USED, KEY_HINTS_POWERUP_USED, KEY_CLUE_TUTORIAL_COMPLETE, KEY_POWERUP_TUTORIAL_COMPLETE});
    // The result was built from an empty object and "__tr" is skipped above, so the reset time is
    // added last.
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
