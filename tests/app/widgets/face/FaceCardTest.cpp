/*
 * Checks how createFace turns a record into a stack of named layers: which layers exist, their
 * order, their pictures, and their place and scale. The fixture writes small pictures into a
 * temporary resource folder and remembers their paths, so a sprite can be traced back to its file.
 * Most pictures are left unwritten, and the path a sprite reports as missing then shows which file
 * was chosen. Layers are found by name, so the names are part of what the tests depend on.
 */
#include <gtest/gtest.h>

#include "app/core/support/TestApp.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "engine/label/CharMapLabel.h"
#include "engine/sprites/ResourceFixture.h"
#include "engine/sprites/Sprite.h"

#include <string>
#include <vector>

using engine::Size;
using engine::Sprite;

namespace {

// The shadow most kinds stand on. Its 132 x 132 size matches the size expected of a face that has
// a shadow, against 118 x 118 without one.
constexpr const char* kShadow = "uiCardBg/card_face_shadow.png";

// Faces over a temp resource folder holding a 132 x 132 shadow and the pictures a case writes.
class FaceCardTest : public ::testing::Test, protected ResourceFixture {
protected:
    // This runs before each test body, so every face built there finds its shadow picture.
    void SetUp() override { write(kShadow, 132, 132); }

    // Pictures have to go through here and not straight through writeImage, because shownFile
    // searches only the remembered paths.
    void write(const std::string& path, int w, int h)
    {
        writeImage(path, w, h);
        m_written.push_back(path);
    }

    // The file a sprite shows: the missing one it asked for, or the written one it holds.
    std::string shownFile(const Sprite& sprite)
    {
        // The missing path is looked at first, as it names the wanted file directly.
        if (!sprite.getMissingFile().empty())
            return sprite.getMissingFile();
        // A texture does not tell its path here, so each written path is looked up in the cache
        // and compared by identity. This relies on the cache returning the same object for the
        // same path.
        for (const auto& path : m_written)
            if (sprite.getTexture() && sprite.getTexture() == context().textures().get(path))
                return path;
        return "(none)";
    }

    // The names come in child order, so comparing the whole list checks presence, absence and
    // order at once.
    static std::vector<std::string> layerNames(const engine::Node& face)
    {
        std::vector<std::string> names;
        for (const auto& child : face.getChildren())
            names.push_back(child->getName());
        return names;
    }

    // The result is null both when the layer is absent and when it is not a sprite. Labels such as
    // "level" need their own cast. The pointer is valid only as long as the face lives.
    static Sprite* layer(const engine::Node& face, const std::string& name)
    {
        return dynamic_cast<Sprite*>(face.getChildByName(name));
    }

    apptest::TestApp m_app;
    std::vector<std::string> m_written;
};

}  // namespace

TEST_F(FaceCardTest, StacksItsLayersInTheirFixedOrder)
{
    // One record switches on every optional badge, so a layer inserted at the wrong depth changes
    // the list.
    const Json fragment = {{"type", 11},      {"ico", 5},        {"sort", 2},  {"super", 1},   {"match", 1},
                           {"support", 1},    {"plus", true},    {"star", 3},  {"level", 12}, {"vip", 2},
                           {"count", "x5"},   {"light", 1},      {"task_equip", 1}};
    // The temporary face lives until the end of the full expression, long enough for the names to
    // be copied.
    EXPECT_EQ(layerNames(*display::createFace(fragment)),
              (std::vector<std::string>{"shadow", "background", "picture", "frame", "fragment", "super", "match",
                                        "support", "plus", "star", "level", "vip", "count", "light", "task"}));

    // This skill has no shadow layer, and its lock comes after the title, so it is above the text.
    const Json lockedSkill = {{"type", 20}, {"ico", 3}, {"sort", 1}, {"stat", 2}, {"title", "locked"}};
    EXPECT_EQ(layerNames(*display::createFace(lockedSkill)),
              (std::vector<std::string>{"background", "picture", "frame", "title", "lock"}));

    // For a merged face the usual order is reversed: the shadow follows the merged pictures.
    const Json merged = {{"type", 98}, {"merge_face", Json::array({{{"ico", 1}}, {{"ico", 2}}})}};
    EXPECT_EQ(layerNames(*display::createFace(merged)), (std::vector<std::string>{"merged", "shadow"}));

    // The two badges are set after the face is built and are added last. The evolution badge, set
    // second, ends up as the last child.
    auto face = display::createFace(fragment);
    face->setBetterState(1);
    face->setEvolState(1);
    EXPECT_EQ(face->getChildren().back()->getName(), "upEvol") << "hint badges go above every layer";
}

