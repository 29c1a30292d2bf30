/*
 * Fills the raid's crowd with numbered players and checks who gets a slot, who is kept out and how
 * another player's attack plays. Lists, logins and logouts go to the crowd group directly, while
 * attacks enter through the raid's updateData, which finds the thrower in the crowd, in the top
 * ten or as a placeholder. An attack is followed through its skill layers, fireballs first and the
 * boss's strike back second, and through the number of avatars the raid holds meanwhile. Slots are
 * counted from 0 in the code and from 1 in the messages.
 */
#include "app/core/state/AppGlobals.h"
#include "app/raids/crowd/KillerRoleNode.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/crowd/Top10RolesGroup.h"
#include "app/raids/scene/BossNode.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/support/RaidWorld.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The uid is a number here, but the crowd is asked for players by its text form, so the tests
// convert it.
Json player(int uid)
{
    return {{"uid", uid}, {"nickname", "P" + std::to_string(uid)}, {"face", {{"type", 1}, {"ico", 305}, {"sort", 2}}}};
}

// Uids run on from the first: players(300000, 3) gives 300000, 300001 and 300002.
Json players(int first, int count)
{
    Json list = Json::array();
    for (int k = 0; k < count; ++k)
        list.push_back(player(first + k));
    return list;
}

// A running-fight record with another player's attack of `waves` hits.
Json attackRecord(const Json& attacker, int waves, bool killed = false)
{
    // Starts as an array so that 0 waves sends an empty list, not null. Two waves give 1000 and
    // 1001.
    Json damage = Json::array();
    for (int k = 0; k < waves; ++k)
        damage.push_back(1000 + k);
    Json user = attacker;
    user["t_atk"] = damage;
    Json record{{"wbb_state", 2}, {"atk_user", user}, {"boss", {{"blood", 100}, {"blood_max", 1000}}}};
    if (killed)
        record["boss"]["killer"] = player(424242);
    return record;
}

class RaidCrowd : public raidtest::RaidWorld {
protected:
    // A fixed seed for the shared generator makes random choices, such as a placeholder's side,
    // come out the same in every run.
    RaidCrowd() { platform::Random::shared().seed(7); }

    // A template, so that it takes what openWorld and what openGuild return. The group belongs to
    // the raid, so the reference is good only while the raid lives.
    template <class Raid>
    OtherRolesGroup& crowdOf(Raid& raid)
    {
        auto* crowd = dynamic_cast<OtherRolesGroup*>(raid.otherRolesNode.get());
        EXPECT_NE(crowd, nullptr);
        return *crowd;
    }
    static std::string ownUid() { return BossRoleRecord::uid(USER_DATA()); }

    // The skill layers an attack put up while it played, one after the other.
    size_t layersOver(OtherRolesGroup& crowd, double seconds)
    {
        // Looks once per frame of 1/60 s and collects node addresses, so a layer that stays up for
        // many frames counts once. The look comes before the step, which includes a layer already
        // up at the call. The clock has moved on by the given seconds afterwards.
        std::set<engine::Node*> seen;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            for (const auto& child : crowd.getChildren())
                if (child->getName() == "crowdSkillLayer")
                    seen.insert(child.get());
            app.advance(1.0 / 60);
        }
        return seen.size();
    }
    // Looks at this moment only and lets no time pass.
    static bool hasLayer(OtherRolesGroup& crowd)
    {
        return crowd.getChildByName("crowdSkillLayer") != nullptr;
    }
};

