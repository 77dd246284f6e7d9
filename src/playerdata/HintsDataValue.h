#pragma once
// HINTS: how many clue hints and powerups the player has used, and whether each
// hint kind's tutorial was shown. Hint kinds are UIHintSelector::HintType
// values: Clue 0, Powerup 1.

#include "playerdata/DataValue.h"

class HintsDataValue : public DataValue {
public:
    static constexpr const char* KEY = "HINTS";
    static constexpr const char* KEY_HINTS_CLUE_USED = "hu";
    static constexpr const char* KEY_HINTS_POWERUP_USED = "pu";
    static constexpr const char* KEY_CLUE_TUTORIAL_COMPLETE = "htc";
    static constexpr const char* KEY_POWERUP_TUTORIAL_COMPLETE = "htp";
    static constexpr int kHintTypeClue = 0;
    static constexpr int kHintTypePowerup = 1;

    explicit HintsDataValue(SynchronisedData& synchronisedData) : DataValue(synchronisedData, KEY) {}

    // Powerup adds one to "pu", Clue to "hu"; any other kind does nothing.
    void SetHintUsed(int hintType);
    // "pu" for Powerup, "hu" for every other kind.
    int GetHintsUsed(int hintType);
    void SetHintTutorialShown(int hintType);
    bool HasCompletedHintTutorial(int hintType);

    void SetClueUsed();
    void SetPowerupUsed();
    int GetCluesUsed();
    int GetPowerupsUsed();
    void SetClueTutorialShown();
    void SetPowerupTutorialShown();
    bool HasCompletedClueTutorial();
    bool HasCompletedPowerupTutorial();

    // Each of the four fields takes the larger side.
    std::optional<Dict> Merge(const Dict* local, const Dict* server) const override;

private:
    void Increment(const char* field, const char* where);
    void SetFlag(const char* field, const char* where);
    int Get(const char* field, const char* where);
};
