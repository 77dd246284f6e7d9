#pragma once
// One level of an opened chapter in the chapter list: a round button showing
// the global level number. A reached level (up to and including the one the
// classic progress stands on) starts that level (Play); a locked one offers
// to skip ahead behind two confirmations (OnSkip); a button beyond the pack's
// puzzles shows "-" and does nothing. The prefab binds onClick (a click, or
// Return on the selected button) to Activate, which does whichever applies.

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/ports/IPlayerData.h"

namespace zelto::inline ui {

struct ListStyle;

class UIChapterLevelListButton : public engine::ui::Button {
public:
    static constexpr const char* MISSING_TEXT = "-";

    int packIndex = 0;
    int puzzleIndex = 0;
    int levelNumber = 0;
    bool locked = false;
    bool missing = false;
    // The progress the button was loaded with (whose phrase a resume takes).
    IPlayerData::ClassicMode classicData;

    engine::Weak<engine::GameObject> lockedRoot;
    engine::Weak<engine::ui::Label> lockedText;
    engine::Weak<engine::GameObject> lockedImage;
    engine::Weak<engine::GameObject> unlockedRoot;
    engine::Weak<engine::ui::Label> unlockedText;
    // Marks the level the progress stands on.
    engine::Weak<engine::GameObject> currentMark;
    // Shown while the button is held.
    engine::Weak<engine::GameObject> pressTween;

    // A round button named `name` of `diameter` under `parent`.
    static UIChapterLevelListButton* Build(engine::GameObject* parent, const std::string& name, float diameter,
                                           const ListStyle& style);

    void Load(int pack, int puzzle, const IPlayerData::ClassicMode& progress);
    // Beyond the progress: a later chapter, or a later puzzle of its chapter.
    static bool isLocked(const IPlayerData::ClassicMode& progress, int pack, int puzzle);
    // Whether this level resumes the progress (its phrase) rather than starting at phrase 0.
    bool isCurrent() const;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    // Play for a reached level, OnSkip for a locked one.
    void Activate();
    // Starts the level when it is reached.
    void Play();
    // Skips ahead to a locked level after two confirmations.
    void OnSkip();

private:
    static void SkipTo(int levelNumber);
};

}  // namespace zelto::inline ui
