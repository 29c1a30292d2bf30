/*
 * Checks the main scene by itself, on a runtime that the tests step by hand: what enters on
 * display and on return, the drawing order, the bullet comments and the top bar. Screens made by
 * the fixture write to a log, and m_startLog holds what was logged while the scene first opened.
 * Player data is written straight into the shared USER_DATA() record, and the bar and tab dots are
 * expected to follow once NEED_UPDATE_USER_DATA is dispatched, so a test writes first and
 * dispatches afterwards.
 */
#include "data/JsonRead.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/TabBar.h"
#include "app/frame/headView/HomeHeadView.h"
#include "app/widgets/head/UserInfoView.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "support/ClickSounds.h"
#include "support/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using frametest::Log;
using MainSceneFrame = frametest::MainSceneFixture;

// Looks at direct children only and returns the first match, or null if there is none. The pointer
// doesn't own the node, so look it up again after anything that may close it.
engine::Node* childByClass(engine::Node& parent, const std::string& className)
{
    for (const auto& child : parent.getChildren())
        if (child->className() == className)
            return child.get();
    return nullptr;
}

TEST_F(MainSceneFrame, TheFirstDisplayEntersTheRootTwiceAndAReturnEntersOnlyTheTop)
{
    // Each step of 0 runs a frame without letting time pass, so the scene change can take effect
    // while the countdowns stay where they are.
    const auto returnFromAPushedScene = [this] {   // as after a fight
        m_runtime->pushScene(engine::Node::create<engine::Scene>());
        m_runtime->step(0);
        m_runtime->popScene();
        m_runtime->step(0);
    };
    EXPECT_EQ(m_startLog, (Log{"enter:HomeCtrl", "enter:HomeCtrl"}));
    engine::Node* background = m_main->getChildByName(MainScene::kBackgroundName);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), -1);
    // A weak pointer doesn't keep the node alive, so its expiry below proves that the old
    // background was released and not merely taken off the scene.
    const std::weak_ptr<engine::Node> firstBackground = background->shared_from_this();

    tabs().pushController(screen("deep"));
    // Cleared after the push, so the log holds only what the return causes. The home root lies
    // under "deep" and must not enter again.
    m_log->clear();
    returnFromAPushedScene();
    EXPECT_EQ(*m_log, (Log{"enter:deep"}));
    EXPECT_NE(m_main->getChildByName(MainScene::kBackgroundName), nullptr);
    EXPECT_TRUE(firstBackground.expired()) << "the background is rebuilt on each enter";

    m_main->presenModelViewCtrl(screen("modal"));
    m_log->clear();
    USER_DATA()["arena"] = {{"lock_time", 5}};
    m_runtime->pushScene(engine::Node::create<engine::Scene>());   // the countdown goes on under a fight
    // Two whole seconds take lock_time from 5 to 3. The extra 0.02 keeps rounding in the summed
    // time from missing the second tick.
    advance(2.02f);
    EXPECT_EQ(readInt(USER_DATA()["arena"], "lock_time"), 3);
    m_runtime->popScene();
    m_runtime->step(0);
    // The modal view now lies above "deep", so it alone is told of the return.
    EXPECT_EQ(*m_log, (Log{"enter:modal"}));
}

TEST_F(MainSceneFrame, ChildrenSitInTheirOrderAndANewRoleStartsOnTheStageTabWithTheTutorial)
{
    EXPECT_FALSE(MUST_GUIDE_STATE());
    EXPECT_EQ(tabs().currentIndex(), 1);
    EXPECT_TRUE(m_guides.empty());
    ASSERT_NE(m_barrage, nullptr);
    EXPECT_EQ(m_barrage->getParent(), m_main.get());
    EXPECT_EQ(m_barrage->getLocalZOrder(), MainScene::kBarrageDepth);

    // Opens the scene a second time, now for a new role. The checks above cover the ordinary start
    // on tab 1 without a guide, and those below the start on tab 3.
    openMainScene(true);
    EXPECT_TRUE(MUST_GUIDE_STATE());
    EXPECT_EQ(tabs().currentIndex(), 3);
    EXPECT_EQ(m_guides, (std::vector<Json>{{{"id", 0}}}));
    engine::Node* guide = m_main->getChildByTag(MainScene::kGuideTag);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getLocalZOrder(), MainScene::kGuideDepth);
    auto modal = screen("modal");
    m_main->presenModelViewCtrl(modal);
    const auto& order = m_main->getChildren();   // drawing order, bottom first
    // Gives a child's position in the drawing order; a node that isn't a child gets the size of
    // the list. The modal view is presented before any position is taken, so all the layers are
    // there to compare.
    const auto at = [&](const engine::Node* node) {
        return std::find_if(order.begin(), order.end(), [&](const auto& child) { return child.get() == node; }) -
               order.begin();
    };
    EXPECT_LT(at(m_main->headView()), at(m_main->tabBarController()));
    EXPECT_LT(at(m_main->tabBarController()), at(modal.get()));
    EXPECT_LT(at(modal.get()), at(m_barrage.get()));
    EXPECT_LT(at(m_barrage.get()), at(guide));
    m_main->onBackKey();   // during the tutorial the back key neither closes nor pops
    EXPECT_EQ(m_main->modalCount(), 1u);
}

