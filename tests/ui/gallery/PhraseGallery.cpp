// Gallery pictures of the phrase box: boxes of one, two and three lines with
// their clue and caption, and the slot states — hinted letters, found words,
// a token word and the hint selector's markers — in both house themes and
// both orientations.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "ui/gallery/Gallery.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseProgress.h"
#include "ui/game/UIClassicPhraseWord.h"

namespace {

using engine::ui::RectTransform;
using zelto::ui::UIClassicPhrase;
using zelto::ui::UIClassicPhraseWord;

// What a box shows once its lines are laid out.
struct Showing {
    std::string clue;
    std::vector<std::string> words;
    std::string caption;
    std::vector<int> solved;                    // slots found
    int token = -1;                             // the slot found in token style
    std::vector<std::pair<int, int>> revealed;  // slot, letters shown by clues
    bool markers = false;                       // the hint selector's markers on the unsolved slots
    int pips = 0, pipsDone = 0;
};

// Lays a box out as the board does at a puzzle's entry: lines generated,
// shown at once, the slots set, the layout refreshed and the box sized.
class GalleryPhrase : public engine::Component {
public:
    UIClassicPhrase* box = nullptr;
    Showing showing;

    void Play() { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        box->header->SetText(showing.clue);
        box->clueRoot->gameObject()->SetActive(!showing.clue.empty());
        box->ShowClueImmediate();
        box->SetPhraseWords(showing.words);
        co_await box->GenerateLines();
        // The caption wraps at the box's laid-out width.
        box->SetCaptionText(showing.caption);
        box->ShowLines(true, true);
        const auto& words = box->words();
        for (int i : showing.solved) words[static_cast<std::size_t>(i)]->SetSolved(true, false, false);
        if (showing.token >= 0) words[static_cast<std::size_t>(showing.token)]->SetSolved(true, true, false);
        for (const auto& [slot, letters] : showing.revealed)
            words[static_cast<std::size_t>(slot)]->SetHintReveals(letters);
        if (showing.markers) {
            for (UIClassicPhraseWord* w : words) {
                if (!w->isSolved()) w->ShowHintSelector(true);
            }
        }
        box->ShowCaptionIfAvailable(true);
        if (showing.pips > 0) {
            if (auto* row = box->progressRow.Get()) row->Show(showing.pipsDone, showing.pips, true, true);
        }
        co_await engine::NextFrame{};
        box->RefreshLayout(30.0f, false, false, true);
    }
};

void AddBox(RectTransform* column, const gallery::Theme& theme, const std::string& name, float height,
            const Showing& showing) {
    RectTransform* row = gallery::Row(column, name, height);
    zelto::ui::UIClassicPhraseStyle style;
    style.top = 0;
    style.margin = 0;
    style.defaultHeight = height - 24;
    style.card = theme.primary;
    style.accent = theme.accent;
    UIClassicPhrase* box = UIClassicPhrase::Build(row->gameObject(), style);
    auto* runner = row->gameObject()->AddComponent<GalleryPhrase>();
    runner->box = box;
    runner->showing = showing;
    runner->Play();
}

TEST_F(UiGallery, PhraseBoxLines) {
    auto frames = Render(
        "phrase_lines",
        [](const gallery::Shot& shot) {
            const auto columns = gallery::Columns(shot);
            RectTransform* column = columns.front();
            gallery::Caption(column, "One line", shot.theme);
            AddBox(column, shot.theme, "OneLine", 190,
                   {"Pairs that go together", {"SALT", "AND", "PEPPER"}, "", {0}, -1, {}, false, 3, 1});
            gallery::Caption(column, "Three lines at a smaller scale", shot.theme);
            AddBox(column, shot.theme, "ThreeLines", 220,
                   {"",
                    {"A", "BIRD", "IN", "THE", "HAND", "IS", "WORTH", "TWO", "IN", "THE", "BUSH", "TODAY"},
                    "",
                    {0, 1, 2},
                    -1,
                    {},
                    false});
            if (columns.size() > 1) column = columns.back();
            gallery::Caption(column, "Two lines, with a caption", shot.theme);
            AddBox(column, shot.theme, "TwoLines", 300,
                   {"A saying",
                    {"EVERY", "CLOUD", "HAS", "A", "SILVER", "LINING"},
                    "Designed by Ann Example",
                    {1, 4},
                    -1,
                    {},
                    false});
        },
        1.0f);
    ASSERT_EQ(frames.size(), 4u);
}

TEST_F(UiGallery, PhraseBoxSlots) {
    auto frames = Render(
        "phrase_slots",
        [](const gallery::Shot& shot) {
            const auto columns = gallery::Columns(shot);
            RectTransform* column = columns.front();
            gallery::Caption(column, "Hinted slots: three and five letters shown", shot.theme);
            AddBox(column, shot.theme, "Hinted", 190,
                   {"Opposites", {"SUNRISE", "SUNSET"}, "", {}, -1, {{0, 3}, {1, 5}}, false});
            gallery::Caption(column, "A token word and a found word", shot.theme);
            AddBox(column, shot.theme, "Token", 190,
                   {"Things in the sky", {"STARS", "MOON", "CLOUDS"}, "", {0}, 1, {}, false, 4, 2});
            if (columns.size() > 1) column = columns.back();
            gallery::Caption(column, "Hint selector markers on the open slots", shot.theme);
            AddBox(column, shot.theme, "Markers", 190,
                   {"Fruit", {"FIG", "LIME", "BANANA", "BLUEBERRY"}, "", {1}, -1, {{3, 2}}, true});
        },
        1.0f);
    ASSERT_EQ(frames.size(), 4u);
}

}  // namespace
