#pragma once
// A UI graphic that draws a texture (or a part of it) over its rectangle,
// tinted by its colour. `uvRect` is in texture coordinates, (0, 0) at the
// bottom-left; moving it scrolls the picture, a size above 1 repeats it when
// the texture's sampler would (the renderer clamps).

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect = Rect(0, 0, 1, 1);

    std::shared_ptr<Texture> mainTexture() const override { return texture; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace engine::ui
