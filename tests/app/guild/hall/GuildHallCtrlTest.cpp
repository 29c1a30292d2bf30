/*
 * Drives the guild hall with pushed socket packets, taps and HTTP replies, and checks the figures,
 * slots, dots and dialogs that result. The fixture's helpers deliver login, logout and boss
 * packets; the tests then look figures up by uid, count the taken slots or count the recorded
 * requests. A hall is reached through the reference from openHall() or through the static live(),
 * which turns null when the last hall is torn down. Teardown comes before the pop from the
 * controller stack, so a test has to advance the clock after leaving before it relies on what is
 * on top.
 */
#include "app/core/socket/PacketType.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/hall/HallFigure.h"
#include "app/core/login/LoginWorld.h"
#include "app/guild/support/GuildWorld.h"
#include "app/raids/rooms/GuiBossCtrl.h"
#include "engine/actions/Action.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;
using guildtest::lobbyEntry;
using guildtest::member;
using guildtest::ok;

constexpr int kPlayer = 100001;

class GuildHall : public GuildWorld {
protected:
    // Delivers one arrival. The uid goes both beside the role and into it, and being Json it may
    // be a number or a text.
    void login(const Json& uid) { deliver(PacketType::PK_PushGuildLogin, ok({{"uid", uid}, {"role", member(uid, "P")}})); }
    void logout(const Json& uid) { deliver(PacketType::PK_PushGuildLogout, ok({{"uid", uid}})); }
    // A null state leaves the key out of the packet, which is a different case from state 0: zero
    // removes the boss, while a packet without a state must not bring him back.
    void boss(const Json& state)
    {
        Json data{{"nickname", "Wyrm"}, {"face", guildtest::face(60, 5)}};
        if (!state.is_null())
            data["state"] = state;
        deliver(PacketType::PK_PushGuildActState, ok(data));
    }
    // The world point of a slot's centre, where a tap chooses it.
    [[nodiscard]] static engine::Vec2 slotPoint(const GuildHallCtrl& hall, const HallSlot& slot)
    {
        // The slot's p lies 70 units below the point to tap, and it is in the hall's own space, so
        // it is converted before it can serve as a touch point.
        return hall.convertToWorldSpace({slot.p.x, slot.p.y + 70});
    }
};

TEST_F(GuildHall, EntersTheLobbyAndLandsTheBackgroundAtTheScreenCentreOnceStacked)
{
    GuildHallCtrl& hall = openHall();
    ASSERT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientGuildLobby});
    EXPECT_EQ(socket->sent.front().body, (Json{{"commid", 5}}));
    EXPECT_EQ(socket->sent.front().sender, &hall) << "sent as the hall, so it stops once the hall unsubscribes";
    EXPECT_TRUE(socket->isSubscribed(&hall));

    const engine::Size screen = display::size();
    // A node's position is relative to its parent, so it is converted through the parent, not
    // through the background itself, before it is compared with the screen centre.
    const engine::Vec2 centre = hall.background()->getParent()->convertToWorldSpace(hall.background()->getPosition());
    EXPECT_NEAR(centre.x, screen.width / 2, 0.5);
    EXPECT_NEAR(centre.y, screen.height / 2, 0.5);
    EXPECT_NEAR(hall.overlay()->getPosition().y, hall.background()->getPosition().y - 450, 0.5);

    // The emblem and the officers stand on the content layer, out of the uid lookups.
    EXPECT_NE(hall.content()->getChildByTag(GuildHallCtrl::kEmblemUid), nullptr);
    EXPECT_EQ(hall.figure(GuildHallCtrl::kEmblemUid), nullptr);
    EXPECT_EQ(hall.content()->getChildrenCount(), 5u);
    EXPECT_TRUE(members().empty()) << "members come with 52";
}