TEST_F(MainSceneFrame, BulletCommentsSkipThePlayersOwnAndClosedKinds)
{
    USER_DATA()["uid"] = "100001";
    m_barrage->closedKind = 2;
    struct Case {
        Json uid;
        int kind;
        bool shown;
    };
    // The player's uid is stored as a string, but a message may carry it as a number or a string,
    // and both forms must count as the player's own. The last two rows differ only in kind, so the
    // closed kind 2 alone hides the fourth.
    const Case cases[] = {{100001, 1, false}, {"100001", 1, false}, {100002, 1, true}, {100002, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid.dump() + " kind " + std::to_string(c.kind));
        m_barrage->shown.clear();
        MainScene::showBarrageMsgWithText({{"uid", c.uid}, {"msg", "hi"}}, c.kind);
        EXPECT_EQ(m_barrage->shown.size(), c.shown ? 1u : 0u);
    }
}

TEST_F(MainSceneFrame, TappingTheTopBarOpensThePanelOnlyWhileTheBarShows)
{
    engine::Node* head = m_main->headView();
    const engine::Rect box = head->getWorldBoundingBox();
    // Centred across the bar and 10 below its upper edge, as y grows upwards.
    const engine::Vec2 point{box.midX(), box.maxY() - 10};
    const auto tap = [&] {
        m_runtime->handleTouch(engine::TouchPhase::Began, point);
        m_runtime->handleTouch(engine::TouchPhase::Ended, point);
        advance(0.2f);
    };
    // The hidden bar is tapped first, at the same point, so a panel can't be left over from an
    // earlier tap.
    m_main->setHeadViewVisible(false);
    tap();
    EXPECT_EQ(childByClass(*m_main, "UserInfoView"), nullptr);
    m_main->setHeadViewVisible(true);
    // Counting starts here, after the tap on the hidden bar, so the totals of 1 and 2 belong to
    // the opening and the closing tap.
    frametest::ClickSounds clicks;
    tap();
    engine::Node* panel = childByClass(*m_main, "UserInfoView");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(clicks.count(), 1) << "the bar's tap clicks";
    tap();   // the panel swallows the tap and closes
    advance(0.2f);
    EXPECT_EQ(childByClass(*m_main, "UserInfoView"), nullptr);
    EXPECT_EQ(clicks.count(), 2) << "and so does the panel's close";
}

TEST_F(MainSceneFrame, TheTopBarFollowsTheCountdownAndThePlayerRecord)
{
    // The countdown has to add one point, from 10 to 11, within the 1.02 seconds below, which hold
    // one whole second. The shop flag belongs to the dot on tab 6.
    USER_DATA()["ap1"] = {{"value", 10}, {"max", 50}, {"retime", 2}, {"remain", 2}};
    USER_DATA()["remind"] = {{"shop", 1}};
    m_runtime->getEventDispatcher().dispatchCustomEvent(NEED_UPDATE_USER_DATA);
    EXPECT_TRUE(tabs().tabbar().dot(6)->isVisible());
    advance(1.02f);
    ASSERT_NE(HomeHeadView::live(), nullptr);
    EXPECT_EQ(HomeHeadView::live()->apLabel()->getString(), "11/50");
    USER_DATA()["remind"] = {{"shop", 0}};
    m_runtime->getEventDispatcher().dispatchCustomEvent(NEED_UPDATE_USER_DATA);
    EXPECT_FALSE(tabs().tabbar().dot(6)->isVisible());

    // With the live bar gone, the dispatch that follows has no value to compare: it passes if the
    // event can be sent after the teardown without a crash.
    MainScene::removeMainSceneData();
    EXPECT_EQ(HomeHeadView::live(), nullptr) << "the teardown forgets the live bar";
    m_runtime->getEventDispatcher().dispatchCustomEvent(NEED_UPDATE_USER_DATA);   // nothing left to draw on
}

}  // namespace
