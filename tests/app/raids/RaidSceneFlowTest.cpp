#include "harness/LoggedInWorld.h"
#include "app/core/login/LoginWorld.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/raids/scene/BossSceneNode.h"
#include "app/raids/panels/FightRecordView.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/crowd/KillerRoleNode.h"
#include "app/raids/menus/RaidBottomMenu.h"
#include "app/raids/panels/CurrentHurtRankView.h"
#include "app/raids/menus/RaidTopMenu.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/scene/RaidNodeStandIn.h"
#include "app/raids/crowd/TeamRolesGroup.h"
#include "app/raids/crowd/Top10RolesGroup.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "app/raids/panels/WorldBossViews.h"
#include "app/raids/support/StandInLog.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using logintest::kBound;

constexpr double kPushBound = 3000;   // game seconds: the pushes come on the server's clock
constexpr int kLastOfStream = 114;     // the room stream's last attack push

// The demo world from the title screen into the world raid with its real scene.
class RaidSceneFlow : public apptest::LoggedInWorld<> {
protected:
    RaidSceneFlow() { RaidNodeStandIn::log().clear(); }
    ~RaidSceneFlow() override { RaidNodeStandIn::log().clear(); }

    std::shared_ptr<WordBossCtrl> openWorldRaid()
    {
        if (!logIn(1, true, 0.2))
            return nullptr;
        main->executeAction({{"action", 2}, {"url", 16}});
        app.advance(0.2);
        return std::dynamic_pointer_cast<WordBossCtrl>(TabBarController::getTopCtrl());
    }
    [[nodiscard]] std::vector<std::string> lines(const FightRecordView& record) const
    {
        std::vector<std::string> shown;
        for (size_t i = 0; i < FightRecordView::kSlots; ++i)
            shown.push_back(record.slot(i).getString());
        return shown;
    }
};

TEST_F(RaidSceneFlow, TheWorldRaidDrawsItsSceneFollowsTheStreamPlaysTheOwnAttackAndEndsWithTheKill)
{
    auto raid = openWorldRaid();
    ASSERT_NE(raid, nullptr);
    auto* boss = dynamic_cast<BossSceneNode*>(raid->bossNode.get());
    auto* top10 = dynamic_cast<Top10RolesGroup*>(raid->top10RoleNode.get());
    auto* team = dynamic_cast<TeamRolesGroup*>(raid->teamRolesNode.get());
    auto* killer = dynamic_cast<KillerRoleNode*>(raid->killerNode.get());
    ASSERT_TRUE(boss && top10 && team && killer) << "the real scene";
    ASSERT_TRUE(app.runUntil([&] { return boss->getBossRole() != nullptr; }, kBound));
    ASSERT_EQ(top10->getTop10Array().size(), 10u) << "ten avatars in the pyramid";
    EXPECT_EQ(top10->getTop10Array()[0]->atkLabel()->getString(), "90000");
    const auto first = top10->getTop10Array();
    auto record = boss->fightRecord();
    EXPECT_EQ(lines(*record)[0], "The Ashen Wyrm wakes.") << "a repeated line shown once";
    EXPECT_EQ(lines(*record)[1], "Rook hits the Ashen Wyrm for 51000.");

    // The stream: new totals on the same avatars, and new record lines.
    ASSERT_TRUE(app.runUntil([&] { return top10->getTop10Array()[0]->atkLabel()->getString() == "95000"; },
                             kPushBound));
    EXPECT_EQ(top10->getTop10Array(), first) << "the players who stay keep their avatars";
    const auto shown = lines(*record);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "The Ashen Wyrm wakes."), 1);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Rook strikes for 5500."), shown.end());
    // The rest of the room's stream, before the own attack; the crowd's attacks end.
    ASSERT_TRUE(app.runUntil([&] { return raid->pushOrder().atkPreviousNumber >= kLastOfStream; }, kPushBound));
    ASSERT_TRUE(app.runUntil([&] { return app.findByName("crowdSkillLayer") == nullptr; }, 20));

    // The own x3 attack from the bottom menu: the request, the team's fireballs,
    // the strike back, and the summary in the top menu.
    ASSERT_FALSE(team->roles().empty()) << "the demo team's cards";
    auto* bottom = dynamic_cast<RaidBottomMenu*>(raid->bottomMenuNode.get());
    auto* top = dynamic_cast<RaidTopMenu*>(raid->topMenuNode.get());
    ASSERT_TRUE(bottom && top) << "the real menus";
    const size_t attacks = requestCount("/worldboss/fight");
    const auto centreOf = [](const engine::Node& node) {
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    };
    app.tap(centreOf(bottom->threeButton()));
    EXPECT_TRUE(raid->isConnecting);
    app.tap(centreOf(bottom->oneButton()));
    ASSERT_TRUE(app.runUntil([&] { return raid->isPlayerHiting; }, kBound)) << "the reply starts the attack";
    const auto sentAttacks = requestsTo("/worldboss/fight");
    ASSERT_EQ(sentAttacks.size(), attacks + 1) << "a tap while requesting does nothing";
    EXPECT_FALSE(bottom->threeButton().isEnabled()) << "off while the attack plays";
    EXPECT_TRUE(bottom->oneGrey().isVisible());
    EXPECT_EQ(bottom->counterLabel().getString(), "3/10");
    ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting; }, 20)) << "the attack ends";
    EXPECT_FALSE(raid->isPlayerHiting);
    EXPECT_TRUE(bottom->threeButton().isEnabled());
    EXPECT_FALSE(bottom->oneGrey().isVisible());
    EXPECT_NE(top->currentAttack().panel(), nullptr) << "the top menu shows the last own attack";
    EXPECT_EQ(raid->getChildByName("raidSkillLayer"), nullptr) << "the skill layers go at the end";

    // A top-ten avatar's bubble, and its button's lineup: the first place whose
    // point no crowd player covers (the crowd answers a touch first).
    auto* crowd = dynamic_cast<OtherRolesGroup*>(raid->otherRolesNode.get());
    ASSERT_NE(crowd, nullptr);
    size_t place = 0;
    while (place < top10->entries().size()) {
        const auto slot = RaidCtrl::checkBox(crowd->entries(), top10->entries()[place].pos);
        if (!slot || isAbsent(crowd->entries()[*slot].userData))
            break;
        ++place;
    }
    ASSERT_LT(place, top10->entries().size());
    const engine::Vec2 at = top10->entries()[place].pos;
    app.tap(raid->convertToWorldSpace(at));
    app.advance(0.3);
    auto* tips = raid->getChildByName("userInfoTips");
    ASSERT_NE(tips, nullptr) << "the bubble opens";
    const size_t before = requestCount("/user/info");
    auto* lineup = app.findByName("tipsLineup");
    ASSERT_NE(lineup, nullptr);
    app.tap(*lineup);
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/user/info") > before; }, kBound));
    std::string uid;
    const auto asked = requestsTo("/user/info").back();
    for (const auto& pair : asked["params"])
        if (pair[0] == "uid")
            uid = pair[1];
    EXPECT_EQ(uid, BossRoleRecord::uid(top10->entries()[place].userData)) << "the player of that place";
    EXPECT_EQ(main->modalCount(), 1u) << "the lineup popup";
    EXPECT_NE(raid->getChildByName("userInfoTips"), nullptr) << "the bubble stays beneath it";

    // The end: the killing blow follows the next attack's request; drawn at the attack's
    // end, it puts up the badge, the grey boss, the killer and the kill lines.
    main->dismissModelViewCtrl();
    app.advance(0.5);
    app.tap(centreOf(bottom->threeButton()));   // the bubble's screen-wide button takes the first tap
    app.advance(0.2);
    EXPECT_EQ(raid->getChildByName("userInfoTips"), nullptr);
    app.tap(centreOf(bottom->threeButton()));
    ASSERT_TRUE(app.runUntil([&] { return raid->isConnecting; }, kBound));
    ASSERT_TRUE(app.runUntil([&] { return killer->role() != nullptr; }, 30));
    EXPECT_FALSE(raid->isConnecting) << "drawn when the attack ends";
    ASSERT_NE(boss->killBadge(), nullptr);
    EXPECT_TRUE(boss->getBossRole()->isGrey());
    EXPECT_EQ(killer->role()->uid(), "200005");
    const auto end = lines(*record);
    const std::string kill = "Tess" + WorldBossViews::BOSS_DEAD();
    EXPECT_EQ(std::count(end.begin(), end.end(), kill), 3);
}

