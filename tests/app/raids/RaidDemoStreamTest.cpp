#include "harness/LoggedInWorld.h"
#include "app/core/login/LoginWorld.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBarController.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/raids/scene/BossSceneNode.h"
#include "app/raids/panels/CurrentHurtRankView.h"
#include "app/raids/scene/GuiBossViewCtrl.h"
#include "app/raids/crowd/KillerRoleNode.h"
#include "app/raids/crowd/OtherRolesGroup.h"
#include "app/raids/scene/RaidBanner.h"
#include "app/raids/menus/RaidBottomMenu.h"
#include "app/raids/crowd/RaidRole.h"
#include "app/raids/menus/RaidTopMenu.h"
#include "app/raids/crowd/Top10RolesGroup.h"
#include "app/raids/scene/WordBossCtrl.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using logintest::kBound;
namespace fs = std::filesystem;

constexpr const char* kDemo = CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo";

// The demo world with the room streams held back: the answers to 31 and 55 keep
// their player lists, and the test sends the rest itself, so nothing in the
// stream races the virtual clock. The world raid's state replies start at the
// one that counts down to the fight.
struct HeldStreams {
    AppHarness::Options options = AppHarness::demoWorld();
    fakeserver::Json world = fakeserver::Json::array();
    fakeserver::Json guild = fakeserver::Json::array();
};

HeldStreams holdStreams()
{
    HeldStreams held;
    for (const auto& entry : fs::directory_iterator(kDemo)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        auto document = fakeserver::Json::parse(in);
        const std::string name = entry.path().filename().string();
        if (name == "socket.json") {
            for (const auto& [packet, stream] : {std::pair{"31", &held.world}, std::pair{"55", &held.guild}}) {
                auto& answer = document["socket"]["answers"][packet];
                for (size_t k = 1; k < answer.size(); ++k) {
                    auto frame = answer[k];
                    frame.erase("delay");
                    stream->push_back(frame);
                }
                answer = fakeserver::Json::array({answer[0]});
            }
        } else if (name == "raid.json") {
            for (auto& route : document["routes"])
                if (route["path"] == "/worldboss/index" && route.contains("replies")) {
                    auto& replies = route["replies"];
                    replies.erase(replies.begin(), replies.begin() + 2);
                }
        }
        held.options.caseDocuments.emplace_back(name, std::move(document));
    }
    return held;
}

// The frames of a stream from the one at `from` up to and including the attack push numbered `last`.
fakeserver::Json slice(const fakeserver::Json& stream, size_t& from, int last)
{
    fakeserver::Json frames = fakeserver::Json::array();
    while (from < stream.size()) {
        const auto& frame = stream[from++];
        frames.push_back(frame);
        const auto& data = frame.contains("body") ? frame["body"]["data"] : fakeserver::Json();
        if (data.is_object() && data.value("atk_num", fakeserver::Json()) == last)
            break;
    }
    return frames;
}

std::set<std::string> uids(std::initializer_list<int> list)
{
    std::set<std::string> out;
    for (const int uid : list)
        out.insert(std::to_string(uid));
    return out;
}

// Logged in through the title screen, with both raids driven through their real scenes.
// The held streams: a base of their own, so that they are there before the logged-in
// world boots on their options.
struct HeldRaidStreams {
    HeldStreams held = holdStreams();
};

class RaidDemoStream : protected HeldRaidStreams, public apptest::LoggedInWorld<> {
protected:
    RaidDemoStream() : LoggedInWorld(held.options) { platform::Random::shared().seed(55); }

    MainScene* login() { return logIn(1, true, 0.2); }
    // Sends the stream's frames up to the attack push `last`, and waits until that push is applied.
    // A push that is not ok may never count, so `applied` can name the one before it.
    bool streamTo(RaidCtrl& raid, const fakeserver::Json& stream, int last, int applied = 0)
    {
        app.server().pushServer().push(fakeserver::FrameScript::listFromJson(slice(stream, m_next, last), "stream"));
        const int number = applied ? applied : last;
        return app.runUntil([&] { return raid.pushOrder().atkPreviousNumber >= number; }, kBound);
    }
    // Sends the stream's next `count` frames as they are.
    void send(const fakeserver::Json& stream, size_t count)
    {
        fakeserver::Json frames = fakeserver::Json::array();
        for (; count > 0 && m_next < stream.size(); --count)
            frames.push_back(stream[m_next++]);
        app.server().pushServer().push(fakeserver::FrameScript::listFromJson(frames, "stream"));
    }
    // Runs until no attack of another player is on show, noting the strikes back meanwhile.
    bool crowdQuiet(OtherRolesGroup& crowd, int* strikes = nullptr)
    {
        return app.runUntil(
            [&] {
                if (strikes && findIn(crowd, "lightning"))
                    ++*strikes;
                return !findIn(crowd, "crowdSkillLayer");
            },
            20);
    }
    static bool findIn(const engine::Node& node, const std::string& name)
    {
        for (const auto& child : node.getChildren())
            if (child->getName() == name || findIn(*child, name))
                return true;
        return false;
    }
    static std::set<std::string> shown(const OtherRolesGroup& crowd)
    {
        std::set<std::string> out;
        for (const auto& entry : crowd.entries())
            if (!isAbsent(entry.userData))
                out.insert(BossRoleRecord::uid(entry.userData));
        return out;
    }
    // The own attack of the button: runs it to its end, noting whether the boss struck back.
    bool attack(RaidCtrl& raid, bool three, bool& struckBack, const std::function<void()>& whilePlaying = {})
    {
        auto& bottom = dynamic_cast<RaidBottomMenu&>(*raid.bottomMenuNode);
        const auto& button = three ? bottom.threeButton() : bottom.oneButton();
        app.tap(button.convertToWorldSpace({button.getContentSize().width / 2, button.getContentSize().height / 2}));
        if (!app.runUntil([&] { return raid.isPlayerHiting; }, kBound))
            return false;
        if (whilePlaying)
            whilePlaying();
        struckBack = false;
        return app.runUntil(
            [&] {
                struckBack = struckBack || findIn(raid, "lightning");
                return !raid.isConnecting;
            },
            30);
    }

