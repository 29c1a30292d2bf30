/*
 * Runs the news ticker on a null renderer in exact frame steps and checks where its strip stands.
 * A test fills "msglist" in the user data, opens the view, advances the clock and, for new lines,
 * changes the list and dispatches the refresh event. The view does not follow the list by itself;
 * the event tells it to rebuild, at once when nothing is moving or else after the current pass.
 */
#include "app/chat/HornView.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/core/state/GameTheme.h"
#include "app/core/support/TestApp.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A ticker 750 wide on the null renderer.
class HornViewTest : public ::testing::Test {
protected:
    HornViewTest() { installGameTheme(); }
    // The list must be in the user data before this call, since the first strip is built from it.
    void open()
    {
        view = engine::Node::create<HornView>(engine::Size{750, 40});
        auto scene = engine::Node::create<engine::Scene>();
        scene->addChild(view);
        runtime->runWithScene(scene);
        runtime->step(0);
    }
    void advance(double seconds)
    {
        // Time moves in whole frames, rounded to the nearest: 0.1 seconds is 6 steps.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames)
            runtime->step(1.0f / 60);
    }
    static Json line(const std::string& text) { return Json::array({{{"context", text}, {"color", "FFB578"}}}); }
    // Font, size, outline and letter spacing have to match the ticker's own labels, or the widths
    // compared with the strip would drift apart.
    static float widthOf(const std::string& text)
    {
        auto label = engine::Label::create(text, gameSys().fontName, HornView::kTextSize);
        label->enableOutline(1, engine::Label::kBlack);
        label->setLetterSpacing(-2);
        return label->getContentSize().width;
    }

    // Declared first and so destroyed last, after the view and the runtime.
    apptest::TestApp app;
    std::unique_ptr<engine::Runtime> runtime =
        std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334});
    std::shared_ptr<HornView> view;
};

TEST_F(HornViewTest, TheStripIsItsLabelsAndGapsAndCrossesAtTenMillisecondsAPixel)
{
    USER_DATA()["msglist"] = Json::array({line("Welcome to the Azure Coast"), line("Double drops")});
    open();
    // Each line brings its own gap, the last one included, so two lines have two gaps.
    const float width = widthOf("Welcome to the Azure Coast") + widthOf("Double drops") + 2 * HornView::kLineGap;
    EXPECT_NEAR(view->stripWidth(), width, 1);
    auto* strip = view->richTextNode();
    EXPECT_FLOAT_EQ(strip->getPositionX(), 650) << "a new strip starts 100 inside the right edge";
    // The time depends on the strip's width alone, although the path also includes the view's 750.
    // A strip of 900 takes 9 seconds, and a full pass covers 1650.
    const double pass = view->stripWidth() * 0.01;
    advance(pass - 0.1);
    EXPECT_LT(strip->getPositionX(), 0);
    advance(0.2);
    EXPECT_EQ(view->richTextNode(), strip) << "no rebuild due: the same strip again";
    // The clock is now 0.1 seconds into the second pass, which starts at 750. With a width of 900
    // that is 750 - 0.1 / 9 * 1650, about 732.
    EXPECT_NEAR(strip->getPositionX(), 750 - (0.1 / pass) * (view->stripWidth() + 750), 20)
        << "from the right edge";
}

TEST_F(HornViewTest, ARefreshMidPassWaitsForTheStripToLeave)
{
    USER_DATA()["msglist"] = Json::array({line("old news")});
    open();
    auto* old = view->richTextNode();
    const double pass = view->stripWidth() * 0.01;
    advance(pass / 2);
    USER_DATA()["msglist"] = Json::array({line("fresh news"), line("and more")});
    runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_horn);
    EXPECT_TRUE(view->isUpdateHornText());
    EXPECT_EQ(view->richTextNode(), old) << "the pass on screen finishes first";
    // Ends 0.1 seconds after the old pass, late enough for the rebuild and early enough to find
    // the new strip near its start.
    advance(pass / 2 + 0.1);
    EXPECT_NE(view->richTextNode(), old);
    EXPECT_EQ(view->richTextNode()->getChildrenCount(), 2u);
    EXPECT_LE(view->richTextNode()->getPositionX(), 650) << "the new lines start 100 inside the right edge";
    EXPECT_GT(view->richTextNode()->getPositionX(), 600);
}

// A strip of width 0 would have a pass of 0 seconds, so no action may run until there is something
// to show.
TEST_F(HornViewTest, AnEmptyListNeverSpinsAndARefreshStartsIt)
{
    USER_DATA()["msglist"] = Json::array();
    open();
    EXPECT_FLOAT_EQ(view->stripWidth(), 0);
    advance(2);
    EXPECT_EQ(view->richTextNode()->getNumberOfRunningActions(), 0u);
    USER_DATA()["msglist"] = Json::array({line("now there is news")});
    runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_horn);
    advance(0.1);
    EXPECT_GT(view->stripWidth(), 0);
    EXPECT_EQ(view->richTextNode()->getNumberOfRunningActions(), 1u);

    view->removeFromParent();
    USER_DATA()["msglist"] = Json::array();
    runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_horn);
    EXPECT_FALSE(view->isUpdateHornText()) << "heard only while in the scene";
}

}  // namespace
