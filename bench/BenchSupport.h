#pragma once
// What the benchmark programs share: a console reporter that keeps each
// benchmark's time per iteration, for the ratios they print, and a private
// data folder for the game's saves while a benchmark runs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gameplay/ports/IZLXGame.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"

namespace bench {

// The game running, for the benchmarks that measure pieces as the game does.
struct RunningGame : IZLXGame {
    bool isGameRunning() const override { return true; }
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0) perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The time per iteration of the named benchmark; 0 when it did not run.
    double TimeOf(const std::string& name) const {
        const auto it = perIteration_.find(name);
        return it == perIteration_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> perIteration_;
};

// The game's data folder, a fresh one under the temporary folder while it lives.
struct DataFolder {
    std::filesystem::path path;
    explicit DataFolder(const std::string& name) {
        path = std::filesystem::temp_directory_path() / ("zelto-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        platform::Storage::SetDataPath(path);
        platform::Preferences::Reload();
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        platform::Storage::ResetToDefaults();
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
};

}  // namespace bench
