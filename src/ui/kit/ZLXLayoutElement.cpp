/*
 * Reads the parent's current width on each call; maxWidth starts at 0, so the preferred width is 0
 * until it is set.
 */
#include "ui/kit/ZLXLayoutElement.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

float ZLXLayoutElement::preferredWidth() const {
    const auto* self = dynamic_cast<const engine::ui::RectTransform*>(transform());
    const engine::ui::RectTransform* parent = self ? self->parentRectTransform() : nullptr;
    return parent ? std::min(parent->rect().width, maxWidth) : maxWidth;
}

}  // namespace zelto::inline ui
