/*
 * Builds rows of star sprites. The public makers only choose a picture and the counts; starRow
 * limits the total through mostStars(), places the stars and greys the unlit ones.
 */
#include "quillkit/display/DisplayStars.h"

#include "engine/core/Runtime.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayGrey.h"

#include <algorithm>
#include <string>

namespace display {

namespace {

constexpr const char* kStar = "uiHome/ico_star.png";
constexpr const char* kResultStar = "fight/board_star_1.png";
constexpr const char* kResultEmptyStar = "fight/board_star_0.png";

// `total` stars of one picture; those from index `lit` on are greyed.
std::shared_ptr<engine::Node> starRow(const std::string& picture, int lit, int total, float gap)
{
    // `lit` needs no clamp: below 0 it greys every star, above `total` none.
    total = std::clamp(total, 0, mostStars(gap));
    auto row = engine::Node::create<engine::Node>();
    row->setContentSize({kStarCell * static_cast<float>(total), kStarCell});
    row->setCascadeOpacityEnabled(true);
    for (int i = 0; i < total; ++i) {
        auto star = engine::Sprite::create(picture, {kStarCell, kStarCell});
        star->setPosition(kStarCell / 2 + static_cast<float>(i) * (kStarCell + gap), kStarCell / 2);
        if (i >= lit)
            alphaSprite(star.get());
        row->addChild(star);
    }
    return row;
}

}  // namespace

int mostStars(float gap)
{
    // n stars span 30n + (n - 1) gap, so n is (design width + gap) / pitch, rounded down. At a
    // design width of 750, gap 0 gives 25 and gap 10 gives 760 / 40 = 19. A negative gap counts as
    // 0, which keeps the pitch at 30 or more.
    const float pitch = kStarCell + std::max(gap, 0.0f);
    return static_cast<int>((engine::Runtime::kDesignWidth + pitch - kStarCell) / pitch);
}

std::shared_ptr<engine::Node> createStar(int count, float gap)
{
    return starRow(kStar, count, count, gap);
}

std::shared_ptr<engine::Node> createDarkStar(int lit, int total, float gap)
{
    return starRow(kStar, lit, total, gap);
}

std::shared_ptr<engine::Node> createFbResultStar(int lit, int total, float gap)
{
    return starRow(kResultStar, lit, total, gap);
}

std::shared_ptr<engine::Node> createFbResultDarkStar(int count, float gap)
{
    return starRow(kResultEmptyStar, count, count, gap);
}

}  // namespace display
