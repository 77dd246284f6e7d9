/*
 * Puts the static functions of GameService behind the virtual IGameService interface, so that
 * callers need not include GameService itself. The overrides forward their arguments unchanged,
 * and the rules about tiers, sign-in and batches stay in GameService.
 */
#include "services/gameservice/GameServiceService.h"

#include <memory>

#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/ZLXLevelState.h"
#include "services/gameservice/GameService.h"
#include "utility/Services.h"

namespace zelto::inline services {

namespace {

// Has no members of its own: the access point flag it returns is a static of GameService and so is
// shared with code that uses that class directly.
class GameServiceService : public IGameService {
public:
    void Authenticate() override { GameService::Authenticate(); }
    void CheckAllAchievements() override { GameService::CheckAllAchievements(); }
    void ResetAchievements() override { GameService::ResetAchievements(); }
    void HintUsed(HintType hintType, int hintCount, bool show) override {
        GameService::HintUsed(hintType, hintCount, show);
    }
    void CompleteChapter(const ZLXPhraseResult& result) override { GameService::CompleteChapter(result); }
    void CompletePuzzle(const ZLXPhraseResult& result) override { GameService::CompletePuzzle(result); }
    void FreeBonusCollected() override { GameService::FreeBonusCollected(); }
    void ShowAchievements() override { GameService::ShowAchievements(); }
    bool isShowingAccessPoint() const override { return GameService::isShowingAccessPoint; }
    void ShowGlobalAchievementAccessPoint(bool isVisible) override {
        GameService::ShowGlobalAchievementAccessPoint(isVisible);
    }
};

}  // namespace

// Services takes ownership through the unique_ptr. Installing does not sign the player in; that
// needs a call to Authenticate.
void InstallGameService() {
    Services::Install<IGameService>(std::make_unique<GameServiceService>());
}

}  // namespace zelto::inline services
