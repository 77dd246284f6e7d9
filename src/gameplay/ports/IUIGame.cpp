/*
 * Returns function-local statics as default parts, built on first call and shared by all objects
 * that don't override the getter.
 */
#include "gameplay/ports/IUIGame.h"

#include "gameplay/ports/IUIClassicPhrase.h"
#include "gameplay/ports/IUIClassicTutorial.h"
#include "gameplay/ports/IUIHintSelector.h"

namespace zelto::inline gameplay {

IUIClassicHeader& IUIClassicMode::header() {
    static IUIClassicHeader neutral;
    return neutral;
}

// Defined here because the header only forward-declares the phrase type, and a static object needs
// the complete type.
IUIClassicPhrase& IUIClassicMode::phrase() {
    static IUIClassicPhrase neutral;
    return neutral;
}

IUIClassicTutorial& IUIClassicMode::tutorial() {
    static IUIClassicTutorial neutral;
    return neutral;
}

IUIClassicMode& IUIGame::classic() {
    static IUIClassicMode neutral;
    return neutral;
}

IUIHintButton& IUIGame::hintClue() {
    static IUIHintButton neutral;
    return neutral;
}

IUIHintButton& IUIGame::hintPowerup() {
    static IUIHintButton neutral;
    return neutral;
}

}  // namespace zelto::inline gameplay
