#pragma once
// Blurs a render target by drawing it down into ever smaller targets (each
// half the size of the one before, linearly filtered) and back up again. Popups
// draw the result behind them. The intermediate targets are kept and reused
// while the source size stays the same.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ScreenBlur {
public:
    explicit ScreenBlur(Renderer& renderer) : renderer_(renderer) {}
    ~ScreenBlur();
    ScreenBlur(const ScreenBlur&) = delete;
    ScreenBlur& operator=(const ScreenBlur&) = delete;

    // Blurs `source` with `levels` halvings (1..6; more blurs more) and
    // answers a target of the source's size holding the result, owned by this
    // object and valid until the next Apply or its destruction. kNoTexture
    // when the source is not a texture of this renderer.
    TextureId Apply(TextureId source, int levels = 3);

private:
    void Release();
    Renderer& renderer_;
    int width_ = 0;
    int height_ = 0;
    std::vector<TextureId> chain_;  // full size result first, then each smaller level
};

}  // namespace engine
