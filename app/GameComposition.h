#pragma once
// The composition root: registers the game's scenes with what the user
// interface and the board put into them, and installs the real services of
// the higher subsystems. main() calls it once, before the first scene loads;
// tests call it to start the same game in-process.

namespace zelto {

void ComposeGame();

}  // namespace zelto
