// Fights of the demo world played by taps alone through the real boot, login,
// main scene and fight scene, so that the sanitizer build runs the code the
// scene tests stand in for: the new role's tutorial battle closing itself, a
// returning player's stage fight skipped mid-way, its win board and the way back,
// the first copy's fight to its win board and back to the copies, and a fight
// torn down by a login from another device.
#include "app/battle/FightCtrl.h"
#include "app/battle/result/FightResultView.h"
#include "app/battle/support/ShownBoard.h"
#include "harness/LoginDriver.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/login/WelcomeCtrl.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/GuideView.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/frame/support/NewRole.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBListCell.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "app/stages/StageFlowWorld.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using logintest::kBound;

class DemoFightFlow : public stagetest::StageFlowBase {
protected:
    [[nodiscard]] static StageCtrl* map() { return dynamic_cast<StageCtrl*>(TabBarController::getTopCtrl().get()); }
    [[nodiscard]] FightCtrl* fight() { return dynamic_cast<FightCtrl*>(app.findByClass("FightCtrl")); }
    // Taps `control` once it is on the screen.
    void tapWhenShown(const std::function<engine::Node*()>& control)
    {
        ASSERT_TRUE(app.runUntil([&] { return control() != nullptr; }, kBound));
        const engine::Rect box = control()->getWorldBoundingBox();
        app.tap(engine::Vec2{box.midX(), box.midY()});
    }
    // Into the first stage's fight, its opening over and a few steps played.
    FightCtrl* playFirstStage()
    {
        FBCtrl* tab = openTab();
        EXPECT_NE(tab, nullptr);
        if (!tab || !openChapterOne(*tab))
            return nullptr;
        tapWhenShown([] { return face(1); });
        tapWhenShown([] { return fightButton(); });
        if (!app.runUntil([&] { return fight() && fight()->openingDone(); }, kBound))
            return nullptr;
        app.advance(0.5);
        return fight();
    }
    static engine::Node* fightButton()
    {
        auto modal = StageDetailCtrl::live();
        return modal && modal->fightButton()->isVisible() ? modal->fightButton() : nullptr;
    }
    static engine::Node* face(int n)
    {
        StageCtrl* m = map();
        return m && m->stageFaceBt().size() >= static_cast<size_t>(n) ? m->stageFaceBt()[n - 1].button.get() : nullptr;
    }
};

