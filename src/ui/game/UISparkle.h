#pragma once
// One sparkle a flying collectable leaves behind: it twinkles, drifts a
// little and fades over its life; whoever spawns it destroys it.

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"

namespace zelto::inline ui {

class UISparkle : public engine::Component {
public:
    float life = 0.6f;                                      // seconds of visible twinkle; it stays invisible after
    engine::Vector2 drift = engine::Vector2(0.0f, -18.0f);  // canvas units per second
    engine::Weak<engine::ui::Image> image;

    // A sparkle object of `size` canvas units under `parent`.
    static engine::GameObject* Build(engine::GameObject* parent, float size, engine::Rgba8 colour);

    float age() const { return age_; }

protected:
    void Update() override;

private:
    float age_ = 0.0f;
};

}  // namespace zelto::inline ui
