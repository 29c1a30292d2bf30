#pragma once

#include "LayoutCheck.h"

#include "app/core/AppContext.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/HomeWorld.h"
#include "harness/AppHarness.h"
#include "platform/http/HttpClient.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The families of screens the demo world shows, as a player opens them from the home,
// and the player's way through them: taps by node name on what is shown, a wait for
// the replies, the phone's back key to return.
namespace layouttest {

// A screen and the taps, by node name from the home, that open it.
struct Walk {
    const char* screen;
    std::vector<const char*> taps;
    bool throughGear = false;   // the first tap is on the gear menu, unfolded first when folded
};

// The main tabs after the home, with the names the checks report them by.
inline const std::vector<std::pair<int, std::string>>& mainTabs()
{
    static const std::vector<std::pair<int, std::string>> table{
        {2, "team tab"}, {3, "stage tab"}, {4, "activity hall"}, {5, "bag tab"}, {6, "shop tab"}};
    return table;
}

// The screens of the home's desk icons, top icons and gear menu.
inline const std::vector<Walk>& deskWalks()
{
    static const std::vector<Walk> table{
        {"card list", {"deskIcon1"}},          {"equipment list", {"deskIcon2"}}, {"stone list", {"deskIcon3"}},
        {"mail", {"deskIcon5"}},               {"forge", {"deskIcon7"}},          {"dismantling", {"deskIcon8"}},
        {"markets", {"deskIcon6"}},            {"exchange shop", {"deskIcon9"}},  {"guild", {"deskIcon10"}},
        {"skills", {"deskIcon4"}},             {"card atlas", {"deskIcon12"}},
    };
    return table;
}

inline const std::vector<Walk>& topWalks()
{
    static const std::vector<Walk> table{
        {"daily schedule", {"topIcon18"}}, {"vip rewards", {"topIcon1"}},   {"login rewards", {"topIcon2"}},
        {"level rewards", {"topIcon3"}},   {"promotions", {"topIcon4"}},    {"operating events", {"topIcon110"}},
        {"monthly card", {"topIcon108"}},  {"top icon 101", {"topIcon101"}}, {"top icon 102", {"topIcon102"}},
        {"top icon 103", {"topIcon103"}},  {"top icon 104", {"topIcon104"}}, {"top icon 105", {"topIcon105"}},
        {"top icon 106", {"topIcon106"}},
        {"help", {"helpButton"}, true},    {"settings", {"setupButton"}, true},
    };
    return table;
}

// The screens of the activity hall's entries, from tab 4.
inline const std::vector<Walk>& hallWalks()
{
    static const std::vector<Walk> table{
        {"leaderboards", {"rankingEntry"}}, {"server arena", {"arenaEntry"}}, {"cross-server arena", {"cosmosEntry"}},
    };
    return table;
}

// A player on the main scene `main` (set once the test opens it).
class ScreenWalker {
public:
    ScreenWalker(AppHarness& app, const std::shared_ptr<MainScene>& main) : m_app(app), m_main(main) {}

    // Steps until no request is in flight, then lets the screen's entry settle.
    void settle()
    {
        m_app.runUntil([&] { return m_app.context().http().inFlightCount() == 0; }, hometest::kBound);
        m_app.advance(1.0);   // the entry slides (half a second) end
    }

    void tapTab(int tab)
    {
        UIButton* button = m_main->tabBarController()->tabbar().button(tab);
        ASSERT_NE(button, nullptr) << tab;
        m_app.tap(*button);
        settle();
    }

    // The topmost drawn node of that name that a player sees, or none.
    engine::Node* shown(const std::string& name) { return shownNode(m_app, name); }

    // Taps the shown node of that name and lets its reply and entry settle.
    void tapShown(const std::string& name)
    {
        engine::Node* target = shown(name);
        ASSERT_NE(target, nullptr) << name << " is not on the screen";
        m_app.tap(*target);
        settle();
    }
    // Steps back with the phone's back key until the tab shows its own screen alone.
    void backHome(const std::string& screen)
    {
        for (int i = 0; i < 8 && (m_main->modalCount() > 0 || TabBarController::popCount() > 1); ++i) {
            m_app.back();
            settle();
        }
        ASSERT_EQ(m_main->modalCount(), 0u) << screen << " does not close on the back key";
        ASSERT_EQ(TabBarController::popCount(), 1) << screen << " does not close on the back key";
    }

    // Opens the screen of `route` from the home, hands it to `atScreen` once a passing
    // message box has faded, then steps back with the back key to the home.
    void walk(const Walk& route, const std::function<void(const std::string&)>& atScreen)
    {
        SCOPED_TRACE(route.screen);
        if (route.throughGear && !shown(route.taps.front())) {
            ASSERT_NE(shown("gear"), nullptr);
            m_app.tap(*shown("gear"));
            settle();
        }
        for (const char* name : route.taps) {
            tapShown(name);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        m_app.runUntil([&] { return m_app.findByClass("AlertView") == nullptr; }, hometest::kBound);
        atScreen(route.screen);
        backHome(route.screen);
    }

private:
    AppHarness& m_app;
    const std::shared_ptr<MainScene>& m_main;
};

// The two window sizes the walks run at, by name.
inline std::string windowName(const ::testing::TestParamInfo<engine::Size>& info)
{
    return "750x" + std::to_string(static_cast<int>(info.param.height));
}

// The main scene over the demo player, at one window size, walked by a player; what is
// checked on each screen reached is the family's own (`atScreen`): its layout, or how
// its labels read on a GL shot.
class WalkWorld : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The toolkit keeps the first window's geometry for the process: this run's is taken.
    WalkWorld() : HomeWorld(AppHarness::demoWorldAt(GetParam())) {}

    virtual void atScreen(const std::string& screen) = 0;

    void settle() { walker.settle(); }
    void tapTab(int tab) { walker.tapTab(tab); }
    engine::Node* shown(const std::string& name) { return walker.shown(name); }
    void tapShown(const std::string& name) { walker.tapShown(name); }
    void backHome(const std::string& screen) { walker.backHome(screen); }
    // Runs a walk from the home and checks the screen it reaches.
    void walk(const Walk& route)
    {
        walker.walk(route, [this](const std::string& screen) { atScreen(screen); });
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
};

}  // namespace layouttest
