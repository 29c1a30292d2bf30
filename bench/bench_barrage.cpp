// One chat layer at 750 x 1334 on the null renderer, as the main scene holds
// it: 15 lanes of comments crossing while 200 more wait their turn. Measures
// the cost of one frame, and the cost of queuing one comment whose glyphs are
// already cached.
#include "app/chat/BarrageCtrl.h"
#include "app/chat/BarrageOverlay.h"
#include "app/AppBoot.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/AppGlobals.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCrossing = 15;
constexpr int kWaiting = 200;

class BarrageWorld {
public:
    BarrageWorld() : m_boot(m_folder.options(), std::string(CLIENT_SOURCE_DIR) + "/res", false)
    {
        m_boot.context().setSocket(std::make_shared<LoggedSocketService>());
        m_boot.context().attach(m_runtime);
        gameState().modules().replace("BarrageCtrl");
        m_layer = BaseCtrl::create<BarrageCtrl>();
        m_runtime.runWithScene(createScene(m_layer));
        m_runtime.step(0);
    }
    ~BarrageWorld()
    {
        m_layer->freeCustomData();
        gameState().modules().replace("BarrageCtrl");
    }

    void queue(int count)
    {
        for (int i = 0; i < count; ++i)
            m_layer->showMsgWithText({{"msg", "弹幕 comment " + std::to_string(i % 40)}, {"color", i % 20 + 1}});
    }
    void step() { m_runtime.step(kFrame); }
    [[nodiscard]] BarrageCtrl& layer() { return *m_layer; }

private:
    ScratchFolder m_folder{"bench-barrage"};
    AppBoot m_boot;   // the context outlives the runtime and its nodes
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
    std::shared_ptr<BarrageCtrl> m_layer;
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A frame with every lane crossing and 200 comments waiting: the lane timer, the
// comments' actions and the visit of the layer.
void BM_BarrageFrame(benchmark::State& state)
{
    BarrageWorld world;
    world.queue(kCrossing + kWaiting);
    world.step();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.step();
    state.counters["ms_per_frame"] = msSince(start) / static_cast<double>(state.iterations());
    state.counters["comments"] = static_cast<double>(world.layer().danmuNode()->getChildrenCount());
}
BENCHMARK(BM_BarrageFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Queuing one comment: its label (glyphs cached by the warm-up), marks, lane and action.
void BM_BarrageQueueOne(benchmark::State& state)
{
    BarrageWorld world;
    world.queue(40);   // every text once, so its glyphs are in the atlas
    int queued = 0;
    for (auto _ : state) {
        world.queue(1);
        if (++queued % 1000 == 0) {
            state.PauseTiming();
            world.layer().danmuNode()->removeAllChildren();
            gameState().modules().replace("BarrageCtrl");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BarrageQueueOne)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
