#pragma once

// The login and start-up screens, the guild's, the events', the arena's and the chat's
// as a player meets them: each screen opened by the taps that open it.
#include "ScreenWalks.h"

#include "app/core/screens/ScreenNames.h"
#include "harness/LoggedInWorld.h"
#include "app/widgets/login/RegisterRoleCtrl.h"
#include "app/core/login/ServerCell.h"
#include "app/core/login/WelcomeCtrl.h"
#include "app/core/support/PlaceholderScreens.h"
#include "app/events/skins/ActChristmasCtrl.h"
#include "app/frame/HomeCtrl.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/hall/HallFigure.h"
#include "app/raids/rooms/GuiBossCell.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "app/events/menus/ActivityOneDay.h"
#include "app/items/BagCtrl.h"
#include "app/widgets/item/EquipCell.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "app/widgets/shop/FoundationCell.h"
#include "app/widgets/face/BigFace.h"
#include "data/JsonRead.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/views/TableView.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace layouttest {

using hometest::kBound;   // game seconds; replies come in no game time at all
inline constexpr double kPushBound = 3000;  // game seconds: the pushes come on the server's clock

// Whether a picture of the stand-in set reads the same mirrored: at most 1 in 100 of its
// pixels differs from its mirror image's by more than a shade.
inline bool readsTheSameMirrored(const std::string& file)
{
    const auto image = engine::Image::load(engine::Files::defaultArtPath() + file);
    if (!image || image->empty())
        return false;
    long differing = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width() / 2; ++x) {
            const engine::Color4B a = image->pixel(x, y), b = image->pixel(image->width() - 1 - x, y);
            const int delta = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
            differing += delta > 24;
        }
    return differing * 100 <= static_cast<long>(image->width()) * image->height() / 2;
}

// The demo world from the title screen on, at one window size; what is checked on each
// screen reached is the family's own (`atScreen`).
class TitleWorld : public apptest::LoggedInWorld<::testing::TestWithParam<engine::Size>> {
protected:
    TitleWorld() : LoggedInWorld(AppHarness::demoWorldAt(GetParam())) {}
    virtual void atScreen(const std::string& screen) = 0;

    template <class T = engine::Node>
    T* waitFor(const std::string& name)
    {
        EXPECT_TRUE(app.runUntil([&] { return dynamic_cast<T*>(app.findByName(name)) != nullptr; }, kBound)) << name;
        return dynamic_cast<T*>(app.findByName(name));
    }
    void settle()
    {
        app.runUntil([&] { return app.context().http().inFlightCount() == 0; }, kBound);
        app.advance(1.0);
    }
    void tapAndSettle(const engine::Node& node)
    {
        app.tap(node);
        settle();
    }
};

// The login screens; the login ends where the main scene would begin.
class LoginWalks : public TitleWorld {
protected:
    LoginWalks() { apptest::openAsPlaceholders(app.context().screens(), {screen::MainScene}); }

    // The title with its notice, the server list and the role creation.
    void walkLogin()
    {
        auto* welcome = waitFor<WelcomeCtrl>("WelcomeCtrl");
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(app.runUntil([&] { return welcome->anno != nullptr; }, kBound)) << "the demo's announcement";
        settle();
        atScreen("login notice");
        // The title's cards drawn mirrored read the same both ways: no caption of their own.
        for (const int id : {305, 329, 330, 325, 328}) {
            auto* face = dynamic_cast<BigFace*>(app.findByName("bigFace" + std::to_string(id)));
            ASSERT_NE(face, nullptr) << id;
            EXPECT_LT(face->getNodeToWorldTransform().a, 0) << id << " is drawn mirrored";
            EXPECT_TRUE(readsTheSameMirrored("cardRole/card_1_" + std::to_string(id) + ".png")) << id;
        }
        if (engine::Node* ok = app.findByName("noticeOk"))
            tapAndSettle(*ok);
        atScreen("login");

        tapAndSettle(*welcome->serverMenu);
        ASSERT_NE(welcome->tableView, nullptr);
        atScreen("server list");
        auto* cell = dynamic_cast<ServerCell*>(welcome->tableView->cellAtIndex(1));
        ASSERT_NE(cell, nullptr);
        tapAndSettle(*cell->rightButton());   // "New Dawn" has no role for this account
        tapAndSettle(*welcome->startMenu);

        auto* role = waitFor<RegisterRoleCtrl>("RegisterRoleCtrl");
        ASSERT_NE(role, nullptr);
        ASSERT_TRUE(app.runUntil([&] { return role->randomNickname().has_value(); }, kBound));
        settle();
        atScreen("role creation");
        tapAndSettle(*role->confirmButton());
        atScreen("role creation, named");
    }
};

// The guild boss's rooms and raid, with the real push socket: signed in from the title
// screen, the player raises the guild a level, the boss comes into the hall with the
// server's push, and a tap on it opens the rooms.
class RaidWalks : public TitleWorld {
protected:
    RaidWalks() { platform::Random::shared().seed(11); }

