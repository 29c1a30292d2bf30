// The demo world's new role plays guide 0 and then guide 1 by taps alone, on a
// tall and a short window: the stage tab, the chapter map and its stage modals,
// three stage fights (skipped by the fight's own control, closed by its result),
// the reward list that the fight of stage 1-2 opens, the team tab and the
// level-up screen; then the star-box claim and its reward list, the copy list,
// the first copy's fight and chest, and equipment slot 3 of the card in slot 3.
#include "app/core/login/LoginWorld.h"
#include "app/core/state/LangCN.h"
#include "app/frame/support/GuidePlayer.h"
#include "app/frame/support/NewRole.h"
#include "app/frame/TabBarController.h"
#include "app/items/ReplaceEquipCtrl.h"
#include "app/stages/CopyAwardCtrl.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBListCell.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "app/widgets/item/EquipCell.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using frametest::GuidePlayer;
using logintest::kBound;

// The demo world, with one server decision added: the level-up that ends guide 0
// also names guide 1 as the one the chapter map starts next.
fakeserver::Json nextGuideAfterLevelUp()
{
    std::ifstream file(AppHarness::demoWorld().casesDir + "/tutorial.json");
    const fakeserver::Json tutorial = fakeserver::Json::parse(file);
    for (const auto& route : tutorial["routes"])
        if (route["path"] == "/card/do_upgrade") {
            fakeserver::Json reply = route;
            reply["reply"]["body"]["guide"] = {{"stage_clear", 1}};
            return {{"routes", fakeserver::Json::array({reply})}};
        }
    return fakeserver::Json::object();
}

class StagePlayerGuideWalk : public ::testing::TestWithParam<engine::Size> {
protected:
    static AppHarness::Options options()
    {
        AppHarness::Options o = AppHarness::demoWorldWith({nextGuideAfterLevelUp()});
        o.frameSize = GetParam();
        return o;
    }
    ~StagePlayerGuideWalk() override { MainScene::removeMainSceneData(); }

    [[nodiscard]] static FBCtrl* stageTab() { return dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get()); }
    [[nodiscard]] static StageCtrl* map() { return dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get()); }
    [[nodiscard]] static FBListCell* firstRow()
    {
        FBCtrl* tab = stageTab();
        return tab ? dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0)) : nullptr;
    }

    AppHarness app{options()};
    logintest::LoginDriver driver{app};
    GuidePlayer player{app};
};

