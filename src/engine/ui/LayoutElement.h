#pragma once
// Overrides the layout sizes of its object: each size left at -1 gives no
// opinion, so the other elements on the object (a label's text size, an
// image's sprite size) decide it. With ignoreLayout the object is left out of
// its parent's layout group and keeps its own rectangle. Its priority (1 by
// default) wins over the graphics' (0). Setting a value marks the layout.

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutElement : public LayoutBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignore_; }
    void SetIgnoreLayout(bool on) { Set(ignore_, on); }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v) { Set(priority_, v); }

protected:
    std::vector<float> LayoutSignature() const override {
        return {ignore_ ? 1.0f : 0.0f,
                minWidth_,
                preferredWidth_,
                flexibleWidth_,
                minHeight_,
                preferredHeight_,
                flexibleHeight_,
                static_cast<float>(priority_)};
    }

private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
        // An object that leaves or joins its group changes its parent's layout.
        if (RectTransform* rt = rectTransform(); rt && isActiveAndEnabled()) {
            if (RectTransform* parent = rt->parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
        }
    }

    bool ignore_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace engine::ui
