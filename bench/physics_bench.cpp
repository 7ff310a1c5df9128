// Cost of a hit-box point query (one per touch in the game) and of a frame of
// the input and audio services, over scenes of growing size.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/HitBox2D.h"
#include "engine/physics/Physics2D.h"

namespace {

using namespace vel;

// `count` boxes in a grid under one rotated root, half of them on "InteractObj".
void BuildStage(int count) {
    Node* root = Node::Create("stage");
    root->transform().SetLocalRotation(30);
    const int interact = Layers::Register("InteractObj");
    for (int i = 0; i < count; ++i) {
        Node* n = Node::Create("obj", root);
        n->transform().SetLocalPosition({float(i % 20), float(i / 20), 0});
        n->SetLayer(i % 2 ? interact : 0);
        n->AddComponent<HitBox2D>()->size = {1.5f, 1.5f};
    }
}

void BM_OverlapPointAll(benchmark::State& state) {
    Engine engine;
    BuildStage(static_cast<int>(state.range(0)));
    const unsigned mask = Layers::Mask({"InteractObj"});
    // The world point of the grid cell (3, 2), an "InteractObj" box.
    size_t hits = 0;
    for (auto _ : state) {
        auto result = Physics2D::OverlapPointAll({1.598f, 3.232f}, mask);
        hits += result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits/query"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_OverlapPointAll)->Arg(10)->Arg(100)->Arg(1000);

void BM_FrameWithInputAndAudio(benchmark::State& state) {
    Engine engine;
    Input& input = Input::Get();
    AudioSystem::Get();
    for (int i = 0; i < state.range(0); ++i) Node::Create("player")->AddComponent<AudioPlayer>();
    bool down = false;
    for (auto _ : state) {
        // A press every other frame: what a fast tapper gives.
        if ((down = !down))
            input.PointerDown({10, 10});
        else
            input.PointerUp({10, 10});
        engine.Step();
    }
}
BENCHMARK(BM_FrameWithInputAndAudio)->Arg(2)->Arg(50);

// The same frame without the services, to tell their share from the engine's.
void BM_BareFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) Node::Create("player");
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_BareFrame)->Arg(2)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
