// The invite panel against the demo world's scripted invite replies: first
// with explanation lines, then without.
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/mail/FriendSharedCtrl.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/AppHarness.h"
#include "app/frame/support/SignedClient.h"

#include <gtest/gtest.h>

namespace {

constexpr double kBound = 10;

class FriendSharedCtrlTest : public ::testing::Test {
protected:
    FriendSharedCtrlTest()
    {
        frametest::signForServer3(m_app);
    }
    // Swapping in an empty scene takes the panel off the stage while m_app is still alive, and the
    // short advance lets the swap take effect.
    ~FriendSharedCtrlTest() override
    {
        m_app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        m_app.advance(0.1);
    }
    std::shared_ptr<FriendSharedCtrl> openAndWait()
    {
        auto panel = BaseCtrl::create<FriendSharedCtrl>();
        m_app.runtime().replaceScene(createScene(panel));
        // Two rows, the code and the comments, are the sign that the invite reply has been taken
        // in.
        EXPECT_TRUE(m_app.runUntil([&] { return panel->numberOfCellsInTableView(*panel->getTable()) == 2; }, kBound));
        m_app.advance(0.1);
        return panel;
    }

    AppHarness m_app{AppHarness::demoWorld()};
};

TEST_F(FriendSharedCtrlTest, TheCodeRowAlwaysAndTheCommentsRowByItsLines)
{
    auto first = openAndWait();
    auto& table = *first->getTable();
    EXPECT_EQ(first->cellSizeForTable(table, 0).height, FriendSharedCtrl::kCodeRowHeight);
    // The lower bound is 80 + 28 * 2 = 136. The height is kept because a reload must measure the
    // same value again, not add to it.
    const float withLines = first->cellSizeForTable(table, 1).height;
    EXPECT_GT(withLines, 80 + 28 * 2) << "three lines, one blank";
    EXPECT_NE(m_app.findByText("DEMO7Q2"), nullptr);
    table.reloadData(true);
    m_app.advance(0.1);
    EXPECT_EQ(first->cellSizeForTable(table, 1).height, withLines);

    // The first panel is released before the second opens. The second receives the next scripted
    // reply, which has no lines, so only the comments row shrinks to its fixed empty height.
    first->freeCustomData();
    auto second = openAndWait();
    EXPECT_EQ(second->cellSizeForTable(*second->getTable(), 1).height, FriendSharedCtrl::kEmptyCommentsHeight);
    EXPECT_NE(m_app.findByText("DEMO7Q2"), nullptr) << "the code row stays";
}

}  // namespace
