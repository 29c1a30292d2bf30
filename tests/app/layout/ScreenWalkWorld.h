#pragma once

// The pieces every layout family shares: the tables of meant breaches and of faults
// still open, the window sizes, and the main scene over the demo player with the check.
#include "LayoutCheck.h"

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

// Breaches that the screens mean, each with its reason.
inline const std::vector<Exception>& exceptions()
{
    static const std::vector<Exception> table{
        // The broadcast ticker runs its line in from the right edge and out at the left.
        {"", "HornView", "text off the screen", "the ticker scrolls its line across the screen"},
        // A selection frame outlines the face it marks; its middle is open.
        {"", "FaceCard/level", "/selection", "the selected face's frame is drawn over the face"},
        {"", "FaceCard/level", "/chooseFrame", "the chosen card's frame is drawn over the face"},
        // While the next challenge waits, a dark band with its countdown lies across the list.
        // The sweep board's strip lies on a button without action that keeps a tap on the strip
        // from closing the board; an item's face takes its tap, and the guard does nothing with it.
        {"", "sweepStrip/", "shares its tap with MainScene/FightSweepView/contentNode/stripGuard",
         "the strip's guard has no action"},
        // A silent button the size of the fragment draw's panel swallows taps on it, so that only
        // taps outside the panel close the popup; the kind buttons lie on it.
        {"", "LuckDrawView/panel/kindButton", "shares its tap with MainScene/LuckDrawView/panel/panelButton",
         "the panel's silent button"},
        {"server arena", "ArenaCtrl/arenaTable", "text under MainScene/TabBarController/Node/ArenaCtrl/alphaLayer",
         "the cooldown band dims the rows under it"},
    };
    return table;
}

// Breaches found and not yet mended. Each is a fault, never an exception: take a row off
// with its mend. Any breach outside both tables fails the check.
inline const std::vector<Exception>& openFaults()
{
    static const std::vector<Exception> table{
        // The tab bar's top 60 is drawn over the tab screens' lowest 60 units.
        {"", "", "text under MainScene/TabBarController/TabBar/Sprite", "the bar's picture over a list's last row"},
        // Figures drawn larger than their face area (stand-in art sizes).
        {"HomeCtrl", "HomeCtrl/lineUp", "figure overlaps", "the line-up's stand-in figures exceed their places"},
        {"activity hall", "ActivityHallCtrl/", "figure overlaps", "the pedestal's stand-in figures exceed their places"},
        {"", "HomeHeadView/Label", "text under MainScene/TabBarController/Node/HomeCtrl/lineUp",
         "a line-up figure reaches over the top bar"},
        {"activity hall", "pedestalFigure/role", "text under", "pedestal figures and tabs overlap their captions"},
        {"activity hall", "lobbyFigure/roleName", "text under", "a pedestal figure over a lobby name"},
        {"equipment list", "EquipCell/Node/faceButton", "takes no tap at its centre", "the lowest row's face"},
        {"formation editor", "TeamPositionCtrl/contentView/tileArea/tile", "/faceButton/face/Sprite",
         "the editor's stand-in figures (288 high) exceed their 188-high tiles"},
        // The chat button floats over every screen, here over the editor's slot number.
        {"formation editor", "tileArea/tile", "text under MainScene/BarrageCtrl/barrageSprite",
         "the chat button over a slot number"},
    };
    return table;
}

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
class ScreenWalkWorld : public hometest::HomeWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The toolkit keeps the first window's geometry for the process: this run's is taken.
    ScreenWalkWorld() : HomeWorld(demoAt(GetParam())) { QuillKit::init(); }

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

    // Steps back with the phone's back key until the tab shows its own screen alone.
    void closeWithTheBackKey(const std::string& screen)
    {
        for (int i = 0; i < 8 && (main->modalCount() > 0 || TabBarController::popCount() > 1); ++i) {
            app.back();
            settle();
        }
        ASSERT_EQ(main->modalCount(), 0u) << screen << " does not close on the back key";
        ASSERT_EQ(TabBarController::popCount(), 1) << screen << " does not close on the back key";
    }
    // The main scene on the home, then on tab `tab`.
    void openOnTab(int tab)
    {
        open();
        settle();
        if (tab != 1)
            tapTab(tab);
    }

    LayoutCheck check{app, [] {
                          auto table = exceptions();
                          table.insert(table.end(), openFaults().begin(), openFaults().end());
                          return table;
                      }()};
};

}  // namespace layouttest
