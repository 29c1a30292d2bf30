// The tutorial on the real stage tab, chapter map and stage modal: guide 0's steps 1
// to 11 from a new role's start (three stage fights, each handed to the fight scene
// and back), and guide 1's steps 1 to 10 (the star box and its claim, back, the copy
// list, the first copy's fight, its box and claim), each hole over the control it
// points at, on a tall and a short window.
#include "app/core/login/LoginWorld.h"
#include "harness/LoginDriver.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/GuideView.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/NewRole.h"
#include "app/stages/CopyAwardCtrl.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBAwardCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using logintest::kBound;

// A step and the control its hole must lie over; null for a talk step.
struct Step {
    int index;
    std::function<engine::Node*()> control;
    std::function<void()> after = {};   // what the player does next, before the step can end
};

class StageGuideWalk : public ::testing::TestWithParam<engine::Size> {
protected:
    static AppHarness::Options options()
    {
        AppHarness::Options o = AppHarness::demoWorld();
        o.frameSize = GetParam();
        return o;
    }
    ~StageGuideWalk() override { MainScene::removeMainSceneData(); }

    void createRole() { frametest::createRole(app, driver); }

    // Plays `steps` of the running guide: a talk goes on with a tap anywhere, a
    // hole must lie over its control's centre and goes on with a tap there.
    void walk(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            SCOPED_TRACE("step " + std::to_string(s.index));
            GuideView* guide = GuideView::live();
            ASSERT_NE(guide, nullptr);
            ASSERT_EQ(guide->currentGuideIndex(), s.index);
            const GuideStep& step = guide->steps()[static_cast<size_t>(s.index) - 1];
            const engine::Size window = guide->getContentSize();
            if (!s.control) {
                ASSERT_TRUE(step.isTalk());
                app.tap(engine::Vec2{window.width / 2, window.height - 100});
            } else {
                ASSERT_FALSE(step.isTalk());
                ASSERT_TRUE(app.runUntil([&] { return guide->holeShown() && s.control() != nullptr; }, kBound));
                const engine::Rect hole = step.holeRect();
                const engine::Rect box = s.control()->getWorldBoundingBox();
                EXPECT_TRUE(hole.containsPoint({box.midX(), box.midY()}))
                    << "hole " << hole.minX() << "," << hole.minY() << " to " << hole.maxX() << "," << hole.maxY()
                    << "; control centre " << box.midX() << "," << box.midY();
                app.tap(engine::Vec2{box.midX(), box.midY()});
            }
            if (s.after)
                s.after();
            ASSERT_TRUE(app.runUntil(
                [&] {
                    GuideView* now = GuideView::live();
                    return now && now->currentGuideIndex() == s.index + 1;
                },
                kBound));
        }
    }
    static void stopGuide()
    {
        if (GuideView* guide = GuideView::live())
            guide->removeFromParent();
        MUST_GUIDE_STATE() = false;
        BOXDISABLE() = false;
    }
    [[nodiscard]] static StageCtrl* map() { return dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get()); }

    AppHarness app{options()};
    logintest::LoginDriver driver{app};
};

