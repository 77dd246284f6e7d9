// The daily streak over two years of completed days, at a date near them and
// at dates far from them (a clock set to a far year must cost no more).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/scene/Engine.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PlayerData.h"

using namespace zelto;

namespace {

DateTime Day(int year, unsigned month, unsigned day) {
    return DateTime{std::chrono::local_days{std::chrono::year{year} / month / day}};
}

struct LoadedPlayerData {
    LoadedPlayerData() {
        folder = std::filesystem::temp_directory_path() / "zelto_bench_playerdata";
        std::filesystem::remove_all(folder);
        platform::Storage::SetDataPath(folder);
        platform::Preferences::Reload();
        bool loaded = false;
        data.Load([&loaded] { loaded = true; });
        engine.RunUntil([&] { return loaded; }, 60.0f, 0.05f);
        // Two years of daily puzzles with a missed day every 40 days.
        const DateTime last = Day(2024, 12, 31);
        for (int i = 0; i < 730; ++i) {
            if (i % 40 != 39) data.SetDailyPuzzleComplete(last - std::chrono::days{i});
        }
    }
    ~LoadedPlayerData() {
        std::filesystem::remove_all(folder);
        platform::Storage::ResetToDefaults();
    }
    std::filesystem::path folder;
    engine::Engine engine;
    PlayerData data;
};

LoadedPlayerData& Loaded() {
    static LoadedPlayerData loaded;
    return loaded;
}

void Streak(benchmark::State& state, DateTime date) {
    PlayerData& data = Loaded().data;
    for (auto _ : state) {
        int current = 0, best = 0;
        data.GetDailyPuzzleStreak(date, current, best);
        benchmark::DoNotOptimize(best);
    }
}

void BM_StreakNearTheStoredDays(benchmark::State& state) {
    Streak(state, Day(2025, 1, 1));
}
void BM_StreakInAFarYear(benchmark::State& state) {
    Streak(state, Day(9999, 12, 31));
}

}  // namespace

BENCHMARK(BM_StreakNearTheStoredDays);
BENCHMARK(BM_StreakInAFarYear);
BENCHMARK_MAIN();
