/*
 * Checks the tab bar by itself: where its buttons sit, which touches count, and how the message
 * dots and the blink behave. The fixture puts a six-tab bar on an empty scene and collects in one
 * list the tabs its handler receives. Tests touch the bar in window coordinates, which match the
 * bar's own because it sits at the origin, and step the engine clock before reading results, since
 * clicks and fades take time.
 */
#include "app/frame/TabBar.h"

#include "app/core/support/TestApp.h"
#include "engine/core/Scene.h"
#include "harness/EngineHarness.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The bar on an empty running scene at the origin, with the tabs the handler got.
class TabBarTest : public ::testing::Test {
protected:
    TabBarTest()
    {
        m_engine.runEmptyScene();
        // Entry 0 stays empty so that a tab's number is its index in the list; the layout test
        // finds no button for it.
        std::vector<TabBar::Images> images(1);
        for (int tab = 1; tab <= 6; ++tab)
            images.push_back({"uiHome/nav_" + std::to_string(tab) + "_0.png",
                              "uiHome/nav_" + std::to_string(tab) + "_1.png"});
        bar = engine::Node::create<TabBar>(images, "uiHome/home_down_bg.png", [this](int tab) { taps.push_back(tab); });
        m_engine.scene()->addChild(bar);
        m_engine.stepFrame();
    }

    // The margin of 8 out of 255 allows for the clock moving in whole frames, which need not land
    // exactly on the asked time.
    void expectOpacities(int tab, int normal, int selected, const char* when)
    {
        EXPECT_LE(std::abs(bar->normalImage(tab)->getOpacity() - normal), 8) << when;
        EXPECT_LE(std::abs(bar->selectedImage(tab)->getOpacity() - selected), 8) << when;
    }

    // Members are destroyed in reverse order, so the fixture lets go of the bar before the engine
    // and the app go.
    apptest::TestApp m_app;
    EngineHarness m_engine;
    std::shared_ptr<TabBar> bar;
    std::vector<int> taps;
};

TEST_F(TabBarTest, ButtonsSitAlongTheBottomOfTheBar)
{
    EXPECT_EQ(bar->getContentSize(), (engine::Size{750, 160}));
    struct Case {
        int tab;
        float left;
    };
    // Six buttons share the 750 width, 125 each, so tab n starts at (n - 1) * 125: tab 4 at 375.
    // The image centre at 62.5 is half a button.
    for (const Case c : {Case{1, 0}, Case{2, 125}, Case{4, 375}, Case{6, 625}}) {
        UIButton* button = bar->button(c.tab);
        ASSERT_NE(button, nullptr) << c.tab;
        EXPECT_EQ(button->getTag(), c.tab);
        // The touch area ends where the tab screens begin, 60 under the bar's top.
        EXPECT_EQ(button->getBoundingBox(), (engine::Rect{c.left, 0, 125, 100})) << c.tab;
        EXPECT_EQ(bar->normalImage(c.tab)->getPosition(), (engine::Vec2{62.5f, 70})) << c.tab;
        engine::Node* dot = bar->dot(c.tab);
        EXPECT_EQ(dot->getPosition(), (engine::Vec2{95, 80})) << c.tab;
        EXPECT_FLOAT_EQ(dot->getScale(), 0.7f);
        EXPECT_FALSE(dot->isVisible());
        EXPECT_FALSE(bar->selectedImage(c.tab)->isVisible()) << "no selected look at rest";
    }
    EXPECT_EQ(bar->button(0), nullptr);
    EXPECT_EQ(bar->button(7), nullptr);
}

TEST_F(TabBarTest, TappingAButtonHandsItsTabToTheHandler)
{
    for (int tab = 1; tab <= 6; ++tab) {
        m_engine.tap(*bar->button(tab));
        m_engine.advance(0.2);   // the click follows the press animation
    }
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // At y 110 the touch is above the 100-high button, so the count stays at six although the
    // image is drawn there.
    m_engine.tap(engine::Vec2{62.5f, 110});   // on the image, over a tab screen's bottom edge
    m_engine.advance(0.2);
    EXPECT_EQ(taps.size(), 6u);
}

TEST_F(TabBarTest, SelectedImageShowsOnlyWhilePressed)
{
    // Tab 2 spans x 125 to 250, so this point falls inside it.
    m_engine.press({189.5f, 60});
    EXPECT_TRUE(bar->selectedImage(2)->isVisible());
    m_engine.release({189.5f, 60});
    m_engine.advance(0.2);
    EXPECT_FALSE(bar->selectedImage(2)->isVisible());
    EXPECT_EQ(taps, (std::vector<int>{2}));
}

