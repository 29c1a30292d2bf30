/*
 * Checks how UIButton turns touches into clicks, sounds, long-press reports and visible feedback.
 * A touch that stays near its starting point clicks, normally a short while after the release,
 * once the shrink animation is over. Much of the table probes what may happen during that delay:
 * another touch, removal or re-adding. The last tests place a counting listener under the button
 * to see which touches it lets through.
 */
#include "quillkit/ui/UIButton.h"

#include "WidgetFixture.h"
#include "engine/events/TouchListener.h"

#include <functional>
#include <vector>

namespace {

// A 100 x 60 button centred at (200, 300) in a parent placed at (100, 100):
// on the screen it covers x 250..350 and y 370..430, its centre at (300, 400).
class UIButtonTest : public WidgetFixture {
protected:
    // Each call makes a fresh parent and button and adds them to the scene, so callers that build
    // again clear the scene first.
    void build(int scaleAble, bool longPress, bool clipped)
    {
        parent = engine::Node::create<engine::Node>();
        parent->setPosition(100, 100);
        scene().addChild(parent);
        UIButtonOptions options;
        options.scaleAble = scaleAble;
        if (clipped) {   // a list window that ends at y 395, below the button's centre
            box = engine::Node::create<engine::Node>();
            box->setContentSize({750, 395});
            scene().addChild(box);
            options.ableBox = box;
        }
        // Without longPress an empty callback is passed, so the button runs with no long-press
        // handling to report to.
        button = UIButton::create({200, 300, 100, 60}, [this](UIButton&) { ++clicks; }, options,
                                  longPress ? UIButton::StillPressedCallback([this](int state) { reports.push_back(state); })
                                            : UIButton::StillPressedCallback());
        // The rectangle's (200, 300) is the node's position; this anchor makes it the centre, and
        // the button grows on a press only when anchored there.
        button->setAnchorPoint({0.5f, 0.5f});
        parent->addChild(button);
    }

    // Takes an offset from the button's centre on the screen, so the scripts read as distances:
    // press(45) lands 5 units inside the right edge.
    [[nodiscard]] static engine::Vec2 at(float dx, float dy) { return {300 + dx, 400 + dy}; }
    void press(float dx = 0, float dy = 0) { h().press(at(dx, dy)); }
    void move(float dx, float dy = 0) { h().move(at(dx, dy)); }
    void release(float dx = 0, float dy = 0) { h().release(at(dx, dy)); }

    std::shared_ptr<engine::Node> parent, box;
    std::shared_ptr<UIButton> button;
    int clicks = 0;
    std::vector<int> reports;
};

// One row of the touch table. Counting clicks both at the release and half a second later tells a
// delayed click from an immediate one. The defaults describe a growing button without long press
// or clip box, so rows name only what differs.
struct TouchCase {
    const char* name;
    std::function<void()> script;                // ends right after the release
    int clicksAtRelease;
    int clicksLater;                             // half a second on
    int sounds;
    std::vector<int> reports = {};
    int scaleAble = 1;
    bool longPress = false;
    bool clipped = false;
};

TEST_F(UIButtonTest, TouchTable)
{
    // The distance from the press to the release decides, not the path or the button's edge:
    // moving 20 away and back to 5 clicks, and so does a release at 58, outside the 50 half width
    // but only 13 from the press at 45. The sound belongs to the release, so a drag too far still
    // sounds without clicking. A hold reports 1 when it counts as long and 0 when it ends, even if
    // the button leaves the scene, and then never clicks.
    const std::vector<TouchCase> cases{
        {"tap", [this] { press(); release(); }, 0, 1, 1},
        {"drag under 15", [this] { press(); move(10); release(10); }, 0, 1, 1},
        {"drag over 15", [this] { press(); move(20); release(20); }, 0, 0, 1},
        {"out 20 and back within 15", [this] { press(); move(20); move(5); release(5); }, 0, 1, 1},
        {"release outside the button within 15", [this] { press(45); release(58); }, 0, 1, 1},
        {"long press", [this] { press(); h().advance(0.6); release(); }, 0, 0, 1, {1, 0}, 1, true},
        {"released after 0.4 s", [this] { press(); h().advance(0.4); release(); }, 0, 1, 1, {}, 1, true},
        {"held button leaves the scene",
         [this] { press(); h().advance(0.6); button->removeFromParent(); release(); }, 0, 0, 0, {1, 0}, 1,
         true},
        {"parent hidden at release", [this] { press(); parent->setVisible(false); release(); }, 0, 0, 1},
        {"hidden button", [this] { button->setVisible(false); press(); release(); }, 0, 0, 0},
        {"disabled button", [this] { button->setTouchEnabled(false); press(); release(); }, 0, 0, 0},
        {"sound switched off on the button", [this] { button->setButtonSouond(false); press(); release(); }, 0,
         1, 0},
        {"second touch during the click delay", [this] { press(); release(); press(); release(); }, 0, 1, 1},
        {"removed during the click delay", [this] { press(); release(); button->removeFromParent(); }, 0, 0, 1},
        {"taken off and put back during the click delay",
         [this] {
             press();
             release();
             // Leaving the scene cancels the waiting click for good; being back before the delay
             // ends does not revive it.
             button->removeFromParent(false);
             parent->addChild(button);
         },
         0, 0, 1},
        {"scaleAble 0 clicks at once", [this] { press(); release(); }, 1, 1, 1, {}, 0},
        {"touch outside the clip box", [this] { press(); release(); }, 0, 0, 0, {}, 1, false, true},
        {"touch inside the clip box", [this] { press(0, -20); release(0, -20); }, 0, 1, 1, {}, 1, false, true},
    };
    for (const auto& c : cases) {
        // The sound counter keeps running across the cases, so each one compares the difference.
        const int soundsBefore = clickSounds();
        clicks = 0;
        reports.clear();
        build(c.scaleAble, c.longPress, c.clipped);
        // The scripts look up button and parent through the fixture when they run, so they could
        // be written before build made these nodes.
        c.script();
        EXPECT_EQ(clicks, c.clicksAtRelease) << c.name;
        h().advance(0.5);
        EXPECT_EQ(clicks, c.clicksLater) << c.name;
        EXPECT_EQ(clickSounds() - soundsBefore, c.sounds) << c.name;
        EXPECT_EQ(reports, c.reports) << c.name;
        // Clears the old button away, which would otherwise sit at the same spot and compete for
        // the next case's touches.
        scene().removeAllChildren();
    }
}

TEST_F(UIButtonTest, GrowsOnlyAboutItsCentreAndClicksAfterTheShrink)
{
    build(1, false, false);
    press();
    h().advance(0.15);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    release();
    // Still within the shrink: the animation is running and the click has not been delivered.
    // Another 0.1 s completes both.
    h().advance(0.05);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->isRuningAni());
    h().advance(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);

