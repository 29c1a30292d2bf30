/*
 * Checks that the board dialog keeps touches from the nodes under it, that its close button runs
 * only the handler it was given, and where its content node sits. The fixture first adds a node
 * that counts the touches reaching it; each test then opens a board above that node, so the
 * counter shows whether a touch got through. The last test puts a recording frame service into the
 * app context and reads back the chat channels the board lists.
 */
#include <gtest/gtest.h>

#include "app/core/state/AppGlobals.h"
#include "app/core/support/RecordingFrameServices.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/board/HeadBoardCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/render/Image.h"
#include "harness/EngineHarness.h"

#include <functional>
#include <memory>

using engine::Size;
using engine::Vec2;

namespace {

// A board dialog over a scene whose lower node claims every touch it is offered.
class HeadBoardCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir.write("uiHome/ico_close_0.png", "");
        ASSERT_TRUE(engine::Image(60, 60, {255, 0, 0, 255}, false).savePng(m_dir / "uiHome/ico_close_0.png"));
        engine::Files::instance().addSearchPath(m_dir.path(), true);
        m_harness.runEmptyScene();
        m_below = engine::Node::create<engine::Node>();
        m_harness.scene()->addChild(m_below);
        auto listener = engine::TouchListener::create();
        // The comma expression counts the touch and then yields true, so the node claims the touch
        // and the counter rises once for each one that gets down here.
        listener->onTouchBegan = [this](const engine::Touch&) { return ++m_belowTouches, true; };
        m_harness.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, m_below.get());
    }

    // Z-order 10 puts the board above m_below, which was added with the default order. The pointer
    // is returned because the tests take the board off again themselves.
    std::shared_ptr<HeadBoardCtrl> open(HeadBoardCtrl::CloseHandler onClose)
    {
        auto ctrl = HeadBoardCtrl::create({750, 600}, Json("board"), std::move(onClose));
        m_harness.scene()->addChild(ctrl, 10);
        return ctrl;
    }

    // Members are built in this order and destroyed in reverse, so the app outlives the harness
    // and its scene.
    apptest::TestApp m_app;
    EngineHarness m_harness;
    TempDir m_dir;
    std::shared_ptr<engine::Node> m_below;
    int m_belowTouches = 0;
};

}  // namespace

TEST_F(HeadBoardCtrlTest, SwallowsEveryTouchWhereverItLands)
{
    auto ctrl = open({});
    // The content is 600 high and centred on 1334, so it covers y 367 to 967. Only (375, 667)
    // lands on it; the other three points hit the area around it.
    for (const Vec2 point : {Vec2{5, 5}, Vec2{375, 667}, Vec2{740, 1320}, Vec2{375, 200}})
        m_harness.tap(point);
    EXPECT_EQ(m_belowTouches, 0);
    ctrl->removeFromParent();
    // The same point as the first tap above, so the count of 1 can only come from the board being
    // gone.
    m_harness.tap(Vec2{5, 5});
    EXPECT_EQ(m_belowTouches, 1) << "once it is gone, touches reach what was below";
}

TEST_F(HeadBoardCtrlTest, TheCloseButtonShowsWithOrWithoutOnClose)
{
    struct Case {
        const char* what;
        bool withOnClose;
        int expectedCalls;
    };
    for (const Case c : {Case{"no onClose: a button that does nothing", false, 0}, Case{"onClose runs", true, 1}}) {
        int calls = 0;
        auto ctrl = open(c.withOnClose ? HeadBoardCtrl::CloseHandler([&] { ++calls; }) : nullptr);
        auto* item = dynamic_cast<engine::MenuItemImage*>(m_harness.findByClass("MenuItemImage"));
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_TRUE(item->isVisible()) << c.what;
        m_harness.tap(*item);
        EXPECT_EQ(calls, c.expectedCalls) << c.what;
        EXPECT_EQ(ctrl->getParent(), m_harness.scene()) << c.what << ": the board stays";
        EXPECT_EQ(m_belowTouches, 0) << c.what;
        // The handler refers to `calls`, which ends with this pass, and findByClass must find the
        // next board's button rather than this one.
        ctrl->removeFromParent();
    }
    EXPECT_TRUE(m_harness.errors().empty());
}

TEST_F(HeadBoardCtrlTest, ContentNodeIsCentredAndTheGuildChannelIsAlwaysListed)
{
    auto frame = std::make_shared<apptest::RecordingFrameServices>();
    m_app.context().setFrame(frame);
    auto ctrl = open({});
    EXPECT_EQ(ctrl->contentNode->getContentSize(), (Size{750, 600}));
    EXPECT_EQ(ctrl->contentNode->getBoundingBox().origin, (Vec2{0, (1334 - 600) / 2.f}));

    ctrl->setDanmuData();   // a player without a guild
    ASSERT_EQ(frame->lastChannels().size(), 2u);
    EXPECT_EQ(frame->lastChannels()[0]["chat_type"], 1);
    EXPECT_EQ(frame->lastChannels()[1]["chat_type"], 7);
    EXPECT_EQ(frame->lastChannels()[1]["title"], "公会");
}
