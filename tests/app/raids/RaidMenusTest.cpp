/*
 * Tests a raid's bottom and top menus against a fake server: the action-point countdown, the
 * greyed button copies, the rules and ranking buttons, and the own attack from tap to idle. One
 * fixture swaps both raids' attack routes for a scripted list, so each attack sent uses up the
 * next reply and the taps must keep to the order of that list; the other fixture keeps the demo
 * world's replies. Progress is read from the raid's flags: isConnecting spans the attack from the
 * tap to its end, isPlayerHiting only the animated part. Pushes are delivered by hand, which lets
 * a kill land in mid-attack.
 */
#include "app/core/login/LoginWorld.h"
#include "app/raids/crowd/KillerRoleNode.h"
#include "app/raids/menus/RaidBottomMenu.h"
#include "app/raids/menus/RaidTopMenu.h"
#include "app/raids/panels/TotalHurtRankView.h"
#include "app/raids/support/RaidWorld.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ServerJson = fakeserver::Json;

const std::string kDemo = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";

// Builds a successful attack reply. The total matches its two records, 13000 + 11000 = 24000, and
// the boss keeps 4100000 of 5000000, so the reply itself kills nothing. Without my_atk the client
// has nothing to animate. The points, 4 of 10, are what the attack test later reads as "4/10".
ServerJson fightData(const ServerJson& state, bool withAtk = true, bool withAp = true)
{
    ServerJson data{{"wbb_state", state},
              {"boss", {{"card_name", "Ashen Wyrm"}, {"blood", 4100000}, {"blood_max", 5000000}, {"is_kill", 0}}}};
    if (withAtk)
        data["my_atk"] = {{"t_atk", 24000}, {"atk_record", {{13000, "Blade", "ff6600"}, {11000, "Flare", "ffcc00"}}}};
    if (withAp)
        data["my_ap"] = {{"ap_max", 10}, {"ap_value", 4}, {"ap_remain", 0}, {"ap_return_time", 60}};
    return {{"body", {{"ok", 1}, {"data", data}}}};
}

// The attack replies in the order the attack table asks for them; the last one repeats.
ServerJson attackReplies()
{
    // An extra attack that reaches the server would shift every later reply by one, so a new step
    // in the test needs its entry at the same place here. The fight state comes both as a number,
    // 2, and as text, "3" and "1".
    return ServerJson::array({ServerJson{{"body", {{"ok", 0}}}},   // a failure
                        fightData(2, false),            // no my_atk
                        fightData(2),                   // animated, tapped meanwhile
                        fightData(2),                   // animated, killed during the fireballs
                        fightData("3"),                 // the fight ended on the way
                        ServerJson{{"body", {{"ok", -8}}}},   // a status the road handles itself
                        fightData("1")});               // asked before the fight
}

// The demo world with both raids' attack routes answering from the table above.
AppHarness::Options scriptedAttacks()
{
    AppHarness::Options options = AppHarness::demoWorld();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kDemo))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // A directory iterator gives no fixed order; sorting keeps the order of the documents the same
    // on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        ServerJson document = ServerJson::parse(in);
        if (file.filename() == "raid.json") {
            // The routes are rebuilt without the two attack paths, so that the scripted entries
            // added below are the only ones answering them.
            ServerJson routes = ServerJson::array();
            for (const auto& route : document["routes"])
                if (route["path"] != "/worldboss/fight" && route["path"] != "/guild/boss_fight")
                    routes.push_back(route);
            // Each path gets a list of its own, so the world raid's pass does not use up the guild
            // raid's replies.
            for (const char* path : {"/worldboss/fight", "/guild/boss_fight"})
                routes.push_back({{"path", path}, {"replies", attackReplies()}});
            document["routes"] = routes;
        }
        options.caseDocuments.emplace_back(file.filename().string(), document);
    }
    return options;
}

class RaidMenus : public raidtest::RaidWorld {
protected:
    RaidMenus() : RaidWorld(scriptedAttacks()) {}

