/*
 * Checks the display helpers that build greyed subtrees, nine-slice boards, closable boards, head
 * bars, arrows and progress bars. Each test builds small node trees, calls a helper and reads back
 * the resulting properties. The arrow test also adds nodes to the running scene and advances the
 * engine's time, because its result is a movement. Picture files exist only where a test writes
 * them, so other checks rely on the path a sprite reports as missing.
 */
#include "PanelsFixture.h"

#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

namespace {

class Panels : public PanelsFixture {};

// Returns the first menu item in drawing order, or null if the tree has none. The pointer is
// borrowed from the tree, so it is valid only while the node stays alive.
engine::MenuItem* firstMenuItem(engine::Node& node)
{
    engine::MenuItem* found = nullptr;
    // The walk visits every node, so the check on found keeps later items from replacing the
    // first.
    node.forEachInDrawOrder([&](engine::Node& n) {
        if (!found)
            found = dynamic_cast<engine::MenuItem*>(&n);
    });
    return found;
}

TEST_F(Panels, GreySubtreeTurnsChildlessLabelsWhite)
{
    for (float k : {0.4f, 0.28f}) {
        auto root = engine::Node::create<engine::Node>();
        auto picture = engine::Sprite::create();
        auto label = display::newLabel("name", 20);
        // Starting from red makes the change to white visible below; an untouched label would keep
        // its red.
        label->setColor({255, 0, 0});
        auto group = engine::Node::create<engine::Node>();
        auto grandchild = engine::Sprite::create();
        auto deepLabel = display::newLabel("deep", 20);
        auto parentLabel = display::newLabel("with child", 20);
        // This child is the only thing that sets parentLabel apart from the two labels that must
        // not turn grey.
        parentLabel->addChild(engine::Sprite::create());
        group->addChild(grandchild);
        group->addChild(deepLabel);
        root->addChild(picture);
        root->addChild(label);
        root->addChild(group);
        root->addChild(parentLabel);

        display::darkNode(root.get(), k);
        EXPECT_TRUE(root->isGrey());
        EXPECT_TRUE(picture->isGrey());
        // The strength is read as displayed on a direct child here and on a grandchild below, so k
        // has to arrive unchanged at both depths.
        EXPECT_FLOAT_EQ(picture->getDisplayedGreyStrength(), k);
        EXPECT_FALSE(label->isGrey());
        EXPECT_EQ(label->getColor(), engine::Color3B::white());
        EXPECT_TRUE(group->isGrey());
        EXPECT_TRUE(grandchild->isGrey());
        EXPECT_FLOAT_EQ(grandchild->getDisplayedGreyStrength(), k);
        EXPECT_FALSE(deepLabel->isGrey());
        EXPECT_TRUE(parentLabel->isGrey());   // a label with children is greyed as a group
    }
    // A null root must be accepted, with the strength left to its default; the test passes here by
    // simply returning.
    display::darkNode(nullptr);
}

TEST_F(Panels, NineSliceBoardsAndTheirAnchors)
{
    struct Case {
        std::shared_ptr<engine::NineSliceSprite> panel;
        std::string file;
        engine::Vec2 anchor;
    };
    const engine::Size size{300, 200};
    // Only the first board hangs from the middle of its top edge, at (0.5, 1). The others are
    // anchored at the lower-left corner, so callers position the two kinds differently.
    const Case cases[]{
        {display::scale9Bg(size), "uiHome/list_bg_1.png", {0.5f, 1}},
        {display::scale9DarkBg(size), "uiHome/stage_bg.png", {0, 0}},
        {display::scale9Dark1Bg(size), "uiHome/item_sub_sbg.png", {0, 0}},
        {display::scale9Dark2Bg(size), "uiHome/cardmessage_bg.png", {0, 0}},
        {display::scale9ListBg3(size), "uiHome/list_bg_3.png", {0, 0}},
    };
    for (const auto& c : cases) {
        // None of these pictures is written by the test, so the missing file names the path the
        // helper asked for, and the requested size must hold even without a picture.
        EXPECT_EQ(c.panel->getMissingFile(), c.file);
        EXPECT_EQ(c.panel->getContentSize(), size) << c.file;
        EXPECT_EQ(c.panel->getAnchorPoint(), c.anchor) << c.file;
    }
}

TEST_F(Panels, BoardCloseRemovesTheParentWithoutACallback)
{
    auto host = engine::Node::create<engine::Node>();
    auto parent = engine::Node::create<engine::Node>();
    parent->setContentSize({400, 300});
    host->addChild(parent);
    // With no size or position given, the board takes the parent's 400 x 300 and sits at its
    // middle, (200, 150).
    auto board = display::addCommonBoard(parent.get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getContentSize(), (engine::Size{400, 300}));
    EXPECT_EQ(board->getPosition(), (engine::Vec2{200, 150}));
    EXPECT_EQ(board->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    auto* close = firstMenuItem(*board);
    ASSERT_NE(close, nullptr);
    // The close item sits on the board's top edge, 5 units beyond the right one: 400 + 5 = 405.
    EXPECT_EQ(close->getPosition(), (engine::Vec2{405, 300}));
    close->activate();
    // The local shared pointer keeps the parent alive after its removal from host, so it can still
    // be asked for its parent.
    EXPECT_EQ(parent->getParent(), nullptr);

    int closed = 0;
    auto other = engine::Node::create<engine::Node>();
    host->addChild(other);
    // A given callback replaces the default removal: closing counts once and other stays in host.
    auto second = display::addCommonBoard(other.get(), engine::Size{100, 100}, engine::Vec2{0, 0}, true,
                                          [&](engine::MenuItem&) { ++closed; });
    firstMenuItem(*second)->activate();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(other->getParent(), host.get());
    // The fourth argument decides whether there is a close item at all. Without one the search
    // finds nothing, and a null parent yields no board.
    EXPECT_EQ(firstMenuItem(*display::addCommonBoard(other.get(), {}, {}, false)), nullptr);
    EXPECT_EQ(display::addCommonBoard(nullptr), nullptr);
}

TEST_F(Panels, HeadStyleAnyValuePicksTheSmallBar)
{
    // The expected heights derive from the picture heights, so both bars need real files: 120 - 44
    // = 76 and 90 - 14 = 76.
    writeImage("uiHome/title_bg_1.png", 750, 120);
    writeImage("uiHome/title_bg_0.png", 750, 90);
    struct Case {
        Json style;
        float height;
    };
    // What counts is whether a style is present, not whether it is true: only the null Json
    // selects the first bar, while false selects the small one just as 1 does.
    const Case cases[]{{Json(), 120 - 44}, {false, 90 - 14}, {1, 90 - 14}};
    for (const auto& c : cases) {
        auto parent = engine::Node::create<engine::Node>();
        parent->setContentSize({750, 1000});
        const display::CommonHead head = display::addCommonHead(parent.get(), "Title", {}, {}, true, 2, c.style);
        EXPECT_EQ(head.size, (engine::Size{750, c.height})) << c.style.dump();
        ASSERT_NE(head.title, nullptr);
        EXPECT_EQ(head.title->getString(), "Title");
        EXPECT_EQ(head.title->getName(), "headTitleLabel");
        const auto& bar = parent->getChildren().front();
        // The bar is centred on the parent's top edge, 750 / 2 = 375 across and 1000 up, and its
        // depth is the 2 passed to the helper.
        EXPECT_EQ(bar->getPosition(), (engine::Vec2{375, 1000}));
        EXPECT_EQ(bar->getLocalZOrder(), 2);
    }
}

TEST_F(Panels, ArrowTurnsAndBobsAndProgressFillsFromTheLeft)
{
    struct Case {
        int direction;
        float rotation;
        engine::Vec2 travel;
    };
    // Directions 1 to 4 turn the arrow by (direction - 1) * 90 degrees, and the odd ones bob
    // vertically, the even ones sideways. An unknown value such as 9 behaves like 1.
    const Case cases[]{{1, 0, {0, 40}}, {2, 90, {40, 0}}, {3, 180, {0, 40}}, {4, 270, {40, 0}}, {9, 0, {0, 40}}};
    for (const auto& c : cases) {
        auto arrow = display::createArrow(c.direction);
        EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation);
        scene().addChild(arrow);
        // One bob takes 1.2 s: after 0.6 s the arrow is at the far end, 40 units out, and after
        // another 0.6 s it is back where it began.
        engineHarness().advance(0.6);
        EXPECT_NEAR(arrow->getPositionX(), c.travel.x, 0.5f) << c.direction;
        EXPECT_NEAR(arrow->getPositionY(), c.travel.y, 0.5f) << c.direction;
        engineHarness().advance(0.6);
        EXPECT_NEAR(arrow->getPositionY(), 0, 0.5f);
        arrow->removeFromParent();
    }
    // Only the background is written, so the 200 x 20 size must come from it and not from the bar
    // picture.
    writeImage("bar_bg.png", 200, 20);
    auto bar = display::creaeProgress("bar_bg.png", "bar.png");
    EXPECT_EQ(bar->getContentSize(), (engine::Size{200, 20}));
    EXPECT_EQ(bar->progress->getType(), engine::ProgressTimer::Type::Bar);
    // A midpoint at x 0 with a change rate of 1 across and 0 up pins the left edge and lets only
    // the width grow.
    EXPECT_EQ(bar->progress->getMidpoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_EQ(bar->progress->getBarChangeRate(), (engine::Vec2{1, 0}));
    EXPECT_EQ(display::getMax(3, 3), 3);
    EXPECT_EQ(display::getMax(2.5, 4.0), 4.0);
}

}  // namespace
