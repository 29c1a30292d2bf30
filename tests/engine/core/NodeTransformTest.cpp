/*
 * Checks the geometry of a node tree and the rules for its children. The transform cases set
 * position, anchor, scale and rotation, then compare bounding boxes or converted points with
 * numbers worked out by hand; one case reads the world transform that a visit hands to draw. The
 * tree cases cover sibling order, the cascade of opacity and colour, and changes of parent. Nodes
 * are used here without a running scene: a test builds its own tree and asks it directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/render/NullRenderer.h"

using namespace engine;

namespace {
// Compares within a tolerance because rotated corners pass through sine and cosine and can miss
// whole numbers slightly. The label names the table row that failed.
void expectRect(const Rect& actual, const Rect& expected, const std::string& label)
{
    constexpr float eps = 1e-3f;
    EXPECT_NEAR(actual.origin.x, expected.origin.x, eps) << label;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, eps) << label;
    EXPECT_NEAR(actual.size.width, expected.size.width, eps) << label;
    EXPECT_NEAR(actual.size.height, expected.size.height, eps) << label;
}
} // namespace

TEST(EngineNodeTransform, BoundingBoxInParentSpace)
{
    struct Case {
        const char* label;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect expected;                            // node 100 x 50 at (200, 300)
    };
    // The anchor is the point of the node that lands on (200, 300), and scale and rotation pivot
    // on it. For scale 2 x 3 about the centre the box is 200 x 150, so it starts at 200 - 100 =
    // 100 and 300 - 75 = 225. For the quarter turn about the corner, (x, y) becomes (y, -x): the
    // far corner (100, 50) goes to (50, -100), giving x from 200 to 250 and y from 200 to 300.
    const Case cases[] = {
        {"plain node, lower-left anchor", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
        {"centred anchor", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
        {"upper-right anchor", {1, 1}, 1, 1, 0, {100, 250, 100, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 3, 0, {100, 225, 200, 150}},
        {"mirrored: same box", {0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},
        {"mirrored about a corner anchor", {0, 0}, -1, -1, 0, {100, 250, 100, 50}},
        {"quarter turn clockwise about the centre", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
        {"quarter turn clockwise about the corner", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
        {"half turn about the corner", {0, 0}, 1, 1, 180, {100, 250, 100, 50}},
    };
    for (const auto& c : cases) {
        Node node;
        node.setContentSize({100, 50});
        node.setPosition(200, 300);
        node.setAnchorPoint(c.anchor);
        // A negative scale flips the node across its anchor, yet the expected box keeps a positive
        // size: with -1, -1 about the lower-left corner it reaches from (200, 300) back to (100,
        // 250).
        node.setScale(c.scaleX, c.scaleY);
        node.setRotation(c.rotation);
        expectRect(node.getBoundingBox(), c.expected, c.label);
    }
}

TEST(EngineNodeTransform, ClockwiseRotationTurnsRightIntoDown)
{
    Node node;
    node.setRotation(90);
    // The y axis points up, so a clockwise quarter turn takes (10, 0) to (0, -10). The node has no
    // parent, which makes its parent space the world space.
    const Vec2 p = node.convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(EngineNodeTransform, NestedConversionsRoundTrip)
{
    auto root = Node::create<Node>();
    auto middle = Node::create<Node>();
    auto leaf = Node::create<Node>();
    root->setPosition(100, 200);
    root->setScale(2);
    middle->setPosition(10, 20);
    middle->setRotation(90);
    // The anchor is a fraction of the content size, so the size is what puts the pivot at (20,
    // 20). With an empty size the pivot would be the origin and the numbers worked out below would
    // not hold.
    middle->setContentSize({40, 40});
    middle->setAnchorPoint({0.5f, 0.5f});
    leaf->setPosition(5, 0);
    leaf->setScale(-1, 1);
    root->addChild(middle);
    middle->addChild(leaf);

    // leaf origin: (5, 0) in middle; middle maps its centre (20, 20) to (10, 20), turned
    // clockwise: (5, 0) - (20, 20) = (-15, -20) -> (-20, 15); + (10, 20) = (-10, 35);
    // root doubles and moves: (80, 270).
    const Vec2 world = leaf->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 80, 1e-3);
    EXPECT_NEAR(world.y, 270, 1e-3);
    // The way back has to undo a mirror, a quarter turn, a uniform scale and three offsets in the
    // right order; points off both axes show a swapped or wrongly signed term.
    for (const Vec2 p : {Vec2{0, 0}, Vec2{3, -7}, Vec2{-12.5f, 40}}) {
        const Vec2 back = leaf->convertToNodeSpace(leaf->convertToWorldSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // A mirrored leaf maps +x to the other side.
    const Vec2 right = leaf->convertToWorldSpace({1, 0});
    // The length is 2 because of the root's scale: (1, 0) is mirrored to (-1, 0), turned to (0, 1)
    // and doubled to (0, 2).
    EXPECT_NEAR(right.y - world.y, 2, 1e-3);     // middle turned +x into -y; the mirror turns it back up
}

TEST(EngineNodeTransform, LayerIsPlacedByItsCornerAndTurnsAboutItsCentre)
{
    Layer layer;
    layer.setContentSize({100, 100});
    layer.setPosition(50, 50);
    expectRect(layer.getBoundingBox(), {50, 50, 100, 100}, "placed by the corner");
    layer.setScale(0.5f);
    // The centre of the unscaled layer is (100, 100) and stays put, so a box of 50 starts at 100 -
    // 25 = 75, although the position still reads 50.
    expectRect(layer.getBoundingBox(), {75, 75, 50, 50}, "scaled about its centre");
}

TEST(EngineNodeTransform, WorldCacheFollowsAMovedAncestorWhileHidden)
{
    // Keeps the transform passed to draw, which is the one the renderer would get.
    struct Probe : Node {
        void draw(Renderer&, const AffineTransform& world) override { lastWorld = world; }
        AffineTransform lastWorld;
    };
    NullRenderer renderer;
    auto root = Node::create<Node>();
    auto probe = Node::create<Probe>();
    root->addChild(probe);
    // The first visit gives the probe a world transform from before the move. The root then moves
    // and is visited while the probe is hidden, so a change signalled just during that pass would
    // be lost on the probe. The last visit must still hand it (30, 40).
    root->visit(renderer, AffineTransform::identity(), false);
    probe->setVisible(false);
    root->setPosition(30, 40);
    root->visit(renderer, AffineTransform::identity(), false);
    probe->setVisible(true);
    root->visit(renderer, AffineTransform::identity(), false);
    EXPECT_FLOAT_EQ(probe->lastWorld.tx, 30);
    EXPECT_FLOAT_EQ(probe->lastWorld.ty, 40);
}

TEST(EngineNodeTree, ChildrenDrawByZThenByInsertion)
{
    auto parent = Node::create<Node>();
    // Sorted by z the groups are b, e at -1, then a, c, f at 0, then d at 2; inside a group the
    // order of adding decides, which gives "beacfd".
    const struct {
        const char* name;
        int z;
    } adds[] = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}, {"f", 0}};
    for (const auto& a : adds) {
        auto child = Node::create<Node>();
        child->setName(a.name);
        parent->addChild(child, a.z);
    }
    const auto order = [&] {
        std::string s;
        for (const auto& c : parent->getChildren())
            s += c->getName();
        return s;
    };
    EXPECT_EQ(order(), "beacfd");
    parent->getChildByName("a")->setLocalZOrder(2);   // a new z goes above equals
    EXPECT_EQ(order(), "becfda");
    // Lookup by name still works after the reordering, and a tag that no child has gives null.
    EXPECT_EQ(parent->getChildByName("c")->getName(), "c");
    EXPECT_EQ(parent->getChildByTag(77), nullptr);
}

TEST(EngineNodeTree, OpacityAndColourCascadeOnlyWhenAsked)
{
    auto parent = Node::create<Node>();
    auto child = Node::create<Node>();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    // Cascading is off until it is enabled, so the parent's 128 does not reach the child yet.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    child->removeFromParent();
    // Without a parent the child shows its own 128 again; the cascade changes what is displayed
    // and leaves the set value alone.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    // The parent's colour is set while it has no child, so adding the child must bring the cascade
    // up to date. White is neutral in the product, which leaves the parent's colour as the result.
    parent->addChild(child);
    child->setColor({255, 255, 255});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
}

TEST(EngineNodeTree, RefusesToBecomeItsOwnDescendantAndMovesBetweenParents)
{
    auto a = Node::create<Node>();
    auto b = Node::create<Node>();
    auto c = Node::create<Node>();
    a->addChild(b);
    // Accepting this would make each node the ancestor of the other, and a walk down the tree
    // would never end.
    b->addChild(a);                               // a cycle: ignored
    EXPECT_EQ(a->getParent(), nullptr);
    // b still belongs to a here, so adding it to c has to take it out of a's children as well.
    c->addChild(b);                               // moved, not shared
    EXPECT_EQ(b->getParent(), c.get());
    EXPECT_EQ(a->getChildrenCount(), 0u);
}
