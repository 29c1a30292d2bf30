/*
 * Checks the guild war map: its bar, its king, its five places, and how socket pushes and a
 * refreshed index change them. A test opens the map on an index from mapIndex and then delivers
 * pushes through the fixture's socket, as the server would. Bid pushes redraw the places; fight
 * pushes mark a challenger, feed the bar's report, move the phase or replace the king. Figures are
 * compared by pointer to tell a redraw from a replacement. The map listens on the socket from its
 * opening until it is left, when it sends one logout.
 */
#include "app/guild/support/WarWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/socket/PacketType.h"
#include "app/frame/support/SignedClient.h"
#include "app/guild/war/GuiEmptyNode.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "quillkit/display/DisplayScreen.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using guildtest::ok;
using wartest::challenger;
using wartest::challengers;
using wartest::text;
using wartest::warIndex;

// Takes the gid as Json so that a test can send the same guild as a number or as a string; pushes
// use both.
Json kingRecord(const Json& gid)
{
    return {{"gid", gid}, {"guild_name", "King" + toText(gid)}, {"face", guildtest::face(50, 5)}};
}

// Builds an index with the given number of challengers, whose guild ids count up from 20, so place
// 1 holds guild 21. A null king leaves war_king out instead of storing a null.
Json mapIndex(int state, int places, const Json& king = kingRecord(9))
{
    Json index = warIndex(state, {{"rpt_state", 1}, {"top5", challengers(places)}});
    if (!king.is_null())
        index["war_king"] = king;
    return index;
}

// Takes the harness options as an argument so that a derived fixture can start the client on
// another frame size.
class WarMap : public wartest::WarWorld {
protected:
    explicit WarMap(AppHarness::Options options = AppHarness::demoWorld()) : WarWorld(std::move(options))
    {
        apptest::openAsPlaceholders(app.context().screens(), wartest::kWarScreens);
    }

    // fight and bids wrap their data in an ok reply. A test that needs a push without data calls
    // deliver directly.
    void fight(const Json& data) { deliver(PacketType::PK_PushGuildWarFight, ok(data)); }
    void bids(const Json& top5) { deliver(PacketType::PK_PushGuildWarAucting, ok({{"top5", top5}})); }

    // Each place's type and title, in place order.
    [[nodiscard]] static std::vector<std::string> places(const GuiFightCtrl& map)
    {
        // One string per place, such as "1:20号", lets a single comparison cover order, kind and
        // caption. Type 1 is a challenger and type 2 an empty place; "none" stands for a place
        // without a figure.
        std::vector<std::string> shown;
        for (int i = 0; i < GuiFightCtrl::kPlaces; ++i) {
            GuiFightRoleNode* figure = map.place(i);
            shown.push_back(figure ? std::to_string(figure->type()) + ":" + text(figure, "rankLabel") : "none");
        }
        return shown;
    }
    // The marks hang on the face node, not on the figure itself. A missing figure counts as having
    // no mark.
    [[nodiscard]] static bool hasMark(GuiFightRoleNode* figure, const std::string& name)
    {
        return figure && figure->getFaceNode()->getChildByName(name) != nullptr;
    }
};

