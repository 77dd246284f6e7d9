#pragma once
// The board view, as the tutorial's movement rule asks it. The board view lends
// itself to the locator while it lives; the neutral base runs no tutorial.

#include <vector>

namespace Tarnwick::ZeltoCore {
class PieceModel;
}

namespace zelto::inline gameplay {

class IZLXBoardView {
public:
    struct SnapCandidate {
        // The candidate joins the dragged piece's left end (it lies to its left).
        bool isLeft = false;
    };
    virtual ~IZLXBoardView() = default;
    // The first-puzzle tutorial is running on the board.
    virtual bool isTutorial() const { return false; }
    // The current snap candidates of the piece's view.
    virtual std::vector<SnapCandidate> GetSnapCandidates(const Tarnwick::ZeltoCore::PieceModel& piece) const {
        (void)piece;
        return {};
    }
};

}  // namespace zelto::inline gameplay
