/*
 * Builds the composite face widgets from Json records and checks their text, geometry, visibility
 * and motion. Layouts and pictures that a test needs are written first, because the builders look
 * them up while they run. Tests that involve taps or movement add the widget to the scene and then
 * advance the harness clock, while the others inspect the returned node directly. Expected
 * positions are mostly derived from the measured size of a part, so they express the spacing
 * between parts.
 */
#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/support/WithTestApp.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/SceneDump.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/panels/PanelsFixture.h"

namespace {

// Inside the tests the plain name FaceButton means this fixture. The builder is reached as
// display::FaceButton and the widget class as ::FaceButton.
class FaceButton : public apptest::WithTestApp<PanelsFixture> {
protected:
    // A role card layout with the parts tagged 101, 201 and 301.
    void writeRoleLayout(int id, float width)
    {
        // The width is the one varying measure, and the height is fixed at 300. The fourth child
        // moves from x 0 to 10 over frames 0 to 10, which gives the face a timeline that can be
        // playing or stopped.
        writeFile("cardRole/card_1_" + std::to_string(id) + ".layout",
                  R"({"duration": 10, "root": {"size": [)" + std::to_string(width) +
                      R"(, 300], "children": [{"tag": 101}, {"tag": 201}, {"tag": 301},
                      {"timeline": {"position": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [10, 0]}]}}]}})");
    }
};

