#pragma once
// The pictures of collectable tokens, cut from the token sheets of the
// built-in resources ("Tokens/<sheet>.png", square cells in a row): a
// token's picture, its hidden silhouette and its soft shadow. Each is made
// once per cell and kept.

#include <memory>

#include "content/TokenModel.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Sprite.h"

namespace zelto::inline ui {

class TokenArt {
public:
    enum class Look { Collected, Hidden, Shadow };
    // None (logged once per sheet) when the sheet cannot be read.
    static std::shared_ptr<engine::Sprite> Get(const TokenSprite& sprite, Look look);
    // A round placeholder for a token without a picture.
    static std::shared_ptr<engine::Sprite> Placeholder(engine::Rgba8 colour);
    // Forgets the kept pictures (tests).
    static void Clear();
};

}  // namespace zelto::inline ui