    void walkRaid()
    {
        ASSERT_NE(logIn(1, true, 0), nullptr);
        settle();
        HomeCtrl* home = HomeCtrl::live().get();
        ASSERT_NE(home, nullptr);
        tapAndSettle(*home->deskButton(10));   // the first index has no guild: the list
        app.back();
        settle();
        tapAndSettle(*home->deskButton(10));
        auto hall = GuildHallCtrl::live();
        ASSERT_NE(hall, nullptr) << "guild 5's hall";

        // The player walks to each of the floor's outermost places (front, middle and back rows
        // alike), a tap on each, once the lobby's push has brought the members.
        ASSERT_TRUE(app.runUntil([&] { return hall->figure(USER_DATA()["uid"]) != nullptr; }, kPushBound));
        const std::vector<HallSlot> slots = hall->slots();
        const auto [left, right] = std::minmax_element(slots.begin(), slots.end(),
                                                       [](const HallSlot& a, const HallSlot& b) { return a.p.x < b.p.x; });
        std::vector<HallSlot> outer;
        std::copy_if(slots.begin(), slots.end(), std::back_inserter(outer),
                     [&](const HallSlot& slot) { return slot.p.x == left->p.x || slot.p.x == right->p.x; });
        ASSERT_GE(outer.size(), 4u);
        // Each of them a tap on the floor, clear of the function buttons on both windows.
        const auto onAButton = [&](engine::Vec2 point) {
            for (int index : {13, 14, 15, 16, 113, 114, 115, 116, 117})
                if (UIButton* button = hall->button(index); button && button->getWorldBoundingBox().containsPoint(point))
                    return true;
            return false;
        };
        for (const HallSlot& slot : outer) {
            const engine::Vec2 point = hall->convertToWorldSpace({slot.p.x, slot.p.y + 70});
            EXPECT_FALSE(onAButton(point)) << "the slot at " << slot.p.x << ", " << slot.p.y << " lies under a button";
            app.tap(point);
            settle();
            EXPECT_EQ(hall->figure(USER_DATA()["uid"])->getPosition(), slot.p) << "the tap walks the player to the place tapped";
            atScreen("guild hall");
        }
        tapAndSettle(*hall->button(116));
        ASSERT_NE(app.findByName("upgradeButton"), nullptr);
        tapAndSettle(*app.findByName("upgradeButton"));
        ASSERT_NE(app.findByText("确定"), nullptr) << "the server's confirm popup";
        tapAndSettle(*app.findByText("确定"));
        app.back();
        settle();

        ASSERT_TRUE(app.runUntil([&] { return hall->boss() != nullptr; }, kPushBound)) << "the boss comes";
        bool opened = false;
        for (int attempt = 0; attempt < 6 && !opened; ++attempt) {
            app.advance(5);   // its walk is over; the next begins 8 s after the last
            app.tap(*hall->boss()->tapTarget);
            opened = app.runUntil([&] { return app.findByClass("GuiBossCtrl") != nullptr; }, kBound);
        }
        ASSERT_TRUE(opened) << "the boss's rooms";
        settle();
        atScreen("guild boss rooms");

        auto* list = dynamic_cast<GuiBossCtrl*>(app.findByClass("GuiBossCtrl"));
        ASSERT_NE(list, nullptr);
        auto* row = dynamic_cast<GuiBossCell*>(list->table()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        tapAndSettle(*row->challengeButton());
        ASSERT_TRUE(app.runUntil([&] { return app.findByClass("GuiBossViewCtrl") != nullptr; }, kBound));
        settle();
        atScreen("guild raid");
    }
};

// The guild's screens from the hall's buttons: the demo's first index has no guild (the
// list), the later ones guild 5's hall.
inline const std::vector<Walk>& guildWalks()
{
    static const std::vector<Walk> table{
        {"guild list", {"deskIcon10"}},
        {"guild hall", {"deskIcon10"}},
        {"guild donate", {"deskIcon10", "home_button_13_0"}},
        {"guild practice", {"deskIcon10", "home_button_14_0"}},
        {"guild mall", {"deskIcon10", "home_button_15_0"}},
        {"guild sheet", {"deskIcon10", "ico_act_113"}},
        {"guild members", {"deskIcon10", "ico_act_114"}},
        {"guild applications", {"deskIcon10", "ico_act_115"}},
        {"guild upgrade", {"deskIcon10", "ico_act_116"}},
    };
    return table;
}

// The operating events' icons, from the home's top icon 110.
inline const std::vector<Walk>& operatingWalks()
{
    static const std::vector<Walk> table{
        {"operating event 107", {"topIcon110", "icon107"}}, {"operating event 7", {"topIcon110", "icon7"}},
        {"operating event 5", {"topIcon110", "icon5"}},     {"operating event 112", {"topIcon110", "icon112"}},
        {"operating event 111", {"topIcon110", "icon111"}},
    };
    return table;
}

// The arena's screens beyond its face, from the activity hall (tab 4).
inline const std::vector<Walk>& arenaWalks()
{
    static const std::vector<Walk> table{
        {"arena ranking", {"arenaEntry", "arenaRankingButton"}},
        {"arena ranking 2", {"arenaEntry", "arenaRankingButton", "rankIcon2"}},
        {"arena ranking 3", {"arenaEntry", "arenaRankingButton", "rankIcon3"}},
        {"arena awards", {"arenaEntry", "arenaRulesButton"}},
        {"arena lineup", {"arenaEntry", "rowTouch"}},
        {"cross-server box", {"cosmosEntry", "box1"}},
        {"cross-server ranking", {"cosmosEntry", "arenaRankingButton"}},
        {"cross-server awards", {"cosmosEntry", "arenaRulesButton"}},
        {"cross-server lineup", {"cosmosEntry", "rowTouch"}},
    };
    return table;
}

class SocialWalks : public WalkWorld {
protected:
    // The hall's floor and the comments draw their places at random: one seed replays them.
    SocialWalks() { platform::Random::shared().seed(11); }