TEST_F(WarMap, OpensWithTheBarTheKingAndTwoChallengersOverThreeEmptyPlaces)
{
    GuiFightCtrl& map = openMap(mapIndex(11, 2));
    EXPECT_TRUE(socket->isSubscribed(&map));
    EXPECT_TRUE(socket->types().empty()) << "nothing is sent when the map opens";
    EXPECT_EQ(map.getContentSize(), display::size());
    ASSERT_NE(map.bar(), nullptr);
    EXPECT_EQ(text(&map, "warTitle"), "公会争霸");
    EXPECT_NE(app.findByClass("HeadView"), nullptr);
    // A challenger's caption carries its guild id, while an empty place is numbered by its
    // position from one: index 2 reads 3号.
    EXPECT_EQ(places(map), (std::vector<std::string>{"1:20号", "1:21号", "2:3号挑战公会", "2:4号挑战公会", "2:5号挑战公会"}));
    EXPECT_NE(guildtest::findIn(*map.place(2), "GuiEmptyNode", true), nullptr);
    EXPECT_EQ(map.place(2)->link(), nullptr) << "an empty place has no link";

    ASSERT_NE(map.king(), nullptr);
    EXPECT_EQ(map.king()->type(), 3);
    EXPECT_EQ(text(map.king(), "rankLabel"), "当前教皇公会");
    EXPECT_EQ(text(map.king(), "linkText"), "查看成员");
    // The king and the places are laid out from the centre of the map, so their positions follow
    // its size.
    const engine::Vec2 centre{map.getContentSize().width / 2, map.getContentSize().height / 2};
    EXPECT_EQ(map.king()->getPosition(), centre + GuiFightCtrl::kKingOffset);
    EXPECT_EQ(map.place(3)->getPosition(), centre + GuiFightCtrl::kPlaceOffsets[3]);
    EXPECT_EQ(text(map.place(0), "biddingMoneyText"), "x200");
    EXPECT_EQ(text(map.place(0), "linkText"), "查看阵型");

    // The picture breathes after 0.1 s.
    engine::Node* picture = map.place(0)->picture();
    // After 0.45 s the movement has run for 0.35 s. It squeezes the height alone: scale y has
    // dropped below 0.4 while scale x is still exactly 0.4.
    app.advance(0.45);
    EXPECT_LT(picture->getScaleY(), 0.4f);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 0.4f);

    app.tap(*map.getChildByName("warRules"));
    app.advance(0.3);
    EXPECT_NE(dynamic_cast<RuleTipsCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get()), nullptr);
}

TEST_F(WarMap, BidPushesRedrawThePlacesFromTheirListUpToFive)
{
    GuiFightCtrl& map = openMap(mapIndex(11, 2));
    GuiFightRoleNode* first = map.place(0);
    // Seven entries fill the five places with guilds 20 to 24; the sixth and seventh, 25 and 26,
    // are dropped.
    bids(challengers(7));
    EXPECT_EQ(places(map), (std::vector<std::string>{"1:20号", "1:21号", "1:22号", "1:23号", "1:24号"}));
    EXPECT_EQ(map.place(0), first) << "the same figures, redrawn";
    EXPECT_EQ(map.getTop5GuildRoleByGid(25), nullptr) << "a sixth entry has no place";
    // The lookup accepts the id as a string too and finds the same figure as the number would.
    EXPECT_EQ(map.getTop5GuildRoleByGid("24"), map.place(4));

    // A shorter list must empty the places it no longer reaches, so four of the five figures turn
    // back to type 2.
    bids(Json::array({challenger(30)}));
    EXPECT_EQ(places(map), (std::vector<std::string>{"1:30号", "2:2号挑战公会", "2:3号挑战公会", "2:4号挑战公会", "2:5号挑战公会"}));
    // The first push has no data and the second has text where the list belongs. Neither may clear
    // the places.
    deliver(PacketType::PK_PushGuildWarAucting, Json{{"ok", 1}});
    deliver(PacketType::PK_PushGuildWarAucting, ok({{"top5", "none"}}));
    EXPECT_EQ(text(map.place(0), "rankLabel"), "30号") << "a push without a list changes nothing";
}

TEST_F(WarMap, TheSameKingAtTheEndShowsHisDefenceOnceAndAnotherReplacesHim)
{
    GuiFightCtrl& map = openMap(mapIndex(21, 2));
    GuiFightRoleNode* king = map.king();
    // The index held the king's gid as the number 9 and this push brings the string "9". They must
    // compare as equal, or the king would be replaced by himself.
    fight({{"is_end", 1}, {"war_king", kingRecord("9")}});
    EXPECT_EQ(map.king(), king);
    EXPECT_EQ(king->shownStatus(), 2);
    EXPECT_TRUE(hasMark(king, "turningLight"));
    // A repeated end must not add a second light, which is why the lights are counted rather than
    // looked up.
    fight({{"is_end", 1}, {"war_king", kingRecord(9)}});
    int lights = 0;
    for (const auto& child : king->getFaceNode()->getChildren())
        lights += child->getName() == "turningLight";
    EXPECT_EQ(lights, 1) << "drawn once";

    fight({{"war_king", kingRecord(12)}});
    EXPECT_EQ(map.king(), king) << "not the end: the king stays";
    // Both conditions now hold, the end and another gid, so a new figure is built. It starts at
    // status 0 and does not inherit the defence mark of the old king.
    fight({{"is_end", 1}, {"war_king", kingRecord(12)}});
    ASSERT_NE(map.king(), king);
    EXPECT_EQ(text(map.king(), "guildName"), "King12");
    EXPECT_EQ(map.king()->shownStatus(), 0);
    // The old figure has to leave the map, or two children named warKing would remain.
    int kings = 0;
    for (const auto& child : map.getChildren())
        kings += child->getName() == "warKing";
    EXPECT_EQ(kings, 1);
}