    static RaidBottomMenu& bottomOf(RaidCtrl& raid) { return dynamic_cast<RaidBottomMenu&>(*raid.bottomMenuNode); }
    static RaidTopMenu& topOf(RaidCtrl& raid) { return dynamic_cast<RaidTopMenu&>(*raid.topMenuNode); }
    // Checks the buttons and their greyed copies together, so a button that is on but still
    // covered by its grey copy fails.
    static bool bothOn(const RaidBottomMenu& menu)
    {
        return menu.oneButton().isEnabled() && menu.threeButton().isEnabled() && !menu.oneGrey().isVisible() &&
               !menu.threeGrey().isVisible();
    }
    // Runs until the own attack ends, noting whether the boss struck back meanwhile.
    bool finishAttack(RaidCtrl& raid, bool& struckBack)
    {
        struckBack = false;
        // The attack must already be under way: with isConnecting false the wait ends at its first
        // check and reports no strike. The result is false if the attack is still running after 30
        // seconds.
        return app.runUntil(
            [&] {
                // The lightning is gone again before the attack ends, so it is looked for at every
                // check and a sighting is kept.
                struckBack = struckBack || app.findByName("lightning") != nullptr;
                return !raid.isConnecting;
            },
            30);
    }
    // An ordinary attack push turned into the killing blow: the state becomes 3 and the boss gets
    // a killer. The number has to follow the last push delivered.
    static Json killPush(int number)
    {
        auto push = raidtest::attackPush(number, 1);
        push["data"]["wbb_state"] = 3;
        push["data"]["boss"]["killer"] = {{"uid", 200004}, {"nickname", "Tess"}};
        return push;
    }
};

TEST_F(RaidMenus, ActionPointsCountDownLocallyAndClampTheirFields)
{
    auto raid = openWorld();
    app.advance(0.2);
    auto& menu = bottomOf(*raid);
    const auto points = [](const Json& ap) { return Json{{"my_ap", ap}}; };

    // ap_remain is the time already passed, not the time left: 60 - 10 shows 50.
    menu.setData(points({{"ap_max", 5}, {"ap_value", 3}, {"ap_remain", 10}, {"ap_return_time", 60}}));
    EXPECT_EQ(menu.counterLabel().getString(), "3/5");
    EXPECT_EQ(menu.recoveryLabel().getString(), "恢复时间 50");
    // The extra 0.05 puts the check just after a tick. At 0 the point has not come yet; the tick
    // after it grants the point and starts again from 60, so 50 shown takes 51 seconds.
    app.advance(50.05);
    EXPECT_EQ(menu.counterLabel().getString(), "3/5");
    EXPECT_EQ(menu.recoveryLabel().getString(), "恢复时间 0");
    app.advance(1);
    EXPECT_EQ(menu.counterLabel().getString(), "4/5");
    EXPECT_EQ(menu.recoveryLabel().getString(), "恢复时间 60");
    // 4 of 5 is still short of the maximum, so the timer has to go on.
    EXPECT_NE(raid->ap_countdownHandle, 0u);

    struct Case {
        Json ap;
        const char* counter;
        const char* recovery;
        bool timer;
    };
    // In order: full points show no recovery time; a value of -2 and a passed time of -9 both
    // count as 0, giving 30 and not 39; a passed time of 70 stops at 60, giving 0 and not -10;
    // text or missing fields read as 0, and 0 of 0 counts as full.
    const std::vector<Case> cases{
        {{{"ap_max", 5}, {"ap_value", 5}, {"ap_remain", 10}, {"ap_return_time", 60}}, "5/5", "恢复时间 0", false},
        {{{"ap_max", 5}, {"ap_value", -2}, {"ap_remain", -9}, {"ap_return_time", 30}}, "0/5", "恢复时间 30", true},
        {{{"ap_max", 5}, {"ap_value", 1}, {"ap_remain", 70}, {"ap_return_time", 60}}, "1/5", "恢复时间 0", true},
        {{{"ap_value", "x"}}, "0/0", "恢复时间 0", false},
        {Json::object(), "0/0", "恢复时间 0", false},
    };
    // The cases share one menu, so their order matters: the first and the fourth must stop a timer
    // that the record before them left running.
    for (const auto& c : cases) {
        menu.setData(points(c.ap));
        EXPECT_EQ(menu.counterLabel().getString(), c.counter) << c.ap.dump();
        EXPECT_EQ(menu.recoveryLabel().getString(), c.recovery) << c.ap.dump();
        EXPECT_EQ(raid->ap_countdownHandle != 0, c.timer) << c.ap.dump();
    }

    // One short of the maximum: the point comes and the timer stops.
    menu.setData(points({{"ap_max", 5}, {"ap_value", 4}, {"ap_remain", 58}, {"ap_return_time", 60}}));
    // 60 - 58 shows 2. Two ticks bring it to 0 and the third grants the point, hence 3 seconds and
    // a margin. Now 5 of 5 is full, so the handle goes back to 0.
    app.advance(3.05);
    EXPECT_EQ(menu.counterLabel().getString(), "5/5");
    EXPECT_EQ(menu.recoveryLabel().getString(), "恢复时间 0");
    EXPECT_EQ(raid->ap_countdownHandle, 0u);
    menu.setData(Json{{"wbb_state", 2}});
    EXPECT_EQ(menu.counterLabel().getString(), "5/5") << "a record without my_ap keeps them";
}

