#pragma once

#include "LayoutCheck.h"
#include "LayoutTables.h"
#include "ScreenWalks.h"

#include "app/core/AppContext.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "platform/http/HttpClient.h"
#include "quillkit/QuillKit.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layouttest {

inline std::string windowName(const ::testing::TestParamInfo<engine::Size>& info)
{
    return "750x" + std::to_string(static_cast<int>(info.param.height));
}

inline AppHarness::Options demoAt(engine::Size window)
{
    AppHarness::Options options = AppHarness::demoWorld();
    options.frameSize = window;
    return options;
}

// The main scene over the demo player, at one window size, with the check.
class LayoutWalk : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The toolkit keeps the first window's geometry for the process: this run's is taken.
    LayoutWalk() : HomeWorld(demoAt(GetParam())) { QuillKit::init(); }

    void settle() { walker.settle(); }
    void expectLaidOut(const std::string& screen)
    {
        const auto breaches = check.check(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
    void expectFiguresApart(const std::string& screen)
    {
        const auto breaches = check.figureOverlaps(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
    void tapTab(int tab) { walker.tapTab(tab); }
    engine::Node* shown(const std::string& name) { return walker.shown(name); }
    void tapShown(const std::string& name) { walker.tapShown(name); }
    void backHome(const std::string& screen) { walker.backHome(screen); }
    // Runs a walk from the home and checks the screen it reaches.
    void walk(const Walk& route)
    {
        walker.walk(route, [this](const std::string& screen) { expectLaidOut(screen); });
    }
    // The main scene on the home, then on tab `tab`.
    void openOnTab(int tab)
    {
        open();
        settle();
        if (tab != 1)
            tapTab(tab);
    }
    void walkAll(const std::vector<Walk>& routes, int tab = 1)
    {
        openOnTab(tab);
        for (const Walk& route : routes)
            walk(route);
    }

    ScreenWalker walker{app, main};
    LayoutCheck check{app, knownBreaches()};
};

}  // namespace layouttest
