/*
 * Checks the rules that turn a record's loosely typed fields into a kind, an id and picture paths.
 * FaceFields reads the Json values, and the display functions build a path from kind and id, or
 * give none when the kind has no picture or the id is refused. The id test joins the two by asking
 * for a face path with each refused value.
 */
#include <gtest/gtest.h>

#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceFields.h"

namespace {

// An empty optional means that no path is expected, which differs from a path to a picture that
// does not exist.
struct PathCase {
    int kind;
    Json id;
    std::optional<std::string> face;
    std::optional<std::string> big;
};

}  // namespace

TEST(CardKindTable, GivesThePicturePathsOfEveryKind)
{
    // Kind 9 splits by id: 9900012 and 9999999 lead to skill pictures numbered by the id minus
    // 9900000 (12 and 99999), while 9899999 and 10000000 stay item pictures. The big picture keeps
    // the full id in both cases.
    const PathCase cases[] = {
        {1, 7, "cardRole/card_1_7_face.png", "cardRole/card_1_7.layout"},
        {2, 7, "cardLicense/card_2_7_face.png", "cardLicense/card_2_7.png"},
        {3, 7, "cardEquip/card_3_7.png", "cardEquip/card_3_7.png"},
        {4, 7, "cardStone/card_4_7.png", "cardStone/card_4_7.png"},
        {9, 9900012, "roleSkill/card_20_12.png", "cardItem/card_9_9900012.png"},
        {9, 9899999, "cardItem/card_9_9899999.png", "cardItem/card_9_9899999.png"},
        {9, 9999999, "roleSkill/card_20_99999.png", "cardItem/card_9_9999999.png"},
        {9, 10000000, "cardItem/card_9_10000000.png", "cardItem/card_9_10000000.png"},
        {10, 7, "equipSkill/card_10_7.png", "equipSkill/card_10_7.png"},
        {11, 7, "cardRole/card_1_7_face.png", "cardRole/card_1_7.layout"},
        {13, 7, "cardEquip/card_3_7.png", "cardEquip/card_3_7.png"},
        {20, 7, "roleSkill/card_20_7.png", std::nullopt},
        {21, 7, "roleSkill/card_20_7.png", std::nullopt},
        {23, 7, "cardEquip/card_3_7.png", std::nullopt},
        {98, 7, std::nullopt, std::nullopt},
        {99, 7, "cardOther/card_99_7_face.png", "cardOther/card_99_7.png"},
        {100, 13, "cardOther/card_default_equip_13.png", "cardOther/card_default_equip_13.png"},
        {5, 7, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display::faceImage(c.kind, c.id), c.face) << "kind " << c.kind << " id " << c.id;
        EXPECT_EQ(display::bigImage(c.kind, c.id), c.big) << "kind " << c.kind << " id " << c.id;
    }
}

TEST(CardKindTable, TakesOnlyWholeNumbersOrDigitTextAsIds)
{
    // A value converts whole or not at all, so "7a" does not give 7. Leading zeros vanish, and 7.0
    // counts as whole while 2.5 does not.
    const std::pair<Json, std::optional<std::int64_t>> cases[] = {
        {7, 7},
        {Json("7"), 7},
        {Json("0012"), 12},
        {7.0, 7},
        {Json("7a"), std::nullopt},
        {Json("../../etc/passwd"), std::nullopt},
        {Json(""), std::nullopt},
        {Json("-3"), std::nullopt},
        {-3, std::nullopt},
        {2.5, std::nullopt},
        {true, std::nullopt},
        {Json(), std::nullopt},
        {Json::array({7}), std::nullopt},
        {Json("1234567890123456789"), std::nullopt},   // too long for an id
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(FaceFields::id(value), expected) << value;
        // The id becomes part of a file path, so a refused value must yield no path either.
        if (!expected) {
            EXPECT_FALSE(display::faceImage(1, value)) << value;
        }
    }
}

TEST(CardKindTable, DrawsByUiTypeThenTypeThenRoleCard)
{
    // An unusable ui_type is passed over in favour of type, and with neither usable the kind is 1.
    const std::pair<Json, int> cases[] = {
        {{{"type", 3}, {"ui_type", 1}}, 1},
        {{{"type", 3}}, 3},
        {{{"type", "4"}}, 4},
        {{{"type", "x"}}, 1},
        {{{"ui_type", "bad"}, {"type", 9}}, 9},
        {Json::object(), 1},
        {Json(), 1},
    };
    for (const auto& [record, kind] : cases)
        EXPECT_EQ(FaceFields::drawKind(record), kind) << record;
    EXPECT_EQ(FaceFields::kind({{"type", 3}, {"ui_type", 1}}), 3) << "big faces go by type";
}