    size_t m_next = 0;
};

TEST_F(RaidDemoStream, TheWorldRaidCountsDownFillsItsCrowdPlaysTheStreamAndHoldsTheKillDuringTheOwnAttack)
{
    ASSERT_NE(login(), nullptr);
    main->executeAction({{"action", 2}, {"url", 16}});
    app.advance(0.2);
    auto raid = std::dynamic_pointer_cast<WordBossCtrl>(TabBarController::getTopCtrl());
    ASSERT_NE(raid, nullptr);
    auto& crowd = dynamic_cast<OtherRolesGroup&>(*raid->otherRolesNode);
    auto& banner = dynamic_cast<RaidBanner&>(*raid->remoteNode);
    auto& killer = dynamic_cast<KillerRoleNode&>(*raid->killerNode);
    auto& top10 = dynamic_cast<Top10RolesGroup&>(*raid->top10RoleNode);

    // The countdown to the fight: the room's first fifteen stand in the crowd meanwhile,
    // then the fighting state, asked again, brings the top ten.
    ASSERT_TRUE(app.runUntil([&] { return banner.countdownLabel() != nullptr; }, kBound));
    EXPECT_EQ(raid->wbb_state_value, "1");
    EXPECT_EQ(banner.countdownLabel()->getString(), "距开战时间 00:05");
    ASSERT_TRUE(app.runUntil([&] { return crowd.shownCount() == 15; }, 2)) << "fifteen of the twenty";
    EXPECT_TRUE(isAbsent(crowd.entries()[0].userData)) << "slot 1 is kept for the local player";
    EXPECT_NE(banner.box(), nullptr) << "still counting";
    ASSERT_TRUE(app.runUntil([&] { return raid->wbb_state_value == "2"; }, 8)) << "the count ends in the fight";
    EXPECT_EQ(banner.box(), nullptr);
    EXPECT_EQ(requestCount("/worldboss/index"), 2u);
    ASSERT_EQ(apptest::sentFrames(app, 31).size(), 1u);
    ASSERT_TRUE(app.runUntil([&] { return top10.getTop10Array().size() == 10; }, kBound));
    EXPECT_EQ(shown(crowd), uids({200011, 200012, 200013, 200014, 200015})) << "the top ten leave the crowd";

    // The first attacks, then one by a player never announced: a placeholder, struck back, then gone.
    ASSERT_TRUE(streamTo(*raid, held.world, 109, 108));
    ASSERT_TRUE(crowdQuiet(crowd));
    ASSERT_TRUE(streamTo(*raid, held.world, 110));
    EXPECT_NE(crowd.getChildByName("crowdPlaceholder"), nullptr);
    int strikes = 0;
    ASSERT_TRUE(crowdQuiet(crowd, &strikes));
    EXPECT_GT(strikes, 0) << "the boss strikes back";
    EXPECT_EQ(crowd.getChildByName("crowdPlaceholder"), nullptr) << "removed at the end";

    // Five joins; then a crowd player attacks and leaves at once, and is still struck.
    ASSERT_TRUE(streamTo(*raid, held.world, 111));
    EXPECT_EQ(crowd.shownCount(), 11u);
    const auto slot = crowd.slotOf("200012");
    ASSERT_TRUE(slot.has_value());
    send(held.world, 2);
    ASSERT_TRUE(app.runUntil([&] { return crowd.shownCount() == 9; }, kBound));
    EXPECT_EQ(crowd.roleOf("200012"), nullptr) << "the slot is freed at once";
    ASSERT_GE(crowd.freeSlots().size(), 2u);
    EXPECT_EQ(crowd.freeSlots()[crowd.freeSlots().size() - 2], *slot) << "and goes to the end of the free list";
    strikes = 0;
    ASSERT_TRUE(crowdQuiet(crowd, &strikes));
    EXPECT_GT(strikes, 0) << "the player who left is still struck";

    // The top-ten player's attack, the not-remembered one's (a placeholder) and a crowd player's.
    ASSERT_TRUE(streamTo(*raid, held.world, 112));
    EXPECT_EQ(crowd.getChildByName("crowdPlaceholder"), nullptr) << "a top-ten avatar throws";
    ASSERT_TRUE(streamTo(*raid, held.world, 114));
    ASSERT_TRUE(crowdQuiet(crowd));
    EXPECT_EQ(shown(crowd), uids({200011, 200013, 200014, 200021, 200022, 200023, 200024, 200025, 200026, 200027,
                                  200028, 200029, 200030}));

    // The own x3 attack: fireballs, the strike back, and the panel.
    bool struckBack = false;
    ASSERT_TRUE(attack(*raid, true, struckBack));
    EXPECT_TRUE(struckBack);
    auto& top = dynamic_cast<RaidTopMenu&>(*raid->topMenuNode);
    EXPECT_NE(top.currentAttack().panel(), nullptr) << "the panel unrolls";
    EXPECT_EQ(killer.role(), nullptr);

    // The next one: the killing blow comes meanwhile, is held, and is drawn at the end.
    ASSERT_TRUE(attack(*raid, true, struckBack, [&] { EXPECT_EQ(killer.role(), nullptr) << "held"; }));
    EXPECT_FALSE(struckBack) << "no strike back after the kill";
    EXPECT_EQ(raid->pushOrder().atkPreviousNumber, 115);
    ASSERT_NE(killer.role(), nullptr);
    EXPECT_EQ(killer.role()->uid(), "200005");
    EXPECT_EQ(raid->wbb_state_value, "3");
    EXPECT_NE(dynamic_cast<BossSceneNode&>(*raid->bossNode).killBadge(), nullptr);

    app.tap(*raid->getChildByName("raidBack"));
    ASSERT_TRUE(app.runUntil([&] { return apptest::sentFrames(app, 33).size() == 1; }, kBound));
}