TEST_F(RaidCrowd, TheLocalPlayerTakesTheFirstFreeSlotAndNoOneElseEverTakesTheLastEntry)
{
    struct Case {
        bool shortScreen;
        bool withLocal;
        size_t others;   // the most other players shown
    };
    auto world = openWorld();
    // One entry is always left free. Of 16 entries that leaves 15 others, or 14 when the local
    // player takes one; of the 7 on a short screen, 6 or 5.
    for (const auto& c : std::vector<Case>{{false, false, 15}, {false, true, 14}, {true, false, 6}, {true, true, 5}}) {
        // The size has to be set before the group is created, since the number of entries is
        // already settled when create returns.
        world->visibleSize = {750, c.shortScreen ? 879.0f : 1334.0f};
        auto crowd = engine::Node::create<OtherRolesGroup>(*world);
        ASSERT_EQ(crowd->entries().size(), c.shortScreen ? 7u : 16u);
        // Thirty players are more than either layout can show, so the crowd fills to its limit.
        Json list = players(300000, 30);
        if (c.withLocal)
            list.insert(list.begin(), Json{{"uid", ownUid()}, {"nickname", "me"}});
        crowd->setData(list);
        const size_t local = c.withLocal ? 1 : 0;
        EXPECT_EQ(crowd->shownCount(), c.others + local) << c.shortScreen << c.withLocal;
        // The last free entry is never given to another player.
        EXPECT_EQ(crowd->freeSlots().size(), 1u);
        if (c.withLocal) {
            EXPECT_EQ(crowd->slotOf(ownUid()), 0u) << "slot 1 on a fresh screen";
        } else {
            EXPECT_EQ(crowd->freeSlots().front(), 0u) << "the first entry stays for the local player";
            EXPECT_TRUE(isAbsent(crowd->entries()[0].userData));
        }
        const float scale = c.shortScreen ? 0.58f * RaidCtrl::K_SCALEVALUE : 0.65f;
        // The map is sorted by slot, so each shown player is compared with the next occupied slot.
        // The lower slot needs the higher z-order, which draws it in front.
        std::map<size_t, int> depthBySlot;
        for (int uid = 300000; uid < 300030; ++uid)
            if (const auto role = crowd->roleOf(std::to_string(uid))) {
                const size_t slot = *crowd->slotOf(std::to_string(uid));
                if (slot == 1)
                    EXPECT_FLOAT_EQ(role->getScaleX(), scale);
                EXPECT_NEAR(crowd->entries()[slot].pos.y, role->centre().y, 1e-3) << "centred on its slot point";
                depthBySlot[slot] = role->getLocalZOrder();
            }
        for (auto it = depthBySlot.begin(); std::next(it) != depthBySlot.end(); ++it)
            EXPECT_GT(it->second, std::next(it)->second) << "slot " << it->first + 1 << " in front of the higher";
    }
}

TEST_F(RaidCrowd, AFreedSlotGoesToTheEndAndAPlayerListedTwiceOrNotShownIsNotRemembered)
{
    auto world = openWorld();
    auto& crowd = crowdOf(*world);
    crowd.setData(players(300000, 3));
    ASSERT_EQ(crowd.shownCount(), 3u);
    const std::string leaver = "300001";
    // Slot and avatar are fetched before the logout, because the crowd no longer finds the player
    // afterwards.
    const size_t slot = *crowd.slotOf(leaver);
    const auto role = crowd.roleOf(leaver);
    crowd.pushLogout(player(300001));
    EXPECT_EQ(crowd.freeSlots().back(), slot) << "a freed slot joins the end of the list";
    EXPECT_EQ(crowd.roleOf(leaver), nullptr);
    EXPECT_TRUE(isAbsent(crowd.entries()[slot].userData)) << "free at once";
    EXPECT_NE(role->getParent(), nullptr) << "the avatar plays its leave first";
    app.advance(1.2);
    EXPECT_EQ(role->getParent(), nullptr) << "then goes";

    const auto before = crowd.roleOf("300000");
    // A list adds players and doesn't replace the crowd: 300002 is missing from this one and still
    // counts, which makes 2.
    crowd.setData(players(300000, 1));
    crowd.pushLogin(player(300000));
    EXPECT_EQ(crowd.roleOf("300000"), before) << "a player shown already changes nothing";
    EXPECT_EQ(crowd.shownCount(), 2u);
    crowd.pushLogin(Json{{"nickname", "nobody"}});
    EXPECT_EQ(crowd.shownCount(), 2u) << "a record without uid is passed over";

    // A full crowd shows nobody more, and a slot freed later does not bring him in.
    crowd.setData(players(310000, 30));
    const size_t full = crowd.shownCount();
    crowd.pushLogin(player(320000));
    EXPECT_EQ(crowd.shownCount(), full);
    // 300000 has been shown since the first list, so at least one slot surely comes free here, and
    // 320000 must still not appear.
    crowd.pushLogout(player(310000 + 0));
    crowd.pushLogout(player(300000));
    EXPECT_EQ(crowd.roleOf("320000"), nullptr);
}

