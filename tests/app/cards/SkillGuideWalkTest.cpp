// The skill-training guide over the real home tab and the real skill screen: its
// custom action opens the modal, whose training button stands under the hole on
// a tall and a short window; the training ends the guide and the modal stays.
#include "app/cards/SkillDetailCell.h"
#include "app/cards/SkillDetailCtrl.h"
#include "harness/LoggedInWorld.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/GuideView.h"
#include "app/frame/MainScene.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using logintest::kBound;

// Each parameter is one window size, passed to the demo world before log-in, so the whole walk
// runs once per size listed at the end of the file.
class SkillGuideWalk : public apptest::LoggedInWorld<::testing::TestWithParam<engine::Size>> {
protected:
    SkillGuideWalk() : LoggedInWorld(AppHarness::demoWorldAt(GetParam())) {}
};

TEST_P(SkillGuideWalk, Guide22TrainsOnTheRealModalAndLeavesItOpen)
{
    ASSERT_NE(logIn(), nullptr);
    GuideView::showGuide(22);
    GuideView* guide = GuideView::live();
    ASSERT_NE(guide, nullptr);
    const int steps = static_cast<int>(guide->steps().size());
    ASSERT_EQ(steps, 5);
    const engine::Size window = guide->getContentSize();
    // Steps count from 1 as currentGuideIndex() does, while the steps() vector counts from 0,
    // hence the minus one when the row is read.
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // The live guide is fetched again in each round, because the pointer from the round before
        // is not kept valid by anything here.
        guide = GuideView::live();
        ASSERT_NE(guide, nullptr);
        ASSERT_EQ(guide->currentGuideIndex(), step);
        const GuideStep& row = guide->steps()[static_cast<size_t>(step) - 1];
        // A talk row is tapped at a fixed point instead of in a hole; the other rows are tapped at
        // the middle of their hole.
        if (row.isTalk()) {
            app.tap(engine::Vec2{window.width / 2, window.height - 100});
        } else {
            const engine::Rect hole = row.holeRect();
            if (step == 4) {
                // The training button of the real first row, under the hole.
                ASSERT_NE(SkillDetailCtrl::live(), nullptr);
                auto* first = dynamic_cast<SkillDetailCell*>(SkillDetailCtrl::live()->tableView->cellAtIndex(0));
                ASSERT_NE(first, nullptr);
                ASSERT_NE(first->trainButton, nullptr);
                const engine::Rect box = first->trainButton->getBoundingBox();
                // getBoundingBox() is in the parent's coordinates, so the parent converts the
                // centre to world space before it is compared with the hole.
                const engine::Vec2 centre =
                    first->trainButton->getParent()->convertToWorldSpace({box.midX(), box.midY()});
                EXPECT_TRUE(hole.containsPoint(centre)) << centre.x << ", " << centre.y;
            }
            app.tap(engine::Vec2{hole.midX(), hole.midY()});
        }
        // A tap counts once the guide shows the next index. After step 5 there is no next index,
        // so the wait is for the live guide to be gone.
        ASSERT_TRUE(app.runUntil(
            [&] {
                GuideView* now = GuideView::live();
                return step == steps ? now == nullptr : now && now->currentGuideIndex() == step + 1;
            },
            kBound));
        // The tap of step 3 leads to the modal, whose page must have arrived before step 4 reads
        // the first row's training button.
        if (step == 3) {
            ASSERT_TRUE(app.runUntil([&] { return SkillDetailCtrl::live() && SkillDetailCtrl::live()->page().has_value(); }, kBound));
        }
    }
    // Exactly one request shows that the tap under the hole reached the training button and was
    // not sent twice.
    EXPECT_EQ(requestCount("/card/do_role_skill_train"), 1u);
    app.advance(0.3);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_EQ(main->getViewCtrlByIndex(1), SkillDetailCtrl::live());
}

INSTANTIATE_TEST_SUITE_P(Windows, SkillGuideWalk,
                         ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             // The height tells the cases apart, giving the names 750x1334 and
                             // 750x1000.
                             return "750x" + std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
