#pragma once
// Keeps an image at its sprite's aspect ratio through the aspect-ratio fitter
// on the image's object, every frame.

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"

namespace zelto::inline ui {

class AspectRatioLayoutController : public engine::Component {
public:
    engine::Weak<engine::ui::Image> imageToControl;

protected:
    void Update() override;
};

}  // namespace zelto::inline ui
