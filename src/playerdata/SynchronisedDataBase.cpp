#include "playerdata/SynchronisedDataBase.h"

#include <chrono>
#include <utility>

namespace {

std::function<double()>& TimestampSource() {
    static std::function<double()> source;
    return source;
}

}  // namespace

double SynchronisedDataBase::GetCurrentTimestamp() {
    if (const auto& source = TimestampSource()) return source();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SynchronisedDataBase::SetTimestampSource(std::function<double()> source) {
    TimestampSource() = std::move(source);
}

ISaveStorage& SynchronisedDataBase::Storage() {
    if (storage_ != nullptr && storage_->IsSupported()) return *storage_;
    return preferences_;
}

bool SynchronisedDataBase::IsAwaitingInitialSync() const {
    const bool cloud = storage_ != nullptr && storage_->IsSupported();
    return cloud && !_receivedInitialSync;
}