TEST_F(FaceButton, IsACentredButtonAroundTheFace)
{
    Json tapped;
    // The callback copies the button's data at the moment of the tap, so data assigned after
    // construction, as below, is what arrives.
    auto button = display::FaceButton({{"type", 3}, {"ico", 7}, {"sort", 2}},
                                      [&](UIButton& b) { tapped = b.data; });
    EXPECT_EQ(button->getContentSize(), (engine::Size{121, 121}));
    EXPECT_EQ(button->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    ASSERT_NE(button->faceNode, nullptr);
    // The face sits at the middle of the 121 wide button, 121 / 2 = 60.5, and is itself anchored
    // at its centre.
    EXPECT_EQ(button->faceNode->getPosition(), (engine::Vec2{60.5f, 60.5f}));
    EXPECT_EQ(button->faceNode->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    button->data = {{"id", 5}};
    button->setPosition(300, 400);
    scene().addChild(button);
    engineHarness().tap(*button);
    engineHarness().advance(0.3);
    EXPECT_EQ(tapped, (Json{{"id", 5}}));
}

TEST_F(FaceButton, NameFaceItemShowsRateBeforeName)
{
    struct Case {
        Json record;
        std::string shown;
    };
    // A rate replaces the name when both are present, and a null record gives an empty label
    // instead of no label.
    const Case cases[]{
        {{{"name", "Ann"}, {"rate", "50%"}, {"sort", 2}}, "50%"},
        {{{"name", "Ann"}}, "Ann"},
        {Json(), ""},
    };
    for (const auto& c : cases) {
        auto item = display::createNameFaceItem(c.record);
        EXPECT_EQ(item->getContentSize(), (engine::Size{118, 160}));
        auto* label = dynamic_cast<engine::Label*>(item->nameLabel.get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.shown);
        EXPECT_EQ(label->getPositionX(), 59);
        // The label hangs 24 below the lower edge of the face as drawn, so its height follows the
        // face's position and scale.
        EXPECT_FLOAT_EQ(label->getPositionY(), item->face->getBoundingBox().minY() - 24);
        auto* button = dynamic_cast<UIButton*>(item->face.get());
        ASSERT_NE(button, nullptr);
        // A null record reaches the button as an empty object, so a tap handler can look up keys
        // in its data.
        EXPECT_EQ(button->data, c.record.is_object() ? c.record : Json::object());
    }
    // With isbt off the face is still built, but it is not a button.
    NameFaceItemOptions plain;
    plain.isbt = false;
    EXPECT_EQ(dynamic_cast<UIButton*>(display::createNameFaceItem({}, plain)->face.get()), nullptr);
}

TEST_F(FaceButton, StuffCountTurnsRedWhenShort)
{
    struct Case {
        int owned, needed;
        bool red;
    };
    // Red means owned < needed. 5/5 is enough and stays normal, and so does 0/0.
    for (const Case& c : {Case{3, 5, true}, Case{5, 5, false}, Case{0, 0, false}}) {
        const Json material = {{"type", 9}, {"ico", 3}, {"name", "Ore"}, {"i_num", c.owned}, {"need_num", c.needed}};
        auto face = display::createStuffFace(material, 2);
        EXPECT_EQ(face->num->getString(), std::to_string(c.owned) + "/" + std::to_string(c.needed));
        // Comparing two booleans checks both directions: red when short, and not red otherwise.
        EXPECT_EQ(face->num->getColor() == gameSys().redColor2, c.red);
        EXPECT_EQ(face->title->getString(), "Ore");
        EXPECT_EQ(face->button->data, material);
        EXPECT_EQ(face->nameBgSprite->getPositionY(), face->getContentSize().height + 25);
    }
}

TEST_F(FaceButton, EveryNameFaceCutsALongNameToItsSlot)
{
    const std::string longName(8000, 'N');
    // The ellipsis counts towards the limit: kNameChars - 1 letters plus one sign make kNameChars
    // characters. In bytes the string is longer, since the sign takes three in UTF-8.
    const std::string cut = std::string(display::kNameChars - 1, 'N') + "\u2026";
    const Json record = {{"type", 9}, {"ico", 3}, {"sort", 2}, {"name", longName}, {"info", longName}};
    // A missing or different node gives "(none)", so the comparison fails with the builder's name
    // instead of dereferencing null.
    const auto text = [](const std::shared_ptr<engine::Node>& node) {
        auto* label = dynamic_cast<engine::Label*>(node.get());
        return label ? label->getString() : std::string("(none)");
    };
    struct Case {
        const char* builder;
        std::string shown;
    };
    const Case cases[]{
        {"name face", text(display::createNameFace(record)->nameLabel)},
        {"name face button", text(display::createNameFaceButton(record)->nameLabel)},
        {"name face item", text(display::createNameFaceItem(record)->nameLabel)},
        {"name face item's rate", text(display::createNameFaceItem({{"name", "Ann"}, {"rate", longName}})->nameLabel)},
        {"name face with info", text(display::createNameFaceWithInfo(record)->nameLabel)},
        {"stuff face", text(display::createStuffFace(record, 2)->title)},
        {"role skill face's title",
         [&] {
             // The title is a raw pointer into the face, so the lambda keeps the face alive until
             // the text has been copied out.
             auto face = display::createFace({{"type", 20}, {"ico", 1}, {"stat", 1}, {"title", longName}});
             auto* title = dynamic_cast<engine::Label*>(face->getChildByName("title"));
             return title ? title->getString() : std::string("(none)");
         }()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, cut) << c.builder;
    auto info = display::createNameFaceWithInfo(record);
    // Two nodes must carry the cut text, the name and the info line, as the record gives both the
    // same long string.
    EXPECT_EQ(engine::NodeQuery::findAll(*info, [&](const engine::Node& n) { return n.dumpText() == cut; }).size(), 2u)
        << "the info line is cut too";
}

TEST_F(FaceButton, BigFaceFallsBackFromSkinToIcoToTheFlatPicture)
{
    // Id 7 is the one role with a layout here, so skin 8 and ico 9 have to fall through.
    writeRoleLayout(7, 200);
    struct Case {
        Json record;
        bool layout;
        std::string flat;
    };
    // The order is the skin's layout, then the ico's layout, then the flat picture. When both
    // layouts are absent the flat picture is named after the ico (9), not the skin (8), and a
    // record without ids uses 0.
    const Case cases[]{
        {{{"type", 1}, {"skin", 8}, {"ico", 7}}, true, ""},           // no layout for the skin: ico's
        {{{"type", 1}, {"skin", "../x"}, {"ico", "7"}}, true, ""},    // a bad skin counts as absent
        {{{"type", 1}, {"skin", 8}, {"ico", 9}}, false, "cardRole/card_1_9.png"},
        {{{"type", 1}}, false, "cardRole/card_1_0.png"},
    };
    for (const auto& c : cases) {
        auto face = display::createBigFace(c.record);
        EXPECT_EQ(face->fromLayout, c.layout) << c.record.dump();
        EXPECT_FLOAT_EQ(face->getScaleY(), 1.25f);
        if (c.layout) {
            EXPECT_EQ(face->getContentSize(), (engine::Size{200, 300}));   // unscaled
            EXPECT_FALSE(face->timeline->isPlaying());
        } else {
            auto* flat = dynamic_cast<engine::Sprite*>(face->figure.get());
            ASSERT_NE(flat, nullptr);
            // The flat picture was never written, so the sprite reports the path it asked for,
            // which reveals the choice made.
            EXPECT_EQ(flat->getMissingFile(), c.flat);
        }
    }
    // The second argument starts the timeline, which stays still by default. A set fx mirrors the
    // face by turning the x scale negative, -1.25, while its magnitude stays the same.
    auto mirrored = display::createBigFace({{"type", 1}, {"ico", 7}, {"fx", 1}}, true);
    EXPECT_FLOAT_EQ(mirrored->getScaleX(), -1.25f);
    EXPECT_TRUE(mirrored->timeline->isPlaying());
}

TEST_F(FaceButton, BigFaceTagsFollowTheirRules)
{
    writeRoleLayout(7, 200);
    const Json record = {{"type", 1}, {"ico", 7}};
    struct Case {
        Json show12, show3;
        bool appstore;
        bool tag101, tag201, tag301;
    };
    // Tag 101 is shown unless show12 is exactly false, and 301 appears when show3 is true. Tag 201
    // stays hidden until the appstore flag is on, which reveals all three.
    const Case cases[]{
        {Json(), Json(), false, true, false, false},
        {false, true, false, false, false, true},
        {0, false, false, true, false, false},   // only exactly false hides 101
        {Json(), Json(), true, true, true, true},
    };
    for (const auto& c : cases) {
        // The flag is read while the face is being built, so it has to be set before
        // createBigFace.
        APPSTORE_CHECK() = c.appstore;
        auto face = display::createBigFace(record, false, c.show12, c.show3);
        auto* figure = face->figure.get();
        EXPECT_EQ(figure->getChildByTag(101)->isVisible(), c.tag101);
        EXPECT_EQ(figure->getChildByTag(201)->isVisible(), c.tag201);
        EXPECT_EQ(figure->getChildByTag(301)->isVisible(), c.tag301);
    }
    // The flag is set through a returned reference, so the last case's true would otherwise
    // outlast the loop.
    APPSTORE_CHECK() = false;
}

TEST_F(FaceButton, NameFacePlacesTheNameUnderTheScaledFace)
{
    const Json record = {{"type", 3}, {"ico", 7}, {"sort", 2}, {"name", "Blade"}, {"info", "Lv 3"}};
    for (float scale : {1.f, 0.5f}) {
        auto node = display::createNameFace(record, scale);
        const engine::Size face = node->face->getContentSize();
        // Scaling applies to the face but not to the 26 high strip for the name. A face 100 high
        // at scale 0.5 would give 50 + 26 = 76.
        EXPECT_EQ(node->getContentSize(), (engine::Size{face.width * scale, face.height * scale + 26}));
        EXPECT_FLOAT_EQ(node->face->getBoundingBox().minY(), 26);
        EXPECT_FLOAT_EQ(node->face->getBoundingBox().midX(), face.width * scale / 2);
        auto* name = dynamic_cast<engine::Label*>(node->nameLabel.get());
        EXPECT_EQ(name->getColor(), gameSys().blueColor);
        EXPECT_EQ(name->getOutlineWidth(), 2);
    }
    // A colour passed by the caller replaces the default blue and also drops the outline.
    auto coloured = display::createNameFace(record, 1, 20, engine::Color3B{1, 2, 3});
    EXPECT_EQ(dynamic_cast<engine::Label*>(coloured->nameLabel.get())->getOutlineWidth(), 0);

    auto button = display::createNameFaceButton(record);
    EXPECT_NE(dynamic_cast<::FaceButton*>(button->face.get()), nullptr);
    EXPECT_FLOAT_EQ(button->face->getBoundingBox().minY(), 26);   // placed by its base though centred

    auto info = display::createNameFaceWithInfo(record);
    auto* faceButton = dynamic_cast<UIButton*>(info->face.get());
    ASSERT_NE(faceButton, nullptr);
    EXPECT_EQ(faceButton->data, record);
    // The face's lower edge is measured and not fixed, because it rests 7 above the name label,
    // whose height depends on the text. The node then ends at the top of the 121 high button.
    const float base = faceButton->getBoundingBox().minY();
    EXPECT_FLOAT_EQ(base, info->nameLabel->getBoundingBox().maxY() + 7);
    EXPECT_FLOAT_EQ(info->getContentSize().height, base + 121);
}

TEST_F(FaceButton, BigCardShowsLevelOnlyAboveZero)
{
    // The card takes its size from the shadow picture, so without this file the 300 x 400
    // expectation would have no source.
    writeImage("uiCardBg/card_bg_shadow.png", 300, 400);
    struct Case {
        Json level;
        bool shown;
    };
    // Digits given as text count as a level. Zero, other text and null create no label, so
    // levelLabel must be checked for null before use.
    for (const Case& c : {Case{12, true}, Case{"7", true}, Case{0, false}, Case{"high", false}, Case{Json(), false}}) {
        auto card = display::createBigCard({{"type", 3}, {"ico", 4}, {"sort", 2}, {"level", c.level}});
        EXPECT_EQ(card->getContentSize(), (engine::Size{300, 400}));
        EXPECT_EQ(card->levelLabel != nullptr, c.shown) << c.level.dump();
        if (c.shown) {
            EXPECT_EQ(card->levelLabel->getString(), display::valueText(c.level));
        }
    }
    // Kind 100 has its own default equipment picture, while kind 1 gets a card background. The
    // second argument picks the number in both.
    EXPECT_EQ(display::bigImageBg(100, 3), "cardOther/card_default_equip_3.png");
    EXPECT_EQ(display::bigImageBg(1, 3), "uiCardBg/card_bg_3.png");
}

TEST_F(FaceButton, StageMedallionFloatsOnlyWithADelay)
{
    const Json stage = {{"ico", 7}, {"sort", 1}, {"star", 1}, {"t_star", 3}};
    auto still = display::stageFace(stage);
    auto floating = display::stageFace(stage, 0.5f);
    EXPECT_EQ(still->getContentSize(), (engine::Size{224, 224}));
    scene().addChild(still);
    scene().addChild(floating);
    // The moving part is recognised by its size, which equals the medal's own 224 x 224. Changing
    // either size would make this return null.
    auto innerOf = [](engine::Node& medal) {
        for (const auto& child : medal.getChildren())
            if (child->getContentSize() == engine::Size{224, 224})
                return child.get();
        // The cast gives both returns the same type, which a lambda without a declared return type
        // requires.
        return static_cast<engine::Node*>(nullptr);
    };
    // After 1.7 s, delay included, the floating part is at its top, 8 up, and one more second
    // brings it back to 0. The tolerance of 0.5 absorbs frame steps, while the still medal must
    // not move at all.
    engineHarness().advance(0.5 + 0.2 + 1.0);
    EXPECT_FLOAT_EQ(innerOf(*still)->getPositionY(), 0);
    EXPECT_NEAR(innerOf(*floating)->getPositionY(), 8, 0.5f);
    engineHarness().advance(1.0);
    EXPECT_NEAR(innerOf(*floating)->getPositionY(), 0, 0.5f);
}

// The test screen: a row of faces (one with a missing picture), a star row and a
// cell button, built from records alone.
TEST_F(FaceButton, TestScreenShowsFacesStarsAndACellButton)
{
    const Json faces[]{
        {{"type", 1}, {"ico", 7}, {"sort", 3}, {"star", 2}, {"level", 12}},
        {{"type", 3}, {"ico", 5}, {"sort", 2}},
        {{"type", 9}, {"ico", 9900012}, {"count", 4}},
        {{"type", 100}, {"ico", 13}, {"plus", true}},
    };
    // The centres are 140 apart: 80, 220, 360 and 500. With buttons 121 wide, that leaves a gap of
    // 19 between neighbours.
    float x = 80;
    for (const auto& record : faces) {
        auto button = display::FaceButton(record);
        button->setPosition(x, 1100);
        scene().addChild(button);
        x += 140;
    }
    auto stars = display::createStar(3, 3);
    stars->setPosition(330, 900);
    scene().addChild(stars);
    auto cell = display::createCellBt({{"btn_name", "Claim"}, {"color", 1}, {"size", 2}});
    cell->setPosition(375, 700);
    scene().addChild(cell);
    auto medal = display::stageFace({{"ico", 7}, {"sort", 1}, {"star", 2}, {"t_star", 3}}, 0.5f);
    medal->setPosition(375, 400);
    scene().addChild(medal);

    // One second passes the medal's 0.5 delay, so errors raised by its delayed movement would be
    // seen as well.
    engineHarness().advance(1.0);
    EXPECT_TRUE(engineHarness().errors().empty());
    EXPECT_NE(engineHarness().findByClass("FaceButton"), nullptr);
    EXPECT_NE(engineHarness().findByText("Claim"), nullptr);
    // The dump is Json, and the second dump() turns it into text that can be searched for the card
    // inside a button.
    const auto dump = engineHarness().dump();
    EXPECT_NE(dump.dump().find("FaceCard"), std::string::npos);
}

}  // namespace