TEST_F(WarMap, FightPushesMarkTheChallengerAndReachTheBar)
{
    GuiFightCtrl& map = openMap(mapIndex(21, 2));
    GuiFightRoleNode* figure = map.place(1);
    // One push does two jobs: atk_gid and atk_status mark the figure, while title and txt go on to
    // the bar's report.
    fight({{"atk_gid", "21"}, {"atk_status", 1}, {"title", "Round 1"}, {"txt", "21 attacks"}});
    EXPECT_EQ(text(map.bar()->zhiboNode(), "zhiboTitle"), "Round 1");
    EXPECT_TRUE(hasMark(figure, "turningLight"));
    EXPECT_EQ(text(figure, "fightingText"), "挑战中...");
    // Measured from the current angle because the light is already turning. It covers 135 degrees
    // in a second, with 3 degrees allowed for frame steps.
    const float angle = figure->getFaceNode()->getChildByName("turningLight")->getRotation();
    app.advance(1);
    EXPECT_NEAR(figure->getFaceNode()->getChildByName("turningLight")->getRotation() - angle, 135, 3);

    // Status 3 takes down what status 1 put up, the light and the text, before the lost mark and
    // the grey picture stand alone.
    fight({{"atk_gid", 21}, {"atk_status", 3}, {"title", "Round 1"}, {"txt", "21 lost"}});
    EXPECT_FALSE(hasMark(figure, "turningLight"));
    EXPECT_FALSE(hasMark(figure, "fightingText"));
    EXPECT_TRUE(hasMark(figure, "statusImage"));
    EXPECT_TRUE(figure->picture()->isGrey());

    struct Ignored {
        const char* name;
        Json push;
    };
    // Each push lacks something the marking needs: a guild on the map, a status the figure knows,
    // or any status. Both figures are checked, so a push that marks the wrong one fails too.
    const std::vector<Ignored> ignored{{"unknown guild", {{"atk_gid", 77}, {"atk_status", 1}}},
                                       {"status 5", {{"atk_gid", 20}, {"atk_status", 5}}},
                                       {"no status", {{"atk_gid", 20}}}};
    for (const auto& c : ignored) {
        fight(c.push);
        EXPECT_EQ(map.place(0)->shownStatus(), 0) << c.name;
        EXPECT_EQ(figure->shownStatus(), 3) << c.name;
    }
    // A fight push without data and two packet types of other kinds must pass without touching the
    // figures; the checks after the redraw would show a change.
    deliver(PacketType::PK_PushGuildWarFight, Json{{"ok", 1}});
    deliver(PacketType::PK_ServerPing, Json{{"ok", 1}});
    deliver(PacketType::PK_ServerGuildWarLogout, Json{{"ok", 1}});

    // A redraw keeps the pushed status.
    fight({{"state", 22}});
    EXPECT_EQ(figure->shownStatus(), 3);
    EXPECT_TRUE(figure->picture()->isGrey());
}

