/*
 * Drives a single picker cell without the login screen around it: first the status icons, then the
 * two buttons and their tap callback. One cell takes several settings in a row, so the tests also
 * show that each setter clears what an earlier call left behind.
 */
#include "app/core/login/ServerCell.h"
#include "engine/label/Label.h"
#include "quillkit/ui/UIButton.h"
#include "harness/EngineHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

TEST(ServerCell, OnlyFiveStatusesHaveAnIcon)
{
    EngineHarness harness;
    auto cell = ServerCell::create();
    // Status 3 is a gap inside the range, not its end: 4, 5 and 6 have icons again.
    const std::vector<std::pair<int, bool>> table{{0, false}, {1, true}, {2, true}, {3, false},
                                                  {4, true},  {5, true}, {6, true}, {7, false}};
    for (const auto& [status, shown] : table)
        for (const bool left : {true, false}) {
            cell->setServerState(status, left);
            ASSERT_EQ(cell->icon(left) != nullptr, shown) << status;
            if (shown) {
                EXPECT_EQ(cell->icon(left)->getPosition().x, left ? 10 : ServerCell::kWidth / 2);
            }
        }
    // Counts the sprites among the children because icon() could not reveal one that was left
    // behind. The last status set is 7, which has no icon, so the right count is zero.
    size_t icons = 0;
    for (const auto& child : cell->getChildren())
        icons += std::string(child->className()) == "Sprite";
    EXPECT_EQ(icons, 0u) << "each call removed the icon before it (the last status has none)";
}

TEST(ServerCell, ATapHandsBackTheRowAndTheTag)
{
    EngineHarness harness;
    auto scene = harness.runEmptyScene();
    auto cell = ServerCell::create();
    cell->setIdx(4);
    cell->setPosition({0, 600});
    scene->addChild(cell);
    std::optional<std::pair<size_t, int>> tapped;
    const auto onTap = [&](size_t row, int tag) { tapped = {row, tag}; };
    const ServerCell::Item left{"Azure", {255, 255, 0}, 9};
    const ServerCell::Item right{"Jade", {255, 255, 255}, 10};
    cell->setLeftItemName(&left, onTap);
    cell->setRightItemName(&right, onTap);
    cell->setRightItemName(&right, onTap);   // replaces, never stacks
    EXPECT_EQ(cell->getChildrenCount(), 2u);

    // The cell stands at (0, 600), so this point is 560 across and 30 along y within it, on the
    // right button. The expected pair joins the row from setIdx, 4, with the right item's tag, 10.
    harness.tap(engine::Vec2{560, 630});
    harness.advance(0.3);
    ASSERT_TRUE(tapped.has_value());
    EXPECT_EQ(*tapped, (std::pair<size_t, int>{4, 10}));
    auto* title = dynamic_cast<engine::Label*>(cell->leftButton()->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Azure");
    EXPECT_EQ(title->getFontSize(), 36);

    // A null item takes away the button that the earlier calls put there.
    cell->setRightItemName(nullptr, onTap);
    EXPECT_EQ(cell->rightButton(), nullptr);
}

}  // namespace