    // Taps the button that `button` finds in row `index` of a list, dragging the list up
    // until the button is whole in the list's view.
    void tapInRow(engine::TableView& table, size_t index,
                  const std::function<UIButton*(engine::TableViewCell*)>& button)
    {
        const engine::Rect view = table.getParent()->getNodeToWorldTransform().apply(table.getBoundingBox());
        for (int attempt = 0; attempt < 12; ++attempt) {
            UIButton* target = button(table.cellAtIndex(index));
            if (target && target->isVisibleOnScreen()) {
                const engine::Rect box =
                    target->getParent()->getNodeToWorldTransform().apply(target->getBoundingBox());
                if (box.minY() >= view.minY() && box.maxY() <= view.maxY()) {
                    app.tap(*target);
                    settle();
                    return;
                }
            }
            const engine::Vec2 middle{view.midX(), view.midY()};
            app.drag(middle, {middle.x, middle.y + 150}, 0.3);
            app.advance(1.0);
        }
        FAIL() << "row " << index << " never shows its button";
    }
    // The index of the first row of `rows` whose `key` is `value`.
    static size_t rowOf(const Json& rows, const char* key, int value)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            if (readInt(rows[i], key) == value)
                return i;
        return rows.size();
    }
    // Taps the go button of the daily list's row that shows `code`.
    void tapDayRow(int code)
    {
        auto* list = dynamic_cast<ActivityOneDay*>(TabBarController::getTopCtrl().get());
        ASSERT_NE(list, nullptr) << "the daily list";
        const size_t index = rowOf(list->rows(), "ico", code);
        ASSERT_LT(index, list->rows().size()) << code;
        tapInRow(*list->tableView(), index, [](engine::TableViewCell* cell) {
            auto* row = dynamic_cast<FoundationCell*>(cell);
            return row ? row->claimButton() : nullptr;
        });
    }

    void walkDailyLists()
    {
        open();
        settle();
        for (const auto& [code, screen] : std::vector<std::pair<int, std::string>>{
                 {7, "festival gift"}, {118, "exploration board"}}) {
            SCOPED_TRACE(screen);
            tapShown("topIcon18");
            tapDayRow(code);
            if (HasFatalFailure())
                return;
            // The gift's passing message box fades by itself; the player then meets the list.
            app.runUntil([&] { return app.findByClass("AlertView") == nullptr; }, kBound);
            atScreen(screen);
            if (code == 118) {   // the board's leaderboard and rules
                tapShown("rankingButton");
                atScreen("exploration ranking");
                app.back();
                settle();
                tapShown("rulesButton");
                atScreen("exploration rules");
                app.back();
                settle();
                // The demo's first teleport lands on a box: its award panel.
                tapShown("teleport");
                ASSERT_TRUE(app.runUntil([&] { return app.findByClass("IeGetAwardCtrl") != nullptr; }, kBound))
                    << "the box's award panel";
                settle();
                atScreen("exploration box award");
            }
            backHome(screen);
        }
    }

    // The role skins, from the bag's skin row: the card picker, then a card's skin screen.
    void walkRoleSkins()
    {
        open();
        settle();
        tapTab(5);
        ASSERT_NE(BagCtrl::live(), nullptr);
        const size_t skinRow = rowOf(BagCtrl::live()->rows(), "bid", 103);
        ASSERT_LT(skinRow, BagCtrl::live()->rows().size()) << "the demo bag's skin";
        tapInRow(*BagCtrl::live()->tableView(), skinRow, [](engine::TableViewCell* cell) {
            auto* row = dynamic_cast<MallTypeCell*>(cell);
            return row ? row->rightButton() : nullptr;
        });
        auto* picker = dynamic_cast<ActChristmasCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        ASSERT_NE(picker, nullptr) << "the card picker";
        atScreen("skin picker");
        tapInRow(*picker->tableView(), 1, [](engine::TableViewCell* cell) {
            auto* row = dynamic_cast<EquipCell*>(cell);
            return row ? row->rightButton() : nullptr;
        });
        atScreen("skin screen");
    }

    void walkChat()
    {
        open();
        settle();
        tapShown("barrageSprite");
        atScreen("chat");
        tapShown("chatColorButton");
        atScreen("chat colours");
        tapShown("chatSwitchButton");
        atScreen("chat switches");
    }
};

}  // namespace layouttest
