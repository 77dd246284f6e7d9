#pragma once
// The in-game interface built on its own (no board): UIGame::Build under a
// root object, the translation table of the test, a recording sound port
// and a player data fake with settable balances, on a stepped clock.

#include <memory>
#include <string>
#include <vector>

#include "config/HintType.h"
#include "gameplay/ports/IPlayerData.h"
#include "gameplay/ports/ISoundEvents.h"
#include "ui/KitFixture.h"
#include "ui/game/UIGame.h"
#include "utility/Services.h"

using namespace zelto;

namespace hudtest {

// Every sound asked for, in order, with whether it was the soundscape's own event.
class RecordingSounds : public ISoundEvents {
public:
    struct Played {
        SoundscapeEvents event;
        bool own;
        bool operator==(const Played&) const = default;
    };
    std::vector<Played> played;
    void Play(SoundscapeEvents e) override { played.push_back({e, false}); }
    void PlayOwn(SoundscapeEvents e) override { played.push_back({e, true}); }
};

class BalancePlayerData : public IPlayerData {
public:
    int coins = 0;
    int clues = 0;
    int powerups = 0;
    bool clueTutorialDone = true;
    bool powerupTutorialDone = true;
    std::int32_t GetCoinBalance() const override { return coins; }
    std::int32_t GetClueBalance() const override { return clues; }
    std::int32_t GetPowerupBalance() const override { return powerups; }
    std::int32_t GetHintBalance(HintType t) const override { return t == HintType::Clue ? clues : powerups; }
    bool HasCompletedHintTutorial(HintType t) override {
        return t == HintType::Clue ? clueTutorialDone : powerupTutorialDone;
    }
};

class HudTest : public kittest::KitTest {
protected:
    void SetUp() override {
        kittest::KitTest::SetUp();
        LoadCopy(
            "id,description,en\nhint_action_clue,,Tap a word to get a clue\n"
            "hint_action_powerup,,Tap a word to solve it\nhint_tutorial_clue,,Stuck? Try a clue.\n"
            "hint_tutorial_powerup,,A powerup solves a word.\nhint_button_clue,,Clue\nhint_button_powerup,,Solve\n");
        auto recording = std::make_unique<RecordingSounds>();
        sounds = recording.get();
        Services::Install<ISoundEvents>(std::move(recording));
        auto balances = std::make_unique<BalancePlayerData>();
        player = balances.get();
        Services::Install<IPlayerData>(std::move(balances));
        root = engine::GameObject::Create("Root");
        ui = zelto::ui::UIGame::Build(root, zelto::ui::UIGameStyle::Light());
        engine.Step();
    }

    RecordingSounds* sounds = nullptr;
    BalancePlayerData* player = nullptr;
    engine::GameObject* root = nullptr;
    zelto::ui::UIGame* ui = nullptr;
};

}  // namespace hudtest
