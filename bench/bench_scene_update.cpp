// 10,000 nodes, each running a move, scale and fade sequence forever: the cost of
// stepping the actions, and of one whole frame on the null renderer.
#include <benchmark/benchmark.h>

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"

using namespace engine;

namespace {
constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60;

struct AnimatedScene {
    Runtime runtime{std::make_unique<NullRenderer>(), Size{750, 1334}};

    AnimatedScene()
    {
        auto scene = Node::create<Scene>();
        for (int i = 0; i < kNodes; ++i) {
            auto node = Node::create<Node>();
            node->setContentSize({20, 20});
            node->setPosition(static_cast<float>(i % 750), static_cast<float>(i % 1334));
            // Different lengths, so that the nodes cross their part boundaries in different frames.
            const float length = 0.3f + static_cast<float>(i % 7) * 0.1f;
            node->runAction(RepeatForever::create(Sequence::create({
                MoveBy::create(length, Vec2{30, -10}),
                ScaleTo::create(length, 1.5f),
                FadeTo::create(length, 80),
            })));
            scene->addChild(node);
        }
        runtime.runWithScene(scene);
    }
};

// Time per node per frame, printed as a time (for example "45ns").
void perNode(benchmark::State& state)
{
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

// The actions alone: what the 2 ms budget of a frame is about.
void BM_ActionStep(benchmark::State& state)
{
    AnimatedScene s;
    for (auto _ : state)
        s.runtime.getActionManager().update(kFrame);
    perNode(state);
}
BENCHMARK(BM_ActionStep)->Unit(benchmark::kMicrosecond);

// One whole frame: posted tasks, input, scheduler, actions and the visit with the
// null renderer (transforms of the moved nodes recomputed, nothing drawn).
void BM_FrameStep(benchmark::State& state)
{
    AnimatedScene s;
    for (auto _ : state)
        s.runtime.step(kFrame);
    perNode(state);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
