#pragma once
// Collectable tokens, grouped in sets. A token's unlock state is one bit of its
// set's unlock mask in the player data, never kept here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ZLXGameMode.h"

namespace zelto::inline content {

// A picture of a sprite sheet among the built-in resources ("Tokens/<sheet>").
struct TokenSprite {
    std::string sheet;
    int index = 0;
    bool operator==(const TokenSprite&) const = default;
};

class TokenModel;

class TokenSetModel {
public:
    static constexpr int SIZE = 5;

    std::string id;  // keys the set's unlock mask
    ZLXGameMode gameMode = ZLXGameMode::Classic;
    std::optional<std::string> themeId;
    std::vector<std::shared_ptr<TokenModel>> tokens;  // file order
};

class TokenModel {
public:
    std::weak_ptr<TokenSetModel> set;
    std::optional<std::string> id;
    std::optional<std::string> sheet;
    int setIndex = 0;  // the token's bit in the set's unlock mask, 0 to 31
    int sheetIndex = 0;
    // None when the sheet or the index does not match a loaded picture.
    std::optional<TokenSprite> sprite;
};

}  // namespace zelto::inline content
