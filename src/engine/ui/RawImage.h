#pragma once
// A UI graphic that draws a texture (or a part of it) over its rectangle,
// tinted by its colour. `uvRect` is the part drawn, in texture coordinates
// with (0, 0) at the texture's bottom-left; moving it pans the picture.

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
