// A whole fight in the fight scene on the null renderer, stepped at 1/60 s:
// the demo world's recorded fight and its showcase fight, which plays every skill
// id (the logic time of the busiest frame, the step that frame played, the mean
// draw time, and the scene's build, which loads the fight's art), and a generated fight of three minutes played as fast as the
// machine allows (fight_3min_s, wall seconds).
#include "app/battle/FightCtrl.h"
#include "app/AllScreens.h"
#include "app/battle/FightEventLog.h"
#include "app/core/AppContext.h"
#include "app/skills/SkillRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "quillkit/display/ToolkitAudio.h"

#include "FightGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time this thread has used: what a frame cost without the time the
// machine gave to others while it ran.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A context over a throw-away folder, the runtime on the null renderer and the
// audio on the fake mixer, for one benchmark run.
class BenchFight {
public:
    BenchFight() : m_folder(std::filesystem::temp_directory_path() / ("bench-fight-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder);
        platform::Settings settings;
        settings.loadText(R"({"loginSalt": "LoginSaltForBnch", "requestSalt": "ReqstSaltForBnch"})", "bench");
        AppContext::install(std::make_shared<AppContext>(m_folder.string() + "/", std::move(settings)));
        installAppServices(AppContext::get());
        AppContext::get().attach(m_runtime);
        SkillSource::install(&SkillRegistry::shared());
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::make_unique<engine::FakeAudioBackend>()));
        m_runtime.runWithScene(engine::Node::create<engine::Scene>());
        gameSys().fightSpeed = 1;
    }
    ~BenchFight()
    {
        FightEventLog::setListener({});
        m_runtime.popScene();
        ToolkitAudio::install(nullptr);
        AppContext::install(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    // Pushes the fight scene of the record; no request leaves (no stage, no skip).
    FightCtrl& open(Json fight)
    {
        fight["info"].erase("stage_id");
        auto scene = FightCtrl::scene(Json{{"fight", std::move(fight)}});
        m_runtime.pushScene(scene);
        m_runtime.step(0);
        return *dynamic_cast<FightCtrl*>(scene->getChildByName("FightCtrl"));
    }
    engine::Runtime& runtime() { return m_runtime; }

private:
    std::filesystem::path m_folder;
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
};

Json demoFight(const std::string& file)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/fights/" + file);
    return Json::parse(in)["fight"];
}

// A demo fight from the opening to the result board, frame by frame; a frame's
// logic is its step less a step of no time (which only draws).
void BM_DemoFight(benchmark::State& state, const char* file)
{
    double busiest = 0;
    int busiestStep = 0;
    double busiestPlaying = 0;                  // the same among the frames before the board
    int busiestPlayingStep = 0;
    double busiestCpu = 0;                      // the busiest frame's logic in this thread's processor time
    double drawTotal = 0;
    double build = 0;                           // the scene's construction, which loads the fight's art
    long frames = 0;
    for (auto _ : state) {
        BenchFight bench;
        Json record = demoFight(file);
        const auto buildStart = Clock::now();
        FightCtrl& fight = bench.open(std::move(record));
        build = secondsSince(buildStart);
        while (!fight.getChildByName(FightCtrl::kResultName) && frames < 60 * 600) {
            const double cpuStart = threadSeconds();
            const auto start = Clock::now();
            bench.runtime().step(kFrame);
            const double whole = secondsSince(start);
            const double cpuWhole = threadSeconds() - cpuStart;
            const double cpuDrawStart = threadSeconds();
            const auto drawStart = Clock::now();
            bench.runtime().step(0);
            const double draw = secondsSince(drawStart);
            busiestCpu = std::max(busiestCpu, cpuWhole - (threadSeconds() - cpuDrawStart));
            drawTotal += draw;
            ++frames;
            const int step = fight.playback() ? fight.playback()->fightIndex() : 0;
            if (whole - draw > busiest) {
                busiest = whole - draw;
                busiestStep = step;
            }
            if (!fight.getChildByName(FightCtrl::kResultName) && whole - draw > busiestPlaying) {
                busiestPlaying = whole - draw;
                busiestPlayingStep = step;
            }
        }
    }
    state.counters["busiest_logic_ms"] = busiest * 1000;
    state.counters["busiest_logic_cpu_ms"] = busiestCpu * 1000;
    state.counters["busiest_step"] = busiestStep;
    state.counters["busiest_playing_ms"] = busiestPlaying * 1000;
    state.counters["busiest_playing_step"] = busiestPlayingStep;
    state.counters["build_ms"] = build * 1000;
    state.counters["draw_ms"] = frames ? drawTotal / static_cast<double>(frames) * 1000 : 0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_DemoFight, recorded, "fight_8v8.json")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_DemoFight, showcase, "fight_showcase.json")->Unit(benchmark::kMillisecond)->Iterations(1);

// A generated fight whose steps, repeated, last three minutes at speed 1.
void BM_ThreeMinuteFight(benchmark::State& state)
{
    fightgen::FightOptions options;
    options.seed = 5;
    options.roundMax = 30;
    const Json generated = fightgen::FightGenerator(options).realistic().fight;
    Json fight = generated;
    fight["process"] = Json::array();
    for (int copy = 0; copy < 40; ++copy)
        for (const Json& step : generated["process"])
            fight["process"].push_back(step);
    double wall = 0;
    double played = 0;
    for (auto _ : state) {
        BenchFight bench;
        FightCtrl& ctrl = bench.open(fight);
        const double begin = bench.runtime().getGameTime();
        const auto start = Clock::now();
        while (bench.runtime().getGameTime() - begin < 180 && !ctrl.getChildByName(FightCtrl::kResultName))
            bench.runtime().step(kFrame);
        wall = secondsSince(start);
        played = bench.runtime().getGameTime() - begin;
    }
    state.counters["fight_3min_s"] = wall;
    state.counters["game_s"] = played;
}
BENCHMARK(BM_ThreeMinuteFight)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