// 52: the entries up to the first of another guild; a repeat adds only the newcomers.
TEST_F(GuildHall, ALobbyListStopsAtAForeignGuildAndARepeatOnlyAddsNewcomers)
{
    struct Case {
        const char* name;
        Json body;
        std::vector<std::string> shown;
    };
    // In the first case uid 7 belongs to guild 5 but comes after the entry of guild 9, so it is
    // not shown: the list is cut there, not filtered. The third case shows that "5" matches guild
    // 5 and that a null gid ends the list like a foreign one.
    const std::vector<Case> cases{
        {"foreign second", ok(Json::array({lobbyEntry(5, 5), lobbyEntry(6, 9), lobbyEntry(7, 5)})), {"5"}},
        {"foreign first", ok(Json::array({lobbyEntry(5, 9), lobbyEntry(6, 5)})), {}},
        {"gid as text", ok(Json::array({lobbyEntry(5, "5"), lobbyEntry(6, Json())})), {"5"}},
        {"no data", Json{{"ok", 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openHall();
        deliver(PacketType::PK_ServerGuildLobby, c.body);
        EXPECT_EQ(members(), c.shown);
        GuildHallCtrl::leaveHall();
        // Lets the delayed pop finish, so the next case opens its hall over the main scene and not
        // over the one being left.
        app.advance(0.3);
    }

    openHall();
    deliver(PacketType::PK_ServerGuildLobby, ok(Json::array({lobbyEntry(kPlayer, 5), lobbyEntry(6, 5)})));
    // Kept to compare addresses after the second list: equal pointers mean that the figure was
    // left alone and not built again.
    auto* first = GuildHallCtrl::live()->figure(6);
    // This list leaves out uid 6 and brings uid 8. Missing from a repeat does not count as
    // leaving, so 6 keeps its figure; a logout packet is what removes one.
    deliver(PacketType::PK_ServerGuildLobby, ok(Json::array({lobbyEntry(kPlayer, 5), lobbyEntry(8, 5)})));
    EXPECT_EQ(members(), (std::vector<std::string>{std::to_string(kPlayer), "6", "8"})) << "6 stays";
    EXPECT_EQ(GuildHallCtrl::live()->figure(6), first);
    EXPECT_EQ(GuildHallCtrl::live()->figure(kPlayer)->tapTarget, nullptr) << "no tap target on the player";
    EXPECT_NE(first->tapTarget, nullptr);
}

TEST_F(GuildHall, JoinsAndLeavesKeepOneFigureEachAndOfficersKeepTheirSpots)
{
    GuildHallCtrl& hall = openHall();
    login(200002);
    login(200002);
    EXPECT_EQ(members(), std::vector<std::string>{"200002"}) << "a second 151 adds nothing";
    // One slot belongs to the officer and one to the new member, so a second slot taken by the
    // repeated packet would make this 3.
    EXPECT_EQ(taken(), 2) << "with the grade-3 officer's";
    logout(200002);
    // This uid never joined, so the packet must pass without freeing a slot or removing a figure.
    logout(4242);
    EXPECT_TRUE(members().empty());
    EXPECT_EQ(taken(), 1) << "its slot is free again";
    EXPECT_EQ(hall.content()->getChildrenCount(), 5u) << "the officer figure stays";
    // The packet has complete data but ok is 0, so a figure here would mean that the flag is not
    // checked.
    deliver(PacketType::PK_PushGuildLogin, Json{{"ok", 0}, {"data", {{"uid", 9}, {"role", member(9, "x")}}}});
    EXPECT_TRUE(members().empty()) << "only with ok 1";
}

TEST_F(GuildHall, ANineteenthMemberFindsNoSlotAndStaysHiddenWhenOneFrees)
{
    // The record has no officer list, so no officer holds a slot and all 18 are open to members:
    // uids 1 to 18 fill them and 19 is left over.
    openHall({{"id", 5}});
    for (int uid = 1; uid <= 19; ++uid)
        login(uid);
    EXPECT_EQ(members().size(), 18u);
    EXPECT_EQ(GuildHallCtrl::live()->figure(19), nullptr);
    logout(1);
    // 18 taken less the one just freed. A count of 18 would mean that the waiting member had been
    // moved in.
    EXPECT_EQ(taken(), 17);
    EXPECT_EQ(GuildHallCtrl::live()->figure(19), nullptr) << "nothing shows him later";
}

TEST_F(GuildHall, SlotsFollowTheShuffledOrderAndGradeSevenOfficersGoLeftThenRight)
{
    Json record = guildtest::guildRecord();
    // Three officers of grade 7 and one of grade 9. The first of grade 7 stands on the left, and
    // both later ones share the right-hand spot, which is why the second and third expected points
    // are equal.
    record["list"] = Json::array({guildtest::officer(1, 7), guildtest::officer(2, 7), guildtest::officer(3, 7),
                                  guildtest::officer(4, 9)});
    GuildHallCtrl& hall = openHall(record);
    const float w = hall.getContentSize().width;
    const float h = hall.getContentSize().height;
    const std::vector<engine::Vec2> spots{{w / 2 - 90, h / 2 - 40}, {w / 2 + 110, h / 2 - 40},
                                          {w / 2 + 110, h / 2 - 40}, {w / 2 + 185, h / 2 + 110}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Officers carry tags counted up from kOfficerUidBase in list order, so tag base + 2 is
        // the third officer of the record.
        auto* officer = dynamic_cast<HallFigure*>(hall.content()->getChildByTag(GuildHallCtrl::kOfficerUidBase + i));
        ASSERT_NE(officer, nullptr);
        EXPECT_NEAR(officer->getPosition().x, spots[i].x, 0.01);
        EXPECT_NEAR(officer->getPosition().y, spots[i].y, 0.01);
        EXPECT_EQ(officer->getLocalZOrder(), 50);
        EXPECT_EQ(officer->fhzLeft, i == 0);
    }

    // Reshuffled with a known seed: the first member takes the first slot of the order.
    platform::Random::shared().seed(3);
    const std::vector<HallSlot> order = GuildHallCtrl::live()->randomPos();
    ASSERT_EQ(order.size(), 18u);
    // Guards the test itself: if the order still began with slot 0, the checks below could pass
    // without any shuffle.
    EXPECT_NE(order.front().id, 0) << "the seed moves the first slot";
    deliver(PacketType::PK_ServerGuildLobby, ok(Json::array({lobbyEntry(kPlayer, 5)})));
    HallFigure* player = hall.figure(kPlayer);
    ASSERT_NE(player, nullptr);
    // The key holds the id of the slot that the figure has marked; position and drawing order come
    // from that same slot.
    EXPECT_EQ(player->key, order.front().id);
    EXPECT_EQ(player->getPosition(), order.front().p);
    EXPECT_EQ(player->getLocalZOrder(), order.front().z);

    // A tap on another slot walks there once; the mark stays on the first slot.
    const HallSlot& target = GuildHallCtrl::live()->slots()[5];
    app.tap(slotPoint(hall, target));
    EXPECT_EQ(player->getNumberOfRunningActions(), 1u);
    app.advance(0.5);
    // Half a second is enough for the walk to end. Position and drawing order now come from the
    // target slot, while the key still names the slot given on arrival.
    EXPECT_NEAR(player->getPosition().x, target.p.x, 0.01);
    EXPECT_EQ(player->getLocalZOrder(), target.z);
    EXPECT_EQ(player->key, order.front().id) << "marks never change";
    app.tap(slotPoint(hall, target));
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u) << "the same slot again does nothing";
}

TEST_F(GuildHall, TheBossShowsOnceWalksInStepsAndGoesOnStateZero)
{
    GuildHallCtrl& hall = openHall();
    boss(1);
    // The repeated push must add neither a second figure nor a second timer; the count of one
    // running action below would show a doubled timer.
    boss(1);
    ASSERT_NE(hall.boss(), nullptr);
    EXPECT_EQ(hall.figure(GuildHallCtrl::kBossUid), hall.boss());
    EXPECT_NE(hall.getActionByTag(GuildHallCtrl::kWalkTag), nullptr);
    EXPECT_EQ(hall.getNumberOfRunningActions(), 1u) << "one walk timer";

    // Five steps of 0.444 s: the arrow shows once the last one has ended.
    app.advance(4.5);
    auto* arrow = hall.boss()->getChildByName("bossArrow");
    ASSERT_NE(arrow, nullptr);
    // Five steps of 0.444 s take 2.22 s. After 2.2 s the last step is still under way and the
    // arrow is hidden; another 0.1 s makes 2.3 s, past the end, and it shows.
    hall.walk(5);
    app.advance(2.2);
    EXPECT_FALSE(arrow->isVisible()) << "still walking";
    app.advance(0.1);
    EXPECT_TRUE(arrow->isVisible());

    // State 0 has to undo all that the boss brought: the figure, its entry in the uid lookup and
    // the walk timer running on the hall.
    boss(0);
    EXPECT_EQ(hall.boss(), nullptr);
    EXPECT_EQ(hall.figure(GuildHallCtrl::kBossUid), nullptr);
    EXPECT_EQ(hall.getActionByTag(GuildHallCtrl::kWalkTag), nullptr);
    boss(Json());
    EXPECT_EQ(hall.getActionByTag(GuildHallCtrl::kWalkTag), nullptr) << "no state: stays gone";
}

TEST_F(GuildHall, WithEverySlotTakenTheBossStillStandsAndWalks)
{
    GuildHallCtrl& hall = openHall();
    // The default record's officer already holds one slot, so 17 of these 18 members get the rest
    // and the last one gets none. That leaves the boss without a free slot.
    for (int uid = 1; uid <= 18; ++uid)
        login(uid);
    boss(1);
    HallFigure* walker = hall.boss();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->key, HallFigure::kNoSlot) << "unmarked";
    const engine::Vec2 start = walker->getPosition();
    // With nothing free he stands on the first slot's point although it is occupied. He does not
    // mark it, so the count below stays at 18.
    EXPECT_EQ(start, GuildHallCtrl::live()->slots().front().p);
    app.advance(5);
    EXPECT_TRUE(walker->getChildByName("bossArrow")->isVisible()) << "it walked";
    EXPECT_EQ(taken(), 18);
}

TEST_F(GuildHall, TheBossFigurePresentsTheRoomListAndItsReopenAsksAgain)
{
    GuildHallCtrl& hall = openHall();
    boss(1);
    app.advance(5);
    const size_t before = requestsTo("/guild/boss_list");
    app.tap(*hall.boss()->tapTarget);
    ASSERT_TRUE(waitForRequests("/guild/boss_list", before + 1));
    // With n dialogs open, index n is the one on top, so the current count serves as the index.
    auto list = std::dynamic_pointer_cast<GuiBossCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
    ASSERT_NE(list, nullptr) << "the demo world's rooms";
    ASSERT_TRUE(list->callBack);
    // Calls the list's reopen callback directly. It sends a new request with operateType 1 and
    // puts another list over the first, hence two modals.
    list->callBack(1);
    ASSERT_TRUE(waitForRequests("/guild/boss_list", before + 2));
    EXPECT_EQ(apptest::param(app.requests().back(), "operateType"), "1");
    EXPECT_EQ(main->modalCount(), 2u);

    // No hall, or no main scene: nothing is asked.
    main->dismissAllModelViewCtrl();
    GuildHallCtrl::leaveHall();
    app.advance(0.3);
    // The call is static, so it can still be made without a hall. The unchanged request count
    // shows that it ended without asking.
    GuildHallCtrl::openBossList(1);
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/guild/boss_list"), before + 2);
}

TEST_F(GuildHall, TheDotsAndTheWarCaptionFollowTheRecord)
{
    struct Dots {
        Json remind;
        bool week, join;
    };
    // A record without remind shows no dots, but an empty remind shows both: a field missing from
    // a present object counts as on. Zero turns a dot off, and a text such as "2" counts like the
    // number.
    const Dots dots[]{
        {Json(), false, false},
        {Json::object(), true, true},
        {{{"week_award", 0}, {"join_check", "2"}}, false, true},
        {{{"week_award", "3"}, {"join_check", 0}}, true, false},
    };
    struct Caption {
        Json tstate;
        bool shown;
        std::string text;
    };
    // A missing state and state 0 hide the caption, and the text "3" works like the number. State
    // 4 has no text of its own, yet the caption is visible and runs its pulse.
    const Caption captions[]{
        {Json(), false, ""}, {0, false, ""}, {1, true, langCN("langCN10080")}, {2, true, langCN("langCN10081")},
        {"3", true, langCN("langCN10082")}, {4, true, ""},
    };
    for (size_t i = 0; i < std::size(dots); ++i) {
        SCOPED_TRACE(i);
        Json record = guildtest::guildRecord();
        if (!dots[i].remind.is_null())
            record["remind"] = dots[i].remind;
        // The first loop also sets a caption state where there is one for the index, so the dots
        // are checked with different war states; the captions get their own loop below.
        if (i < std::size(captions) && !captions[i].tstate.is_null())
            record["tstate"] = captions[i].tstate;
        if (i == 1)
            record["guild_name"] = std::string(8000, 'A');   // far longer than the title plate
        GuildHallCtrl& hall = openHall(record);
        auto* title = dynamic_cast<engine::Label*>(guildtest::findIn(hall, "hallTitle"));
        ASSERT_NE(title, nullptr);
        // The cut name is kNameChars characters long in all: kNameChars - 1 letters and one
        // ellipsis.
        EXPECT_EQ(title->getString(), i == 1 ? std::string(display::kNameChars - 1, 'A') + "\u2026" : "Azure Tide");
        if (i == 1) {
            // The information sheet opened from the hall heads with the cut name too.
            const size_t asked = requestsTo("/guild/info");
            app.tap(*hall.button(113));
            ASSERT_TRUE(waitForRequests("/guild/info", asked + 1));
            engine::Node* sheet = main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get();
            ASSERT_NE(sheet, nullptr);
            EXPECT_NE(engine::NodeQuery::findByText(*sheet, std::string(display::kNameChars - 1, 'A') + "\u2026"),
                      nullptr);
            main->dismissAllModelViewCtrl();
            app.advance(0.3);
        }
        // Button 117 carries the dot for week_award and button 115 the one for join_check. Rows
        // three and four of the table turn on one each, so swapped dots would fail.
        EXPECT_EQ(hall.button(117)->getChildByName("icoNew")->isVisible(), dots[i].week);
        EXPECT_EQ(hall.button(115)->getChildByName("icoNew")->isVisible(), dots[i].join);
        GuildHallCtrl::leaveHall();
        app.advance(0.3);
    }
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.tstate.dump());
        Json record = guildtest::guildRecord();
        if (!c.tstate.is_null())
            record["tstate"] = c.tstate;
        GuildHallCtrl& hall = openHall(record);
        auto* caption = dynamic_cast<engine::Label*>(hall.button(16)->getChildByName("statetText"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->isVisible(), c.shown);
        EXPECT_EQ(caption->getString(), c.text);
        // A hidden caption must run no action at all, so the count is checked for the hidden
        // states as well.
        EXPECT_EQ(caption->getNumberOfRunningActions(), c.shown ? 1u : 0u) << "it pulses";
        GuildHallCtrl::leaveHall();
        app.advance(0.3);
    }
}

