#pragma once
// HINTS: how many clue hints and powerups the player has used, and whether each
// hint kind's tutorial was shown.

#include "config/HintType.h"
#include "playerdata/DataValue.h"

namespace zelto::inline playerdata {

class HintsDataValue : public DataValue {
public:
    static constexpr const char* KEY = "HINTS";
    static constexpr const char* KEY_HINTS_CLUE_USED = "hu";
    static constexpr const char* KEY_HINTS_POWERUP_USED = "pu";
    static constexpr const char* KEY_CLUE_TUTORIAL_COMPLETE = "htc";
    static constexpr const char* KEY_POWERUP_TUTORIAL_COMPLETE = "htp";

    explicit HintsDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    // Powerup adds one to "pu", Clue to "hu"; any other kind does nothing.
    void SetHintUsed(HintType hintType);
    // "pu" for Powerup, "hu" for every other kind.
    int GetHintsUsed(HintType hintType);
    void SetHintTutorialShown(HintType hintType);
    bool HasCompletedHintTutorial(HintType hintType);

    bool SetClueUsed();
    bool SetPowerupUsed();
    int GetCluesUsed();
    int GetPowerupsUsed();
    bool SetClueTutorialShown();
    bool SetPowerupTutorialShown();
    bool HasCompletedClueTutorial();
    bool HasCompletedPowerupTutorial();

    // Each of the four fields takes the larger side.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;

private:
    bool Increment(const char* field, const char* where);
    bool SetFlag(const char* field, const char* where);
    int Get(const char* field, const char* where);
};

}  // namespace zelto::inline playerdata
