#pragma once
// Phrase box tests: a 540 x 960 screen with an input canvas, one phrase box
// built by its prefab on it, the sounds it plays recorded, and the level
// context emptied afterwards.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Routine.h"
#include "gameplay/ports/ISoundEvents.h"
#include "shell/level/LevelContext.h"
#include "ui/KitFixture.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseLine.h"
#include "ui/game/UIClassicPhraseWord.h"
#include "utility/Services.h"

using namespace zelto;

namespace phrasetest {

using engine::ui::RectTransform;

class Sounds : public ISoundEvents {
public:
    explicit Sounds(std::vector<SoundscapeEvents>& played) : played_(played) {}
    void Play(SoundscapeEvents e) override { played_.push_back(e); }

private:
    std::vector<SoundscapeEvents>& played_;
};

class PhraseTest : public kittest::KitTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        kittest::KitTest::SetUp();
        Services::Install<ISoundEvents>(std::make_unique<Sounds>(played));
        canvas = MakeInputCanvas();
        box = zelto::ui::UIClassicPhrase::Build(canvas->gameObject(), style);
        engine.Step();
    }
    void TearDown() override {
        LevelContext::Reset();
        kittest::KitTest::TearDown();
    }

    // Lays `words` out as GenerateLines does for a loaded phrase, and waits for it.
    void Generate(const std::vector<std::string>& words) {
        box->SetPhraseWords(words);
        const engine::RoutineHandle run = box->StartRoutine(box->GenerateLines());
        ASSERT_TRUE(engine.RunUntil([&] { return !run.IsRunning(); }, 1.0f)) << "the lines were never laid out";
        box->ShowLines(true, true);
        engine.Step();
    }
    // A rectangle `width` wide on the canvas, as the widest a line may be.
    void LimitLinesTo(float width) {
        RectTransform* zone =
            MakeRect("LineLimit", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, 40});
        box->lineSafezone = zone;
    }
    std::vector<zelto::ui::UIClassicPhraseLine*> ShownLines() const {
        std::vector<zelto::ui::UIClassicPhraseLine*> out;
        for (auto* line : box->lines()) {
            if (line->gameObject()->activeSelf()) out.push_back(line);
        }
        return out;
    }
    zelto::ui::UIClassicPhraseWord* Word(std::size_t i) const { return box->words().at(i); }

    zelto::ui::UIClassicPhraseStyle style;
    engine::ui::Canvas* canvas = nullptr;
    zelto::ui::UIClassicPhrase* box = nullptr;
    std::vector<SoundscapeEvents> played;
};

}  // namespace phrasetest