TEST_F(GuildHall, AMemberPanelOpensTheLineupAndAsksForTheFightAndStaysOpen)
{
    GuildHallCtrl& hall = openHall();
    login(200002);
    app.tap(*hall.figure(200002)->tapTarget);
    ASSERT_NE(hall.userPanel(), nullptr);
    auto* lineup = app.findByName("panelLineup");
    ASSERT_NE(lineup, nullptr);
    app.tap(*lineup);
    app.advance(0.3);
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "EnemyFormationCtrl");
    // Closes the lineup dialog but not the member panel, which is no modal: the count was 1 with
    // both of them open.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    ASSERT_NE(hall.userPanel(), nullptr) << "it stays open";
    const size_t before = requestsTo("/fight/combat");
    app.tap(*app.findByName("panelFight"));
    ASSERT_TRUE(waitForRequests("/fight/combat", before + 1));
    EXPECT_EQ(apptest::param(apptest::requestsTo(app, "/fight/combat").back(), "ruid"), "200002");
    EXPECT_NE(hall.userPanel(), nullptr);
    // The fight opens as a scene of its own some time after the request, so the test waits for it
    // within a bound and then pops it to get back to the hall.
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, hometest::kBound));
    app.runtime().popScene();
    app.advance(0.3);

    app.tap(engine::Vec2{375, 900});
    EXPECT_EQ(hall.userPanel(), nullptr) << "a tap outside its buttons closes it";
}

