#pragma once
// The save store's link to its storage: which storage is used, reading and
// writing one section there, whether the storage's initial load is still
// awaited, and the clock of every save timestamp.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "playerdata/ISaveStorage.h"
#include "playerdata/PreferencesSaveStorage.h"

namespace zelto::inline playerdata {

class SynchronisedDataBase {
public:
    using Dict = engine::json::OrderedJson;

    // The longest wait for a cloud key-value store's initial sync (no such store
    // exists on this platform).
    static constexpr double INITIAL_SAVE_OFFSET = 5.0;

    SynchronisedDataBase() : alive_(std::make_shared<bool>(true)) {}
    virtual ~SynchronisedDataBase() = default;
    SynchronisedDataBase(const SynchronisedDataBase&) = delete;
    SynchronisedDataBase& operator=(const SynchronisedDataBase&) = delete;

    // Seconds from 1970-01-01 00:00 UTC to the game clock's UTC now, with the fraction.
    static double GetCurrentTimestamp();

    // The storage to use when it is supported (borrowed; it must outlive the
    // store or be uninstalled). With none, the player preferences are used.
    void SetStorage(ISaveStorage* storage) { storage_ = storage; }
    // The storage chosen for the next operation.
    ISaveStorage& Storage();

    std::optional<Dict> GetDict(const std::string& key) { return Storage().GetDict(key); }
    void SetDict(const std::string& key, const Dict& value) { Storage().SetDict(key, value); }

    // True while the cloud saved game is in use and its initial load has not
    // reported completion (successful or not).
    bool IsAwaitingInitialSync() const;
    // The storage's initial load has ended.
    void InitialSyncReceived() { _receivedInitialSync = true; }
    bool receivedInitialSync() const { return _receivedInitialSync; }

    // The start-up routine: chooses the storage and starts its initial load,
    // then runs `onComplete`.
    virtual engine::Routine Load(std::function<void()> onComplete);

    virtual void OnInitialSync() {}
    virtual void OnChanged(const std::vector<std::string>& changedKeys) { (void)changedKeys; }
    // Removes every stored section.
    virtual void DeleteAll() { Storage().DeleteAll(); }

protected:
    // Steps of the start-up common to every store: the storage is chosen and
    // its initial load started; ends a frame later.
    engine::Routine LoadBase();

    bool _receivedInitialSync = false;
    double _startTime = 0.0;
    engine::Subscription changedSubscription_;
    // Watched by callbacks that may outlive the store.
    std::shared_ptr<bool> alive_;

private:
    ISaveStorage* storage_ = nullptr;
    PreferencesSaveStorage preferences_;
};

}  // namespace zelto::inline playerdata