TEST_F(FaceCardTest, PicksPicturesByKindAndCheckedFields)
{
    struct Case {
        const char* what;
        Json record;
        std::string picture;                      // "" : no picture layer
        float scale = 1;
    };
    // No picture is written for these cases, so the path compared is the one the sprite could not
    // find. ui_type beats type and ui_ico beats ico, but an unusable value falls through to the
    // next field. The scale belongs to the kind: 0.3 for 3, 0.5 for 4, 0.23 for 23, and 1 for the
    // others that show a picture.
    const std::vector<Case> cases = {
        {"only ui_ico", {{"ui_ico", 7}}, "cardRole/card_1_7_face.png"},
        {"ui_type wins", {{"type", 3}, {"ui_type", 1}, {"ico", 7}, {"sort", 2}}, "cardRole/card_1_7_face.png"},
        {"id as text", {{"type", 3}, {"ico", "7"}}, "cardEquip/card_3_7.png", 0.3f},
        {"ui_ico before ico", {{"type", 4}, {"ico", 1}, {"ui_ico", 2}}, "cardStone/card_4_2.png", 0.5f},
        {"role-skill item", {{"type", 9}, {"ico", 9900012}}, "roleSkill/card_20_12.png"},
        {"plain item", {{"type", 9}, {"ico", 9899999}}, "cardItem/card_9_9899999.png"},
        {"bad id", {{"type", 3}, {"ico", "7/../../secret"}}, ""},
        {"bad ui_ico falls to ico", {{"type", 3}, {"ui_ico", "x"}, {"ico", 8}}, "cardEquip/card_3_8.png", 0.3f},
        {"bad type counts as absent", {{"type", "three"}, {"ico", 7}}, "cardRole/card_1_7_face.png"},
        {"no ico", {{"type", 3}, {"sort", 2}}, ""},
        {"kind outside the table", {{"type", 5}, {"ico", 7}}, ""},
        {"plate", {{"type", 23}, {"ico", 4}}, "cardEquip/card_3_4.png", 0.23f},
    };
    for (const auto& c : cases) {
        auto face = display::createFace(c.record);
        Sprite* picture = layer(*face, "picture");
        // An unusable id or an unknown kind must leave the layer out altogether, not add an empty
        // sprite.
        if (c.picture.empty()) {
            EXPECT_EQ(picture, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(picture, nullptr) << c.what;
        EXPECT_EQ(shownFile(*picture), c.picture) << c.what;
        EXPECT_FLOAT_EQ(picture->getScale(), c.scale) << c.what;
    }
}

TEST_F(FaceCardTest, RoleCardsFallBackFromAMissingSkinToTheIco)
{
    // Ids 7 and 4 exist and 8 and 9 do not, which separates falling back from finding the first
    // choice.
    write("cardRole/card_1_7_face.png", 40, 30);
    write("cardRole/card_1_4_face.png", 50, 20);
    struct Case {
        const char* what;
        Json record;
        std::string picture;
    };
    // A record without a type is drawn as a role card, so the skin rule applies to it. With both
    // pictures missing, the ico's path (8) is reported and not the skin's (9). Type 11 uses the
    // same pictures but ignores skin, although the picture for 4 exists.
    const Case cases[] = {
        {"skin exists", {{"skin", 4}, {"ico", 7}}, "cardRole/card_1_4_face.png"},
        {"skin missing", {{"skin", 9}, {"ico", 7}}, "cardRole/card_1_7_face.png"},
        {"bad skin", {{"skin", "9;rm"}, {"ico", 7}}, "cardRole/card_1_7_face.png"},
        {"ui_ico missing", {{"ui_ico", 9}, {"ico", 7}}, "cardRole/card_1_7_face.png"},
        {"both missing", {{"skin", 9}, {"ico", 8}}, "cardRole/card_1_8_face.png"},
        {"fragments have no skin rule", {{"type", 11}, {"skin", 4}, {"ico", 7}}, "cardRole/card_1_7_face.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownFile(*display::createFaceIcoSprite(c.record)), c.picture) << c.what;
}

TEST_F(FaceCardTest, AMissingPictureIsAnEmptyNodeOfTheFaceSizeLoggedOnce)
{
    const Json record = {{"type", 2}, {"ico", 31}};
    // Two faces ask for the same absent file, so a message logged per sprite would be counted
    // twice below.
    auto first = display::createFace(record);
    auto second = display::createFace(record);
    Sprite* picture = layer(*first, "picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getMissingFile(), "cardLicense/card_2_31_face.png");
    // The empty sprite still has the full face size, so a missing picture does not collapse the
    // layer.
    EXPECT_EQ(picture->getContentSize(), (Size{132, 132}));
    EXPECT_EQ(logLinesMentioning("cardLicense/card_2_31_face.png"), 1u);
}

TEST_F(FaceCardTest, QualityShadowAndSizeFollowKindAndOptions)
{
    struct Case {
        const char* what;
        Json record;
        Json options;
        Size size;
        bool shadow, background, frame;
    };
    // Size follows the shadow: 132 with it, 118 without. Sort 0 is a valid quality that gives a
    // background but no frame, whereas an absent or unreadable sort gives neither. Kinds 10 and 99
    // and equipPaper records ignore sort here.
    const Case cases[] = {
        {"plain with quality", {{"type", 2}, {"sort", 3}}, {}, {132, 132}, true, true, true},
        {"sort 0: background, no frame", {{"type", 2}, {"sort", 0}}, {}, {132, 132}, true, true, false},
        {"no sort", {{"type", 2}}, {}, {132, 132}, true, false, false},
        {"bad sort counts as absent", {{"type", 2}, {"sort", "3/.."}}, {}, {132, 132}, true, false, false},
        {"shadow option false", {{"type", 2}, {"sort", 1}}, {{"shadow", false}}, {118, 118}, false, true, true},
        {"equipment skill", {{"type", 10}, {"sort", 3}}, {}, {118, 118}, false, false, false},
        {"other keeps its shadow", {{"type", 99}, {"sort", 2}}, {}, {132, 132}, true, false, false},
        {"equipPaper", {{"type", 3}, {"sort", 2}, {"equipPaper", 1}}, {}, {132, 132}, true, false, false},
        {"missing record", Json(), {}, {132, 132}, true, false, false},
    };
    for (const auto& c : cases) {
        auto face = display::createFace(c.record, c.options);
        EXPECT_EQ(face->getContentSize(), c.size) << c.what;
        // cSize repeats the content size in a field of its own, and the two must agree.
        EXPECT_EQ(face->cSize, c.size) << c.what;
        EXPECT_EQ(layer(*face, "shadow") != nullptr, c.shadow) << c.what;
        EXPECT_EQ(layer(*face, "background") != nullptr, c.background) << c.what;
        EXPECT_EQ(layer(*face, "frame") != nullptr, c.frame) << c.what;
    }
    auto skill = display::createFace({{"type", 20}, {"sort", 2}});
    EXPECT_EQ(shownFile(*layer(*skill, "frame")), "roleSkill/card_bg_2.png");
    // The skill background is drawn at 25 / 26 of its size, about 0.9615. The tolerance covers
    // float rounding.
    EXPECT_NEAR(layer(*skill, "background")->getScale(), 25.0 / 26.0, 1e-6);
    // Kinds 20 and 21 share their pictures but not their frames: 21 uses the general card frame.
    // Kind 23 replaces the shadow file itself.
    EXPECT_EQ(shownFile(*layer(*display::createFace({{"type", 21}, {"sort", 4}}), "frame")),
              "uiCardBg/card_face1_bg4.png");
    EXPECT_EQ(shownFile(*layer(*display::createFace({{"type", 23}}), "shadow")), "uiHome/qz.png");
}

TEST_F(FaceCardTest, ShowsLevelDigitsOnlyForNumbersAbove0)
{
    const std::pair<Json, std::string> cases[] = {{12, "12"}, {Json("12"), "12"}, {0, ""}, {Json("abc"), ""},
                                                  {-1, ""}};
    // An absent label is read as "", so the rejected levels expect no digits. The text "12" counts
    // as a number, while 0, -1 and "abc" do not show.
    for (const auto& [level, digits] : cases) {
        auto face = display::createFace({{"type", 2}, {"level", level}});
        auto* label = dynamic_cast<engine::CharMapLabel*>(face->getChildByName("level"));
        EXPECT_EQ(label ? label->getString() : "", digits) << level;
    }
}

TEST_F(FaceCardTest, MergedFacesPutTheirQuartersInTheCorners)
{
    auto face = display::createFace({{"type", 98}, {"merge_face", Json::array({{{"ico", 1}}, {{"ico", 2}}})}});
    const engine::Node* merged = face->getChildByName("merged");
    ASSERT_NE(merged, nullptr);
    // Only face cards are collected, so any other child of the merged node does not shift the
    // indexes used below.
    std::vector<const FaceCard*> quarters;
    for (const auto& child : merged->getChildren())
        if (const auto* quarter = dynamic_cast<const FaceCard*>(child.get()))
            quarters.push_back(quarter);
    // This has to stop the test on failure, since the loop indexes four elements.
    ASSERT_EQ(quarters.size(), 4u);
    // The centres lie d = 0.37 * 132 / 2 = 24.42 from the middle at 66, that is at 41.58 and
    // 90.42. The order is upper left, upper right, lower left, lower right.
    const float d = 0.37f * 132 / 2;
    const engine::Vec2 expected[] = {{66 - d, 66 + d}, {66 + d, 66 + d}, {66 - d, 66 - d}, {66 + d, 66 - d}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quarters[i]->getPositionX(), expected[i].x, 1e-3) << i;
        EXPECT_NEAR(quarters[i]->getPositionY(), expected[i].y, 1e-3) << i;
        EXPECT_FLOAT_EQ(quarters[i]->getScale(), 0.36f) << i;
        // All four cards are built even for two entries, and the last two simply have no picture.
        EXPECT_EQ(quarters[i]->getChildByName("picture") != nullptr, i < 2) << "only two entries: " << i;
    }
}

TEST_F(FaceCardTest, PlacesBadgesAndNumbersByTheirCorners)
{
    const Json full = {{"type", 11}, {"ico", 5},  {"match", 2},  {"support", 1}, {"plus", true},     {"star", 2},
                       {"level", 7}, {"vip", 3}, {"count", 9}, {"light", 2},   {"task_equip", "x"}};
    struct Case {
        const char* layer;
        engine::Vec2 anchor;
        engine::Vec2 position;
        float scale = 1;
    };
    const float w = 132, h = 132;
    // The anchor names the corner of the badge that is placed, and the position is where it lands
    // on the face. The level has anchor (1, 1) at (132 - 14, 132 - 10) = (118, 122), so longer
    // numbers grow to the left and stay inside the edge.
    const Case cases[] = {
        {"fragment", {0, 1}, {10, h - 10}},         {"match", {0, 1}, {14, h - 14}},
        {"support", {0.5f, 0.5f}, {35, h - 30}},   {"plus", {1, 1}, {w - 15, h - 15}},
        {"star", {0, 0}, {10, 10}, 0.65f},         {"level", {1, 1}, {w - 14, h - 10}, 0.9f},
        {"vip", {0, 1}, {7, h - 1}},               {"count", {1, 0}, {w - 14, 10}},
        {"light", {0.5f, 0.5f}, {w / 2 - 3, h / 2 + 1}}, {"task", {0.5f, 0.5f}, {w / 2, h - 24}},
    };
    auto face = display::createFace(full);
    for (const auto& c : cases) {
        const engine::Node* node = face->getChildByName(c.layer);
        ASSERT_NE(node, nullptr) << c.layer;
        EXPECT_EQ(node->getAnchorPoint(), c.anchor) << c.layer;
        // Exact comparison works because these coordinates are whole numbers, which a float holds
        // exactly. Scales such as 0.65 are not, so they get the tolerant check.
        EXPECT_EQ(node->getPosition(), c.position) << c.layer;
        EXPECT_FLOAT_EQ(node->getScale(), c.scale) << c.layer;
    }
    EXPECT_EQ(shownFile(*layer(*face, "match")), "chImage/icon_pp.png");
    EXPECT_EQ(shownFile(*layer(*face, "vip")), "uiIcon/ico_vip3.png");
    // The fields refer to the same nodes that are stacked by name, so a change through either is
    // seen through both.
    EXPECT_EQ(face->countLabel.get(), face->getChildByName("count"));
    EXPECT_EQ(face->plusView.get(), face->getChildByName("plus"));

    // The option value 1 drops the shadow here, just as false does in the size test. The face is
    // then 118 high, and the badge moves from inside the top edge, at 131 of 132, to 5 above it,
    // at 123.
    auto bare = display::createFace({{"type", 2}, {"vip", 3}}, {{"shadow", 1}});
    EXPECT_EQ(bare->getChildByName("vip")->getPosition(), (engine::Vec2{0, 118 + 5})) << "no shadow: above the top";
    EXPECT_EQ(display::createFace({{"type", 2}, {"vip", "3x"}})->getChildByName("vip"), nullptr) << "bad vip";
}
