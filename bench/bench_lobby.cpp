// The activity hall's lobby map on the null renderer: 52 breathing figures (the
// own one and 51 others) while ten enter or exit effects start each second.
// Measures the logic cost of one frame; a second run gives twelve of the
// figures 8,000-character names, which must cost no more than short ones.
#include "app/AppBoot.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/hall/ActivityMapView.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerEffect = 6;   // ten effects a second

constexpr int kLongNames = 12;

Json visitor(int uid, bool longName = false)
{
    return {{"uid", uid}, {"nickname", longName ? std::string(8000, 'W') : "P" + std::to_string(uid)}, {"level", 30},
            {"face", {{"type", 1}, {"ico", 301 + uid % 7}, {"sort", 1 + uid % 5}, {"vip", uid % 3}}}};
}

class LobbyWorld {
public:
    explicit LobbyWorld(bool longNames) : m_boot(m_folder.options(), std::string(CLIENT_SOURCE_DIR) + "/res", false)
    {
        m_boot.context().setSocket(std::make_shared<LoggedSocketService>());
        m_boot.context().attach(m_runtime);
        USER_DATA() = visitor(100001);
        m_map = engine::Node::create<ActivityMapView>(engine::Size{750, 890}, [](engine::Vec2, const Json&) {});
        auto root = engine::Node::create<engine::Node>();
        root->addChild(m_map);
        m_runtime.runWithScene(createScene(root));
        Json list = Json::array();
        for (int i = 0; i < 51; ++i)
            list.push_back(visitor(300000 + i, longNames && i < kLongNames));
        m_map->updateData(list);
        m_runtime.step(0);
    }

    void step()
    {
        if (++m_frame % kFramesPerEffect == 0) {
            // One leaves with its exit effect, one arrives with its enter effect, alternately.
            if (m_frame % (2 * kFramesPerEffect) == 0)
                m_map->setPushData(visitor(300000 + m_next++ % 60), true);
            else
                m_map->popData(visitor(300000 + m_gone++ % 60), true);
        }
        m_runtime.step(kFrame);
    }

private:
    ScratchFolder m_folder{"bench-lobby"};
    AppBoot m_boot;
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
    std::shared_ptr<ActivityMapView> m_map;
    int m_frame = 0;
    int m_next = 51;
    int m_gone = 0;
};

}  // namespace

void BM_LobbyFrame(benchmark::State& state)
{
    LobbyWorld world(state.range(0) != 0);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.step();
    state.counters["ms_per_frame"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
}
// Argument 0: short names; 1: twelve 8,000-character names.
BENCHMARK(BM_LobbyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