TEST_P(StageGuideWalk, TheFirstGuidesFindTheirControlsOnTheRealTabAndMap)
{
    createRole();
    auto* tab = dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(tab, nullptr) << "a new role starts on the stage tab";
    ASSERT_TRUE(app.runUntil([&] { return tab->tableView()->numberOfCells() == 2; }, kBound));
    const auto firstRow = [tab]() -> engine::Node* {
        auto* cell = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0));
        return cell ? cell->rowButton() : nullptr;
    };
    const auto face = [](int n) {
        return [n]() -> engine::Node* {
            StageCtrl* m = map();
            return m && m->stageFaceBt().size() >= static_cast<size_t>(n) ? m->stageFaceBt()[n - 1].button.get()
                                                                            : nullptr;
        };
    };
    const auto fightButton = []() -> engine::Node* {
        auto modal = StageDetailCtrl::live();
        return modal && modal->fightButton()->isVisible() ? modal->fightButton() : nullptr;
    };
    // The fight scene comes up over the map; closing its result pops it.
    const auto closeFight = [this] {
        ASSERT_TRUE(app.runUntil([&] { return app.runtime().getSceneStackDepth() == 2; }, kBound));
        app.runtime().popScene();
        app.advance(0.3);
        MainScene::getInstance()->dismissAllModelViewCtrl();   // a fight's reward
    };
    walk({{1, nullptr}, {2, firstRow}, {3, face(1)}, {4, fightButton, closeFight}, {5, nullptr}, {6, face(2)},
          {7, fightButton, closeFight}, {8, nullptr}, {9, face(3)}, {10, fightButton, closeFight}, {11, nullptr}});
    EXPECT_EQ(GuideView::live()->currentGuideIndex(), 12);
    EXPECT_EQ(apptest::requestsTo(app, "/fight/stage_normal").size(), 3u);
    ASSERT_NE(map(), nullptr);

    // Guide 1 from the chapter map, once guide 0 is put aside and its stage modal closed.
    stopGuide();
    MainScene::getInstance()->dismissAllModelViewCtrl();
    app.advance(3);                               // the next-chapter notice fades
    GuideView::showGuide(1);
    app.advance(0.3);
    const auto box = []() -> engine::Node* { return map() ? map()->boxItem(1) : nullptr; };
    const auto claim = []() -> engine::Node* {
        auto dialog = FBAwardCtrl::live();
        return dialog && dialog->currentbuttonSatate() ? dialog->sdConbt() : nullptr;
    };
    const auto back = []() -> engine::Node* { return map() ? map()->backButton() : nullptr; };
    const auto copies = [this]() -> engine::Node* { return app.findByText(langCN("langCN1001072")); };
    walk({{1, nullptr}, {2, box}, {3, claim}});
    EXPECT_EQ(FBAwardCtrl::live(), nullptr) << "claimed and closed";
    MainScene::getInstance()->dismissAllModelViewCtrl();   // the claim's reward list, closed
    walk({{4, back}, {5, nullptr}, {6, copies}});
    EXPECT_EQ(FBCtrl::mode(), 2);

    // The first copy: its row (the box is part of it now), the copy modal's fight, its box and claim.
    const auto copyCell = []() -> FBListCell* {
        auto* list = dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get());
        return list && FBCtrl::mode() == 2 ? dynamic_cast<FBListCell*>(list->tableView()->cellAtIndex(0)) : nullptr;
    };
    const auto copyRow = [copyCell]() -> engine::Node* {
        FBListCell* cell = copyCell();
        return cell ? cell->boxNode() : nullptr;
    };
    const auto copyFight = []() -> engine::Node* {
        auto modal = CopyDetailCtrl::live();
        return modal && modal->fightButton()->isVisible() ? modal->fightButton() : nullptr;
    };
    const auto copyBox = [copyCell]() -> engine::Node* {
        FBListCell* cell = copyCell();
        return cell && CopyDetailCtrl::live() == nullptr ? cell->boxNode() : nullptr;
    };
    const auto copyClaim = []() -> engine::Node* {
        auto dialog = CopyAwardCtrl::live();
        return dialog ? dialog->claimButton() : nullptr;
    };
    walk({{7, copyRow}, {8, copyFight, closeFight}, {9, copyBox}, {10, copyClaim}});
    EXPECT_EQ(apptest::requestsTo(app, "/fight/stage_copy").size(), 1u);
    EXPECT_EQ(apptest::requestsTo(app, "/award/get_copy_award").size(), 1u);
    EXPECT_EQ(CopyAwardCtrl::live(), nullptr) << "claimed and closed";
    stopGuide();
}

INSTANTIATE_TEST_SUITE_P(Windows, StageGuideWalk, ::testing::Values(engine::Size{750, 1334}, engine::Size{750, 1000}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return "750x" + std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
