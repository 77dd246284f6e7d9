#include "playerdata/SynchronisedDataBase.h"

#include "shell/config/GameTime.h"

double SynchronisedDataBase::GetCurrentTimestamp() {
    return GameTime::ToUnixSeconds(GameTime::UtcNow());
}

ISaveStorage& SynchronisedDataBase::Storage() {
    if (storage_ != nullptr && storage_->IsSupported()) return *storage_;
    return preferences_;
}

bool SynchronisedDataBase::IsAwaitingInitialSync() const {
    const bool cloud = storage_ != nullptr && storage_->IsSupported();
    return cloud && !_receivedInitialSync;
}
