/*
 * Checks the helpers that build rows of stars: where each star goes, which ones are grey, how many
 * a row may hold and which pictures they use. The case tables build their rows up front, and a
 * shared loop then compares the children with the expected values. Extreme counts matter because a
 * row's length is bounded by the 750 wide design, not by the caller's number.
 */
#include "PanelsFixture.h"

#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayStars.h"

namespace {

class Stars : public PanelsFixture {};

TEST_F(Stars, RowsPlaceStarsThirtyWidePlusTheGap)
{
    struct Case {
        std::shared_ptr<engine::Node> row;
        float width;
        std::vector<float> centres;
        std::vector<bool> grey;
    };
    // Star i is centred at 15 + i * (30 + gap): a gap of 8 gives 15, 53, 91. The row's width
    // counts 30 per star and leaves the gaps out, so three stars give 90 for any gap. Negative and
    // zero counts give an empty row of width 0.
    const Case cases[]{
        {display::createStar(3, 3), 90, {15, 48, 81}, {false, false, false}},
        {display::createDarkStar(1, 3, 8), 90, {15, 53, 91}, {false, true, true}},
        {display::createDarkStar(0, 0, 8), 0, {}, {}},
        {display::createFbResultStar(2, 3, 0), 90, {15, 45, 75}, {false, false, true}},
        {display::createFbResultDarkStar(2, 1), 60, {15, 46}, {false, false}},
        {display::createStar(-2, 3), 0, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row->getContentSize(), (engine::Size{c.width, 30}));
        // This has to be fatal, since the loop below indexes the children by the expected count.
        ASSERT_EQ(c.row->getChildrenCount(), c.centres.size());
        for (size_t i = 0; i < c.centres.size(); ++i) {
            const auto& star = c.row->getChildren()[i];
            EXPECT_EQ(star->getPosition(), (engine::Vec2{c.centres[i], 15})) << "star " << i;
            EXPECT_EQ(star->isGrey(), c.grey[i]) << "star " << i;
        }
    }
}

TEST_F(Stars, AHostileCountMakesNoMoreStarsThanTheDesignWidthHolds)
{
    constexpr int kLargest = 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int and so cannot be negated as
    // one.
    constexpr int kLowest = -2147483647 - 1;
    EXPECT_EQ(display::mostStars(0), 25);
    // No gap follows the last star, so the limit is (750 + gap) / (30 + gap) rounded down: 805 /
    // 85 gives 9. Nine stars take 9 * 30 + 8 * 55 = 710, ten would need 795.
    EXPECT_EQ(display::mostStars(55), 9);
    EXPECT_EQ(display::mostStars(-5), 25) << "a negative gap counts as none";
    struct Case {
        const char* name;
        std::shared_ptr<engine::Node> row;
        size_t stars;
        size_t lit;
    };
    // A gap of 3 allows 753 / 33 = 22 stars and a gap of 8 allows 758 / 38 = 19. The total also
    // bounds the lit stars, so the largest lit count with the lowest total still gives none.
    const Case cases[]{
        {"largest star", display::createStar(kLargest, 3), 22, 22},
        {"lowest star", display::createStar(kLowest, 3), 0, 0},
        {"largest total", display::createDarkStar(1, kLargest, 8), 19, 1},
        {"largest both", display::createDarkStar(kLargest, kLargest, 8), 19, 19},
        {"lowest lit", display::createDarkStar(kLowest, 3, 8), 3, 0},
        {"lowest total", display::createDarkStar(kLargest, kLowest, 8), 0, 0},
        {"result largest", display::createFbResultStar(kLargest, kLargest, 55), 9, 9},
        {"result empty largest", display::createFbResultDarkStar(kLargest, 55), 9, 9},
        {"result empty lowest", display::createFbResultDarkStar(kLowest, 55), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.row->getChildrenCount(), c.stars);
        EXPECT_LE(c.row->getContentSize().width, 750);
        size_t lit = 0;
        for (const auto& star : c.row->getChildren()) {
            lit += star->isGrey() ? 0 : 1;
            // The row's width leaves out the gaps, so the right edge of each star, its centre plus
            // 15, is checked separately. The extra half unit absorbs float rounding.
            EXPECT_LE(star->getPosition().x + 15, 750.5f) << "each star is inside the design width";
        }
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(Stars, PicturesAndOpacityPassedOn)
{
    auto row = display::createStar(2, 0);
    EXPECT_TRUE(row->isCascadeOpacityEnabled());
    row->setOpacity(100);
    // Opacity set on the row reaches a star only through the cascade, hence the check on a child
    // and not on the row.
    EXPECT_EQ(row->getChildren()[1]->getDisplayedOpacity(), 100);
    auto* star = dynamic_cast<engine::Sprite*>(row->getChildren()[0].get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getMissingFile(), "uiHome/ico_star.png");
    EXPECT_EQ(star->getContentSize(), (engine::Size{30, 30}));   // missing: the star's size
    auto emptyRow = display::createFbResultDarkStar(1);
    auto* empty = dynamic_cast<engine::Sprite*>(emptyRow->getChildren()[0].get());
    EXPECT_EQ(empty->getMissingFile(), "fight/board_star_0.png");
}

}  // namespace
