#pragma once
namespace zelto::inline config {

// The two kinds of hint: a clue shows one piece's worth of letters of a chosen
// word, a powerup solves a chosen word. The hint selector of the user interface
// names this type as its own (UIHintSelector::HintType). Values other than the
// two count as no kind: costs, balances and counts answer 0 for them.

enum class HintType : int { Clue = 0, Powerup = 1 };

}  // namespace zelto::inline config
