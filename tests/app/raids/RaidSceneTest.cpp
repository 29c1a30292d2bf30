/*
 * Feeds hand-made records straight to the nodes of an opened raid and reads back what they draw,
 * keep or drop: places and scales, the own team, the top ten, the boss's kill state, avatar
 * labels, touches and the attack atlases. The tests open a world, hand a record to setData or
 * setBossStatus and compare the result; animated steps are checked by advancing the game clock
 * past them. player() and topRecord() build the rows, so uids and totals follow from the place
 * number. Several checks compare avatar pointers, because keeping the same object across updates
 * is part of the behaviour tested.
 */
#include "app/core/state/AppGlobals.h"
#include "app/raids/scene/BossSceneNode.h"
#include "app/raids/panels/FightRecordView.h"
#include "app/raids/crowd/KillerRoleNode.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/crowd/TeamRolesGroup.h"
#include "app/raids/crowd/Top10RolesGroup.h"
#include "app/raids/crowd/UserInfoTips.h"
#include "app/raids/panels/WorldBossViews.h"
#include "app/raids/support/RaidWorld.h"
#include "app/widgets/face/BigFace.h"
#include "engine/label/Label.h"
#include "engine/resources/ResourceContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The nickname follows from the uid, so uid 5 is "P5" in the kill line check. t_atk is the total
// that the hurt label shows, and vip 0, the default, gives no badge.
Json player(int uid, const Json& atk, int vip = 0)
{
    return {{"uid", uid},
            {"nickname", "P" + std::to_string(uid)},
            {"t_atk", atk},
            {"face", {{"type", 1}, {"ico", 305}, {"sort", 2}, {"level", 20}, {"vip", vip}}}};
}

// Row k has uid 200 + k and the total 1000 * (10 - k) + bonus: ten rows run from 10000 down to
// 1000, and place 4 is uid 203. A call with another bonus keeps the players and changes their
// totals, which tells an updated avatar from a replaced one.
Json topRecord(int count, int bonus = 0)
{
    Json rows = Json::array();
    for (int k = 0; k < count; ++k)
        rows.push_back(player(200 + k, 1000 * (10 - k) + bonus));
    return {{"top_record", rows}};
}

class RaidScene : public raidtest::RaidWorld {
protected:
    // Callers cast and read the scene's nodes right after this returns, so the clock moves 0.2 s
    // first to let the opening finish.
    std::shared_ptr<WordBossCtrl> raid()
    {
        auto made = openWorld();
        app.advance(0.2);
        return made;
    }
};

TEST_F(RaidScene, TheFramesTheKillerAndTheBossFollowTheFitRule)
{
    auto world = raid();
    struct Case {
        float height;
        float shift;
        float scale;
        float killerScale;
    };
    // The demo background is 750 wide, so s = 1: short below 180 + 400 + 300.
    for (const auto& c : std::vector<Case>{{879, -1, 0.8f, 0.36f}, {880, 0, 1, 0.45f}, {1334, 0, 1, 0.45f}}) {
        // The height is set before this case's nodes are made and filled, so that all three are
        // laid out for it.
        world->visibleSize = {750, c.height};
        auto frame = engine::Node::create<engine::Node>();
        world->placeSceneFrame(*frame);
        EXPECT_EQ(frame->getPosition(), (engine::Vec2{375, 400 + c.shift})) << c.height;
        EXPECT_FLOAT_EQ(frame->getScale(), c.scale) << c.height;
        EXPECT_EQ(frame->getAnchorPoint(), (engine::Vec2{0.5f, 1})) << "hung by its top centre";
        auto killer = engine::Node::create<KillerRoleNode>(*world);
        killer->setData({{"boss", {{"killer", player(9, 5)}}}});
        ASSERT_NE(killer->role(), nullptr);
        EXPECT_EQ(killer->role()->getPosition(), (engine::Vec2{110, 360 + c.shift})) << c.height;
        EXPECT_FLOAT_EQ(killer->role()->getScale(), c.killerScale) << c.height;
        auto boss = engine::Node::create<BossSceneNode>(*world);
        boss->setData({{"boss", {{"face", {{"ico", 11}, {"super", 1}}}}}});
        auto figure = boss->getBossRole();
        ASSERT_NE(figure, nullptr);
        // The figure stands higher than the frame's 400 by a share of its own content height, so
        // the expected y is computed from the picture instead of being a fixed number.
        const float foot = BossSceneNode::kFoot * figure->getContentSize().height;
        EXPECT_NEAR(figure->getPositionY(), 400 + foot + c.shift, 1e-3) << c.height;
        EXPECT_FLOAT_EQ(figure->getScale(), 1.25f);
        EXPECT_NE(figure->getChildByName("bossAura"), nullptr);
    }
}

