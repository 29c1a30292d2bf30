// Every screen of the demo world as a player meets it, on a tall and on a short
// window: each visible control lies on the screen and wins a tap at its centre, and
// each visible label lies on the screen and inside the panel it is drawn on. One
// client run per family of screens; each screen is opened by the taps that open it.
#include "LayoutCheck.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "platform/http/HttpClient.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using layouttest::Exception;
using layouttest::LayoutCheck;

// Breaches that the screens mean, each with its reason.
const std::vector<Exception>& exceptions()
{
    static const std::vector<Exception> table{
        // The broadcast ticker runs its line in from the right edge and out at the left.
        {"", "HornView", "text off the screen", "the ticker scrolls its line across the screen"},
    };
    return table;
}

// Breaches found and not yet mended. Each is a fault, never an exception: take a row off
// with its mend. Any breach outside both tables fails the check.
const std::vector<Exception>& openFaults()
{
    static const std::vector<Exception> table{};
    return table;
}

engine::Size windowOf(const ::testing::TestParamInfo<engine::Size>& info)
{
    return info.param;
}

std::string windowName(const ::testing::TestParamInfo<engine::Size>& info)
{
    return "750x" + std::to_string(static_cast<int>(windowOf(info).height));
}

AppHarness::Options demoAt(engine::Size window)
{
    AppHarness::Options options = AppHarness::demoWorld();
    options.frameSize = window;
    return options;
}

// The main scene over the demo player, at one window size, with the check.
class ScreenLayout : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    ScreenLayout() : HomeWorld(demoAt(GetParam())) {}

    // Steps until no request is in flight, then lets the screen's entry settle.
    void settle()
    {
        app.runUntil([&] { return app.context().http().inFlightCount() == 0; }, hometest::kBound);
        app.advance(0.5);
    }
    void expectLaidOut(const std::string& screen)
    {
        const auto breaches = check.check(screen);
        EXPECT_TRUE(breaches.empty()) << LayoutCheck::describe(breaches);
    }
    void tapTab(int tab)
    {
        UIButton* button = main->tabBarController()->tabbar().button(tab);
        ASSERT_NE(button, nullptr) << tab;
        app.tap(*button);
        settle();
    }

    LayoutCheck check{app, [] {
                          auto table = exceptions();
                          table.insert(table.end(), openFaults().begin(), openFaults().end());
                          return table;
                      }()};

};

TEST_P(ScreenLayout, TheMainTabsAndTheHome)
{
    HomeCtrl& home = open();
    settle();
    expectLaidOut("HomeCtrl");
    ASSERT_NE(home.gearButton(), nullptr);
    app.tap(*home.gearButton());
    settle();
    expectLaidOut("HomeCtrl unfolded");

    const std::vector<std::pair<int, std::string>> tabs{
        {2, "team tab"}, {3, "stage tab"}, {4, "activity hall"}, {5, "bag tab"}, {6, "shop tab"}};
    for (const auto& [tab, name] : tabs) {
        tapTab(tab);
        expectLaidOut(name);
    }
}

TEST_P(ScreenLayout, TheTeamTabFromTheSupportLevel)
{
    USER_DATA()["v_level"] = 30;
    open();
    settle();
    tapTab(2);
    expectLaidOut("team tab at level 30");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         windowName);

}  // namespace
