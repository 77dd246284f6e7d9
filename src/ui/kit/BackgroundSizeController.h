#pragma once
// Keeps a background shader's noise at a fixed pixel scale: sets the vector
// "_NoiseTexSize" of the raw image's material to (screen width / 64, screen
// height / 64, 0, 0) when it starts and again whenever the screen size
// changes. Without a material it logs an error and disables itself.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace zelto::inline ui {

class BackgroundSizeController : public engine::Component {
public:
    static constexpr const char* NOISE_TEX_SIZE = "_NoiseTexSize";

    std::shared_ptr<engine::Material> material;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    int width_ = 0;
    int height_ = 0;
};

}  // namespace zelto::inline ui
