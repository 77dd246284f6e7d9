#pragma once
// A box sized to its content that stops growing at `maxWidth`: while the
// content (the layout element's preferred width plus the layout group's
// horizontal padding) fits, the content size fitter gives it its preferred
// width; beyond that the fitter lets go and the box is pinned at maxWidth.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace zelto::inline ui {

class UICustomSizeFitter : public engine::Component {
public:
    float maxWidth = 0.0f;

    engine::Weak<engine::ui::ContentSizeFitter> fitter;
    engine::Weak<engine::ui::LayoutElement> layoutElement;
    engine::Weak<engine::ui::LayoutGroup> layoutGroup;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Weak<engine::ui::RectTransform> rect_;
};

}  // namespace zelto::inline ui
