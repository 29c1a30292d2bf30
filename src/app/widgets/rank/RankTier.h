#pragma once

#include "data/Json.h"

#include <memory>

namespace engine {
class CharMapLabel;
class Sprite;
}  // namespace engine

// The four ladder tiers' look (row background and ranking digits' character
// map), which the arena ladder, the leaderboard rows, the events' and the
// recharge boards' rank rows and the lineup popup share.
class RankTier {
public:
    // The tier of a `bg` value: 0 to 3; anything else, or none, is 0.
    [[nodiscard]] static int tierOf(const Json& bg);
    // A new digit label in the tier's character map (tiers outside 0 to 3 as 0); the caller sets the text.
    [[nodiscard]] static std::shared_ptr<engine::CharMapLabel> createArtNumLabel(int tier);
    // A new sprite of the tier's row background, anchored at its bottom centre.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> CreateBgSprite(int tier);
};
