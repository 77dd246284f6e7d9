/*
 * Boxes that don't override progress() share one static row, and the default line routine finishes
 * without yielding.
 */
#include "gameplay/ports/IUIClassicPhrase.h"

namespace zelto::inline gameplay {

IUIClassicPhraseProgress& IUIClassicPhrase::progress() {
    static IUIClassicPhraseProgress neutral;
    return neutral;
}

engine::Routine IUIClassicPhrase::GenerateLines() {
    co_return;
}

}  // namespace zelto::inline gameplay