// Places come in mirrored pairs, right before left, and an odd count puts its first card in the
// middle. A short screen spreads x by 1.2 and leaves y alone: 45 becomes 54 and 315 becomes 378.
TEST_F(RaidScene, TheOwnTeamStandsOnItsPlacesByCountAndAnEmptySlotDropsNoCard)
{
    struct Case {
        size_t n;
        bool shortScreen;
        std::vector<engine::Vec2> places;
    };
    const std::vector<Case> cases{
        {3, false, {{0, 120}, {225, 170}, {-225, 170}}},
        {8, false, {{45, 120}, {-45, 120}, {135, 145}, {-135, 145}, {225, 175}, {-225, 175}, {315, 212.5f}, {-315, 212.5f}}},
        {8, true, {{54, 120}, {-54, 120}, {162, 145}, {-162, 145}, {270, 175}, {-270, 175}, {378, 212.5f}, {-378, 212.5f}}},
        {4, false, {{90, 120}, {-90, 120}, {270, 170}, {-270, 170}}},
    };
    for (const auto& c : cases) {
        const auto places = TeamRolesGroup::places(c.n, c.shortScreen);
        ASSERT_EQ(places.size(), c.places.size()) << c.n;
        for (size_t k = 0; k < places.size(); ++k) {
            EXPECT_NEAR(places[k].x, c.places[k].x, 1e-3) << c.n << " place " << k + 1;
            EXPECT_NEAR(places[k].y, c.places[k].y, 1e-3) << c.n << " place " << k + 1;
        }
    }

    open();
    const Json card{{"type", 1}, {"ico", 305}, {"sort", 2}, {"name", "Aria"}};
    // Slots 2 and 4 are empty in two ways, type 0 and null. The three real cards are counted
    // before placing, so the card in slot 5 takes place 3 of a team of three, 225 left of the
    // middle, and not a place of a five-card layout.
    USER_DATA()["team"] = Json::array({card, {{"type", 0}}, card, Json(), card});
    auto world = raid();
    auto* team = dynamic_cast<TeamRolesGroup*>(world->teamRolesNode.get());
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->roles().size(), 3u) << "the card after the empty slots stays";
    const float middle = team->frame().getContentSize().width / 2;
    EXPECT_FLOAT_EQ(team->roles()[2]->getPositionX(), middle - 225) << "the third card on place 3";
    EXPECT_GT(team->roles()[0]->getLocalZOrder(), team->roles()[1]->getLocalZOrder()) << "the first in front";
    for (const auto& role : team->roles())
        EXPECT_EQ(role->getOpacity(), 0) << "transparent between attacks";
    EXPECT_EQ(team->roles()[0]->nameLabel()->getString(), "Aria");

    bool shown = false;
    team->showTeamRoles([&] { shown = true; });
    app.advance(0.7);
    EXPECT_TRUE(shown) << "six entry frames";
    EXPECT_EQ(team->roles()[0]->getOpacity(), 255);
    bool hidden = false;
    // Hiding blinks before it ends: 0.1 s in, the card is still opaque, and by 0.45 s the callback
    // has run and the opacity is back at 0, the resting state between attacks.
    team->hideTeamRoles([&] { hidden = true; }, false);
    app.advance(0.1);
    EXPECT_EQ(team->roles()[0]->getOpacity(), 255) << "blinking: out, then in";
    app.advance(0.35);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(team->roles()[0]->getOpacity(), 0);
}

