#pragma once
// Fixtures for the save sections: an in-memory storage that records every
// write, a store wired to it with a fixed clock, and JSON helpers that compare
// by content (member order aside).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/GameTime.h"
#include "engine/core/Json.h"
#include "platform/clock/DeviceClock.h"
#include "playerdata/SynchronisedData.h"

using namespace zelto;

namespace savetest {

using Dict = DataValue::Dict;

class MemoryStorage : public ISaveStorage {
public:
    bool IsSupported() const override { return true; }
    std::optional<Dict> GetDict(const std::string& key) override {
        if (auto it = data.find(key); it != data.end()) return *it;
        return std::nullopt;
    }
    void SetDict(const std::string& key, const Dict& value) override {
        data[key] = value;
        writes.push_back(key);
    }
    void DeleteAll() override { data = Dict::object(); }

    Dict data = Dict::object();
    std::vector<std::string> writes;
};

// Stops the device clock at `seconds` after 1970-01-01 00:00 UTC.
inline void SetClock(double seconds) {
    platform::DeviceClock::SetFake(platform::DeviceClock::UtcTime{
        std::chrono::duration_cast<platform::DeviceClock::Duration>(std::chrono::duration<double>(seconds))});
}

inline DateTime Date(std::int64_t ticks) {
    return *GameTime::FromTicks(ticks);
}

// A store over MemoryStorage with its initial sync received, saving enabled and
// the clock standing at `now` (seconds since 1970); SetNow moves it.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameTime::ResetDate();
        SetNow(now);
        store.SetStorage(&storage);
        store.InitialSyncReceived();
        store.EnableSaving();
    }
    void TearDown() override { platform::DeviceClock::UseDevice(); }

    void SetNow(double seconds) {
        now = seconds;
        SetClock(seconds);
    }

    // Puts a section's stored entry in place and reloads the store from it.
    void Seed(const std::string& section, const std::string& json) {
        storage.data[section] = Dict::parse(json);
        store.LoadAll(true);
    }

    double now = 1700000000.0;
    MemoryStorage storage;
    SynchronisedData store;
};

inline Dict J(const std::string& text) {
    return Dict::parse(text);
}

// Content equality: member order does not matter, numbers compare by value.
inline bool SameContent(const Dict& a, const Dict& b) {
    return engine::json::Json::parse(a.dump()) == engine::json::Json::parse(b.dump());
}

inline std::string Show(const std::optional<Dict>& d) {
    return d ? d->dump() : std::string("none");
}

// Merges texts ("none" for a missing copy) with the section's rule.
inline std::optional<Dict> MergeTexts(const DataValue& section, const std::string& local, const std::string& server) {
    std::optional<Dict> l, s;
    if (local != "none") l = J(local);
    if (server != "none") s = J(server);
    return section.Merge(l ? &*l : nullptr, s ? &*s : nullptr);
}

struct MergeCase {
    const char* name;
    const char* local;
    const char* server;
    const char* expected;  // "none" for no result
};

// Checks every case, in both directions when `bothWays` (the rule must not
// depend on which copy is local).
inline void ExpectMerges(const DataValue& section, const std::vector<MergeCase>& cases, bool bothWays = true) {
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(std::string(section.key()) + ": " + c.name);
        const auto check = [&](const std::string& local, const std::string& server) {
            const std::optional<Dict> got = MergeTexts(section, local, server);
            if (std::string(c.expected) == "none") {
                EXPECT_FALSE(got.has_value()) << Show(got);
            } else {
                ASSERT_TRUE(got.has_value());
                EXPECT_TRUE(SameContent(*got, J(c.expected))) << "got " << Show(got) << "\nwant " << c.expected;
            }
        };
        check(c.local, c.server);
        if (bothWays) check(c.server, c.local);
    }
}

}  // namespace savetest
