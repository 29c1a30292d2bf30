// The demo world through the login screens to the real home tab: the line-up,
// the desk rows with their lock and dots, and every icon reaching its screen on
// the real tab stack or modal stack.
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "harness/LoggedInWorld.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/support/PlaceholderScreens.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainFrameServices.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/items/EquipListCtrl.h"
#include "data/JsonRead.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using logintest::kBound;

// The real frame, with the list's sale button recorded by the list's name.
class SaleRecordingFrame : public MainFrameServices {
public:
    // Only the list's name is kept and the call goes no further, so a test can count the presses
    // and see which list they were meant for.
    void scaleButtonClick(engine::Node& listScreen) override { sales.push_back(listScreen.getName()); }
    std::vector<std::string> sales;
};

// Each test starts with openHome(), then taps and asks opened() or openedName() what came up. Both
// read the live tab stack and modal stack and store nothing, so clearStacks() has to run between
// two taps; otherwise the next answer would still describe the previous screen.
class HomeTabFlow : public apptest::LoggedInWorld<> {
protected:
    // The demo player's home, logged in.
    HomeCtrl* openHome() { return logIn() ? HomeCtrl::live().get() : nullptr; }
    // Empties both places a tap can open into, since the caller needn't know which one was used.
    // The short advance gives the closing screens time to go before the next tap.
    void clearStacks()
    {
        main->dismissAllModelViewCtrl();
        TabBarController::popRootCtrl();
        app.advance(0.2);
    }
    // What a tap opened: the pushed screen above the home, else the top modal view.
    [[nodiscard]] std::pair<std::string, PlaceholderScreen*> opened() const
    {
        // The home itself counts as one entry, so a count of 1 means nothing was pushed. The cast
        // gives null for a built screen such as EquipListCtrl, so a caller has to check the
        // pointer even when the first value says "pushed" or "presented".
        if (TabBarController::popCount() > 1)
            return {"pushed", dynamic_cast<PlaceholderScreen*>(TabBarController::getTopCtrl().get())};
        // Modal views are numbered from 1, so the count is also the index of the top one: with two
        // open, index 2 is the upper.
        if (const int modals = static_cast<int>(main->modalCount()); modals > 0)
            return {"presented", dynamic_cast<PlaceholderScreen*>(main->getViewCtrlByIndex(modals).get())};
        return {"nothing", nullptr};
    }

    // The name of what a tap opened: a placeholder's screen name, else a built screen's class.
    [[nodiscard]] std::string openedName() const
    {
        // A null screen means either a built screen or nothing at all. The stacks are then asked
        // again in the same order as in opened(), so name and place describe the same screen.
        if (const auto [where, screen] = opened(); screen)
            return screen->screenName();
        if (TabBarController::popCount() > 1)
            return TabBarController::getTopCtrl()->className();
        if (const int modals = static_cast<int>(main->modalCount()); modals > 0)
            return main->getViewCtrlByIndex(modals)->className();
        return "";
    }
};

