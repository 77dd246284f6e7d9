// The tween manager's per-frame cost: many looping tweens stepped in one pass,
// and the churn of tweens that end and are played again (their nodes come
// back from the manager's pool).

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "utility/tween/TweenPosition.h"

namespace {

using CorvitLib::Tween::TweenMode;
using CorvitLib::Tween::TweenPosition;

std::vector<TweenPosition*> MakeTweens(int count, TweenMode mode, float duration) {
    std::vector<TweenPosition*> tweens;
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Tweened");
        tweens.push_back(go->AddComponentWith<TweenPosition>([&](TweenPosition& t) {
            t.playOnEnable = false;
            t.mode = mode;
            t.duration = duration;
            t.GetTween().to = {1, 2, 0};
        }));
    }
    return tweens;
}

void BM_LoopingTweens(benchmark::State& state) {
    engine::Engine engine;
    for (TweenPosition* t : MakeTweens(static_cast<int>(state.range(0)), TweenMode::Loop, 0.7f)) t->Play();
    engine.Step();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopingTweens)->Arg(100)->Arg(1000);

void BM_ReplayedTweens(benchmark::State& state) {
    engine::Engine engine;
    std::vector<TweenPosition*> tweens = MakeTweens(static_cast<int>(state.range(0)), TweenMode::Once, 0.05f);
    for (TweenPosition* t : tweens) t->events.onStop.Add([t] { t->ResetAndPlay(true); });
    for (TweenPosition* t : tweens) t->Play();
    for (int i = 0; i < 10; ++i) engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReplayedTweens)->Arg(100)->Arg(1000);

}  // namespace