TEST_F(RaidSceneFlow, TheOwnXOneChangesOnlyTheCounterAndTheBackButtonLeavesDuringAnXThree)
{
    auto raid = openWorldRaid();
    ASSERT_NE(raid, nullptr);
    auto* boss = dynamic_cast<BossSceneNode*>(raid->bossNode.get());
    auto* bottom = dynamic_cast<RaidBottomMenu*>(raid->bottomMenuNode.get());
    ASSERT_TRUE(boss && bottom) << "the real scene";
    ASSERT_TRUE(app.runUntil([&] { return boss->getBossRole() != nullptr; }, kBound));
    const auto centreOf = [](const engine::Node& node) {
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    };
    const std::weak_ptr<WordBossCtrl> shown = raid;

    // The x1's reply carries no attack of the player's own: nothing plays, the points follow it.
    app.tap(centreOf(bottom->oneButton()));
    ASSERT_TRUE(app.runUntil([&] { return !raid->isConnecting; }, kBound));
    EXPECT_FALSE(raid->isPlayerHiting);
    EXPECT_EQ(bottom->counterLabel().getString(), "5/10");
    EXPECT_TRUE(bottom->oneButton().isEnabled() && bottom->threeButton().isEnabled());

    // The x3 plays; the raid's back button takes the player out while it does.
    app.tap(centreOf(bottom->threeButton()));
    ASSERT_TRUE(app.runUntil([&] { return raid->isPlayerHiting; }, kBound));
    engine::Node* back = raid->getChildByName("raidBack");
    ASSERT_NE(back, nullptr);
    app.tap(centreOf(*back));
    raid.reset();
    ASSERT_TRUE(app.runUntil([&] { return TabBarController::getTopCtrl() != shown.lock(); }, kBound)) << "it pops";
    app.advance(3);   // what the attack had scheduled would have run by now
    EXPECT_EQ(requestCount("/worldboss/fight"), 2u);
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
