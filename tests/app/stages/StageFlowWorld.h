#pragma once

#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/TabBarController.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/FBListCell.h"
#include "app/stages/StageCtrl.h"
#include "engine/views/TableView.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace stagetest {

// The returning player of the demo world signed in on the real main scene, with
// bottom tab 3 open on demand.
class StageFlowBase : public apptest::LoggedInWorld<> {
protected:
    explicit StageFlowBase(AppHarness::Options options = AppHarness::demoWorld()) : LoggedInWorld(std::move(options)) {}

    FBCtrl* openTab()
    {
        EXPECT_NE(logIn(), nullptr);
        if (!main)
            return nullptr;
        app.tap(*main->tabBarController()->tabbar().button(3));
        app.advance(0.5);
        auto* tab = driver.waitFor<FBCtrl>("FBCtrl");
        EXPECT_TRUE(app.runUntil([&] { return tab && tab->tableView()->numberOfCells() > 0; }, logintest::kBound));
        return tab;
    }
    // A tap on the first chapter's row (twice inside its pending reply when asked) and its map, settled.
    StageCtrl* openChapterOne(FBCtrl& tab, bool tapTwice = false)
    {
        auto* row = dynamic_cast<FBListCell*>(tab.tableView()->cellAtIndex(0));
        EXPECT_NE(row, nullptr);
        if (!row)
            return nullptr;
        if (tapTwice) {
            EXPECT_EQ(app.tapTwiceWhileHeld(*row->rowButton(), "/game/stage_normal_sub_list"), 1u)
                << "one map for a double tap";
        } else {
            app.tap(*row->rowButton());
        }
        auto* map = driver.waitFor<StageCtrl>("StageCtrl");
        app.advance(0.5);
        return map;
    }
};

}  // namespace stagetest
