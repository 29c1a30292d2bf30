/*
 * Drives a menu with simulated presses, moves and releases, and checks which callback runs, which
 * state node shows and which touches pass on to a listener underneath. The shared Fixture puts
 * items, menu and listener in one scene, and its callbacks append to one log string, so an
 * activation shows as a letter and a missing one as an empty string. The steps of a touch must
 * come as press, moves, release on the same harness, because the selection made by the press is
 * what the later steps act on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/TouchListener.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/menu/MenuItemSprite.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {
// A bare node with a size is enough as an item's picture, since the tests look at size,
// visibility, scale and colour but at no pixels.
std::shared_ptr<Node> box(Size size)
{
    auto node = Node::create<Node>();
    node->setContentSize(size);
    return node;
}

// Items A at (200, 200) and B at (400, 200), 100 x 50 each, in a menu at the origin,
// over a scene listener that logs what reaches it.
struct Fixture {
    // Declared first, so the harness is built before the nodes and destroyed after them.
    EngineHarness h;
    std::shared_ptr<Menu> menu;
    std::shared_ptr<MenuItemSprite> a, b;
    std::string log;
    int belowBegan = 0;

    Fixture()
    {
        auto scene = h.runEmptyScene();
        auto below = TouchListener::create();
        // Returning false declines the touch, so the counter is the only trace that it came this
        // far.
        below->onTouchBegan = [this](const Touch&) { ++belowBegan; return false; };
        // The listener hangs on the scene and the menu is the scene's child, so the menu gets each
        // press first and can keep it from the counter.
        h.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(below, scene.get());
        // The callbacks capture this and write to log, so a Fixture must stay where it was built
        // and must not be copied.
        const auto logger = [this](const char* name) { return [this, name](MenuItem&) { log += name; }; };
        a = MenuItemSprite::create(box({100, 50}), box({100, 50}), box({100, 50}), logger("A"));
        b = MenuItemSprite::create(box({100, 50}), nullptr, nullptr, logger("B"));
        a->setPosition(200, 200);
        b->setPosition(400, 200);
        menu = Menu::create({a, b});
        scene->addChild(menu);
    }
};
} // namespace

TEST(Menu, ActivatesTheItemUnderTheReleaseOnly)
{
    struct Case {
        const char* name;
        std::vector<Vec2> path;                   // press, moves, release
        bool disableA = false, hideA = false;
        const char* activated;
        int belowBegan;                           // touches that reached the listener below
    };
    // The point (200, 300) lies 100 units above A's position while A is only 50 high, so it is
    // outside A. A press on a disabled or hidden A is not claimed and reaches the listener, hence
    // the 1 in those rows.
    const Case cases[] = {
        {"a tap", {{200, 200}, {200, 200}}, false, false, "A", 0},
        {"released outside", {{200, 200}, {200, 300}, {200, 300}}, false, false, "", 0},
        {"out and back in", {{200, 200}, {200, 300}, {210, 205}, {210, 205}}, false, false, "A", 0},
        {"slid onto the other item", {{200, 200}, {300, 200}, {400, 200}, {400, 200}}, false, false, "B", 0},
        {"released beside without a move", {{200, 200}, {600, 600}}, false, false, "", 0},
        {"begun beside every item", {{300, 300}, {200, 200}, {200, 200}}, false, false, "", 1},
        {"a disabled item", {{200, 200}, {200, 200}}, true, false, "", 1},
        {"a hidden item", {{200, 200}, {200, 200}}, false, true, "", 1},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.a->setEnabled(!c.disableA);
        f.a->setVisible(!c.hideA);
        f.h.press(c.path.front());
        // Walks only the points between press and release: a path of two points gives no move, one
        // of four gives moves to points 1 and 2.
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            f.h.move(c.path[i]);
        f.h.release(c.path.back());
        EXPECT_EQ(f.log, c.activated) << c.name;
        EXPECT_EQ(f.belowBegan, c.belowBegan) << c.name << ": the menu swallows what it claims";
        EXPECT_FALSE(f.a->isSelected()) << c.name;
        EXPECT_EQ(f.menu->getSelectedItem(), nullptr) << c.name;
    }
}

TEST(Menu, ItemsShowTheNodeOfTheirState)
{
    Fixture f;
    // One character per image, in the order normal, selected, disabled, so a state that shows two
    // nodes at once fails as well.
    const auto shown = [&] {
        std::string s;
        s += f.a->getNormalImage()->isVisible() ? "n" : "-";
        s += f.a->getSelectedImage()->isVisible() ? "s" : "-";
        s += f.a->getDisabledImage()->isVisible() ? "d" : "-";
        return s;
    };
    EXPECT_EQ(shown(), "n--");
    f.h.press({200, 200});
    EXPECT_EQ(shown(), "-s-");
    f.h.move({200, 300});
    EXPECT_EQ(shown(), "n--");
    // Ends the touch before the item is disabled, so that the next check sees the disabled state
    // alone.
    f.h.release({200, 300});
    f.a->setEnabled(false);
    EXPECT_EQ(shown(), "--d");
    f.b->selected();
    EXPECT_TRUE(f.b->getNormalImage()->isVisible()) << "no selected node: the normal one stays";
}

TEST(Menu, LabelItemGrowsWhileSelectedAndGreysWhenDisabled)
{
    Fixture f;
    // The size and the colour belong to the text node; the item takes over its size, and greying
    // must give back exactly this colour.
    auto text = box({80, 30});
    text->setColor({255, 200, 0});
    auto item = MenuItemLabel::create(text, [&](MenuItem&) { f.log += "L"; });
    item->setPosition(200, 400);
    // The item joins a menu that already exists, and its place at y 400 is clear of A and B.
    f.menu->addChild(item);
    EXPECT_EQ(item->getContentSize(), Size(80, 30));
    f.h.press({200, 400});
    EXPECT_FLOAT_EQ(item->getScale(), MenuItemLabel::kSelectedScale);
    f.h.release({200, 400});
    EXPECT_FLOAT_EQ(item->getScale(), 1);
    EXPECT_EQ(f.log, "L");
    item->setEnabled(false);
    EXPECT_EQ(text->getColor(), Color3B(126, 126, 126));
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B(255, 200, 0));
}

TEST(Menu, AMenuThatSharesItsTouchesTreatsADragAsNoTap)
{
    Fixture f;
    f.menu->setSwallowTouches(false);
    f.h.drag({200, 200}, {215, 200}, 0.2);        // stays on the item, but moves past the threshold
    EXPECT_EQ(f.log, "");
    EXPECT_EQ(f.belowBegan, 1);
    // Five units still count as a tap where fifteen did not, so the threshold lies between the
    // two.
    f.h.drag({200, 200}, {205, 200}, 0.2);
    EXPECT_EQ(f.log, "A");
}

TEST(Menu, AnItemMayRemoveItsMenuWhenActivated)
{
    Fixture f;
    // Drops the fixture's references to the menu and to A while A's callback is still running, so
    // the menu leaves the tree in the middle of a release. It also replaces A's logger, which
    // leaves B as the only item that could still write to the log.
    f.a->setCallback([&](MenuItem&) { f.menu->removeFromParent(); f.menu.reset(); f.a.reset(); });
    f.h.tap({200, 200});
    EXPECT_EQ(f.menu, nullptr);
    EXPECT_TRUE(f.h.errors().empty());
    f.h.tap({400, 200});                          // gone with its menu
    EXPECT_EQ(f.log, "");
}
