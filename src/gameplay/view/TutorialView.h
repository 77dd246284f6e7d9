#pragma once
// The board overlay of the first puzzle's tutorial: a marker on the cell where
// the next piece should be dropped and one picture per portion of the phrase.

#include <vector>

#include "core/model/Coord.h"
#include "engine/scene/Component.h"

namespace zelto::inline gameplay {

class TutorialView : public engine::Component {
public:
    engine::Transform* dragTarget = nullptr;          // the drag-target marker
    std::vector<engine::GameObject*> portionSprites;  // by portion index

    bool isSet() const { return isSet_; }

    void Show();
    void Hide();
    void SetDragTarget(Tarnwick::ZeltoCore::Coord puzzleCoord, int portionIndex);
    void HideDragTarget();

private:
    bool isSet_ = false;
};

}  // namespace zelto::inline gameplay
