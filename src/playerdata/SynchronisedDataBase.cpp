/*
 * Chooses between the cloud saved game and the player preferences, and tracks whether the cloud's
 * first load has ended. LoadBase does the choosing; Storage() then checks support again on each
 * use.
 */
#include "playerdata/SynchronisedDataBase.h"

#include "config/GameTime.h"
#include "engine/core/Log.h"
#include "playerdata/PlaySavedGames.h"

namespace zelto::inline playerdata {

double SynchronisedDataBase::GetCurrentTimestamp() {
    return GameTime::ToUnixSeconds(GameTime::UtcNow());
}

ISaveStorage& SynchronisedDataBase::Storage() {
    // A storage that stops being supported is bypassed from the next operation on, without a new
    // SetStorage call.
    if (storage_ != nullptr && storage_->IsSupported()) return *storage_;
    return preferences_;
}

bool SynchronisedDataBase::IsAwaitingInitialSync() const {
    const bool cloud = storage_ != nullptr && storage_->IsSupported();
    return cloud && !_receivedInitialSync;
}

engine::Routine SynchronisedDataBase::Load(std::function<void()> onComplete) {
    co_await LoadBase();
    if (onComplete) onComplete();
}

engine::Routine SynchronisedDataBase::LoadBase() {
    // Cleared before InitialLoad is started, so a completion reported at once is not overwritten.
    _receivedInitialSync = false;
    if (PlaySavedGames::isSupported()) {
        PlaySavedGames* cloud = PlaySavedGames::Instance();
        SetStorage(cloud);
        changedSubscription_ =
            cloud->OnChanged.Subscribe([this](const std::vector<std::string>& keys) { OnChanged(keys); });
        // The completion may arrive after the store is destroyed; the expired pointer then stops
        // the callback before it touches members.
        std::weak_ptr<bool> alive = alive_;
        cloud->InitialLoad([this, alive] {
            if (alive.expired()) return;
            engine::Log::Info("SynchronisedDataBase::PlaySavedGames::Load: complete");
            _receivedInitialSync = true;
        });
    } else {
        SetStorage(nullptr);
        _receivedInitialSync = true;
    }
    _startTime = GetCurrentTimestamp();
    co_await engine::NextFrame{};
}

}  // namespace zelto::inline playerdata
