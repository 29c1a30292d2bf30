/*
 * Exercises the tooltip view with real touches, records and placements inside an engine harness.
 * The fixture stacks the view above a touch-counting node, so a test can tell who received a
 * touch. The placement and touch tests drive the board's position and the view's own removal; the
 * others feed JSON records and then look up named children of infoNode to check texts, pictures,
 * colours and sizes. The tests rely on SetUp having run the scene first, and several reuse one
 * view for a series of records, so a later record must fully replace what an earlier one showed.
 */
#include <gtest/gtest.h>

#include "app/core/state/AppGlobals.h"
#include "app/core/support/TestApp.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/label/Label.h"
#include "engine/render/Image.h"
#include "engine/sprites/Sprite.h"
#include "harness/EngineHarness.h"

#include <optional>
#include <string>

using engine::Size;
using engine::Vec2;

namespace {

// A tooltip over a 750 x 1334 scene, above a node that claims every touch it is offered.
class PropsDetialViewTest : public ::testing::Test {
protected:
    // The scene has to run before nodes can be added to it, and the counting node goes in before
    // the view so that the view lies above it.
    void SetUp() override
    {
        m_harness.runEmptyScene();
        below = engine::Node::create<engine::Node>();
        m_harness.scene()->addChild(below);
        auto listener = engine::TouchListener::create();
        // The comma expression counts the touch and then returns true, which claims it. No bounds
        // are checked, so the node needs no size to be offered touches anywhere in the scene.
        listener->onTouchBegan = [this](const engine::Touch&) { return ++belowTouches, true; };
        m_harness.runtime().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, below.get());
        view = engine::Node::create<PropsDetialView>(Size{750, 1334});
        m_harness.scene()->addChild(view);
        // The temporary folder becomes a search path, so pictures written there are found by their
        // relative names.
        engine::Files::instance().addSearchPath(m_dir.path(), true);
    }

    void writePicture(const std::string& relative, int w, int h)
    {
        m_dir.write(relative, "");
        // A failed ASSERT returns from this helper only; the calling test runs on, though it is
        // already marked as failed.
        ASSERT_TRUE(engine::Image(w, h, {0, 255, 0, 255}, false).savePng(m_dir / relative));
    }

    // Members are destroyed in reverse order: the nodes go first, then the folder and the harness,
    // and the app context last. Keep this order, as the view is built on both.
    apptest::TestApp m_app;
    EngineHarness m_harness;
    TempDir m_dir;
    std::shared_ptr<engine::Node> below;
    std::shared_ptr<PropsDetialView> view;
    int belowTouches = 0;
};

}  // namespace

// The board is 376 wide, anchored at the middle of its left edge, so on a 750 scene it fits up to
// x = 374. Past that it flips: 700 - 120 - 376 = 204. An item 500 wide at 400 would give -476, so
// the board goes to 374 instead. Vertically, half its height of 272 is kept free at both ends,
// which limits y to 136 through 1198.
TEST_F(PropsDetialViewTest, PlacesTheBoardBesideThePointAndFlipsNearTheRightEdge)
{
    struct Case {
        const char* what;
        Vec2 point;
        std::optional<Size> item;
        // Three states matter: an absent value allows the flip, while true and false alike
        // suppress it.
        std::optional<bool> keepSide;
        Vec2 expected;
    };
    const Case cases[] = {
        {"flips left of the item", {700, 600}, Size{120, 120}, std::nullopt, {204, 600}},
        {"flipped off the left: against the right edge", {400, 600}, Size{500, 100}, std::nullopt, {374, 600}},
        {"flips by its own width without an item size", {700, 600}, std::nullopt, std::nullopt, {324, 600}},
        {"third argument false keeps it right", {700, 600}, Size{120, 120}, false, {700, 600}},
        {"third argument true keeps it right", {700, 600}, Size{120, 120}, true, {700, 600}},
        {"just fits", {374, 600}, Size{120, 120}, std::nullopt, {374, 600}},
        {"kept above the bottom", {100, 50}, std::nullopt, std::nullopt, {100, 136}},
        {"kept below the top", {100, 1330}, std::nullopt, std::nullopt, {100, 1334 - 136}},
    };
    EXPECT_FALSE(view->backBoard->isVisible()) << "hidden until placed";
    EXPECT_EQ(view->backBoard->getContentSize(), (Size{376, 272}));
    EXPECT_EQ(view->backBoard->getAnchorPoint(), (Vec2{0, 0.5f}));
    // One view takes the rows in turn, so each placement must be computed afresh from its
    // arguments, not from where the board stood before.
    for (const auto& c : cases) {
        view->setInfoNodePosition(c.point, c.item, c.keepSide);
        EXPECT_EQ(view->backBoard->getPosition(), c.expected) << c.what;
        EXPECT_TRUE(view->backBoard->isVisible()) << c.what;
    }
}