TEST_P(StagePlayerGuideWalk, ANewRolePlaysGuide0ThenGuide1ByTapsAlone)
{
    frametest::createRole(app, driver);
    ASSERT_NE(stageTab(), nullptr) << "a new role starts on the stage tab";
    const GuidePlayer::Control row = []() -> engine::Node* {
        FBListCell* cell = firstRow();
        return cell ? cell->rowButton() : nullptr;
    };
    const auto face = [](int n) -> GuidePlayer::Control {
        return [n]() -> engine::Node* {
            StageCtrl* m = map();
            return m && m->stageFaceBt().size() >= static_cast<size_t>(n) ? m->stageFaceBt()[n - 1].button.get()
                                                                            : nullptr;
        };
    };
    const GuidePlayer::Control fight = []() -> engine::Node* {
        auto modal = StageDetailCtrl::live();
        return modal && modal->fightButton()->isVisible() ? modal->fightButton() : nullptr;
    };
    // The card picker's row button that shows in the hole of the step waiting for the pick.
    const GuidePlayer::Control pick = []() -> engine::Node* {
        auto* picker = dynamic_cast<ReplaceEquipCtrl*>(TabBarController::getTopCtrl().get());
        const GuideStep* step = GuideView::live() ? GuideView::live()->currentStep() : nullptr;
        if (!picker || !step)
            return nullptr;
        const engine::Rect hole = step->holeRect();
        for (const size_t index : picker->tableView()->visibleCellIndices()) {
            auto* cell = dynamic_cast<EquipCell*>(picker->tableView()->cellAtIndex(index));
            engine::Node* button = cell ? cell->rightButton() : nullptr;
            if (button && button->getWorldBoundingBox().containsPoint({hole.midX(), hole.midY()}))
                return button;
        }
        return nullptr;
    };
    player.play(0, {{2, row}, {3, face(1)}, {4, fight}, {6, face(2)}, {7, fight}, {9, face(3)}, {10, fight},
                    {15, pick}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(player.played.size(), 22u) << "every step, once";
    EXPECT_EQ(player.fightsPlayed, 3);
    EXPECT_GE(player.popupsClosed, 1) << "the reward list of stage 1-2, closed by its OK";
    const auto fights = apptest::requestsTo(app, "/fight/stage_normal");
    ASSERT_EQ(fights.size(), 3u);
    for (size_t i = 0; i < fights.size(); ++i)
        EXPECT_EQ(apptest::param(fights[i], "id"), std::to_string(101 + i));
    EXPECT_EQ(apptest::requestsTo(app, "/card/do_active").size(), 1u);
    const auto upgrades = apptest::requestsTo(app, "/card/do_upgrade");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(apptest::param(upgrades[0], "stuff"), "9101") << "the first material, fed";
    EXPECT_FALSE(MUST_GUIDE_STATE());
    EXPECT_EQ(TabBarController::live()->currentIndex(), 3);
    ASSERT_NE(stageTab(), nullptr);

    // Guide 1: the player opens the first chapter, whose map starts the guide the server named.
    ASSERT_TRUE(app.runUntil([&] { return row() != nullptr; }, kBound));
    app.tap(*row());
    ASSERT_TRUE(app.runUntil([&] { return GuideView::live() != nullptr; }, kBound)) << "the map starts guide 1";
    const GuidePlayer::Control box = []() -> engine::Node* { return map() ? map()->boxItem(1) : nullptr; };
    const GuidePlayer::Control claim = []() -> engine::Node* {
        auto dialog = FBAwardCtrl::live();
        return dialog && dialog->currentbuttonSatate() ? dialog->sdConbt() : nullptr;
    };
    const GuidePlayer::Control copies = [this]() -> engine::Node* { return app.findByText(langCN("langCN1001072")); };
    const GuidePlayer::Control copyRow = []() -> engine::Node* {
        FBListCell* cell = FBCtrl::mode() == 2 ? firstRow() : nullptr;
        return cell ? cell->boxNode() : nullptr;   // the chest is part of the row at this step
    };
    const GuidePlayer::Control copyFight = []() -> engine::Node* {
        auto modal = CopyDetailCtrl::live();
        return modal && modal->fightButton()->isVisible() ? modal->fightButton() : nullptr;
    };
    const GuidePlayer::Control chest = [copyRow]() -> engine::Node* {
        return CopyDetailCtrl::live() == nullptr ? copyRow() : nullptr;
    };
    const GuidePlayer::Control copyClaim = []() -> engine::Node* {
        auto dialog = CopyAwardCtrl::live();
        return dialog ? dialog->claimButton() : nullptr;
    };
    const int popups = player.popupsClosed;
    player.played.clear();
    player.play(1, {{2, box}, {3, claim}, {6, copies}, {7, copyRow}, {8, copyFight}, {9, chest}, {10, copyClaim},
                    {13, pick}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(player.played.size(), 18u);
    EXPECT_GT(player.popupsClosed, popups) << "the claim's reward list, closed by its OK";
    EXPECT_EQ(apptest::requestsTo(app, "/award/get_star_award").size(), 1u);
    EXPECT_GE(apptest::requestsTo(app, "/game/stage_copy_list").size(), 1u);
    EXPECT_EQ(apptest::requestsTo(app, "/fight/stage_copy").size(), 1u);
    EXPECT_EQ(apptest::requestsTo(app, "/award/get_copy_award").size(), 1u);
    EXPECT_EQ(apptest::requestsTo(app, "/card/do_upequip").size(), 1u);
    EXPECT_FALSE(MUST_GUIDE_STATE());
    EXPECT_EQ(TabBarController::live()->currentIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, StagePlayerGuideWalk, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return "750x" + std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
