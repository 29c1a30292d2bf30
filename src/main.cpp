// Entry point of the client: parses the flags, boots the application and hands
// over to the engine loop.
#include <cstdio>

#include "app/core/AppBoot.h"
#include "app/core/login/LoginHandOver.h"
#include "app/frame/MainScene.h"
#include "app/frame/headView/HeadViewRegistry.h"
#include "app/widgets/reward/RewardScreens.h"
#include "engine/core/CommandLine.h"
#include "engine/core/EngineLoop.h"

int main(int argc, char** argv)
{
    const auto parsed = engine::CommandLine::parse(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::CommandLine::usage(argv[0]).c_str());
        return 2;
    }
    AppBoot boot(parsed.options, CLIENT_RES_DIR);
    if (!boot.ok()) {
        std::fprintf(stderr, "%s\n", boot.error().c_str());
        return 1;
    }
    LoginHandOver::registerLoginScreens();   // the title screen hands over to the real login screen
    RewardScreens::registerRewardScreens();  // the server popups open the reward views
    MainScene::registerMainScene();          // login opens the main frame, logout tears it down
    registerHeadViews();                     // the main scene's top bar
    engine::EngineLoop loop(parsed.options);
    return loop.run([&boot](engine::Runtime& runtime) { boot.start(runtime); });
}
