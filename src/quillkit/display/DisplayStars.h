#pragma once

#include "engine/core/Node.h"

#include <memory>

// Rows of stars: 30 high and 30 a star wide (gaps not counted); star i (from 1)
// is centred at x = 15 + (i - 1) (30 + gap), y = 15. Counts below 0 count as 0,
// and a row never holds more stars than fit across the design width: a count
// from a reply cannot make it build more than a screen can show.
namespace display {

inline constexpr float kStarCell = 30;

// The most stars a row with this gap makes.
[[nodiscard]] int mostStars(float gap);

// `count` stars "uiHome/ico_star.png"; the row passes its opacity on to them.
[[nodiscard]] std::shared_ptr<engine::Node> createStar(int count, float gap = 0);
// `total` stars "uiHome/ico_star.png", those after the first `lit` greyed.
[[nodiscard]] std::shared_ptr<engine::Node> createDarkStar(int lit, int total, float gap = 0);
// `total` stars "fight/board_star_1.png", those after the first `lit` greyed.
[[nodiscard]] std::shared_ptr<engine::Node> createFbResultStar(int lit, int total, float gap = 0);
// `count` empty stars "fight/board_star_0.png".
[[nodiscard]] std::shared_ptr<engine::Node> createFbResultDarkStar(int count, float gap = 0);

}  // namespace display