TEST_F(WarMap, AfterTheBattleChallengersOfferTheirRecordsAndTheKingHisMembers)
{
    GuiFightCtrl& map = openMap(mapIndex(21, 2));
    // A push holding just a state moves the map on from 21 to 22 and redraws the links, without a
    // new index.
    fight({{"state", 22}});
    EXPECT_EQ(readInt(map.curData(), "state"), 22);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(text(map.place(i), "linkText"), "查看战绩") << i;
    EXPECT_EQ(text(map.king(), "linkText"), "查看成员");

    tapAndSettle(*map.place(1)->link());
    ASSERT_TRUE(waitForRequests("/guild/pk_list", 1));
    // Recorded parameters are compared as strings, so guild 21 of place 1 appears as "21".
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), "21");
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "GuiFightResult");
    EXPECT_EQ(presented()->args()["reply"]["list"].size(), 14u);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // The king's link opens his guild's members; here a recording stand-in.
    std::vector<Json> opened;
    // The opener keeps a reference to the local list, so it must not run after this test. It still
    // returns a node, so the opening itself goes on normally.
    app.context().screens().add(screen::GuiMemberCtrl, [&opened](const ScreenRegistry::Request& request) {
        opened.push_back(request.args);
        return std::static_pointer_cast<engine::Node>(BaseCtrl::create<PlaceholderScreen>("GuiMemberCtrl", request.args,
                                                                                           request.size));
    });
    tapAndSettle(*map.king()->link());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (Json{{"mode", 1}, {"gid", 9}}));
}

TEST_F(WarMap, AChallengersFormationIsShownReadOnly)
{
    GuiFightCtrl& map = openMap(mapIndex(11, 2));
    // Puts the player's own guild, id 5, on the map. From here even that formation is asked for by
    // gid and cannot be edited, unlike the one behind the bar's formation button.
    bids(Json::array({challenger(5, "Azure Tide")}));
    tapAndSettle(*map.place(0)->link());
    ASSERT_TRUE(waitForRequests("/guild/war_guild_team", 1));
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), "5");
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "GuiTeamPosCtrl");
    EXPECT_EQ(presented()->args()["readOnly"], true);
}

TEST_F(WarMap, TheBidFloatRisesOverTheGuildsPlaceAndGoes)
{
    GuiFightCtrl& map = openMap(mapIndex(11, 2));
    GuiFightRoleNode* figure = map.place(1);
    map.showPriceCallBack(21, 50);
    engine::Node* price = figure->getChildByName("priceText");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(text(figure, "priceText"), "+50");
    // The float starts at height 50 and is 100 higher after half a second. By 0.7 s both the text
    // and its icon are gone, so price must not be used after that advance.
    EXPECT_FLOAT_EQ(price->getPosition().y, 50);
    app.advance(0.5);
    EXPECT_NEAR(price->getPosition().y, 150, 1);
    app.advance(0.2);
    EXPECT_EQ(figure->getChildByName("priceText"), nullptr);
    EXPECT_EQ(figure->getChildByName("priceIcon"), nullptr);

    map.showPriceCallBack(5, 50);   // no place of that guild
    for (int i = 0; i < GuiFightCtrl::kPlaces; ++i)
        EXPECT_EQ(map.place(i)->getChildByName("priceText"), nullptr);
}

TEST_F(WarMap, RefreshingGivesTheBarAndThePlacesTheNewIndexAndKeepsTheKing)
{
    // State 12, three challengers and king 44 all differ from the demo world's index, so each
    // check below tells new data from old.
    GuiFightCtrl& map = openMap(mapIndex(12, 3, kingRecord(44)));
    GuiFightRoleNode* king = map.king();
    // An accepted login makes the map ask for a fresh index.
    deliver(PacketType::PK_ServerAcceptLogin, Json{{"ok", 1}});
    ASSERT_TRUE(waitForRequests("/guild/war_index", 1));
    EXPECT_EQ(map.bar()->data().state, 11) << "the demo world's bidding index";
    EXPECT_EQ(places(map), (std::vector<std::string>{"1:1号挑战公会", "1:2号挑战公会", "2:3号挑战公会", "2:4号挑战公会",
                                                     "2:5号挑战公会"}));
    EXPECT_EQ(map.king(), king);
    // The bar now holds state 11, yet the map's own curData still has the state it was opened
    // with.
    EXPECT_EQ(readInt(map.curData(), "state"), 12);
}