TEST_F(RaidMenus, TheGreyedCopiesShowExactlyWhileTheirButtonsAreOff)
{
    auto raid = openWorld();
    app.advance(0.2);
    auto& menu = bottomOf(*raid);
    // All four combinations are set, to show that neither switch touches the other button.
    for (const bool one : {true, false})
        for (const bool three : {true, false}) {
            // Despite its name, this switches the x1 button, as the checks below show.
            menu.setNoneButtonEnable(one);
            menu.setThreeButtonEnable(three);
            EXPECT_EQ(menu.oneButton().isEnabled(), one);
            EXPECT_EQ(menu.oneGrey().isVisible(), !one);
            EXPECT_EQ(menu.threeButton().isEnabled(), three);
            EXPECT_EQ(menu.threeGrey().isVisible(), !three);
        }
}

TEST_F(RaidMenus, RulesOpenTheVariantsKindAndRankingShowsTheTotalsUntilATap)
{
    for (const bool guild : {false, true}) {
        auto raid = openRaid(guild);
        app.advance(0.2);
        auto& top = topOf(*raid);
        const char* rules = guild ? "/guild/bossawardrule" : "/worldboss/awardrule";
        // The check is made against the count before the tap, so earlier requests to the same path
        // do not matter.
        const size_t before = requestsTo(rules);
        app.tap(top.rulesButton());
        EXPECT_TRUE(waitForRequests(rules, before + 1)) << guild;
        EXPECT_EQ(main->modalCount(), 1u);
        // The rules are closed first, so that the ranking button is tapped with no popup open.
        main->dismissAllModelViewCtrl();
        app.advance(0.5);

        EXPECT_FALSE(top.totalRanking().isVisible());
        app.tap(top.rankingButton());
        EXPECT_TRUE(top.totalRanking().isVisible());
        app.tap({375, 300});
        EXPECT_FALSE(top.totalRanking().isVisible()) << "a tap hides it";
        clearStacks();
    }
}

TEST_F(RaidMenus, TheOwnAttackFollowsItsReply)
{
    for (const bool guild : {false, true}) {
        const char* path = guild ? "/guild/boss_fight" : "/worldboss/fight";
        const int pushType = guild ? 164 : 110;
        auto raid = openRaid(guild);
        // The attack needs a boss on the stage, so nothing is tapped before its role exists.
        ASSERT_TRUE(app.runUntil([&] { return raid->bossNode->getBossRole() != nullptr; }, 5)) << guild;
        auto& menu = bottomOf(*raid);
        auto* killer = dynamic_cast<KillerRoleNode*>(raid->killerNode.get());
        ASSERT_NE(killer, nullptr);
        // Push number 1 goes in and plays out first, so that the kill push below, number 2, is the
        // next in order.
        socket->deliver(pushType, raidtest::attackPush(1, 1));
        app.advance(3);
        bool struck = false;

        // A failure: back to idle with both buttons on.
        size_t sent = requestsTo(path);
        app.tap(menu.threeButton());
        // The flag is set by the tap itself, before any reply, and this is what stops the second
        // tap.
        EXPECT_TRUE(raid->isConnecting);
        app.tap(menu.oneButton());
        ASSERT_TRUE(waitForRequests(path, sent + 1));
        ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting; }, 5)) << guild;
        EXPECT_EQ(requestsTo(path), sent + 1) << "a tap while requesting sends nothing";
        EXPECT_TRUE(bothOn(menu));
        main->dismissAllModelViewCtrl();

        // A success without my_atk draws the reply and ends.
        app.tap(menu.oneButton());
        // Waiting for the request count as well ties the idle state to this attack and not to the
        // one before.
        ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting && requestsTo(path) == sent + 2; }, 5));
        EXPECT_FALSE(raid->isPlayerHiting);
        EXPECT_EQ(menu.counterLabel().getString(), "4/10") << "the reply is drawn";
        EXPECT_TRUE(bothOn(menu));

        // A whole attack: the buttons go off, taps meanwhile send nothing, the boss strikes back.
        app.tap(menu.threeButton());
        ASSERT_TRUE(app.runUntil([&] { return raid->isPlayerHiting; }, 5));
        EXPECT_FALSE(menu.threeButton().isEnabled());
        EXPECT_TRUE(menu.threeGrey().isVisible());
        app.tap(menu.threeButton());
        // Called directly, past the disabled button, to show that the attack method itself refuses
        // while one is playing.
        menu.attack(1);
        ASSERT_TRUE(finishAttack(*raid, struck));
        EXPECT_TRUE(struck);
        EXPECT_EQ(requestsTo(path), sent + 3) << "taps while animating send nothing";
        EXPECT_TRUE(bothOn(menu));
        EXPECT_FALSE(raid->isPlayerHiting);

        // A kill during the fireballs: no strike back; the world holds it to the end.
        app.tap(menu.threeButton());
        // The kill must land after the reply has started the animation and before the boss would
        // strike back.
        ASSERT_TRUE(app.runUntil([&] { return app.findByName("fireball") != nullptr; }, 10)) << guild;
        socket->deliver(pushType, killPush(2));
        EXPECT_EQ(killer->role() != nullptr, guild) << "only the guild raid draws it at once";
        // Even where the drawing is held back, the boss counts as dead at once; that is what
        // cancels the strike.
        EXPECT_TRUE(raid->isBossDead());
        ASSERT_TRUE(finishAttack(*raid, struck));
        EXPECT_FALSE(struck) << guild;
        EXPECT_NE(killer->role(), nullptr) << "drawn at the end";
        // The held record is cleared once it is drawn, so it cannot be drawn a second time.
        EXPECT_TRUE(raid->deferredBossData().is_null());
        EXPECT_TRUE(bothOn(menu));

        // Replies outside the fight, and a status the road handles itself, end at once with both buttons on.
        for (const char* state : {"3", "-8", "1"}) {
            if (std::string(state) == "1")
                raid->updateData(Json{{"wbb_state", 1}});
            // The boss is already dead here, yet a tap still sends its request; the attack is
            // ended by the reply.
            const size_t asked = requestsTo(path);
            app.tap(menu.oneButton());
            ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting && requestsTo(path) == asked + 1; }, 5));
            EXPECT_FALSE(raid->isPlayerHiting) << state;
            EXPECT_EQ(app.findByName("fireball"), nullptr) << state;
            EXPECT_TRUE(bothOn(menu)) << state;
        }
        clearStacks();
    }
}

