/*
 * Exercises the frame around the tabs without a server: the modal stack, the back key, the screen
 * stack of a tab, the placement of content and bars, tab switching, the ping and the countdown
 * over USER_DATA. Calls go through the context's frame services or straight to the scene and
 * tabs(), and both reach the same stacks. Logging screens record "enter:" and "free:" lines, and
 * the order of those lines is what many checks compare. Some effects come at once and others after
 * a few frames, which is why certain steps advance the clock first. The countdown test needs no
 * scene, as the tick is a static call.
 */
#include "app/core/BareFrameServices.h"
#include "app/frame/MainFrameServices.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using frametest::Log;
using frametest::LogCtrl;
using MainSceneTest = frametest::MainSceneFixture;

TEST_F(MainSceneTest, ModalStackIndexesAndDismissesAllTopFirst)
{
    // While a main scene is up the context's frame is its MainFrameServices, so the calls through
    // the base interface below act on m_main's stack.
    ASSERT_NE(dynamic_cast<MainFrameServices*>(&m_app.context().frame()), nullptr);
    FrameServices& frame = m_app.context().frame();
    std::vector<std::shared_ptr<LogCtrl>> views{screen("m1"), screen("m2"), screen("m3")};
    for (auto& view : views)
        frame.presenModelViewCtrl(view);
    // Drops the three "enter:" lines, so the log holds nothing but what dismissing writes.
    m_log->clear();
    EXPECT_EQ(frame.getViewCtrlByIndex(1), views[0]);
    EXPECT_EQ(frame.getViewCtrlByIndex(3), views[2]);
    // With three views open, index 4 is past the end and gives null.
    EXPECT_EQ(frame.getViewCtrlByIndex(4), nullptr);
    frame.dismissAllModelViewCtrl();
    EXPECT_EQ(*m_log, (Log{"free:m3", "free:m2", "free:m1"}));
    EXPECT_EQ(m_main->modalCount(), 0u);
    EXPECT_EQ(views[0]->getParent(), nullptr);
}

TEST_F(MainSceneTest, BackKeySkipsASelfRemovedModalAndFreesIt)
{
    auto m1 = screen("m1"), m2 = screen("m2");
    m_main->presenModelViewCtrl(m1);
    m_main->presenModelViewCtrl(m2);
    // m2 leaves the node tree but keeps its stack entry. One press of the back key frees it and
    // goes on to close m1, so the count falls from 2 to 0.
    m2->removeFromParent();
    m_log->clear();
    m_main->onBackKey();
    EXPECT_EQ(*m_log, (Log{"free:m2", "free:m1"}));
    EXPECT_EQ(m_main->modalCount(), 0u);
}

TEST_F(MainSceneTest, BackKeyTable)
{
    struct Case {
        int modals;
        int depth;
        bool guide;
        bool dialog;       // the quit dialog shows
        int modalsAfter;
        int depthAfter;    // after 0.1 s
    };
    // With no modal at depth 1 the quit dialog shows, guide or not. With two modals and no guide a
    // press closes one, 2 to 1, and leaves the depth alone. With no modal at depth 3 it pops one
    // screen, 3 to 2. During a guide, modals and deeper screens stay as they are.
    const Case cases[] = {
        {0, 1, false, true, 0, 1}, {0, 1, true, true, 0, 1}, {2, 1, false, false, 1, 1},
        {0, 3, false, false, 0, 2}, {2, 3, true, false, 2, 3}, {0, 3, true, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modals << " modals, depth " << c.depth << ", guide " << c.guide);
        // All cases share one scene, so the modals and pushed screens of the previous case are
        // cleared first. That leaves depth 1, the reason the push loop below starts at 1.
        m_main->dismissAllModelViewCtrl();
        tabs().popRootController();
        for (int i = 0; i < c.modals; ++i)
            m_main->presenModelViewCtrl(screen("m"));
        for (int i = 1; i < c.depth; ++i)
            tabs().pushController(screen("s"));
        MUST_GUIDE_STATE() = c.guide;
        m_runtime->handleKey(engine::KeyCode::Back, true);
        m_runtime->handleKey(engine::KeyCode::Back, false);
        EXPECT_EQ(m_main->exitDialogShown(), c.dialog);
        if (c.dialog) {   // a shown dialog is not shown twice
            // A second dialog would add a child to the running scene, so an unchanged child count
            // shows that the repeated press opened none.
            const size_t children = m_runtime->getRunningScene()->getChildrenCount();
            m_main->onBackKey();
            EXPECT_EQ(m_runtime->getRunningScene()->getChildrenCount(), children);
        }
        // A pop by the back key is not immediate, so the depth is read after 0.2 seconds, when it
        // has gone through.
        advance(0.2f);
        EXPECT_EQ(static_cast<int>(m_main->modalCount()), c.modalsAfter);
        EXPECT_EQ(tabs().popCount(), c.depthAfter);
        // The dialog is the last child of the running scene. It is taken off so that the next case
        // does not start with it showing.
        if (c.dialog)
            m_runtime->getRunningScene()->getChildren().back()->removeFromParent();
    }
}