// Avatars are matched by player at each place. The same uid keeps the object and only its total
// changes; another uid gets a new avatar, and a place without a usable row keeps what it had.
TEST_F(RaidScene, TheTopTenKeepsItsPlayersAvatarsAndLeavesPlacesBeyondAShorterList)
{
    auto world = raid();
    auto* top10 = dynamic_cast<Top10RolesGroup*>(world->top10RoleNode.get());
    ASSERT_NE(top10, nullptr);
    top10->setData(topRecord(10));
    const auto before = top10->getTop10Array();
    ASSERT_EQ(before.size(), 10u);
    EXPECT_EQ(before[0]->getPosition(), (engine::Vec2{375, 120}));
    EXPECT_FLOAT_EQ(before[9]->getScale(), 0.5f);
    top10->setData(topRecord(10, 7));
    EXPECT_EQ(top10->getTop10Array(), before) << "the same players keep their avatars";
    EXPECT_EQ(before[0]->atkLabel()->getString(), "10007");

    auto* crowd = dynamic_cast<OtherRolesGroup*>(world->otherRolesNode.get());
    ASSERT_NE(crowd, nullptr);
    crowd->pushLogin(player(999, 0));
    ASSERT_NE(crowd->roleOf("999"), nullptr) << "not in the top ten yet";
    // Three rows cover three outcomes: place 1 keeps uid 200, place 2 changes from 201 to 999, who
    // is standing in the crowd, and place 3 has an empty uid and must be passed over. Places 4 to
    // 10 have no row.
    Json shorter = topRecord(3, 9);
    shorter["top_record"][1] = player(999, 42);
    shorter["top_record"][2]["uid"] = "";
    top10->setData(shorter);
    const auto after = top10->getTop10Array();
    ASSERT_EQ(after.size(), 10u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]) << "a new player at place 2";
    // The check relies on before still holding the replaced avatar, so that its missing parent can
    // be read after it has left the scene.
    EXPECT_EQ(before[1]->getParent(), nullptr);
    EXPECT_EQ(after[1]->uid(), "999");
    EXPECT_EQ(after[2], before[2]) << "a row without uid is skipped";
    EXPECT_EQ(after[9], before[9]) << "the places beyond stay";
    // The touch entry must change together with the avatar, or a tap on place 2 would still open
    // the bubble of the player who left.
    EXPECT_EQ(top10->entries()[1].userData, shorter["top_record"][1]);
    EXPECT_EQ(crowd->roleOf("999"), nullptr) << "the world raid takes the top ten out of the crowd";
}

TEST_F(RaidScene, TheGuildRaidLeavesTheTopTenInTheCrowd)
{
    auto guild = openGuild();
    app.advance(0.2);
    auto* top10 = dynamic_cast<Top10RolesGroup*>(guild->top10RoleNode.get());
    ASSERT_NE(top10, nullptr);
    // Clearing the log just before the update makes callsSince(0) cover this setData alone, not
    // what opening the raid logged.
    RaidNodeStandIn::log().clear();
    top10->setData(topRecord(4));
    EXPECT_EQ(top10->getTop10Array()[3]->uid(), "203");
    EXPECT_TRUE(raidtest::callsSince(0).empty()) << "no call to the crowd";
}

