// The team tab on the null renderer with warm caches, over the demo world's
// team-tab role: the full rebuild that a reply's team asks for, and one page
// change with its new panel. Goal: each under 3 ms, so that a swipe never drops a frame.
#include "app/AppBoot.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/socket/LoggedSocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamListView.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

// The login reply of the team-tab role (server 2): its record, team, hints and forge rows.
Json teamRoleLogin()
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/demo/login.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto cases = decodeJson(text.str());
    if (!cases)
        return Json::object();
    for (const Json& route : readArray(*cases, "routes"))
        if (readString(field(route, "params"), "_sid") == "2")
            return field(field(route, "reply"), "body");
    return Json::object();
}

// The client as start-up builds it, with the main scene running and tab 2 open.
class TeamWorld {
public:
    TeamWorld() : m_boot(m_folder.options(), std::string(CLIENT_SOURCE_DIR) + "/res", false)
    {
        m_boot.context().setSocket(std::make_shared<LoggedSocketService>());
        m_boot.context().attach(m_runtime);
        gameState().updateCommondData(teamRoleLogin());
        m_main = m_boot.context().screens().create(screen::MainScene);
        m_runtime.runWithScene(createScene(m_main));
        m_runtime.step(0);
        TabBarController::setSelectedIndex(2, 0);
        for (int frame = 0; frame < 30; ++frame)
            m_runtime.step(1.0f / 60);
    }
    ~TeamWorld() { MainScene::removeMainSceneData(); }

private:
    ScratchFolder m_folder{"bench-team"};
    AppBoot m_boot;
    engine::Runtime m_runtime{std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334}};
    std::shared_ptr<engine::Node> m_main;
};

}  // namespace

// "NEED_UPDATE_TEAM": the page row, the bands, the grid and the panel of the page in view.
void BM_TeamRebuild(benchmark::State& state)
{
    TeamWorld world;
    auto& events = engine::Runtime::instance()->getEventDispatcher();
    for (auto _ : state)
        events.dispatchCustomEvent(NEED_UPDATE_TEAM);
    state.counters["pages"] = TeamListView::getPageCount();
}
BENCHMARK(BM_TeamRebuild)->Unit(benchmark::kMillisecond);

// A page change without animation: the page event frees the panel and builds the next one.
void BM_TeamPageChange(benchmark::State& state)
{
    TeamWorld world;
    const auto team = TeamCtrl::live();
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % TeamListView::getPageCount();
        team->pageView->scrollToPage(page, false);
    }
}
BENCHMARK(BM_TeamPageChange)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
