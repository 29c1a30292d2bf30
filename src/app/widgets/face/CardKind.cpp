/*
 * Maps a kind code and a picture id to a picture path, and a kind code to its drawing rules. The
 * lookups search one constant table, so the row pointers and references they hand out stay valid
 * for the whole run. A code outside the table gives a null row, a default row or no path,
 * depending on the method asked.
 */
#include "app/widgets/face/CardKind.h"

#include <array>

namespace {

// Kinds 1 and 11 share this prefix, so a fragment draws the same pictures as its role card;
// kEquipPicture does the same for kinds 3, 13 and 23.
constexpr const char* kRoleFace = "cardRole/card_1_";
constexpr const char* kEquipPicture = "cardEquip/card_3_";
constexpr const char* kRoleSkillPicture = "roleSkill/card_20_";

// Every kind a record can carry, with its pictures and face rules.
constexpr std::array kKinds{
    CardKindRow{.code = 1, .facePrefix = kRoleFace, .faceSuffix = "_face.png", .bigPrefix = kRoleFace,
                .bigSuffix = ".layout", .skinRule = true},
    CardKindRow{.code = 2, .facePrefix = "cardLicense/card_2_", .faceSuffix = "_face.png",
                .bigPrefix = "cardLicense/card_2_", .bigSuffix = ".png"},
    CardKindRow{.code = 3, .facePrefix = kEquipPicture, .faceSuffix = ".png", .bigPrefix = kEquipPicture,
                .bigSuffix = ".png", .pictureScale = 0.3f},
    CardKindRow{.code = 4, .facePrefix = "cardStone/card_4_", .faceSuffix = ".png", .bigPrefix = "cardStone/card_4_",
                .bigSuffix = ".png", .pictureScale = 0.5f},
    CardKindRow{.code = 9, .facePrefix = "cardItem/card_9_", .faceSuffix = ".png", .bigPrefix = "cardItem/card_9_",
                .bigSuffix = ".png", .rangePrefix = kRoleSkillPicture, .rangeSuffix = ".png", .rangeLow = 9900000,
                .rangeHigh = 9999999},
    CardKindRow{.code = 10, .facePrefix = "equipSkill/card_10_", .faceSuffix = ".png",
                .bigPrefix = "equipSkill/card_10_", .bigSuffix = ".png", .noShadow = true, .noBackground = true},
    CardKindRow{.code = 11, .facePrefix = kRoleFace, .faceSuffix = "_face.png", .bigPrefix = kRoleFace,
                .bigSuffix = ".layout", .fragmentBadge = "uiCardBg/card_face_sub_1.png"},
    CardKindRow{.code = 13, .facePrefix = kEquipPicture, .faceSuffix = ".png", .bigPrefix = kEquipPicture,
                .bigSuffix = ".png", .pictureScale = 0.3f, .fragmentBadge = "uiCardBg/card_face_sub_2.png"},
    CardKindRow{.code = 20, .facePrefix = kRoleSkillPicture, .faceSuffix = ".png", .noShadow = true,
                .backgroundScale = 25.0f / 26.0f, .framePrefix = "roleSkill/card_bg_", .frameSuffix = ".png"},
    CardKindRow{.code = 21, .facePrefix = kRoleSkillPicture, .faceSuffix = ".png", .noShadow = true,
                .framePrefix = "uiCardBg/card_face1_bg", .frameSuffix = ".png"},
    CardKindRow{.code = 23, .facePrefix = kEquipPicture, .faceSuffix = ".png", .noBackground = true,
                .shadow = "uiHome/qz.png", .pictureScale = 0.23f, .pictureOffsetX = -2, .pictureOffsetY = 10},
    CardKindRow{.code = 98, .merged = true},
    CardKindRow{.code = 99, .facePrefix = "cardOther/card_99_", .faceSuffix = "_face.png",
                .bigPrefix = "cardOther/card_99_", .bigSuffix = ".png", .noBackground = true},
    CardKindRow{.code = 100, .facePrefix = "cardOther/card_default_equip_", .faceSuffix = ".png",
                .bigPrefix = "cardOther/card_default_equip_", .bigSuffix = ".png"},
};

// Lives at namespace scope because faceRules returns a reference to it.
constexpr CardKindRow kUnknownKind{};

std::string joined(const char* prefix, std::int64_t id, const char* suffix)
{
    // Prefix and suffix must not be null, as std::string reads them as C strings; callers test the
    // prefix first and the row defaults its suffixes to empty text.
    return prefix + std::to_string(id) + suffix;
}

}  // namespace

const CardKindRow* CardKind::find(int code)
{
    for (const CardKindRow& row : kKinds)
        if (row.code == code)
            return &row;
    return nullptr;
}

const CardKindRow& CardKind::faceRules(int code)
{
    const CardKindRow* row = find(code);
    return row ? *row : kUnknownKind;
}

std::optional<std::string> CardKind::facePath(int code, std::int64_t id)
{
    const CardKindRow* row = find(code);
    // Kind 98 has a row but no face prefix, so it ends here like an unknown code. A negative id
    // would put a minus sign in the file name.
    if (!row || !row->facePrefix || id < 0)
        return std::nullopt;
    // Both ends belong to the range. For kind 9, id 9900012 gives "roleSkill/card_20_12.png",
    // while 9899999 gives "cardItem/card_9_9899999.png".
    if (row->rangePrefix && id >= row->rangeLow && id <= row->rangeHigh)
        return joined(row->rangePrefix, id - row->rangeLow, row->rangeSuffix);
    return joined(row->facePrefix, id, row->faceSuffix);
}

std::optional<std::string> CardKind::bigPath(int code, std::int64_t id)
{
    const CardKindRow* row = find(code);
    // Kinds 20, 21, 23 and 98 have no big prefix and give nothing.
    if (!row || !row->bigPrefix || id < 0)
        return std::nullopt;
    return joined(row->bigPrefix, id, row->bigSuffix);
}