TEST_F(MainSceneTest, SizeClassesPlaceTheContentAndTheBars)
{
    const GameSys& sys = gameSys();
    const float t = tabs().tabBarHeight();
    struct Case {
        engine::Size size;
        float y;
        // An empty optional expects the placement to hold no value for that bar, which is
        // different from false.
        std::optional<bool> head, bar;
    };
    // The offset follows the size: with a tab bar height t, contentSize4 sits at t - 4, while
    // contentSize5 and the 750 by 1334 size sit at 0. The last one also turns off both the head
    // and the tab bar.
    const Case cases[] = {
        {*sys.contentSize1, t, {}, {}},    {*sys.contentSize2, t, false, {}}, {*sys.contentSize3, t, false, {}},
        {*sys.contentSize4, t - 4, {}, {}}, {*sys.contentSize5, 0, {}, {}},   {*sys.contentSize6, t, {}, {}},
        {{750, 1334}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << "x" << c.size.height);
        const auto place = tabs().placementFor(c.size);
        EXPECT_FLOAT_EQ(place.y, c.y);
        EXPECT_EQ(place.head, c.head);
        EXPECT_EQ(place.tabBar, c.bar);
    }
    auto full = screen("full");
    // The placement now goes through a real push: the full size hides both bars, and popping it
    // shows them again without any time passing.
    full->setContentSize({750, 1334});
    tabs().pushController(full);
    EXPECT_FALSE(m_main->headView()->isVisible());
    EXPECT_FALSE(tabs().tabbar().isVisible());
    tabs().popController();
    EXPECT_TRUE(m_main->headView()->isVisible());
    EXPECT_TRUE(tabs().tabbar().isVisible());
}

TEST_F(MainSceneTest, PushPopRootAndReplaceInOrder)
{
    tabs().pushController(screen("a"));
    tabs().pushController(screen("b"));
    // This pop is delayed. After 0.08 seconds the log has not changed. By 0.1 seconds b is freed
    // and then a is entered again, in that order.
    tabs().popCtrl();
    advance(0.08f);   // five frames
    EXPECT_EQ(*m_log, (Log{"enter:a", "enter:b"}));
    advance(0.02f);
    EXPECT_EQ(*m_log, (Log{"enter:a", "enter:b", "free:b", "enter:a"}));
    m_log->clear();
    tabs().pushController(screen("c"));
    tabs().pushController(screen("d"));
    // Takes effect at once. Above the root lie a, c and d, which are freed from the bottom up, the
    // reverse of the modal stack's order, and then the root is entered.
    tabs().popRootController();
    EXPECT_EQ(*m_log, (Log{"enter:c", "enter:d", "free:a", "free:c", "free:d", "enter:HomeCtrl"}));
    m_log->clear();
    // The old screen is freed before the new one enters, and the depth stays 1.
    tabs().replaceCtrl(screen("r"));
    EXPECT_EQ(*m_log, (Log{"free:HomeCtrl", "enter:r"}));
    EXPECT_EQ(tabs().popCount(), 1);
}