TEST_F(GuildHall, BackTearsDownAtOnceAndPopsLaterAndAnEditRedrawsOnlyANewEmblem)
{
    GuildHallCtrl& hall = openHall();
    // Returns a weak pointer, so the test does not keep the emblem alive itself. Expiry then
    // proves that the hall has dropped the old node.
    auto emblem = [&hall]() -> std::weak_ptr<engine::Node> {
        for (const auto& child : hall.content()->getChildren())
            if (child->getTag() == GuildHallCtrl::kEmblemUid)
                return child;
        return {};
    };
    const auto first = emblem();
    // The emblem number goes in as the text "3" and the node has to survive the reply, so the
    // emblem is not redrawn for an edit that leaves it as it was.
    GuildHallCtrl::closeInfoSendRequestCallBack({{"notice", "n"}, {"kouhao", "k"}, {"ico", "3"}});
    ASSERT_TRUE(waitForRequests("/guild/update_guild", 1));
    app.advance(0.5);
    EXPECT_EQ(emblem().lock(), first.lock()) << "the same emblem";
    // The edit passes the bare number 7, but the hall's record must end up with this whole object,
    // including type and sort.
    const Json fresh{{"type", 5}, {"ico", 7}, {"sort", 4}};
    GuildHallCtrl::closeInfoSendRequestCallBack({{"notice", "n"}, {"kouhao", "k"}, {"ico", 7}});
    ASSERT_TRUE(waitForRequests("/guild/update_guild", 2));
    EXPECT_TRUE(app.runUntil([&] { return first.expired(); }, hometest::kBound)) << "redrawn";
    EXPECT_NE(emblem().lock(), nullptr);
    EXPECT_EQ(hall.record()["ico"], fresh);

    boss(1);
    // A strong reference, so the hall can still be asked whether it is freed and compared with the
    // top controller after live() has turned null.
    const auto keep = GuildHallCtrl::live();
    app.tap(*hall.getChildByName("hallBack"));
    ASSERT_TRUE(app.runUntil([&] { return keep->isFreed(); }, 1)) << "torn down once the button clicks";
    EXPECT_FALSE(socket->isSubscribed(keep.get()));
    EXPECT_EQ(GuildHallCtrl::live(), nullptr);
    // Teardown and pop are two steps: the hall is already unsubscribed and no longer live, but it
    // stays on the stack until the delay has run.
    EXPECT_EQ(TabBarController::getTopCtrl(), keep) << "popped 0.1 s later";
    app.advance(0.3);
    EXPECT_NE(TabBarController::getTopCtrl(), keep);
    EXPECT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientGuildLobby}) << "nothing is sent on leaving";
    // With no live hall the edit is dropped, so the request count stays at the two sent above.
    GuildHallCtrl::closeInfoSendRequestCallBack({{"ico", 9}});
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/guild/update_guild"), 2u);
}

}  // namespace