TEST_F(WarMap, BackSendsTheLogoutOnceAndNoLaterPushReachesTheMap)
{
    GuiFightCtrl& map = openMap(mapIndex(11, 2));
    // The weak pointer shows whether the map is destroyed, and the raw one is used just to compare
    // identities. Holding the bar lets its countdown be read after the map has gone, and must not
    // keep the map alive.
    std::weak_ptr<engine::Node> weak = map.shared_from_this();
    const BaseCtrl* sender = &map;
    auto bar = std::static_pointer_cast<GuiFightBottomCtrl>(map.bar()->shared_from_this());
    app.tap(*map.getChildByName("warBack"));
    app.advance(0.5);
    EXPECT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientGuildWarLogout});
    EXPECT_EQ(socket->sent.back().sender, sender);
    EXPECT_EQ(socket->sent.back().body, Json::object());
    EXPECT_FALSE(socket->isSubscribed(sender));
    EXPECT_FALSE(bar->isCounting()) << "the bar's countdown stops with the map";
    EXPECT_EQ(TabBarController::getTopCtrl().get(), HomeCtrl::live().get());
    EXPECT_TRUE(weak.expired());
    // These pushes arrive after the map is destroyed. The unchanged list of sent types shows that
    // they cause no further packet.
    bids(challengers(3));
    fight({{"is_end", 1}, {"war_king", kingRecord(3)}});
    EXPECT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientGuildWarLogout});
}

TEST_F(WarMap, TheDemoWorldsWarPhasesOpenTheMap)
{
    struct Case {
        const char* file;
        int state;
        int challengers;
        const char* firstLink;
    };
    const std::vector<Case> cases{{"guild-war-none.json", 0, 0, ""},          {"guild-war-signup.json", 1, 0, ""},
                                  {"guild-war-closed.json", 10, 0, ""},       {"guild-war-waiting.json", 11, 2, "查看阵型"},
                                  {"guild-war-before-battle.json", 12, 3, "查看阵型"},
                                  {"guild-war-over.json", 22, 2, "查看战绩"}, {"guild-war-seven.json", 11, 5, "查看阵型"}};
    for (const auto& c : cases) {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/variants/" + c.file);
        // Takes the index out of the variant's first route, so the map is opened directly on it
        // without a request.
        const Json index = Json::parse(in)["routes"][0]["reply"]["body"]["data"];
        GuiFightCtrl& map = openMap(index);
        EXPECT_EQ(map.bar()->data().state, c.state) << c.file;
        // Counts type 1 alone, because an empty place has a figure as well. The variant with seven
        // entries therefore gives 5.
        int drawn = 0;
        for (int i = 0; i < GuiFightCtrl::kPlaces; ++i)
            drawn += map.place(i) && map.place(i)->type() == 1;
        EXPECT_EQ(drawn, c.challengers) << c.file;
        // An empty place has no link, so the link text is read just where a challenger is drawn.
        if (drawn > 0)
            EXPECT_EQ(text(map.place(0), "linkText"), c.firstLink) << c.file;
        // Leaves the map and lets the change finish, so that the next case opens from the home
        // screen again.
        app.tap(*map.getChildByName("warBack"));
        app.advance(0.5);
    }
    EXPECT_EQ(TabBarController::getTopCtrl().get(), HomeCtrl::live().get());
}

// The tutorial's shorter frame.
class WarMapShort : public WarMap {
protected:
    WarMapShort() : WarMap(shortFrame()) {}   // the client boots on this frame: the toolkit's geometry is its
    // Static because it supplies the base class's argument, before the fixture object itself
    // exists.
    static AppHarness::Options shortFrame()
    {
        AppHarness::Options options = AppHarness::demoWorld();
        options.frameSize = {750, 1000};
        return options;
    }
};

TEST_F(WarMapShort, PlaceFiveStaysSmallAndRaisedAfterRedraws)
{
    GuiFightCtrl& map = openMap(mapIndex(11, 5));
    ASSERT_EQ(map.getContentSize(), (engine::Size{750, 1000}));
    // The first round checks the opening layout and the second the layout after a bid push, which
    // must not reset the scale of 0.6 or the face height of 80. Place 3 is the control that stays
    // at full size.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FLOAT_EQ(map.place(4)->getScale(), 0.6f) << round;
        EXPECT_FLOAT_EQ(map.place(4)->getFaceNode()->getPosition().y, 80) << round;
        EXPECT_FLOAT_EQ(map.place(3)->getScale(), 1) << round;
        bids(challengers(5));
    }
}

}  // namespace