TEST_F(MainSceneTest, SwitchIsRefusedUnderAlertAndReportsTheTab)
{
    // With an alert showing, a switch returns null, keeps tab 1 and neither frees nor enters a
    // screen.
    ALERT_SHOW() = true;
    EXPECT_EQ(m_app.context().frame().setSelectedIndex(3), nullptr);
    EXPECT_EQ(tabs().currentIndex(), 1);
    EXPECT_TRUE(m_log->empty());
    ALERT_SHOW() = false;
    auto root = m_app.context().frame().setSelectedIndex(3);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tabs().currentIndex(), 3);
    EXPECT_EQ(*m_log, (Log{"free:HomeCtrl", "enter:FBCtrl"}));
    // The root of tab 3 has contentSize2, whose placement sets the head to false, so the head view
    // is hidden after the switch.
    EXPECT_EQ(root->getContentSize(), *gameSys().contentSize2);
    EXPECT_FALSE(m_main->headView()->isVisible());
}

TEST_F(MainSceneTest, TeardownStopsThePingAndRestoresThePlaceholder)
{
    // The half second past the minute leaves room for frame rounding; one ping has gone out by
    // then.
    advance(60.5f);
    EXPECT_EQ(pings(), 1);
    // A socket message of type 2 with a null payload brings a further ping at once, without
    // waiting for the timer.
    m_main->socketReceiveCallback(2, Json());
    EXPECT_EQ(pings(), 2);
    MainScene::removeMainSceneData();
    EXPECT_EQ(MainScene::getInstance(), nullptr);
    EXPECT_NE(dynamic_cast<BareFrameServices*>(&m_app.context().frame()), nullptr);
    // The first cast shows that the placeholder is in place; this one also rules out that it is
    // still the main scene's frame.
    EXPECT_EQ(dynamic_cast<MainFrameServices*>(&m_app.context().frame()), nullptr);
    // Twice the time that brought the first ping, so a timer still running would show in the
    // count.
    advance(120);
    EXPECT_EQ(pings(), 2);
}

TEST(MainSceneCountdown, TicksStaminaAndLockTimes)
{
    apptest::TestApp app;
    struct Case {
        const char* name;
        Json before;
        std::vector<Json> afterTicks;   // USER_DATA after each tick
    };
    // One tick short of its retime: the first tick moves remain from 299 to 300 with no gain, the
    // second goes past 300, so value becomes 11 and remain returns to 0.
    const Json ap = {{"value", 10}, {"max", 50}, {"retime", 300}, {"remain", 299}};
    // At the maximum, value and remain both stay, so the 7 is kept. A lock time goes from 1 to 0
    // and stops there, and a record without one gets 0. Without a retime nothing is added, and an
    // absent record is not created.
    const Case cases[] = {
        {"a point after retime + 1", {{"ap1", ap}},
         {{{"ap1", {{"value", 10}, {"max", 50}, {"retime", 300}, {"remain", 300}}}},
          {{"ap1", {{"value", 11}, {"max", 50}, {"retime", 300}, {"remain", 0}}}}}},
        {"full stays", {{"ap1", {{"value", 50}, {"max", 50}, {"retime", 300}, {"remain", 7}}}},
         {{{"ap1", {{"value", 50}, {"max", 50}, {"retime", 300}, {"remain", 7}}}}}},
        {"lock times", {{"arena", {{"lock_time", 1}}}, {"war_arena", Json::object()}},
         {{{"arena", {{"lock_time", 0}}}, {"war_arena", {{"lock_time", 0}}}},
          {{"arena", {{"lock_time", 0}}}, {"war_arena", {{"lock_time", 0}}}}}},
        {"no retime regenerates nothing", {{"ap1", {{"value", 1}, {"max", 5}}}},
         {{{"ap1", {{"value", 1}, {"max", 5}}}}}},
        {"missing records", Json::object(), {Json::object()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        USER_DATA() = c.before;
        for (const Json& expected : c.afterTicks) {
            MainScene::countdownTick();
            // The whole of USER_DATA is compared, so a key added or dropped by the tick fails as
            // well as a wrong number.
            EXPECT_EQ(USER_DATA(), expected);
        }
    }
}

}  // namespace
