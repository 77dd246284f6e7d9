// The phrase box's costs: the frame of GenerateLines that fits the longest
// shipped phrase into lines (the one frame of the routine that measures and
// moves slots, up to five scales for each of three line counts), and the
// objects that ten word flights with sparkles create, with the pool empty
// and again once the pool holds its collectables.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Json.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/storage/Storage.h"
#include "ui/game/UIClassicPhrase.h"
#include "ui/game/UIClassicPhraseWord.h"
#include "ui/game/UICollectablePools.h"

namespace {

// The longest phrase (in characters) of the puzzle sources the shipped packs are made from.
std::string LongestShippedPhrase() {
    std::string longest;
    const std::filesystem::path sources = platform::Storage::StreamingPath().parent_path() / "source";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sources, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const engine::json::Json doc = engine::json::Json::parse(text.str(), nullptr, false);
        if (doc.is_discarded() || !doc.contains("puzzles")) continue;
        for (const auto& puzzle : doc["puzzles"]) {
            if (!puzzle.contains("phrases")) continue;
            for (const auto& phrase : puzzle["phrases"]) {
                const std::string p = phrase.value("phrase", std::string());
                if (p.size() > longest.size()) longest = p;
            }
        }
    }
    return longest.empty() ? "HOPE FOR THE BEST, PREPARE FOR THE WORST" : longest;
}

// The phrase's words as the box shows them: split at blanks, upper case, punctuation kept.
std::vector<std::string> WordsOf(const std::string& phrase) {
    std::vector<std::string> words;
    std::istringstream in(phrase);
    for (std::string w; in >> w;) {
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::toupper(c); });
        words.push_back(w);
    }
    return words;
}

engine::GameObject* Canvas() {
    engine::Screen::SetSize(540, 960);
    auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
    go->AddComponent<engine::ui::Canvas>();
    go->AddComponent<engine::ui::CanvasScaler>();
    return go;
}

int CountObjects(const engine::GameObject* go) {
    int n = 1;
    for (const engine::GameObject* child : go->children()) n += CountObjects(child);
    return n;
}

void BM_GenerateLinesFittingFrame(benchmark::State& state) {
    engine::Engine engine;
    zelto::ui::UIClassicPhrase* box = zelto::ui::UIClassicPhrase::Build(Canvas(), zelto::ui::UIClassicPhraseStyle{});
    const std::vector<std::string> words = WordsOf(LongestShippedPhrase());
    box->SetPhraseWords(words);
    engine.Step();
    for (auto _ : state) {
        state.PauseTiming();
        const engine::RoutineHandle run = box->StartRoutine(box->GenerateLines());
        engine.Step();  // the routine's first step ran in the call; this frame passes its first wait
        engine.Step();  // and this one its second: the next frame is the fitting one
        state.ResumeTiming();
        engine.Step();
        state.PauseTiming();
        while (run.IsRunning()) engine.Step();
        engine.Step();  // the cleared lines go at the end of a frame
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["lines"] = box->lineCount();
}
BENCHMARK(BM_GenerateLinesFittingFrame)->Unit(benchmark::kMicrosecond);

// Ten word collectables fly at once, as ten words found together would, until every one has landed and been
// released; the counters are the objects that made (the collectables themselves only while the pool is empty)
// and the sparkles among them.
void BM_TenWordFlightsWithSparkles(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* canvas = Canvas();
    zelto::ui::UICollectablePools* pools = zelto::ui::UICollectablePools::Build(canvas);
    engine.Step();
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    double firstBatch = 0, laterBatch = 0, sparkles = 0;
    int batch = 0;
    for (auto _ : state) {
        const int before = CountObjects(pools->gameObject());
        int made = 0, sparklesBefore = 0;
        std::vector<zelto::ui::UIWordCollectable*> flights;
        for (int i = 0; i < 10; ++i) {
            zelto::ui::UIWordCollectable* c = pools->GetWordCollectable();
            sparklesBefore += c->sparklesMade();
            c->UICollectable::Collect(nullptr, {40.0f * i, 200, 0}, {270, 800, 0}, 0.3f, linear, 0.0f);
            flights.push_back(c);
        }
        int peak = 0;
        while (std::any_of(flights.begin(), flights.end(), [](auto* c) { return c->isCollecting(); })) {
            engine.Step();
            peak = std::max(peak, CountObjects(pools->gameObject()));
        }
        made = peak - before;
        int sparkled = -sparklesBefore;
        for (auto* c : flights) {
            sparkled += c->sparklesMade();
            c->SetComplete();
        }
        (batch == 0 ? firstBatch : laterBatch) = made;
        sparkles = sparkled;
        ++batch;
        state.PauseTiming();
        engine.RunFor(4.5f);  // the releases, and the sparkles' four seconds
        state.ResumeTiming();
    }
    state.counters["objectsFirstBatch"] = firstBatch;
    state.counters["objectsLaterBatch"] = laterBatch;
    state.counters["sparkles"] = sparkles;
    state.counters["pooled"] = static_cast<double>(pools->wordCollectablePool.size());
}
BENCHMARK(BM_TenWordFlightsWithSparkles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
