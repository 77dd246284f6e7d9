#pragma once
// Measures the text of a piece as the game's shared piece label lays it out:
// its preferred width in cells. There is no neutral label: without one
// installed (Services::Find answers none) pieces keep the width of their last
// tile.

#include <string>

namespace zelto::inline gameplay {

class IZLXPieceLabel {
public:
    virtual ~IZLXPieceLabel() = default;
    virtual float GetPreferredWidth(const std::string& text) = 0;
};

}  // namespace zelto::inline gameplay
