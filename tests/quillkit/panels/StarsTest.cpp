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
        ASSERT_EQ(c.row->getChildrenCount(), c.centres.size());
        for (size_t i = 0; i < c.centres.size(); ++i) {
            const auto& star = c.row->getChildren()[i];
            EXPECT_EQ(star->getPosition(), (engine::Vec2{c.centres[i], 15})) << "star " << i;
            EXPECT_EQ(star->isGrey(), c.grey[i]) << "star " << i;
        }
    }
}

TEST_F(Stars, PicturesAndOpacityPassedOn)
{
    auto row = display::createStar(2, 0);
    EXPECT_TRUE(row->isCascadeOpacityEnabled());
    row->setOpacity(100);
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