TEST_F(RaidCrowd, OnlyTheWorldRaidKeepsTheTopTenOutOfTheCrowd)
{
    // The demo state reply puts 200001 to 200010 in the top ten.
    auto world = openWorld();
    app.advance(0.2);
    auto& worldCrowd = crowdOf(*world);
    // 200001 to 200020: the first ten are in the top ten and stay out, and 200011 is the first who
    // may enter.
    worldCrowd.setData(players(200001, 20));
    EXPECT_EQ(worldCrowd.roleOf("200001"), nullptr);
    EXPECT_NE(worldCrowd.roleOf("200011"), nullptr);
    MainScene::removeMainSceneData();

    auto guild = openGuild();
    app.advance(0.2);
    auto* top10 = dynamic_cast<Top10RolesGroup*>(guild->top10RoleNode.get());
    ASSERT_NE(top10, nullptr);
    Json ranking = Json::array({player(200001), player(200002)});
    // The ranking is set once before the crowd's list and once after it, because either order must
    // leave the player in the crowd.
    top10->setData({{"top_record", ranking}});
    auto& guildCrowd = crowdOf(*guild);
    guildCrowd.setData(players(200001, 3));
    EXPECT_NE(guildCrowd.roleOf("200001"), nullptr) << "the guild raid shows him in both";
    top10->setData({{"top_record", ranking}});
    EXPECT_NE(guildCrowd.roleOf("200001"), nullptr) << "and keeps him";
}

