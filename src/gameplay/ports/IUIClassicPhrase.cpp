#include "gameplay/ports/IUIClassicPhrase.h"

IUIClassicPhraseProgress& IUIClassicPhrase::progress() {
    static IUIClassicPhraseProgress neutral;
    return neutral;
}

engine::Routine IUIClassicPhrase::GenerateLines() {
    co_return;
}
