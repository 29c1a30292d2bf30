// The main scene after login on the null renderer: the top bar, the tab
// controller with the real home tab (eight breathing figures, two desk rows,
// thirteen top icons) and stand-in roots for the other tabs, and the two
// standing timers. Measures the logic cost of one frame, and the resident memory after
// a minute of play that visits every tab.
#include "app/AppBoot.h"
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "data/JsonRead.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMinuteFrames = 3600;

// The demo world's "/main/index" reply: the returning player's record, team and desk icons.
Json demoRoleReply()
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/main.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto cases = decodeJson(text.str());
    if (!cases)
        return Json::object();
    return field(field(element(field(*cases, "routes"), 0), "reply"), "body");
}

size_t countNodes(const engine::Node& node)
{
    size_t count = 1;
    for (const auto& child : node.getChildren())
        count += countNodes(*child);
    return count;
}

// The client as start-up builds it, over a throw-away writable folder, with the
// main scene running. The home is the real one; the other tab roots are still
// pending, so each opens the registry's placeholder screen (one log line per opening).
class HomeWorld {
public:
    HomeWorld()
        : m_boot(m_folder.options(), std::string(CLIENT_SOURCE_DIR) + "/res", false)
    {
        m_boot.context().setSocket(std::make_shared<LoggedSocketService>());   // no push server here
        m_boot.context().attach(m_runtime);
        gameState().updateCommondData(demoRoleReply());
        m_main = m_boot.context().screens().create(screen::MainScene);
        m_runtime.runWithScene(createScene(m_main));
        m_runtime.step(0);
    }

    ~HomeWorld() { MainScene::removeMainSceneData(); }

    void step() { m_runtime.step(kFrame); }
    [[nodiscard]] double nodeCount() const { return static_cast<double>(countNodes(*m_runtime.getRunningScene())); }

private:
    ScratchFolder m_folder{"bench-home"};
    AppBoot m_boot;   // the context outlives the runtime and its nodes
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
    std::shared_ptr<engine::Node> m_main;
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Resident set size of this process, in MiB, from /proc/self/status.
double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;   // the line gives kB
    return 0;
}

}  // namespace

// One frame of the idle home tab: scheduler (the 1 s countdown), actions and
// the visit of the whole frame on the null renderer.
void BM_HomeFrame(benchmark::State& state)
{
    HomeWorld world;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.step();
    state.counters["ms_per_frame"] = msSince(start) / static_cast<double>(state.iterations());
    state.counters["nodes"] = world.nodeCount();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

// A minute of game time that opens the other five tabs and comes back home,
// then the process's resident memory.
void BM_HomeMinute(benchmark::State& state)
{
    for (auto _ : state) {
        HomeWorld world;
        const auto start = std::chrono::steady_clock::now();
        constexpr int kTabs[] = {2, 3, 4, 5, 6, 1};
        constexpr int kPerTab = kMinuteFrames / 6;
        for (int frame = 0; frame < kMinuteFrames; ++frame) {
            if (frame % kPerTab == kPerTab / 2)
                if (auto main = MainScene::getInstance(); main && main->tabBarController())
                    main->tabBarController()->setTabBarIndex(kTabs[frame / kPerTab], Json());
            world.step();
        }
        state.counters["ms_per_frame"] = msSince(start) / kMinuteFrames;
        state.counters["rss_mb"] = residentMb();
    }
}
BENCHMARK(BM_HomeMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