// The demo world's own guild attack replies, routed by type.
class RaidDemoAttacks : public raidtest::RaidWorld {};

// Two attacks in a row on one raid: x3 must run to its end before x1 is tapped, since a tap during
// an attack sends nothing. The reply to x1 moves the raid to state 3 and still updates the
// counter.
TEST_F(RaidDemoAttacks, TheGuildRaidsXThreePlaysAndItsXOneArrivesAfterTheFight)
{
    auto raid = openGuild();
    ASSERT_TRUE(app.runUntil([&] { return raid->bossNode->getBossRole() != nullptr; }, 5));
    auto& menu = dynamic_cast<RaidBottomMenu&>(*raid->bottomMenuNode);
    app.tap(menu.threeButton());
    ASSERT_TRUE(app.runUntil([&] { return raid->isPlayerHiting; }, 5)) << "x3 plays";
    ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting; }, 30));
    EXPECT_EQ(menu.counterLabel().getString(), "3/10");

    app.tap(menu.oneButton());
    ASSERT_TRUE(app.runUntil([&] { return raid->wbb_state_value == "3"; }, 5));
    EXPECT_FALSE(raid->isPlayerHiting) << "nothing to animate after the fight";
    EXPECT_FALSE(raid->isConnecting);
    EXPECT_EQ(menu.counterLabel().getString(), "5/10");
    EXPECT_TRUE(menu.oneButton().isEnabled() && menu.threeButton().isEnabled());
    clearStacks();
}

// Both attack buttons of both raids: a double tap inside a held attack reply sends one attack.
TEST_F(RaidDemoAttacks, ADoubleTapInsideAHeldAttackReplySendsOneAttack)
{
    for (const bool guild : {false, true}) {
        SCOPED_TRACE(guild ? "guild raid" : "world raid");
        const char* path = guild ? "/guild/boss_fight" : "/worldboss/fight";
        auto raid = openRaid(guild);
        ASSERT_TRUE(app.runUntil([&] { return raid->bossNode->getBossRole() != nullptr; }, 5));
        auto& menu = dynamic_cast<RaidBottomMenu&>(*raid->bottomMenuNode);
        for (const bool three : {false, true}) {
            // The cast gives both arms the type engine::Node, so the reference is bound to the
            // button itself.
            engine::Node& button = three ? static_cast<engine::Node&>(menu.threeButton()) : menu.oneButton();
            EXPECT_EQ(app.tapTwiceWhileHeld(button, path), 1u) << (three ? "x3" : "x1");
            // The attack has to end before the next button is tried, or its taps would be ignored
            // and the count would be 0.
            ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting; }, 30));
        }
        clearStacks();
    }
}

}  // namespace