namespace {

// A second hall over the first (two arrivals of the hall's reply): after its back, the
// first hall's back, slots and arrivals still work.
TEST_F(GuildHall, ASecondHallOverTheFirstLeavesTheFirstWorkingWhenItCloses)
{
    GuildHallCtrl& first = openHall();
    // Keeps the first hall's object alive past its own pop, so that isFreed() can be read at the
    // end.
    auto keep = std::static_pointer_cast<GuildHallCtrl>(first.shared_from_this());
    const size_t slots = GuildHallCtrl::live()->slots().size();
    ASSERT_GT(slots, 0u);
    // Opened without leaving the first, so both halls are on the stack and whatever they share is
    // now used by the second.
    GuildHallCtrl& second = openHall();
    ASSERT_NE(&second, &first);
    app.tap(*second.getChildByName("hallBack"));
    // Longer than the 0.1 s between teardown and pop, so the first hall is back on top when it is
    // checked.
    app.advance(0.5);
    ASSERT_EQ(TabBarController::getTopCtrl().get(), &first);
    EXPECT_EQ(GuildHallCtrl::live().get(), &first);
    EXPECT_EQ(GuildHallCtrl::live()->slots().size(), slots) << "the first hall's slots";
    // Closing the second hall must not cut the first off from the socket: this packet has to reach
    // it and find a free slot there.
    login(200077);
    EXPECT_NE(first.figure(200077), nullptr) << "an arrival is drawn";
    app.tap(*first.getChildByName("hallBack"));
    app.advance(0.5);
    EXPECT_TRUE(keep->isFreed()) << "its back button works";
    EXPECT_NE(TabBarController::getTopCtrl().get(), &first);
}

}  // namespace
