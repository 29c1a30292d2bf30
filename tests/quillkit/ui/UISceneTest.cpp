/*
 * Checks the activity indicator a UIScene owns and the clean-up when the scene leaves the stage.
 * Starting the indicator only begins a delay; the spinner, and the blocking of touches if asked
 * for, come when that delay has passed. Each test uses the scene the fixture makes current and
 * advances its time by hand, while a counting layer shows whether touches still get through.
 */
#include "quillkit/ui/UIScene.h"

#include "WidgetFixture.h"
#include "engine/core/NodeQuery.h"
#include "engine/events/TouchListener.h"

namespace {

// A UIScene running with a layer below the indicator that counts the touches reaching it.
class UISceneTest : public WidgetFixture {
protected:
    UISceneTest()
    {
        ui = engine::Node::create<UIScene>();
        h().runtime().replaceScene(ui);
        auto layer = engine::Node::create<engine::Node>();
        ui->addChild(layer);
        listener = engine::TouchListener::create();
        // Claims every touch it sees, so the count rises by one for each touch the indicator lets
        // through.
        listener->onTouchBegan = [this](const engine::Touch&) { return ++reached > 0; };
        h().runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer.get());
    }
    // Sends a real tap and compares the count before and after it, so calling this has the side
    // effect of a touch on the scene.
    bool touchReaches()
    {
        const int before = reached;
        h().tap({375, 600});
        return reached > before;
    }

    std::shared_ptr<UIScene> ui;
    std::shared_ptr<engine::TouchListener> listener;
    int reached = 0;
};

TEST_F(UISceneTest, HoldsOneIndicatorAboveItsScreens)
{
    // Searches the whole tree by class name, so a second indicator nested deeper would be found
    // too.
    const auto indicators = engine::NodeQuery::findAll(
        *ui, [](const engine::Node& node) { return std::string(node.className()) == "UIActivityIndicator"; });
    ASSERT_EQ(indicators.size(), 1u);
    EXPECT_EQ(indicators[0]->getParent(), ui.get());
    EXPECT_EQ(indicators[0]->getLocalZOrder(), UIScene::kIndicatorDepth);
    EXPECT_EQ(indicators[0]->getContentSize(), h().runtime().getVisibleSize());
    EXPECT_FALSE(ui->activity->isSpinnerShown());
}

TEST_F(UISceneTest, IndicatorShowsOnlyAfterItsDelay)
{
    struct Case {
        const char* name;
        bool swallow;
        double stopAt;          // game seconds after the start; < 0: never stopped
        bool shownAt025, shownAt035, reachesAt035;
    };
    // The delay ends between 0.25 s and 0.35 s. The first case stops before that and must never
    // show a spinner; the other two differ only in whether the shown spinner blocks touches.
    const Case cases[] = {
        {"swallowing, answered after 0.2 s", true, 0.2, false, false, true},
        {"swallowing, answered late", true, -1, false, true, false},
        {"not swallowing", false, -1, false, true, true},
    };
    for (const auto& c : cases) {
        ui->startIndicator(c.swallow);
        // Both routes arrive at 0.25 s: 0.2 plus 0.05 with a stop between, or 0.25 plus 0.
        h().advance(c.stopAt >= 0 ? c.stopAt : 0.25);
        if (c.stopAt >= 0)
            ui->stopIndicator();
        h().advance(c.stopAt >= 0 ? 0.05 : 0);
        EXPECT_EQ(ui->activity->isSpinnerShown(), c.shownAt025) << c.name;
        EXPECT_TRUE(touchReaches()) << c.name << ": nothing blocks before the spinner shows";
        h().advance(0.1);
        EXPECT_EQ(ui->activity->isSpinnerShown(), c.shownAt035) << c.name;
        EXPECT_EQ(touchReaches(), c.reachesAt035) << c.name;
        // For the case already stopped this is a second stop, which must change nothing. For the
        // others it leaves the indicator idle for the next round.
        ui->stopIndicator();
        EXPECT_FALSE(ui->activity->isSpinnerShown()) << c.name;
        EXPECT_TRUE(touchReaches()) << c.name << ": stopping lets touches through again";
    }
}

TEST_F(UISceneTest, ARestartWaitsTheWholeDelayAgain)
{
    ui->startIndicator(true);
    h().advance(0.2);
    ui->startIndicator(true);
    h().advance(0.2);
    // 0.4 s after the first start, which would have shown the spinner by now, but only 0.2 s after
    // the second. Hidden here means that the restart dropped the first delay.
    EXPECT_FALSE(ui->activity->isSpinnerShown());
    h().advance(0.15);
    EXPECT_TRUE(ui->activity->isSpinnerShown());
    const float angle = ui->activity->indicator->getChildren()[0]->getRotation();
    h().advance(0.25);
    EXPECT_NEAR(ui->activity->indicator->getChildren()[0]->getRotation() - angle, 90, 1);   // a turn a second
}

TEST_F(UISceneTest, LeavingTheStageTakesTheBannerStack)
{
    auto banners = engine::Node::create<engine::Node>();
    ui->addChild(banners, 20, UIScene::kBannerStackTag);
    // A pushed scene covers ui without destroying it, so the banners disappear because the scene
    // removes them on leaving. The local pointer keeps the node alive for the check.
    h().runtime().pushScene(engine::Node::create<engine::Scene>());
    EXPECT_EQ(banners->getParent(), nullptr);
    EXPECT_EQ(ui->getChildByTag(UIScene::kBannerStackTag), nullptr);
}

}  // namespace
