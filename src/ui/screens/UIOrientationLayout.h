#pragma once
// Places the sections of a menu screen by the shape of its own rectangle:
// each entry has a placement for a tall rectangle (portrait) and one for a
// wide one (landscape), an anchor point with an offset from it in reference
// units. The placements are applied when the shape changes, checked once
// per frame, and at once when enabled.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

class UIOrientationLayout : public engine::Component {
public:
    struct Placement {
        engine::Vector2 anchor{0.5f, 0.5f};
        engine::Vector2 offset{0, 0};
    };
    struct Entry {
        engine::Weak<engine::ui::RectTransform> rect;
        Placement portrait;
        Placement landscape;
    };

    std::vector<Entry> entries;
    // The height each arrangement is designed for; a shorter rectangle
    // scales every entry down to fit (0: never).
    float portraitHeight = 0.0f;
    float landscapeHeight = 0.0f;

    void Add(engine::ui::RectTransform* rect, Placement portrait, Placement landscape);
    // Whether the rectangle is wider than high.
    bool isLandscape() const;
    void Apply();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    int applied_ = -1;  // 0 portrait, 1 landscape, -1 not yet
    float appliedHeight_ = -1.0f;
};

}  // namespace zelto::inline ui
