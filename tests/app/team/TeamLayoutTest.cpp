// The team tab's controls stand where the tutorial points, on a tall and on a
// short window: equipment slot 3, the grid faces, the one-click equip button,
// the centre buttons and the first buttons of the equipment bar.
#include "app/frame/GuidePositions.h"
#include "engine/menu/PictureButton.h"
#include "quillkit/ui/UIButton.h"
#include "support/TeamWorld.h"

#include <gtest/gtest.h>

namespace {

using teamtest::TeamWorld;

constexpr float kRootHeight = 70;

engine::Vec2 worldCentre(const engine::Node& node)
{
    const engine::Rect box = node.getParent()->getNodeToWorldTransform().apply(node.getBoundingBox());
    return {box.midX(), box.midY()};
}

class TeamLayoutAt : public TeamWorld, public ::testing::WithParamInterface<engine::Size> {
protected:
    TeamLayoutAt() : TeamWorld(GetParam()) {}
};

void expectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_P(TeamLayoutAt, TheControlsStandWhereTheTutorialPoints)
{
    TeamCtrl& screen = openTab(0);
    const engine::Size window = app.runtime().getVisibleSize();
    const GuidePositions at(window);
    // The tutorial's numbers put the tab's root 70 above the window's bottom; the tab bar's
    // picture decides where it really stands, so the screen is compared from its root.
    const float lift = screen.convertToWorldSpace({0, 0}).y - kRootHeight;
    const auto [guideSlot3, scale] = at.getRightEquipPos(3);
    const engine::Vec2 slot3{guideSlot3.x, guideSlot3.y + lift};
    const auto fromRoot = [lift](engine::Vec2 point) { return engine::Vec2{point.x, point.y + lift}; };
    expectNear(worldCentre(*slot(3)), slot3, 12, "equipment slot 3");
    expectNear(worldCentre(*screen.bottomFace(1)), fromRoot(at.getOneEquipPos(1)), 12, "grid face 1");
    expectNear(worldCentre(*screen.bottomFace(3)), fromRoot(at.getOneEquipPos(2)), 12, "grid face 3");
    expectNear(worldCentre(*screen.equipAllButton()), fromRoot(at.getOneEquipPos(3)), 12, "one-click equip");
    for (const int tag : {1, 3})
        expectNear(worldCentre(*screen.centreButton(tag)), fromRoot(at.getGHPos(tag)), 30, "centre button");

    app.tap(*slot(3));
    app.advance(0.5);
    const auto bar = TeamEquipView::openBar();
    ASSERT_NE(bar, nullptr);
    const engine::Vec2 strengthen = worldCentre(*bar->buttons.at(3));
    EXPECT_NEAR(strengthen.x, at.getTeamBarItemPosX(3), 12) << "strengthen";
    EXPECT_NEAR(strengthen.y, slot3.y - 5, 20) << "strengthen";
    const engine::Vec2 unequip = worldCentre(*bar->buttons.at(5));
    EXPECT_NEAR(unequip.x, at.getTeamBarItemPosX(2), 12) << "unequip";
    EXPECT_NEAR(unequip.y, slot3.y - 157, 20) << "unequip";
}

INSTANTIATE_TEST_SUITE_P(Windows, TeamLayoutAt, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return "750x" + std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