// The badge, the grey figure and the kill lines are decided separately. With a killer in the
// record, 0 and an absent is_kill still give the badge and the three lines but no grey; 1 gives
// all three, as a number or as text; 2 gives none.
TEST_F(RaidScene, TheKillBadgeGreysTheBossOnlyForAKill)
{
    auto world = raid();
    struct Case {
        const char* name;
        Json kill;
        bool badge;
        bool grey;
        bool killLines;
    };
    const Json killer = player(5, 1);
    const std::vector<Case> cases{{"0", 0, true, false, true},   {"1", 1, true, true, true},
                                  {"\"1\"", "1", true, true, true}, {"2", 2, false, false, false},
                                  {"absent", Json(), true, false, true}};
    for (const auto& c : cases) {
        auto boss = engine::Node::create<BossSceneNode>(*world);
        Json record{{"boss", {{"face", {{"ico", 11}}}, {"killer", killer}}}};
        // A null kill stands for the absent case: the key is left out altogether instead of being
        // sent as null.
        if (!c.kill.is_null())
            record["boss"]["is_kill"] = c.kill;
        // The status may arrive before the face has built a figure. No badge appears then, and the
        // same record must take effect once setData has made the boss.
        boss->setBossStatus(record);
        EXPECT_EQ(boss->killBadge(), nullptr) << c.name << ": no figure yet";
        boss->setData(record);
        boss->setBossStatus(record);
        EXPECT_EQ(boss->killBadge() != nullptr, c.badge) << c.name;
        EXPECT_EQ(boss->getBossRole()->isGrey(), c.grey) << c.name;
        EXPECT_EQ(boss->fightRecord()->lineCount(), c.killLines ? 3u : 0u) << c.name;
        auto* badge = boss->killBadge();
        // The second setData rebuilds the figure, which would lose its grey if setBossStatus did
        // not apply it again. The badge and the lines must not be repeated: the same badge
        // pointer, and 3 lines rather than 6.
        boss->setData(record);
        boss->setBossStatus(record);
        EXPECT_EQ(boss->killBadge(), badge) << c.name << ": made once";
        EXPECT_EQ(boss->getBossRole()->isGrey(), c.grey) << c.name << ": a rebuilt figure greys again";
        EXPECT_EQ(boss->fightRecord()->lineCount(), c.killLines ? 3u : 0u) << c.name << ": the kill lines once";
    }

    // A kill without the killer yet adds no kill lines; the record that names him does.
    auto boss = engine::Node::create<BossSceneNode>(*world);
    boss->setData({{"boss", {{"face", {{"ico", 11}}}}}});
    boss->setBossStatus({{"boss", {{"is_kill", "1"}}}});
    EXPECT_EQ(boss->fightRecord()->lineCount(), 0u);
    boss->setBossStatus({{"boss", {{"is_kill", "1"}, {"killer", killer}}}});
    EXPECT_EQ(boss->fightRecord()->lineCount(), 3u);
    EXPECT_EQ(boss->fightRecord()->slot(0).getString(), "P5" + WorldBossViews::BOSS_DEAD());

    // Two killer records show one killer.
    auto* killers = dynamic_cast<KillerRoleNode*>(world->killerNode.get());
    ASSERT_NE(killers, nullptr);
    // The second record replaces both the avatar and its touch entry, so a tap there can't reach
    // the earlier killer.
    killers->setData({{"boss", {{"killer", killer}}}});
    killers->setData({{"boss", {{"killer", player(6, 1)}}}});
    EXPECT_EQ(killers->getChildrenCount(), 1u);
    EXPECT_EQ(killers->role()->uid(), "6");
    EXPECT_EQ(killers->entries().size(), 1u);
}

TEST_F(RaidScene, AvatarsShowTheirLabelsByOptionAndStandBareWithout)
{
    auto world = raid();
    // The own name is recognised by comparing uids, so this has to be set before the avatar is
    // created.
    USER_DATA()["uid"] = 4242;
    auto own = world->createRole(player(4242, 7, 2), 0.5f, true, {.vip = true, .hurt = true});
    EXPECT_EQ(own->nameLabel()->getTextColor(), (engine::Color4B{0, 255, 0, 255})) << "the player's own name is green";
    EXPECT_NE(own->getChildByName("roleVip"), nullptr);
    own->updateAtk("");
    EXPECT_EQ(own->atkLabel()->getString(), "7") << "empty text changes nothing";
    own->updateAtk("99");
    EXPECT_EQ(own->atkLabel()->getString(), "99");
    // The hurt option is left off here, so there is no attack label at all, even though the row
    // carries a total.
    auto plain = world->createRole(player(7, 7, 0), 0.5f, true, {.vip = true});
    EXPECT_EQ(plain->getChildByName("roleVip"), nullptr) << "vip 0 shows no badge";
    EXPECT_EQ(plain->atkLabel(), nullptr);
    auto odd = world->createRole(player(8, 7, 0), 0.5f, true, {.vip = true});
    EXPECT_EQ(world->createRole(Json{{"face", {{"vip", "1.5"}}}}, 0.5f, true, {.vip = true})->getChildByName("roleVip"),
              nullptr)
        << "a picture id that is no whole number";
    auto bare = world->createRole(player(9, 7), 0.5f, false);
    EXPECT_EQ(bare->nameLabel(), nullptr);
    app.advance(1);
    // An avatar made with false has neither a name nor a breathing action. The other one starts
    // after a random delay of up to 2 s, so after this 1 s it may still be waiting; its action
    // count is 1 in both phases.
    EXPECT_EQ(bare->figure()->getNumberOfRunningActions(), 0u) << "bare and still";
    EXPECT_EQ(odd->figure()->getNumberOfRunningActions(), 1u) << "breathing after the delay";
    for (int i = 0; i < 20; ++i) {
        const float delay = RaidRole::randomDelay();
        EXPECT_GE(delay, 0);
        EXPECT_LE(delay, 2.0f + 1e-4f);
    }
}