TEST_F(DemoFightFlow, TheNewRolesTutorialBattleClosesItselfAtItsEnd)
{
    frametest::createRole(app, driver);
    auto* tab = dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return tab->tableView()->numberOfCells() > 0; }, kBound));
    // The guide's first steps: a talk, then the holes over the chapter row, the stage and its fight button.
    GuideView* guide = GuideView::live();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->currentGuideIndex(), 1);
    app.tap(engine::Vec2{guide->getContentSize().width / 2, guide->getContentSize().height - 100});
    const auto step = [&](int index, const std::function<engine::Node*()>& control) {
        return [index, control]() -> engine::Node* {
            GuideView* now = GuideView::live();
            return now && now->currentGuideIndex() == index && now->holeShown() ? control() : nullptr;
        };
    };
    tapWhenShown(step(2, [tab]() -> engine::Node* {
        auto* cell = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0));
        return cell ? cell->rowButton() : nullptr;
    }));
    tapWhenShown(step(3, [] { return face(1); }));
    tapWhenShown(step(4, [] { return fightButton(); }));
    ASSERT_TRUE(app.runUntil([&] { return fight() != nullptr; }, kBound)) << "the tutorial battle comes up";
    EXPECT_EQ(fight()->record().info.stage, FightResultView::kTutorialStage);
    ASSERT_TRUE(app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 300))
        << "its end closes the fight scene with no tap";
    app.advance(0.5);
    EXPECT_EQ(fight(), nullptr);
    EXPECT_NE(map(), nullptr) << "back on the chapter map";
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(DemoFightFlow, AStageFightSkippedMidWayAndTheFirstCopysFightEndOnTheirWinBoardsAndTheGoOnLeaves)
{
    FightCtrl* shown = playFirstStage();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->skipButton()->isVisible());
    app.tap(*shown->skipButton());
    auto* board = dynamic_cast<FightResultView*>(shown->getChildByName(FightCtrl::kResultName));
    ASSERT_NE(board, nullptr) << "the skip ends on the board";
    ASSERT_NE(board->title(), nullptr) << "a board with its title";
    EXPECT_EQ(board->title()->getString(), "Dockside is cleared") << "the demo's stage fight is a win";
    app.tap(*shown->skipButton());   // the board is up: the second tap is its go-on, and the fight closes
    ASSERT_TRUE(app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 2));
    app.advance(0.5);
    EXPECT_EQ(requestCount("/fight/use_skip"), 1u);
    EXPECT_NE(map(), nullptr);

    // Back on the stage tab, the first copy fought to its board.
    tapWhenShown([]() -> engine::Node* { return map() ? map()->backButton() : nullptr; });
    ASSERT_TRUE(app.runUntil([] { return dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get()); }, kBound));
    auto* tab = dynamic_cast<FBCtrl*>(TabBarController::getTopCtrl().get());
    tapWhenShown([this] { return app.findByText(langCN("langCN1001072")); });   // the copies
    ASSERT_TRUE(app.runUntil([&] { return FBCtrl::mode() == 2 && tab->tableView()->numberOfCells() > 0; }, kBound));
    tapWhenShown([tab]() -> engine::Node* {
        auto* cell = dynamic_cast<FBListCell*>(tab->tableView()->cellAtIndex(0));
        return cell ? cell->rowButton() : nullptr;
    });
    tapWhenShown([]() -> engine::Node* {
        auto modal = CopyDetailCtrl::live();
        return modal && modal->fightButton()->isVisible() ? modal->fightButton() : nullptr;
    });
    ASSERT_TRUE(app.runUntil([&] { return fight() != nullptr; }, kBound));
    FightResultView* copyBoard = battletest::boardWhenRead(app, 300);
    ASSERT_NE(copyBoard, nullptr);
    EXPECT_EQ(battletest::readBoard(*copyBoard),
              (battletest::ShownBoard{"win", "The Sea Caves are cleared", {"金币 1500", "经验 300"}, {}}));
    for (int tap = 0; tap < 12 && app.runtime().getSceneStackDepth() > 1; ++tap) {
        app.tap(engine::Vec2{375, 600});
        app.runUntil([&] { return app.runtime().getSceneStackDepth() == 1; }, 1.0);
    }
    ASSERT_EQ(app.runtime().getSceneStackDepth(), 1u) << "the go-on closes the fight";
    EXPECT_EQ(TabBarController::getTopCtrl().get(), tab) << "back on the copies";
    EXPECT_EQ(FBCtrl::mode(), 2);
    EXPECT_EQ(requestCount("/fight/stage_copy"), 1u);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(DemoFightFlow, ALoginFromAnotherDeviceMidFightTearsTheFightDownToTheTitle)
{
    FightCtrl* shown = playFirstStage();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return !apptest::sentFrames(app, 1).empty(); }, kBound)) << "the socket is in";
    ASSERT_EQ(fight()->getChildByName(FightCtrl::kResultName), nullptr) << "still playing";
    // The demo's logged-in-elsewhere notice, as the server sends it.
    app.server().pushServer().push({fakeserver::FrameScript::simple(
        PacketType::Tag_MultiLogin, R"({"ok": 1, "msg": "Your account was logged in on another device."})")});
    const std::string ok = langCN("langCN1001014");
    tapWhenShown([&] { return app.findByText(ok); });   // the notice's button, over the fight
    ASSERT_TRUE(app.runUntil([&] { return app.findByName("WelcomeCtrl") != nullptr; }, kBound)) << "the title";
    app.advance(1);
    EXPECT_EQ(fight(), nullptr);
    EXPECT_EQ(app.findByClass("MainScene"), nullptr);
    EXPECT_EQ(app.runtime().getSceneStackDepth(), 1u);
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