TEST_F(PropsDetialViewTest, SwallowsEveryTouchAndRemovesItselfWhenItEnds)
{
    // The second view covers only the lower left corner; a touch elsewhere is still its own.
    for (const Vec2 point : {Vec2{375, 667}, Vec2{700, 1200}}) {
        // The first round uses the full-size view from SetUp. Its release removes it, so the
        // second round builds a 300 x 300 view and touches it at (700, 1200), well outside its
        // area.
        if (!view->getParent()) {
            view = engine::Node::create<PropsDetialView>(Size{300, 300});
            m_harness.scene()->addChild(view);
        }
        m_harness.press(point);
        EXPECT_EQ(view->getParent(), m_harness.scene()) << "still there while the finger is down";
        m_harness.release(point);
        EXPECT_EQ(view->getParent(), nullptr) << "gone when the touch ends";
    }
    EXPECT_EQ(belowTouches, 0) << "nothing underneath got a touch";
    // This tap also proves that the counting listener works; without it, the zero above could come
    // from a listener that never fires.
    m_harness.tap(Vec2{375, 667});
    EXPECT_EQ(belowTouches, 1) << "once the view is gone, touches reach what was below";
    EXPECT_TRUE(m_harness.errors().empty());
}

TEST_F(PropsDetialViewTest, ATallTextGrowsTheBoardAndAShortOneKeepsIt)
{
    // The short text leaves the board at 272, its minimum height.
    view->setTextData({{"desc", "short"}});
    EXPECT_EQ(view->backBoard->getContentSize(), (Size{376, 272}));

    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += "a long line of words that wraps ";
    view->setTextData({{"tips", longText}, {"desc", "ignored"}});
    const auto* text = dynamic_cast<engine::Label*>(view->infoNode->getChildByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), longText) << "tips first";
    const float height = text->getContentSize().height;
    // 232 is 272 less the 40 of margin, the height from which the text begins to push the board
    // taller. The checks below mean nothing unless the text passes it.
    ASSERT_GT(height, 232);
    EXPECT_FLOAT_EQ(view->backBoard->getContentSize().height, height + 40);
    EXPECT_FLOAT_EQ(view->backBoard->getContentSize().width, 376);
    EXPECT_FLOAT_EQ(text->getPositionY() + 20, height + 40) << "top 20 below the board's top";
}