TEST_F(RaidScene, TouchesOpenTheFirstCloseEntryAlsoWhenTheTopTenIsHiddenAndTheNextReleaseClosesTheBubble)
{
    // From x = 195 the three centres are 95, 65 and 55 away, and the last alone counts as close.
    // The point at y = 400 is 300 or more from each, so nothing is found.
    const std::vector<RoleTouchEntry> entries{{{100, 100}, 0.5f, Json()}, {{130, 100}, 0.5f, player(1, 1)},
                                              {{140, 100}, 1, player(2, 1)}};
    EXPECT_EQ(RaidCtrl::checkBox(entries, {110, 100}), std::optional<size_t>{0}) << "the first that is close";
    EXPECT_EQ(RaidCtrl::checkBox(entries, {195, 100}), std::optional<size_t>{2}) << "65 from the second, 55 from the third";
    EXPECT_EQ(RaidCtrl::checkBox(entries, {100, 400}), std::nullopt);

    auto world = raid();
    // checkBox does return entry 0, since it looks at places and not at players; selectedIndex is
    // the step that turns down an entry whose user data is null.
    EXPECT_FALSE(world->selectedIndex(entries, 0)) << "no player";
    auto* top10 = dynamic_cast<Top10RolesGroup*>(world->top10RoleNode.get());
    top10->setData(topRecord(10));
    bool gone = false;
    top10->hideTop10Roles([&] { gone = true; });
    app.advance(0.3);
    ASSERT_TRUE(gone);
    EXPECT_FALSE(top10->getTop10RoleNodeVisible());
    // Entry positions are in the raid's own coordinates and a tap takes world ones, hence the
    // conversion. Entry 3 belongs to uid 203.
    const engine::Vec2 at = top10->entries()[3].pos;
    app.tap(world->convertToWorldSpace(at));
    app.advance(0.2);
    auto* tips = dynamic_cast<UserInfoTips*>(world->getChildByName("userInfoTips"));
    ASSERT_NE(tips, nullptr) << "a hidden top ten still answers";
    EXPECT_EQ(BossRoleRecord::uid(tips->record()), "203");
    EXPECT_EQ(tips->getLocalZOrder(), RaidCtrl::kTipsDepth);
    app.tap(engine::Vec2{700, 60});
    app.advance(0.2);
    EXPECT_EQ(world->getChildByName("userInfoTips"), nullptr) << "the next release elsewhere closes it";

    bool back = false;
    top10->showTop10Roles([&] { back = true; });
    app.advance(0.3);
    EXPECT_TRUE(back);
    EXPECT_TRUE(top10->getTop10RoleNodeVisible());
    EXPECT_EQ(top10->getOpacity(), 255);
}

}  // namespace

namespace {

// The attacks' atlases load with the scene and stay through the clean-ups of screens
// that close meanwhile, so that no attack stalls a frame reading them; they go with the raid.
TEST_F(RaidScene, TheAttacksAtlasesStayLoadedWhileTheRaidIsOpen)
{
    const std::vector<std::string> atlases{"animation/skill_hqs_ani.plist", "animation/skill_sd_ani.plist",
                                           "animation/skill_fireball_hurt_ani2.plist", "animation/skillstart.plist"};
    auto& resources = engine::ResourceContext::current();
    // Atlases left by earlier work would make the later checks pass without the raid loading
    // anything, so they are dropped first and their absence is asserted.
    resources.removeUnused();
    for (const auto& plist : atlases)
        ASSERT_FALSE(resources.spriteFrames().isSpriteFramesWithFileLoaded(plist)) << plist;
    auto raid = openWorld();
    app.advance(0.2);
    // This plays the clean-up of another screen closing: whatever nobody holds goes, so the frames
    // survive only if the raid keeps them in use.
    resources.removeUnused();
    for (const auto& plist : atlases)
        EXPECT_FALSE(resources.spriteFrames().frameNamesOfFile(plist).empty()) << plist;
    // The test's own pointer has to go as well as the main scene's data, because a raid still
    // alive would keep its atlases through the last clean-up.
    MainScene::removeMainSceneData();
    raid.reset();
    resources.removeUnused();
    for (const auto& plist : atlases)
        EXPECT_TRUE(resources.spriteFrames().frameNamesOfFile(plist).empty()) << plist;
}

}  // namespace
