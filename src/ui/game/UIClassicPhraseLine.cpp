/*
 * Keeps the slots of one phrase line and measures and divides them by width. SetWordOwner holds
 * three records in step for a slot: the words list, the scene hierarchy and the slot's own line
 * pointer. Split only proposes groups, so slots change lines when a caller passes them to
 * SetWordOwner.
 */
#include "ui/game/UIClassicPhraseLine.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "ui/game/UIClassicPhraseWord.h"

namespace zelto::inline ui {

UIClassicPhraseLine* UIClassicPhraseLine::Build(engine::GameObject* parent, float spacing) {
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Line", parent);
    auto* group = go->AddComponent<engine::ui::HorizontalLayoutGroup>();
    group->spacing = spacing;
    group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // As wide as its slots: a line too wide for the box shows so rather than squeezing its slots.
    auto* fitter = go->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* line = go->AddComponent<UIClassicPhraseLine>();
    line->layoutGroup = group;
    return line;
}

void UIClassicPhraseLine::Awake() {
    if (!layoutGroup) layoutGroup = GetComponent<engine::ui::HorizontalLayoutGroup>();
}

// The slot leaves its old line's list before joining this one, so adding a slot that is already
// here moves it to the end without a duplicate. The erase alters the old line's words, so don't
// loop over that vector while moving its slots.
void UIClassicPhraseLine::SetWordOwner(UIClassicPhraseWord& word) {
    if (UIClassicPhraseLine* previous = word.line.Get()) std::erase(previous->words, &word);
    words.push_back(&word);
    word.gameObject()->SetParent(gameObject(), false);
    word.gameObject()->SetAsLastSibling();
    word.transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    word.line = this;
}

void UIClassicPhraseLine::Rebuild() {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(transform()))
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

float UIClassicPhraseLine::GetScaledWidth() const {
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(transform());
    if (!rect) return 0.0f;
    return engine::ui::LayoutUtility::GetPreferredWidth(*rect) * transform()->localScale().x;
}

float UIClassicPhraseLine::spacing() const {
    const engine::ui::HorizontalLayoutGroup* group = layoutGroup.Get();
    return group ? group->spacing : 0.0f;
}

std::vector<std::vector<UIClassicPhraseWord*>> UIClassicPhraseLine::Split(int lines) const {
    std::vector<std::vector<UIClassicPhraseWord*>> groups;
    // Returning here also keeps zero out of the division below.
    if (lines < 1) return groups;
    const float target = GetScaledWidth() / static_cast<float>(lines);
    const float scale = transform()->localScale().x;
    const float gap = spacing();
    float running = 0.0f;
    for (UIClassicPhraseWord* word : words) {
        if (running > 0.0f) {
            running += gap;
        } else {
            groups.emplace_back();
        }
        const float width = word ? word->preferredWidth() * scale : 0.0f;
        running += width;
        // The last allowed group takes slots however far they run past the target.
        if (running <= target || static_cast<int>(groups.size()) >= lines) {
            // Slots of 60, 100 and 100 with gaps of 10 at scale 1 make 280, so two lines aim at
            // 140. The second slot reaches 170, which is 30 over and under half its width, so it
            // stays.
            groups.back().push_back(word);
        } else if (running - target < width * 0.5f) {
            groups.back().push_back(word);
            // Zero makes the next slot open a new group without a leading gap.
            running = 0.0f;
        } else {
            groups.push_back({word});
            running = width;
        }
    }
    return groups;
}

}  // namespace zelto::inline ui
