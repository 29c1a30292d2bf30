#pragma once

// Screens a player reaches a few taps inside the demo world: the guild war's bar with a
// live report and its formation, the daily quiz and the treasure board, and the card
// detail with its advance and quality screens. Each family on the world that serves it.
#include "ScreenWalks.h"

#include "app/core/AppContext.h"
#include "app/events/support/DayListWorld.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/guild/war/GuiFightBottomCtrl.h"
#include "app/guild/war/GuiFightCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "app/team/support/TeamWorld.h"
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace layouttest {

// What every family does: let a tap's replies and slides end, find what a player sees by
// name and tap it; what is checked on each screen reached is the family's own (`atScreen`).
template <typename World>
class InnerWorld : public World, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The toolkit keeps the first window's geometry for the process: this run's is taken.
    InnerWorld() : World(AppHarness::demoWorldAt(GetParam())) {}

    virtual void atScreen(const std::string& screen) = 0;

    void settle()
    {
        this->app.runUntil([&] { return this->app.context().http().inFlightCount() == 0; }, hometest::kBound);
        this->app.advance(1.0);   // the entry slides (half a second) end
    }
    // The topmost drawn node of that name that a player sees, or none.
    engine::Node* shown(const std::string& name) { return shownNode(this->app, name); }
    // Taps the middle of the part a player sees of the shown node of that name; false
    // when there is none.
    bool tapShown(const std::string& name)
    {
        engine::Node* target = shown(name);
        const auto part = target ? LayoutCheck::visiblePart(*target) : std::nullopt;
        EXPECT_TRUE(part) << name << " is not on the screen";
        if (!part)
            return false;
        this->app.tap(engine::Vec2{part->midX(), part->midY()});
        settle();
        return true;
    }
};

// ---- the guild war

class GuildWarWalks : public InnerWorld<guildtest::GuildWorld> {
protected:
    void walkWarBar()
    {
        open();
        settle();
        // The first index has no guild (the list, closed again); the second is guild 5's hall.
        ASSERT_TRUE(tapShown("deskIcon10"));
        app.back();
        settle();
        ASSERT_TRUE(tapShown("deskIcon10"));
        ASSERT_TRUE(tapShown("home_button_16_0"));
        auto* map = dynamic_cast<GuiFightCtrl*>(TabBarController::getTopCtrl().get());
        ASSERT_NE(map, nullptr) << "the war button pushes the map";
        atScreen("guild war");

        // The demo world's first fight report, pushed while the bids run.
        deliver(156, guildtest::ok({{"title", "第一场"}, {"txt", "Azure Tide 挑战 Iron Crown"}, {"atk_gid", 5}, {"atk_status", 1}}));
        ASSERT_NE(map->bar()->zhiboNode(), nullptr);
        atScreen("guild war with a live report");

        // The bar's links and buttons, each dialog closed with the back key.
        const std::pair<const char*, const char*> dialogs[]{
            {"bidLogLink", "bid log"}, {"inspireButton", "war inspiration"}, {"formationButton", "war formation"}};
        for (const auto& [control, screen] : dialogs) {
            ASSERT_TRUE(tapShown(control));
            ASSERT_EQ(main->modalCount(), 1u) << screen;
            atScreen(screen);
            app.back();
            settle();
            ASSERT_EQ(main->modalCount(), 0u) << screen << " does not close on the back key";
        }
    }
};

// ---- the daily list's quiz and treasure board

class DailyBoardsWalks : public InnerWorld<eventtest::DayListWorld> {
protected:
    void walkQuizAndTreasure()
    {
        open();
        settle();
        ASSERT_TRUE(tapShown("topIcon18"));
        ASSERT_NE(dynamic_cast<ActivityOneDay*>(TabBarController::getTopCtrl().get()), nullptr);
        list = std::static_pointer_cast<ActivityOneDay>(TabBarController::getTopCtrl());

        tapGo(17);
        settle();
        ASSERT_NE(topPanel(), nullptr) << "the quiz";
        atScreen("quiz");
        app.back();
        settle();
        ASSERT_EQ(main->modalCount(), 0u);

        tapGo(10);
        settle();
        ASSERT_EQ(main->modalCount(), 1u) << "the treasure board";
        atScreen("treasure board");

        // The demo's third throw clears the stage: its result panel, before and after its reel.
        for (int throwNo = 0; throwNo < 3 && !app.findByClass("SanctuaryResultCtrl"); ++throwNo) {
            ASSERT_TRUE(tapShown("throwButton")) << "throw " << throwNo + 1;
            app.runUntil([&] { return app.findByClass("SanctuaryResultCtrl") != nullptr; }, 3.0);
        }
        ASSERT_TRUE(app.runUntil([&] { return app.findByClass("SanctuaryResultCtrl") != nullptr; }, hometest::kBound))
            << "the stage's result panel";
        // The throw's passing banners fade by themselves; the player then meets the panel.
        app.runUntil(
            [&] {
                const engine::Node* banners = app.findByClass("BannerStack");
                return !banners || banners->getChildren().empty();
            },
            hometest::kBound);
        settle();
        atScreen("treasure stage result");
    }
};

// ---- the card detail and the screens of its buttons, from the team tab

// The demo world's second player, whose team has card details on the server.
class TeamRole : public teamtest::TeamWorld {
protected:
    explicit TeamRole(const AppHarness::Options& options) : TeamWorld(options.frameSize, false) {}
};

class CardScreensWalks : public InnerWorld<TeamRole> {
protected:
    void walkCardDetail()
    {
        open();
        settle();
        gameState().updateCommondData(teamtest::teamRoleLogin());   // what the start-up may have reset
        app.tap(*main->tabBarController()->tabbar().button(2));
        settle();
        ASSERT_TRUE(tapShown("pageButton"));
        atScreen("card detail");

        const std::pair<const char*, const char*> screens[]{{"barButton2", "card advance"}, {"barButton7", "card quality"}};
        for (const auto& [button, screen] : screens) {
            const int depth = TabBarController::popCount();
            ASSERT_TRUE(tapShown(button));
            ASSERT_EQ(TabBarController::popCount(), depth + 1) << screen;
            atScreen(screen);
            app.back();
            settle();
        }
    }
};

}  // namespace layouttest
