// The world raid on the null renderer: a full crowd (sixteen slots), the top
// ten, the boss and the panels, fed by a scripted stream of twenty attack
// pushes a second, three waves each. Measures the logic cost of one frame
// (mean and busiest), the nodes alive, and the cost of ordering and applying
// one push.
#include "app/AppBoot.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "platform/random/Random.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMinuteFrames = 3600;
constexpr int kPushesPerSecond = 20;
constexpr int kCrowd = 30;

Json readCases(const std::string& file)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/" + file);
    std::stringstream text;
    text << in.rdbuf();
    const auto cases = decodeJson(text.str());
    return cases ? *cases : Json::object();
}

// The demo world's first fighting state of the world raid.
Json demoStateReply()
{
    const Json cases = readCases("raid.json");
    for (const Json& route : field(cases, "routes"))
        if (asText(field(route, "path")).value_or("") == "/worldboss/index" && field(route, "replies").is_array())
            return field(field(element(field(route, "replies"), 0), "body"), "data");
    return Json::object();
}

Json demoRoleReply()
{
    return field(field(element(field(readCases("main.json"), "routes"), 0), "reply"), "body");
}

size_t countNodes(const engine::Node& node)
{
    size_t count = 1;
    for (const auto& child : node.getChildren())
        count += countNodes(*child);
    return count;
}

Json player(int index)
{
    return {{"uid", 300000 + index},
            {"nickname", "P" + std::to_string(index)},
            {"level", 10 + index % 20},
            {"face", {{"type", 1}, {"ico", 301 + index % 10}, {"sort", 1 + index % 4}}}};
}

// The client with the main scene running and the world raid on the home tab's
// stack, drawn from the demo state and filled with a crowd.
class RaidWorld {
public:
    RaidWorld() : m_boot(m_folder.options(), std::string(CLIENT_SOURCE_DIR) + "/res", false)
    {
        m_boot.context().setSocket(std::make_shared<LoggedSocketService>());   // no push server here
        m_boot.context().attach(m_runtime);
        gameState().updateCommondData(demoRoleReply());
        m_main = m_boot.context().screens().create(screen::MainScene);
        m_runtime.runWithScene(createScene(m_main));
        m_runtime.step(0);
        platform::Random::shared().seed(55);
        m_raid = WordBossCtrl::create();
        TabBarController::pushCtrl(m_raid);
        m_runtime.step(0);
        m_raid->updateData(demoStateReply());
        Json crowd = Json::array();
        for (int i = 0; i < kCrowd; ++i)
            crowd.push_back(player(i));
        m_raid->socketReceiveCallback(static_cast<int>(m_raid->variant().roomListPacket), {{"ok", 1}, {"data", crowd}});
        for (int i = 0; i < 120; ++i)
            m_runtime.step(kFrame);   // the entry effects end
    }
    ~RaidWorld() { MainScene::removeMainSceneData(); }

    // The next push of the stream: a crowd player's, a top-ten player's or a stranger's.
    Json nextPush()
    {
        ++m_number;
        const int who = m_number % 3 == 0 ? 200001 + m_number % 10 : 300000 + m_number % (kCrowd + 10);
        return {{"ok", 1},
                {"data",
                 {{"wbb_state", 2},
                  {"atk_num", m_number},
                  {"atk_len", 1},
                  {"atk_user", {{"uid", who}, {"t_atk", {1200, 1500, 1800}}}},
                  {"boss", {{"blood", 4000000 - m_number}, {"blood_max", 5000000}, {"card_name", "Ashen Wyrm"}}}}}};
    }
    void push(const Json& frame) { m_raid->socketReceiveCallback(static_cast<int>(m_raid->variant().attackPushPacket), frame); }
    void step() { m_runtime.step(kFrame); }
    [[nodiscard]] double nodeCount() const { return static_cast<double>(countNodes(*m_runtime.getRunningScene())); }

private:
    ScratchFolder m_folder{"bench-raid"};
    AppBoot m_boot;   // the context outlives the runtime and its nodes
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
    std::shared_ptr<engine::Node> m_main;
    std::shared_ptr<WordBossCtrl> m_raid;
    int m_number = 0;
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A minute of game time under the stream, then ten quiet seconds: the frame
// cost, and the nodes alive before, under and after the stream.
void BM_RaidMinute(benchmark::State& state)
{
    for (auto _ : state) {
        RaidWorld world;
        const double before = world.nodeCount();
        double total = 0;
        double busiest = 0;
        double peak = 0;
        constexpr int kEvery = 60 / kPushesPerSecond;
        for (int frame = 0; frame < kMinuteFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame % kEvery == 0)
                world.push(world.nextPush());
            world.step();
            const double ms = msSince(start);
            total += ms;
            busiest = std::max(busiest, ms);
            if (frame % 60 == 0)
                peak = std::max(peak, world.nodeCount());
        }
        for (int frame = 0; frame < 600; ++frame)
            world.step();
        state.counters["ms_per_frame"] = total / kMinuteFrames;
        state.counters["ms_busiest_frame"] = busiest;
        state.counters["nodes_start"] = before;
        state.counters["nodes_peak"] = peak;
        state.counters["nodes_end"] = world.nodeCount();
    }
}
BENCHMARK(BM_RaidMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ordering and applying one push of the stream, its animation started.
void BM_RaidPush(benchmark::State& state)
{
    RaidWorld world;
    for (auto _ : state) {
        const Json frame = world.nextPush();
        world.push(frame);
        state.PauseTiming();
        world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RaidPush)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
