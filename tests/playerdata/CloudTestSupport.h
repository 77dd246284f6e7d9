#pragma once
// A scripted cloud saved-games service (each request answers success, an error
// or nothing, after a delay, optionally with a conflict between two versions),
// and a fixture that runs the save store's start-up on a stepped engine over a
// temporary data folder.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "platform/cloud/CloudSavedGames.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlaySavedGames.h"
#include "playerdata/SaveFile.h"
#include "support/TestSupport.h"

using namespace zelto;

namespace savetest {

class ScriptedCloud : public platform::ICloudSavedGames, public platform::ISavedGameClient {
public:
    enum class Outcome { Success, Error, NoAnswer };
    struct Step {
        Outcome outcome = Outcome::Success;
        float delay = 0.0f;  // seconds of engine time before the answer
        // A conflict during this open: the two versions' texts.
        std::optional<std::pair<std::string, std::string>> conflict;
    };
    struct Call {
        std::string kind;  // "signin", "open", "read", "commit"
        double time;
    };

    // Scripts per request kind; an empty queue answers `fallback`.
    std::deque<Step> signIns, opens, reads, commits;
    Step fallback;

    bool authenticated = false;
    std::string snapshot;  // what a read answers
    std::vector<std::string> committed;
    std::vector<std::string> resolutions;
    std::vector<Call> calls;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Call& c : calls) n += c.kind == kind;
        return n;
    }
    std::vector<double> Times(const std::string& kind) const {
        std::vector<double> times;
        for (const Call& c : calls)
            if (c.kind == kind) times.push_back(c.time);
        return times;
    }

    bool IsAuthenticated() const override { return authenticated; }
    void Authenticate(platform::SignInCallback done) override {
        const Step step = Next(signIns, "signin");
        Answer(step, [this, step, done] {
            authenticated = step.outcome == Outcome::Success;
            done(authenticated ? platform::SignInStatus::Success : platform::SignInStatus::Failed);
        });
    }
    platform::ISavedGameClient* SavedGame() override { return this; }

    void OpenWithManualConflictResolution(const std::string& filename, platform::DataSource, bool,
                                          platform::ConflictCallback onConflict, platform::OpenCallback done) override {
        const Step step = Next(opens, "open");
        Answer(step, [this, step, filename, onConflict, done] {
            platform::SavedGameMetadata meta{filename, 1, "", 0.0, false};
            if (step.outcome != Outcome::Success) return done(platform::SavedGameRequestStatus::InternalError, meta);
            if (step.conflict) {
                Resolver resolver;
                onConflict(resolver, {filename, 1, "original", 0.0, false}, Bytes(step.conflict->first),
                           {filename, 2, "unmerged", 0.0, false}, Bytes(step.conflict->second));
                if (!resolver.resolved) return done(platform::SavedGameRequestStatus::InternalError, meta);
                snapshot = resolver.data;
                resolutions.push_back(resolver.data);
            }
            meta.isOpen = true;
            done(platform::SavedGameRequestStatus::Success, meta);
        });
    }
    void ReadBinaryData(const platform::SavedGameMetadata&, platform::ReadCallback done) override {
        const Step step = Next(reads, "read");
        Answer(step, [this, step, done] {
            if (step.outcome != Outcome::Success) return done(platform::SavedGameRequestStatus::InternalError, {});
            done(platform::SavedGameRequestStatus::Success, Bytes(snapshot));
        });
    }
    void CommitUpdate(const platform::SavedGameMetadata& opened, const platform::SavedGameMetadataUpdate&,
                      const platform::CloudBytes& data, platform::CommitCallback done) override {
        const Step step = Next(commits, "commit");
        const std::string text(data.begin(), data.end());
        Answer(step, [this, step, text, opened, done] {
            if (step.outcome != Outcome::Success) return done(platform::SavedGameRequestStatus::InternalError, opened);
            snapshot = text;
            committed.push_back(text);
            done(platform::SavedGameRequestStatus::Success, opened);
        });
    }

private:
    struct Resolver : platform::ISavedGameConflictResolver {
        void ResolveConflict(const platform::SavedGameMetadata&, const platform::SavedGameMetadataUpdate&,
                             const platform::CloudBytes& bytes) override {
            resolved = true;
            data.assign(bytes.begin(), bytes.end());
        }
        bool resolved = false;
        std::string data;
    };

    static platform::CloudBytes Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    Step Next(std::deque<Step>& queue, const char* kind) {
        calls.push_back({kind, engine::Time::unscaledTimeAsDouble()});
        if (queue.empty()) return fallback;
        Step step = queue.front();
        queue.pop_front();
        return step;
    }

    // Answers on the main thread once the step's delay has passed; never for NoAnswer.
    void Answer(const Step& step, std::function<void()> work) {
        if (step.outcome == Outcome::NoAnswer) return;
        PostAt(engine::Time::unscaledTimeAsDouble() + step.delay, std::move(work), alive_);
    }
    static void PostAt(double due, std::function<void()> work, std::weak_ptr<bool> alive) {
        engine::MainThread::Post([due, work = std::move(work), alive]() mutable {
            if (alive.expired()) return;
            if (engine::Time::unscaledTimeAsDouble() + 1e-9 >= due) {
                work();
            } else {
                PostAt(due, std::move(work), alive);
            }
        });
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A data folder, a fixed device clock, a scripted cloud and a stepped engine.
// StartUp() runs the store's start-up the way the game does (load, then enable
// saving); Restart() ends the process's run and begins a new one on the same
// data folder.
class CloudFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Storage::SetDataPath(dir.Path());
        platform::Preferences::Reload();
        GameTime::ResetDate();
        SetClock(1700000000.0);
        auto scripted = std::make_unique<ScriptedCloud>();
        cloud = scripted.get();
        platform::CloudSavedGames::Install(std::move(scripted));
        engine.emplace();
        store = std::make_unique<SynchronisedData>();
    }
    void TearDown() override {
        store.reset();
        engine.reset();
        platform::CloudSavedGames::Install(nullptr);
        platform::DeviceClock::UseDevice();
        platform::Storage::ResetToDefaults();
        platform::Preferences::Reload();
    }

    // Seconds of engine time the start-up took.
    double StartUp() {
        bool done = false;
        const double started = engine::Time::unscaledTimeAsDouble();
        engine->StartRoutine(store->Load([&done] { done = true; }));
        EXPECT_TRUE(engine->RunUntil([&] { return done; }, 60.0f, 0.05f));
        store->EnableSaving();
        return engine::Time::unscaledTimeAsDouble() - started;
    }

    // A new run on the same data folder, with a fresh scripted cloud.
    void Restart() {
        store.reset();
        engine.reset();
        auto scripted = std::make_unique<ScriptedCloud>();
        cloud = scripted.get();
        platform::CloudSavedGames::Install(std::move(scripted));
        platform::Preferences::Reload();
        engine.emplace();
        store = std::make_unique<SynchronisedData>();
    }

    void Run(float seconds) { engine->RunFor(seconds, 0.05f); }

    PlaySavedGames& Cloud() { return *PlaySavedGames::Instance(); }
    std::filesystem::path SavePath() const { return dir / "savegames" / "zeltophrases.save"; }
    // What a start-up would load from the save file (or its backup).
    Dict SavedFile() const { return SaveFile(SavePath()).Load().data; }

    testsupport::TempDir dir;
    ScriptedCloud* cloud = nullptr;
    std::optional<engine::Engine> engine;
    std::unique_ptr<SynchronisedData> store;
};

}  // namespace savetest