TEST_F(RaidDemoStream, TheSameStreamRunsInAGuildRoomWhoseCrowdKeepsTheTopTenAndDrawsTheKillAtOnce)
{
    ASSERT_NE(login(), nullptr);
    auto raid = GuiBossViewCtrl::create({{"no", 1}, {"room_no", 101}, {"card_name", "Ashen Wyrm"}}, [](int) {});
    TabBarController::pushCtrl(raid);
    ASSERT_TRUE(app.runUntil([&] { return apptest::sentFrames(app, 55).size() == 1; }, kBound));
    auto& crowd = dynamic_cast<OtherRolesGroup&>(*raid->otherRolesNode);
    auto& killer = dynamic_cast<KillerRoleNode&>(*raid->killerNode);
    ASSERT_TRUE(app.runUntil([&] { return crowd.shownCount() == 15; }, kBound)) << "fifteen of the twenty";
    EXPECT_NE(crowd.roleOf("200001"), nullptr) << "top-ten players stand in the crowd";

    ASSERT_TRUE(streamTo(*raid, held.guild, 110));
    EXPECT_NE(crowd.getChildByName("crowdPlaceholder"), nullptr);
    ASSERT_TRUE(crowdQuiet(crowd));
    ASSERT_TRUE(streamTo(*raid, held.guild, 112));
    EXPECT_EQ(crowd.getChildByName("crowdPlaceholder"), nullptr) << "the top-ten player throws from the crowd";
    ASSERT_TRUE(streamTo(*raid, held.guild, 113));
    EXPECT_NE(crowd.getChildByName("crowdPlaceholder"), nullptr) << "200026 came into a full crowd";
    ASSERT_TRUE(streamTo(*raid, held.guild, 114));
    int strikes = 0;
    ASSERT_TRUE(crowdQuiet(crowd, &strikes));
    EXPECT_GT(strikes, 0);
    EXPECT_EQ(shown(crowd),
              uids({200001, 200002, 200004, 200005, 200006, 200007, 200008, 200009, 200010, 200011, 200013, 200014,
                    200022, 200027, 200028}));

    bool struckBack = false;
    ASSERT_TRUE(attack(*raid, true, struckBack));
    EXPECT_TRUE(struckBack);
    bool drawnAtOnce = false;
    ASSERT_TRUE(attack(*raid, true, struckBack, [&] {
        drawnAtOnce = app.runUntil([&] { return killer.role() != nullptr; }, 1);
    }));
    EXPECT_TRUE(drawnAtOnce) << "the guild raid draws the kill as it comes";
    EXPECT_FALSE(struckBack);
    ASSERT_NE(killer.role(), nullptr);
    EXPECT_EQ(raid->wbb_state_value, "3") << "and again at the end";

    app.back();
    ASSERT_TRUE(app.runUntil([&] { return apptest::sentFrames(app, 57).size() == 1; }, kBound));
}

}  // namespace
