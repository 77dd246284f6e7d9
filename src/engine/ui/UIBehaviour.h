#pragma once
// The base of the UI components that care about their rectangle: graphics,
// labels and the game's layout helpers. RectTransform calls
// OnRectTransformDimensionsChange on the enabled ones of its object whenever
// its rectangle changes size.

#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

class UIBehaviour : public Component {
public:
    // The object's transform when it is a RectTransform, else null.
    RectTransform* rectTransform() const;

protected:
    friend class RectTransform;
    virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace engine::ui
