#pragma once

#include "LayoutCheck.h"
#include "LayoutTables.h"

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

// A screen and the taps, by node name from the home, that open it.
struct Walk {
    const char* screen;
    std::vector<const char*> taps;
    bool throughGear = false;   // the first tap is on the gear menu, unfolded first when folded
};

// The main scene over the demo player, at one window size, with the check.
class LayoutWalk : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The toolkit keeps the first window's geometry for the process: this run's is taken.
    LayoutWalk() : HomeWorld(demoAt(GetParam())) { QuillKit::init(); }

    // Steps until no request is in flight, then lets the screen's entry settle.
    void settle()
    {
        app.runUntil([&] { return app.context().http().inFlightCount() == 0; }, hometest::kBound);
        app.advance(1.0);   // the entry slides (half a second) end
    }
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
    void tapTab(int tab)
    {
        UIButton* button = main->tabBarController()->tabbar().button(tab);
        ASSERT_NE(button, nullptr) << tab;
        app.tap(*button);
        settle();
    }

    // The topmost drawn node of that name that a player sees, or none.
    engine::Node* shown(const std::string& name)
    {
        engine::Node* found = nullptr;
        app.scene()->forEachInDrawOrder([&](engine::Node& node) {
            if (node.getName() == name && node.isVisibleOnScreen())
                found = &node;
        });
        return found;
    }
    // Taps the shown node of that name and lets its reply and entry settle.
    void tapShown(const std::string& name)
    {
        engine::Node* target = shown(name);
        ASSERT_NE(target, nullptr) << name << " is not on the screen";
        app.tap(*target);
        settle();
    }
    // Steps back with the phone's back key until the home is alone on its tab.
    void backHome(const std::string& screen)
    {
        for (int i = 0; i < 8 && (main->modalCount() > 0 || TabBarController::popCount() > 1); ++i) {
            app.back();
            settle();
        }
        ASSERT_EQ(main->modalCount(), 0u) << screen << " does not close on the back key";
        ASSERT_EQ(TabBarController::popCount(), 1) << screen << " does not close on the back key";
    }
    // Runs a walk from the home and checks each screen it reaches, then steps back
    // with the phone's back key to the home.
    void walk(const Walk& route)
    {
        SCOPED_TRACE(route.screen);
        if (route.throughGear && !shown(route.taps.front())) {
            ASSERT_NE(shown("gear"), nullptr);
            app.tap(*shown("gear"));
            settle();
        }
        for (const char* name : route.taps) {
            tapShown(name);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        // A passing message box fades by itself; the player then meets the screen.
        app.runUntil([&] { return app.findByClass("AlertView") == nullptr; }, hometest::kBound);
        expectLaidOut(route.screen);
        backHome(route.screen);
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

    LayoutCheck check{app, knownBreaches()};
};

}  // namespace layouttest