TEST_F(TabBarTest, NewMessageDotFollowsTheCount)
{
    struct Case {
        int tab;
        int count;
        bool shown;
    };
    // Only a count above zero shows the dot; 0 and -1 both hide one that was showing.
    for (const Case c : {Case{6, 3, true}, Case{6, 0, false}, Case{3, 3, true}, Case{3, -1, false}}) {
        bar->setNewMsg(c.tab, c.count);
        EXPECT_EQ(bar->dot(c.tab)->isVisible(), c.shown) << c.tab << " " << c.count;
    }
    bar->setNewMsg(9, 3);   // no such tab
    bar->setNewMsg(0, 3);
    EXPECT_EQ(bar->dot(9), nullptr);
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_FALSE(bar->dot(tab)->isVisible()) << tab;
}

TEST_F(TabBarTest, BlinkCrossFadesTheImagesAndStopsClean)
{
    bar->setTabBarAni(3, true);
    bar->setTabBarAni(3, true);   // again while blinking: still one blink
    EXPECT_TRUE(bar->isBlinking(3));
    EXPECT_EQ(bar->button(3)->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(bar->selectedImage(3)->isVisible());

    // Each fade lasts 0.5 s and a round 1 s. At 0.4 s, 80% of the first fade is done, so the
    // normal image has 255 * 0.2 = 51 left and the selected one has 204. At 0.9 s the values are
    // swapped, and at 1.4 s they are back to those of 0.4 s.
    m_engine.advance(0.4);
    expectOpacities(3, 51, 204, "0.4 s: normal fading out");
    m_engine.advance(0.5);
    expectOpacities(3, 204, 51, "0.9 s: normal fading back in");
    m_engine.advance(0.5);
    expectOpacities(3, 51, 204, "1.4 s: the next round");
    EXPECT_FALSE(bar->isBlinking(2));

    // The blink is stopped in mid-fade, so both images must be put back to full opacity, or the
    // next press would show a half-faded one.
    bar->setTabBarAni(3, false);
    EXPECT_FALSE(bar->isBlinking(3));
    EXPECT_EQ(bar->button(3)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(bar->normalImage(3)->getOpacity(), 255);
    EXPECT_EQ(bar->selectedImage(3)->getOpacity(), 255);
    EXPECT_FALSE(bar->selectedImage(3)->isVisible());
    // A full round later the opacity has not moved, so no fade is still running.
    m_engine.advance(1);
    EXPECT_EQ(bar->normalImage(3)->getOpacity(), 255);
}

TEST_F(TabBarTest, SelectingATabStopsOnlyItsBlink)
{
    bar->setTabBarAni(3, true);
    bar->setTabBarAni(5, true);
    m_engine.advance(0.3);
    m_engine.tap(*bar->button(3));
    m_engine.advance(0.2);
    EXPECT_EQ(taps, (std::vector<int>{3}));
    EXPECT_FALSE(bar->isBlinking(3));
    EXPECT_EQ(bar->normalImage(3)->getOpacity(), 255);
    EXPECT_FALSE(bar->selectedImage(3)->isVisible());
    EXPECT_TRUE(bar->isBlinking(5));

    // Selecting from code reaches the handler as a tap does, and also ends that tab's blink.
    bar->setSelectedIndex(5);
    EXPECT_FALSE(bar->isBlinking(5));
    EXPECT_EQ(taps, (std::vector<int>{3, 5}));
}

TEST_F(TabBarTest, MissingImageEntriesGiveNoButton)
{
    // Three entries, the first one empty, cover tabs 1 and 2 only. Calls for tab 3 find no button
    // and do nothing.
    std::vector<TabBar::Images> images{{}, {"a.png", "b.png"}, {"c.png", "d.png"}};
    auto shortBar = engine::Node::create<TabBar>(images, "uiHome/home_down_bg.png", nullptr);
    EXPECT_NE(shortBar->button(2), nullptr);
    EXPECT_EQ(shortBar->button(3), nullptr);
    shortBar->setNewMsg(3, 1);
    shortBar->setTabBarAni(3, true);
    EXPECT_FALSE(shortBar->isBlinking(3));
    shortBar->setSelectedIndex(3);   // no handler: nothing to call
}

}  // namespace
