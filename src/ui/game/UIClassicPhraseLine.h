#pragma once
// One horizontal line of word slots in the phrase box. Its horizontal layout
// group sets the gap between slots; the line's local scale shrinks a long
// phrase to fit. Split cuts the slots into at most n groups of about equal
// width, each of which becomes a line of its own.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace zelto::inline ui {

class UIClassicPhraseWord;

class UIClassicPhraseLine : public engine::Component {
public:
    // The slots on this line, in order.
    std::vector<UIClassicPhraseWord*> words;
    engine::Weak<engine::ui::HorizontalLayoutGroup> layoutGroup;

    // An empty line under `parent`: slots `spacing` apart, centred, each as
    // wide as it asks.
    static UIClassicPhraseLine* Build(engine::GameObject* parent, float spacing);

    // Moves the slot onto this line (off its previous one), as the last slot,
    // with its own scale reset to 1.
    void SetWordOwner(UIClassicPhraseWord& word);
    // Lays the line out at once.
    void Rebuild();
    // The line's preferred width times its local x scale.
    float GetScaledWidth() const;
    // The slots cut into at most `lines` ordered groups of about W / lines
    // each (W the scaled width): a slot that sticks out of its group's target
    // by less than half of its own width stays in it and closes it, any other
    // opens the next group. Moves nothing.
    std::vector<std::vector<UIClassicPhraseWord*>> Split(int lines) const;
    // The gap between slots.
    float spacing() const;

protected:
    void Awake() override;
};

}  // namespace zelto::inline ui
