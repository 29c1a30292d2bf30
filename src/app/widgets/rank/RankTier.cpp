/*
 * Maps a tier number to its artwork through one table, so a row's background and its digits come
 * from the same entry. Tiers outside the table fall back to entry 0 in each method.
 */
#include "app/widgets/rank/RankTier.h"

#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/sprites/Sprite.h"

#include <array>

namespace {

// The look of a ladder tier: the row background and the ranking digits' character map.
struct Tier {
    const char* background;
    const char* digits;
    int glyphWidth;
    int glyphHeight;
};

// The index is the tier, while the picture numbers run the other way: tier 0 uses the _4 files and
// tier 3 the _1 files. Tier 0 also has smaller glyphs.
constexpr std::array kTiers{
    Tier{"uiHome/list_item_bg_4.png", "uiIcon/ranknum_4.png", 40, 54},
    Tier{"uiHome/list_item_bg_3.png", "uiIcon/ranknum_3.png", 48, 64},
    Tier{"uiHome/list_item_bg_2.png", "uiIcon/ranknum_2.png", 48, 64},
    Tier{"uiHome/list_item_bg_1.png", "uiIcon/ranknum_1.png", 48, 64},
};

const Tier& tierRow(int tier)
{
    return tier >= 0 && tier < static_cast<int>(kTiers.size()) ? kTiers[static_cast<size_t>(tier)] : kTiers[0];
}

constexpr engine::Size kRowBackground{710, 175};

}  // namespace

int RankTier::tierOf(const Json& bg)
{
    const int tier = toInt(bg, 0);
    return tier >= 0 && tier < static_cast<int>(kTiers.size()) ? tier : 0;
}

std::shared_ptr<engine::CharMapLabel> RankTier::createArtNumLabel(int tier)
{
    const Tier& look = tierRow(tier);
    auto label = engine::CharMapLabel::create("", look.digits, look.glyphWidth, look.glyphHeight, U'0');
    label->setName("artNumLabel");
    // The pointer difference is the entry's index, so tier 9 is tagged 0. It relies on tierRow
    // returning a reference into kTiers, not a copy.
    label->setTag(static_cast<int>(&look - kTiers.data()));   // the tier drawn
    return label;
}

std::shared_ptr<engine::Sprite> RankTier::CreateBgSprite(int tier)
{
    auto sprite = engine::Sprite::create(tierRow(tier).background, kRowBackground);
    sprite->setName("rowBackground");
    sprite->setAnchorPoint({0.5f, 0});
    return sprite;
}
