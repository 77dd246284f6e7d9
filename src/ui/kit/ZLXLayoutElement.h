#pragma once
// A layout element that asks for its parent's width, but never more than
// `maxWidth`; it has no opinion on anything else.

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace zelto::inline ui {

class ZLXLayoutElement : public engine::Component, public engine::ui::ILayoutElement {
public:
    float maxWidth = 0.0f;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    // The smaller of the parent's width and maxWidth; maxWidth without a parent.
    float preferredWidth() const override;
    float flexibleWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return 0; }
    float flexibleHeight() const override { return 0; }
    int layoutPriority() const override { return 0; }
};

}  // namespace zelto::inline ui