TEST_F(HomeTabFlow, EveryDeskAndTopIconReachesItsScreen)
{
    // This comes before the login, so the placeholder is in place by the time the home can open
    // the market. It keeps the arguments it was opened with, which the desk 6 row compares.
    apptest::openAsPlaceholders(app.context().screens(), {screen::MarketCtrl});   // its argument shows
    HomeCtrl* home = openHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(requestCount("/main/index"), 0u);

    // Each slot found adds 1, so a missing figure shows up as a lower total and doesn't stop the
    // test.
    int figures = 0;
    for (int slot = 1; slot <= 8; ++slot)
        figures += home->getChildByName("lineUp" + std::to_string(slot)) != nullptr;
    EXPECT_EQ(figures, 8);
    int locks = 0;
    for (int code = 1; code <= 12; ++code) {
        // The assert ends the test on a missing button, because the next line dereferences it.
        ASSERT_NE(home->deskButton(code), nullptr) << code;
        locks += home->deskButton(code)->getChildByName("lock") != nullptr;
    }
    // The single lock agrees with the row for desk 11 below, the one desk that is expected to open
    // nothing.
    EXPECT_EQ(locks, 1);
    // `role` 1, `equip` "3", `msg` 2, `guild` "1"; `stone` 0
    for (const int code : {1, 2, 5, 10})
        EXPECT_TRUE(home->deskDot(code)->isVisible()) << code;
    EXPECT_FALSE(home->deskDot(3)->isVisible());
    for (const int code : {1, 3, 110})
        EXPECT_TRUE(home->topDot(code)->isVisible()) << code;
    EXPECT_FALSE(home->topDot(2)->isVisible());
    EXPECT_TRUE(home->topGlow(18)->isVisible());
    EXPECT_TRUE(home->deskTip(6)->isVisible()) << "the equipment task's market hint";

    struct Case {
        int code;
        std::string where, screen;
        Json args;   // null: not checked
    };
    // The rows run in this order within one session, and the two rows for desk 10 depend on it:
    // the first tap gets the reply without a guild and presents the guild list, the second gets
    // guild 5 and pushes the hall. Swapping them would fail both.
    const std::vector<Case> desk{
        {1, "pushed", "EquipListCtrl", Json()},
        {2, "pushed", "EquipListCtrl", Json()},
        {3, "pushed", "EquipListCtrl", Json()},
        {4, "presented", "SkillDetailCtrl", Json()},
        {5, "pushed", "lettersCtrl", Json()},
        {6, "presented", "MarketCtrl", Json{{"index", 2}}},
        {7, "pushed", "StoleMakeCtrl", Json()},
        {8, "pushed", "ResolveEquipCtrl", Json()},
        {9, "presented", "PurpleGoldCtrl", Json()},
        {10, "presented", "GuiListCtrl", Json()},   // the first guild reply has no guild
        {10, "pushed", "GuildHallCtrl", Json()},    // the second one has guild 5
        {11, "nothing", "", Json()},                // locked above the player's level
        {12, "pushed", "CardAtlasCtrl", Json()},
    };
    for (const Case& c : desk) {
        SCOPED_TRACE("desk " + std::to_string(c.code));
        // The home is looked up again for each row, so the loop doesn't rely on the earlier
        // pointer outliving the pushes and pops.
        app.tap(*HomeCtrl::live()->deskButton(c.code));
        // Stops as soon as a screen is up. The result is deliberately not checked, because desk 11
        // has to run out the whole wait with nothing opened.
        app.runUntil([&] { return opened().first != "nothing"; }, 1);
        app.advance(0.2);
        const auto [where, screen] = opened();
        EXPECT_EQ(where, c.where);
        if (c.where != "nothing") {
            EXPECT_EQ(openedName(), c.screen);
            if (!c.args.is_null()) {
                // Arguments can be read only from a placeholder, so a row that gives args needs
                // its screen in the openAsPlaceholders list above.
                ASSERT_NE(screen, nullptr);
                EXPECT_EQ(screen->args(), c.args);
            }
        }
        clearStacks();
    }
    EXPECT_NE(app.findByText("等级达到30级后开启"), nullptr) << "the lock's toast";
    // One request for each of the two desk 10 taps, so the second tap asks again and doesn't reuse
    // the first reply.
    EXPECT_EQ(requestCount("/guild/index"), 2u);

    // Icons 108 and 101 must exist and take the tap, yet open nothing. The args stay null because
    // this loop doesn't compare them.
    const std::vector<Case> top{
        {18, "pushed", "ActivityOneDay", Json()},      {1, "presented", "VIPAwardCtrl", Json()},
        {2, "presented", "LandingAwardCtrl", Json()},  {3, "presented", "LevelAwardCtrl", Json()},
        {4, "pushed", "ActivityList", Json()},         {110, "presented", "OperatingActivitiesCtrl", Json()},
        {108, "nothing", "", Json()},                  {101, "nothing", "", Json()},
    };
    for (const Case& c : top) {
        SCOPED_TRACE("top " + std::to_string(c.code));
        app.tap(*HomeCtrl::live()->topIcon(c.code));
        app.runUntil([&] { return opened().first != "nothing"; }, 1);
        app.advance(0.2);
        EXPECT_EQ(opened().first, c.where);
        if (c.where != "nothing")
            EXPECT_EQ(openedName(), c.screen);
        clearStacks();
    }
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(HomeTabFlow, NavigationCode51ReachesTheCardListAndPressesItsSaleButton)
{
    ASSERT_NE(openHome(), nullptr);
    auto frame = std::make_shared<SaleRecordingFrame>();
    // The recording frame has to be set before the action runs, or the sale press would go to the
    // frame set earlier. The test keeps its own shared pointer so it can read the names
    // afterwards.
    app.context().setFrame(frame);
    main->executeAction(Json{{"action", 2}, {"url", 51}});
    app.advance(0.2);
    EXPECT_EQ(opened().first, "pushed");
    EXPECT_EQ(openedName(), "EquipListCtrl");
    ASSERT_NE(EquipListCtrl::live(), nullptr);
    EXPECT_EQ(EquipListCtrl::live()->showType(), 1);
    // Comparing the whole vector checks the count too: a second press, or one for another list,
    // would fail.
    EXPECT_EQ(frame->sales, std::vector<std::string>{"EquipListCtrl"});
}

}  // namespace
