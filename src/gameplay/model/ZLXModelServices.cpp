/*
 * Keeps one set of hooks for the whole process and answers each query from the installed hook or,
 * without one, from a neutral value. Providers are called anew on each query, so a changed setting
 * shows at once. The label and token repository are owned here, while the board view and the level
 * are only borrowed.
 */
#include "gameplay/model/ZLXModelServices.h"

namespace {

struct State {
    bool running = false;
    std::unique_ptr<IZLXPieceLabel> label;
    std::unique_ptr<IZLXTokenRepository> tokens;
    IZLXBoardView* boardView = nullptr;
    std::function<ZLXLevelState*()> level;
    std::function<Tarnwick::ZeltoCore::Coord()> sparsity;
    std::function<int()> smallPhraseLength;
    std::function<int()> applicationVersion;
};

// Built on the first call, so the order in which static objects of other sources start does not
// matter.
State& S() {
    static State state;
    return state;
}

IZLXTokenRepository& NeutralTokens() {
    static IZLXTokenRepository tokens;
    return tokens;
}

IZLXBoardView& NeutralBoardView() {
    static IZLXBoardView view;
    return view;
}

}  // namespace

bool ZLXModelServices::isGameRunning() {
    return S().running;
}

void ZLXModelServices::SetGameRunning(bool running) {
    S().running = running;
}

IZLXPieceLabel* ZLXModelServices::PieceLabel() {
    return S().label.get();
}

// The reference is good until the next Install of a repository or Reset, which destroys the old
// one. Installing null brings the neutral one back.
IZLXTokenRepository& ZLXModelServices::Tokens() {
    return S().tokens ? *S().tokens : NeutralTokens();
}

IZLXBoardView& ZLXModelServices::BoardView() {
    return S().boardView ? *S().boardView : NeutralBoardView();
}

// An installed provider may itself return null, so callers have to check the result in either
// case.
ZLXLevelState* ZLXModelServices::CurrentLevel() {
    return S().level ? S().level() : nullptr;
}

Tarnwick::ZeltoCore::Coord ZLXModelServices::SpawnSparsity() {
    return S().sparsity ? S().sparsity() : Tarnwick::ZeltoCore::Coord::zero;
}

int ZLXModelServices::SmallPhraseLength() {
    return S().smallPhraseLength ? S().smallPhraseLength() : 20;
}

int ZLXModelServices::ApplicationVersion() {
    return S().applicationVersion ? S().applicationVersion() : 0;
}

// Replaces and destroys the previous label; a pointer taken earlier from PieceLabel then dangles.
void ZLXModelServices::Install(std::unique_ptr<IZLXPieceLabel> label) {
    S().label = std::move(label);
}

void ZLXModelServices::Install(std::unique_ptr<IZLXTokenRepository> tokens) {
    S().tokens = std::move(tokens);
}

void ZLXModelServices::SetBoardView(IZLXBoardView* view) {
    S().boardView = view;
}

void ZLXModelServices::SetLevelProvider(std::function<ZLXLevelState*()> provider) {
    S().level = std::move(provider);
}

void ZLXModelServices::SetSpawnSparsity(std::function<Tarnwick::ZeltoCore::Coord()> provider) {
    S().sparsity = std::move(provider);
}

void ZLXModelServices::SetSmallPhraseLength(std::function<int()> provider) {
    S().smallPhraseLength = std::move(provider);
}

void ZLXModelServices::SetApplicationVersion(std::function<int()> provider) {
    S().applicationVersion = std::move(provider);
}

// Assigning a fresh state also destroys the owned label and repository.
void ZLXModelServices::Reset() {
    S() = State{};
}