TEST_F(PropsDetialViewTest, AnItemShowsItsFaceInTheFacesQualityAndItsOwnTexts)
{
    // The quality sits only in the face record, so the purple name colour checked below must come
    // from there. The picture's name joins type and ico: 3 and 6 give card_3_6.
    view->setData({{"name", "Sword"}, {"info", "sharp"}, {"face", {{"type", 3}, {"ico", 6}, {"sort", 3}}}});
    const engine::Node* info = view->infoNode.get();
    auto* button = dynamic_cast<FaceButton*>(info->getChildByName("face"));
    ASSERT_NE(button, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(button->faceNode->getChildByName("picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getMissingFile(), "cardEquip/card_3_6.png") << "the face's picture";
    EXPECT_NEAR(button->getBoundingBox().size.width, 95, 0.01);
    EXPECT_NEAR(button->getBoundingBox().minX(), 20, 0.01);
    EXPECT_NEAR(button->getBoundingBox().maxY(), 272 - 20, 0.01);
    const auto* name = dynamic_cast<engine::Label*>(info->getChildByName("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Sword");
    EXPECT_EQ(name->getColor(), gameSys().purpleColor);
    EXPECT_EQ(info->getChildByName("desc")->dumpText(), "sharp");

    // Holding the old node keeps its address from being reused, so equal pointers really mean the
    // same node.
    auto before = view->infoNode;
    view->setData(Json());
    EXPECT_EQ(view->infoNode, before) << "an absent record changes nothing";
}

TEST_F(PropsDetialViewTest, AnEquipmentSkillShowsItsPictureOnlyWhenItExists)
{
    // The picture is 190 wide on disk and must show at 95, which proves that it is scaled.
    writePicture("equipSkill/card_10_4.png", 190, 190);
    view->setData_RebornSkillView({{"title", "Burn"}, {"face", {{"ico", 4}}}});
    const auto* picture = view->infoNode->getChildByName("picture");
    ASSERT_NE(picture, nullptr) << "the id of the face";
    EXPECT_NEAR(picture->getBoundingBox().size.width, 95, 0.01);
    EXPECT_EQ(view->infoNode->getChildByName("name")->dumpText(), "Burn");
    EXPECT_EQ(view->infoNode->getChildByName("name")->getColor(), gameSys().yellowColor);

    // These follow a record that did show a picture, so they also check that the old one is gone.
    // They cover no id at all, an id without a file, and an id that is path text.
    for (const Json& record : {Json{{"name", "x"}}, Json{{"ico", 5}}, Json{{"ico", "../4"}}}) {
        view->setData_RebornSkillView(record);
        EXPECT_EQ(view->infoNode->getChildByName("picture"), nullptr) << record;
    }
}

TEST_F(PropsDetialViewTest, ACombatantTipGrowsWithItsSkillRows)
{
    const Json skill = {{"type", 20}, {"ico", 1}, {"name", "Strike"}, {"sort", 2}};
    struct Case {
        size_t skills;
        float height;
    };
    // Skills go two to a row and each row adds 65 to a base of 123: three or four skills make two
    // rows and 253, five make three rows and 318.
    for (const Case c : {Case{3, 253}, Case{0, 123}, Case{4, 253}, Case{5, 318}}) {
        view->setInfoNodePosition({100, 600});
        Json fighter = {{"name", "Ann"}, {"sort", 1}, {"level", 30}, {"ico", 2}};
        // Without skills the key is left out altogether, so the tip must cope with an absent list,
        // not just an empty one.
        if (c.skills)
            fighter["skill"] = Json::array();
        for (size_t i = 0; i < c.skills; ++i)
            fighter["skill"].push_back(skill);
        view->createFightTips(fighter);
        const engine::Node* tip = view->infoNode.get();
        ASSERT_EQ(tip->getName(), "fightTips");
        EXPECT_EQ(tip->getContentSize(), (Size{375, c.height})) << c.skills << " skills";
        EXPECT_EQ(tip->getBoundingBox().origin, (Vec2{100, 600})) << "bottom left at the board's place";
        EXPECT_FALSE(view->backBoard->isVisible());
        std::vector<Vec2> cells;
        for (const auto& child : tip->getChildren())
            if (child->getName() == "skill")
                cells.push_back(child->getPosition());
        ASSERT_EQ(cells.size(), c.skills);
        for (size_t i = 0; i < cells.size(); ++i) {
            // For a height of 253 the first row's top is at 149 and the second's at 84. A cell is
            // 60 high, so the last row ends at 24, the same margin as at the left.
            const float top = c.height - 24 - 66 - 5 - 4 - 5 - static_cast<float>(i / 2) * 65;
            EXPECT_FLOAT_EQ(cells[i].x, i % 2 ? 187.5f : 24) << i;
            EXPECT_FLOAT_EQ(cells[i].y + 60, top) << i;
        }
    }
    // Four tips were built by now, so a tip left behind would raise this count.
    EXPECT_EQ(view->getChildrenCount(), 2u) << "each tip replaces the last";
}
