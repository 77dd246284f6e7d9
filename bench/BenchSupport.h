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

using namespace zelto;

namespace bench {

// The game running, for the benchmarks that measure pieces as the game does.
struct RunningGame : IZLXGame {
    bool isGameRunning() const override { return true; }
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations <= 0) continue;
            perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters) counters_[run.benchmark_name() + "|" + counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time per iteration of the named benchmark; 0 when it did not run.
    double TimeOf(const std::string& name) const {
        const auto it = perIteration_.find(name);
        return it == perIteration_.end() ? 0.0 : it->second;
    }
    // The median over the repetitions of the named benchmark (its time when
    // it ran once); 0 when it did not run.
    double MedianOf(const std::string& name) const {
        for (const auto& [key, time] : perIteration_)
            if (key.rfind(name + "/", 0) == 0 && key.size() > 7 && key.compare(key.size() - 7, 7, "_median") == 0)
                return time;
        return TimeOf(name);
    }

    // A counter of the named benchmark as reported; 0 when it did not run.
    double CounterOf(const std::string& name, const std::string& counter) const {
        const auto it = counters_.find(name + "|" + counter);
        return it == counters_.end() ? 0.0 : static_cast<double>(it->second);
    }

private:
    std::map<std::string, double> perIteration_;
    std::map<std::string, double> counters_;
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

// The program's arguments with the repetitions of different benchmarks run
// in random interleaved rounds, so that a busy moment of the machine does
// not fall on one side of a ratio.
inline std::vector<char*> InterleavedArguments(int argc, char** argv) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
    args.push_back(nullptr);
    return args;
}

}  // namespace bench