TEST_F(RaidCrowd, AnAttackComesFromTheCrowdTheTopTenOrAPlaceholderThrownInFromOffScreen)
{
    auto world = openWorld();
    app.advance(0.2);
    ASSERT_NE(world->bossNode->getBossRole(), nullptr) << "the demo reply draws the boss";
    auto& crowd = crowdOf(*world);
    crowd.setData(players(300000, 4));

    // From the crowd: fireballs, then the boss strikes back; the hold is given back.
    world->updateData(attackRecord(player(300002), 2));
    // The raid holds the attacker's avatar from the record until the strike back is over, so the
    // count returns to 0 only after both layers.
    EXPECT_EQ(world->heldRoleCount(), 1u);
    EXPECT_EQ(layersOver(crowd, 4), 2u) << "the fireballs, then the strike back";
    EXPECT_EQ(world->heldRoleCount(), 0u);

    // From the top ten.
    world->updateData(attackRecord(player(200003), 1));
    EXPECT_EQ(crowd.getChildByName("crowdPlaceholder"), nullptr) << "the top-ten avatar throws";
    EXPECT_EQ(layersOver(crowd, 4), 2u);

    // A player never announced: a placeholder off the left or the right edge, gone at the end.
    std::set<bool> sides;
    // Up to twelve attacks, each from a new uid, until both edges have been seen.
    for (int k = 0; k < 12 && sides.size() < 2; ++k) {
        world->updateData(attackRecord(player(400000 + k), 1));
        auto* stand = dynamic_cast<RaidRole*>(crowd.getChildByName("crowdPlaceholder"));
        ASSERT_NE(stand, nullptr);
        const float x = stand->getPositionX();
        // On a screen 750 wide, 850 to 1200 lies 100 to 450 beyond the right edge, the mirror of
        // -450 to -100 on the left.
        EXPECT_TRUE((x >= -450 && x <= -100) || (x >= 850 && x <= 1200)) << x;
        sides.insert(x < 0);
        EXPECT_EQ(toInt(field(field(stand->record(), "face"), "ico")), OtherRolesGroup::kPlaceholderIco);
        EXPECT_LT(stand->getLocalZOrder(), crowd.roleOf("300000")->getLocalZOrder()) << "behind the crowd";
        // Plays the attack to its end, so that the next pass finds its own placeholder and not
        // this one.
        layersOver(crowd, 4);
        EXPECT_EQ(crowd.getChildByName("crowdPlaceholder"), nullptr) << "removed after the strike";
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides are drawn";

    // Nothing for the own uid, a missing uid, or while the own attack plays.
    world->updateData(attackRecord(Json{{"uid", ownUid()}}, 1));
    world->updateData(attackRecord(Json{{"nickname", "x"}}, 1));
    world->isPlayerHiting = true;
    world->updateData(attackRecord(player(300000), 1));
    world->isPlayerHiting = false;
    // No time passes between the three records and this look, so a layer put up by one of them
    // would still be there.
    EXPECT_FALSE(hasLayer(crowd));
}

TEST_F(RaidCrowd, TheStrikeBackIsLeftOutAfterTheKillAndForATopTenAttackWhileTheTopTenHide)
{
    auto world = openWorld();
    app.advance(0.2);
    auto& crowd = crowdOf(*world);
    crowd.setData(players(300000, 2));

    // The killer in the record is somebody other than the attacker; that the boss has a killer is
    // enough to drop the strike.
    world->updateData(attackRecord(player(300000), 1, true));
    EXPECT_EQ(layersOver(crowd, 4), 1u) << "fireballs only after the kill";
    EXPECT_EQ(world->heldRoleCount(), 0u);

    world->updateData(attackRecord(player(200002), 2));
    // Hidden after the attack has begun but before its fireballs end. Whether the boss strikes
    // back is decided at that end, not when the record arrives.
    world->top10RoleNode->hideTop10Roles({});
    EXPECT_EQ(layersOver(crowd, 4), 1u) << "the top ten are hidden when the fireballs end";

    // An empty damage list throws nothing and goes straight on to the strike.
    world->top10RoleNode->showTop10Roles({});
    world->updateData(attackRecord(player(300001), 0));
    EXPECT_EQ(layersOver(crowd, 3), 2u) << "an empty fireball layer, then the strike";
    EXPECT_EQ(world->heldRoleCount(), 0u);
}

TEST_F(RaidCrowd, APlayerWhoLeavesMidAttackIsStillStruck)
{
    auto world = openWorld();
    app.advance(0.2);
    auto& crowd = crowdOf(*world);
    crowd.setData(players(300000, 2));
    const auto role = crowd.roleOf("300001");
    // Three waves keep the attack going well past the logout 0.2 s later.
    world->updateData(attackRecord(player(300001), 3));
    app.advance(0.2);
    crowd.pushLogout(player(300001));
    // The crowd forgets the leaver at once, but the avatar has to stay until the strike has
    // landed; only then is it released and taken off the screen.
    EXPECT_EQ(crowd.roleOf("300001"), nullptr);
    EXPECT_EQ(world->heldRoleCount(), 1u) << "the attack holds the avatar";
    EXPECT_EQ(layersOver(crowd, 5), 2u) << "the boss strikes the leaver all the same";
    EXPECT_EQ(world->heldRoleCount(), 0u);
    EXPECT_EQ(role->getParent(), nullptr);
}

TEST_F(RaidCrowd, ATouchIsDecidedByTheLowerSlotAndAnEmptyOneFallsThrough)
{
    auto world = openWorld();
    app.advance(0.2);
    auto& crowd = crowdOf(*world);
    // Slots 5 and 9 (270, 313) and (172, 377) overlap; a point between them.
    const engine::Vec2 between{221, 345};
    // The point is the middle of the two: (270 + 172) / 2 = 221 and (313 + 377) / 2 = 345. The
    // answer 4 is slot 5, the lower one.
    ASSERT_EQ(RaidCtrl::checkBox(crowd.entries(), between), 4u);
    // Sixteen players fill every entry but the first, so slots 5 and 9 are both taken.
    crowd.setData(players(300000, 16));
    // Who stands in slot 5 is read back from the entry and not assumed from the order of the list.
    const std::string lower = BossRoleRecord::uid(crowd.entries()[4].userData);
    ASSERT_FALSE(lower.empty());
    EXPECT_TRUE(crowd.isOpenTips(between));
    EXPECT_NE(world->getChildByName("userInfoTips"), nullptr);

    world->removeChildByName("userInfoTips");
    crowd.pushLogout(player(std::stoi(lower)));
    // With slot 9 occupied, the refusal below can only come from the empty slot 5 deciding the
    // touch; it isn't passed on to the player behind.
    ASSERT_FALSE(isAbsent(crowd.entries()[8].userData)) << "slot 9 still shows a player";
    EXPECT_FALSE(crowd.isOpenTips(between)) << "the empty lower slot lets the touch through";
}

}  // namespace