    // Anchored at its lower-left corner: no growth, and still the delayed click.
    scene().removeAllChildren();
    clicks = 0;
    build(1, false, false);
    button->setAnchorPoint({0, 0});
    h().press({350, 430});   // the box now spans x 300..400, y 400..460
    h().advance(0.15);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    h().release({350, 430});
    EXPECT_EQ(clicks, 0);
    h().advance(0.15);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, APressedStateNodeShowsInsteadOfGrowing)
{
    auto pressed = engine::Node::create<engine::Node>();
    UIButtonOptions options;
    // This node is the feedback for a press, so the button must keep its scale at 1.
    options.selectdSprite = pressed;
    int taps = 0;
    auto picture = engine::Node::create<engine::Node>();
    picture->setContentSize({80, 40});
    auto tapped = UIButton::newButtonWithNode(picture, [&](UIButton&) { ++taps; }, options);
    tapped->setPosition(300, 400);
    scene().addChild(tapped);
    EXPECT_EQ(tapped->getContentSize(), (engine::Size{80, 40}));
    // The button places the node at its own middle, half of 80 x 40, behind the picture and hidden
    // until a press.
    EXPECT_EQ(pressed->getPosition(), (engine::Vec2{40, 20}));
    EXPECT_EQ(pressed->getLocalZOrder(), -1);
    EXPECT_FALSE(pressed->isVisible());
    h().press({300, 400});
    h().advance(0.15);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FLOAT_EQ(tapped->getScale(), 1.f);
    h().release({300, 400});
    // Hidden by the release itself, with no time advanced, whereas the click still waits for its
    // delay.
    EXPECT_FALSE(pressed->isVisible());
    h().advance(0.15);
    EXPECT_EQ(taps, 1);
}

TEST_F(UIButtonTest, SwallowsOnlyWhenAsked)
{
    int below = 0;
    auto under = engine::Node::create<engine::Node>();
    scene().addChild(under, -1);
    auto listener = engine::TouchListener::create();
    // Counts the touch and claims it in one expression: after the increment the value is above 0,
    // so the result is true.
    listener->onTouchBegan = [&](const engine::Touch&) { return ++below > 0; };
    h().runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, under.get());
    build(1, false, false);
    h().tap(at(0, 0));
    EXPECT_EQ(below, 1);
    // Lets the first click's delay run out, since a second touch during it would be ignored and
    // the swallowing not tested.
    h().advance(0.2);
    button->setNextResponse(true);
    h().tap(at(0, 0));
    // The count staying at 1 means the second tap stopped at the button.
    EXPECT_EQ(below, 1);
}

TEST_F(UIButtonTest, AButtonOfAHiddenParentLetsTheTouchThrough)
{
    int below = 0;
    auto under = engine::Node::create<engine::Node>();
    scene().addChild(under, -1);
    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](const engine::Touch&) { return ++below > 0; };
    h().runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, under.get());
    build(1, false, false);
    button->setNextResponse(true);
    // The button's own visible flag stays set; a hidden ancestor alone must make it refuse the
    // touch, even though it is told to swallow.
    parent->setVisible(false);
    h().tap(at(0, 0));
    h().advance(0.2);
    EXPECT_EQ(below, 1) << "the touch reaches what lies below";
    EXPECT_EQ(clicks, 0);
    parent->setVisible(true);
    h().tap(at(0, 0));
    h().advance(0.2);
    EXPECT_EQ(below, 1) << "swallowed once the parent shows";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
