/*
 * Checks a button built around a background node: how it takes its size and layout from that node,
 * and when a touch counts as a click. The touch test puts the button over a scene listener, so
 * each case shows both whether the handler ran and whether the press passed the button by.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/TouchListener.h"
#include "engine/menu/PictureButton.h"
#include "harness/EngineHarness.h"

using namespace engine;

TEST(PictureButton, TakesTheBackgroundsSizeAsItsChildBgSprite)
{
    EngineHarness h;
    auto background = Node::create<Node>();
    background->setContentSize({120, 60});
    auto button = PictureButton::create(background);
    EXPECT_EQ(button->getContentSize(), Size(120, 60));
    EXPECT_EQ(button->getChildByName("bgSprite"), background.get());
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The background sits in the middle of the button's own space: half of 120 x 60 is (60, 30).
    EXPECT_EQ(background->getPosition(), Vec2(60, 30));

    // A null background is accepted and gives a button of size zero.
    auto empty = PictureButton::create(std::shared_ptr<Node>());
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getBackground(), nullptr);
}

TEST(PictureButton, RunsTouchUpInsideOnAReleaseInsideOnly)
{
    struct Case {
        const char* name;
        std::vector<Vec2> path;                   // press, moves, release
        bool enabled = true, visible = true;
        int clicks;
        bool reachedBelow;
        bool highlightedAtRelease;                // just before the finger lifts
    };
    // The button is 100 x 40 and centred on (300, 300), so it covers x 250 to 350 and y 280 to
    // 320. That puts (340, 310) inside and (300, 400) outside. A press that begins outside is
    // never the button's, even if the finger later slides onto it.
    const Case cases[] = {
        {"a tap", {{300, 300}, {300, 300}}, true, true, 1, false, true},
        {"released outside", {{300, 300}, {300, 400}, {300, 400}}, true, true, 0, false, false},
        {"out and back in", {{300, 300}, {300, 400}, {340, 310}, {340, 310}}, true, true, 1, false, true},
        {"begun outside", {{100, 100}, {300, 300}, {300, 300}}, true, true, 0, true, false},
        {"disabled", {{300, 300}, {300, 300}}, false, true, 0, true, false},
        {"hidden", {{300, 300}, {300, 300}}, true, false, 0, true, false},
    };
    for (const auto& c : cases) {
        EngineHarness h;
        auto scene = h.runEmptyScene();
        bool below = false;
        auto listener = TouchListener::create();
        // Notes the press and declines it, so the listener does not take part in the rest of the
        // touch.
        listener->onTouchBegan = [&](const Touch&) { below = true; return false; };
        h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
        auto background = Node::create<Node>();
        background->setContentSize({100, 40});
        auto button = PictureButton::create(background);
        button->setPosition(300, 300);
        button->setEnabled(c.enabled);
        button->setVisible(c.visible);
        int clicks = 0;
        // The handler captures the local counter by reference; both live until the end of the same
        // case.
        button->addTouchUpInsideHandler([&](PictureButton&) { ++clicks; });
        scene->addChild(button);

        h.press(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            h.move(c.path[i]);
        // Has to be read before the release, because the release clears the highlight in every
        // case.
        EXPECT_EQ(button->isHighlighted(), c.highlightedAtRelease) << c.name;
        h.release(c.path.back());
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(below, c.reachedBelow) << c.name;
        EXPECT_FALSE(button->isHighlighted()) << c.name;
    }
}
