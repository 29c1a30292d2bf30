/*
 * Plays both player and server against the chat layer: taps, drags, sends and pushes go in, and
 * the tests read back what is stored, requested and shown. The ChatWorld fixture supplies the
 * running app, opens the layer and its panel, and records requests and sent messages. Channels
 * come through the static setLeftListData, so a test that needs its own list hands it over before
 * opening the panel. Request counts grow during a test, so a count is taken before an action and
 * waitForRequest then looks past it.
 */
#include "app/chat/BarrageCtrl.h"
#include "app/chat/ChatBlockList.h"
#include "app/chat/BarrageOverlay.h"
#include "app/chat/ChatCell.h"
#include "app/chat/BulletCommentSwitches.h"
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/hall/ActivityHallCtrl.h"
#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayText.h"
#include "support/ChatWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using chattest::ChatWorld;
using chattest::kGuild;
using chattest::kWorld;
using chattest::Params;

class BarrageCtrlTest : public ChatWorld {
protected:
    // A tap on a button, and the time its press feedback takes before it clicks.
    void press(const engine::Node& button)
    {
        app.tap(button);
        app.advance(0.2);
    }
};

// The label of the newest comment in flight.
engine::Label* newestLabel(BarrageCtrl& layer)
{
    // New comments are appended, so the last holder is the newest. Besides its label a holder can
    // carry a bar or a horn, which the cast skips.
    const auto& comments = layer.danmuNode()->getChildren();
    if (comments.empty())
        return nullptr;
    for (const auto& child : comments.back()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            return label;
    return nullptr;
}

// Two fallbacks are told apart. A missing or unreadable value gives half the button's width and
// 1334 - 550 = 784, while a readable point off the screen gives 45 and 1334 - 295 = 1039. A
// coordinate stored as text, as in the "100" case, counts as unreadable.
TEST_F(BarrageCtrlTest, TheChatButtonStartsAtItsStoredPlaceOrADefault)
{
    const float height = 1334;
    struct Case {
        const char* stored;
        engine::Vec2 place;                       // x < 0: half the button's width
    };
    const Case cases[]{
        {nullptr, {-1, height - 550}},
        {R"({"x":200.000000,"y":600.000000})", {200, 600}},
        {R"({"x":-5,"y":600})", {45, height - 295}},
        {R"({"x":760,"y":600})", {45, height - 295}},
        {R"({"x":100,"y":1400})", {45, height - 295}},
        {"junk", {-1, height - 550}},
        {R"({"x":"100","y":600})", {-1, height - 550}},
        {R"([100,600])", {-1, height - 550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        auto& store = app.context().store();
        store.setString(BarrageCtrl::kPositionKey, c.stored ? c.stored : "");
        BarrageCtrl& layer = openLayer();
        const float half = layer.barrageSprite()->getContentSize().width / 2;
        EXPECT_FLOAT_EQ(layer.barrageSprite()->getPositionX(), c.place.x < 0 ? half : c.place.x);
        EXPECT_FLOAT_EQ(layer.barrageSprite()->getPositionY(), c.place.y);
    }
}

TEST_F(BarrageCtrlTest, ADragOfMoreThanFiftyPixelsMovesTheButtonAndTheRestOpensThePanel)
{
    for (const float distance : {49.f, 51.f}) {
        SCOPED_TRACE(distance);
        app.context().store().setString(BarrageCtrl::kPositionKey, R"({"x":300,"y":600})");
        BarrageCtrl& layer = openLayer();
        const float half = layer.barrageSprite()->getContentSize().width / 2;
        app.press({300, 600});
        // The move is split in two, so 51 arrives as steps of 25.5. Neither step passes 50 alone,
        // so the distance has to be measured from where the press began.
        app.move({300 + distance / 2, 600});
        app.move({300 + distance, 600});
        app.release({300 + distance, 600});
        EXPECT_EQ(layer.panel() != nullptr, distance < 50) << "only a short move is a tap";
        EXPECT_EQ(app.context().store().getString(BarrageCtrl::kPositionKey),
                  R"({"x":)" + std::to_string(half) + R"(,"y":600.000000})")
            << "left of the middle snaps to the left edge, stored at once";
        EXPECT_FLOAT_EQ(layer.barrageSprite()->getPositionX(), 300 + distance) << "the slide waits 2 s";
        app.advance(2.3);
        EXPECT_FLOAT_EQ(layer.barrageSprite()->getPositionX(), half);
    }
    // Any touch on the layer stops a pending slide, even one outside the button.
    app.context().store().setString(BarrageCtrl::kPositionKey, R"({"x":300,"y":600})");
    BarrageCtrl& slid = openLayer();
    app.drag({300, 600}, {400, 600}, 0.2);
    app.advance(1);
    // This tap comes about 1 s after the drag, inside the 2 s wait. The further 2 s would let the
    // slide begin, so a button still at 400 shows that it was cancelled.
    app.tap({700, 100});
    app.advance(2);
    EXPECT_FLOAT_EQ(slid.barrageSprite()->getPositionX(), 400);

    // A touch outside the button is not claimed, and a hidden button claims none.
    BarrageCtrl& layer = openLayer();
    app.tap({700, 100});
    EXPECT_EQ(layer.panel(), nullptr);
    layer.setBarrageVisible(false);
    app.tap(*layer.barrageSprite());
    EXPECT_EQ(layer.panel(), nullptr);
}

TEST_F(BarrageCtrlTest, ALayerEnteringAgainKeepsTheVisibleScreensChannels)
{
    BarrageCtrl& layer = openLayer();
    const Json boss{{"chat_type", 2}, {"title", "Boss"}, {"priority", 1}};
    BarrageCtrl::setLeftListData(Json::array({boss, kWorld}));
    app.runtime().pushScene(createScene(BaseCtrl::create<BaseCtrl>()));
    app.advance(0.1);
    BarrageCtrl::setLeftListData(Json::array({boss, kWorld}));   // the screen shown again hands its list over first
    // Popping makes the layer enter again after its list was handed over. If entering cleared the
    // list, the channels just set would be lost.
    app.runtime().popScene();
    app.advance(0.1);
    ASSERT_NE(layer.leftListData(), nullptr);
    EXPECT_EQ(*layer.leftListData(), Json::array({boss, kWorld}));
}

TEST_F(BarrageCtrlTest, ThePanelOpensOnThePriorityTabThenOnTheLastChatType)
{
    BarrageCtrl& layer = openLayer();
    BarrageCtrl::setLeftListData(Json::array({kWorld, kGuild}));
    // The push's type 8 is stored as chat type 7, and the next opening follows it to the guild
    // tab.
    layer.socketReceiveCallback(130, {{"ok", 1}, {"data", {{"msg", "guild notice"}, {"type", 8}}}});
    EXPECT_EQ(layer.lastChatType, 7) << "a guild system push counts as guild";
    openPanel();
    ASSERT_NE(layer.curSelectedData(), nullptr);
    EXPECT_EQ(readInt(*layer.curSelectedData(), "chat_type"), 7);
    EXPECT_EQ(layer.messgaeData().size(), 2u) << "the guild history";
    layer.closeTopNode();

    const Json boss{{"chat_type", 2}, {"title", std::string(8000, 'B')}, {"priority", 1}};
    BarrageCtrl::setLeftListData(Json::array({boss, kWorld}));
    openPanel();
    EXPECT_EQ(readInt(*layer.curSelectedData(), "chat_type"), 2) << "priority wins";
    engine::Node* tab = engine::NodeQuery::findByName(layer, "chatTab1");
    ASSERT_NE(tab, nullptr);
    // The cut title is kNameChars - 1 letters and one ellipsis character, so kNameChars in all.
    EXPECT_NE(engine::NodeQuery::findByText(*tab, std::string(display::kNameChars - 1, 'B') + "\u2026"), nullptr)
        << "a long channel title is cut to its tab";
    layer.closeTopNode();

    layer.socketReceiveCallback(130, {{"ok", 1}, {"data", {{"msg", "no type"}}}});
    EXPECT_EQ(layer.lastChatType, 1) << "a system push without a type is world";
}

TEST_F(BarrageCtrlTest, TheHistoryShowsNewestFirstAndOnlyAUrl80SystemLineHasTheLink)
{
    BarrageCtrl& layer = openLayer();
    openPanel();
    ASSERT_EQ(layer.messgaeData().size(), 3u);
    auto* table = dynamic_cast<engine::TableView*>(layer.panel()->getChildByName("chatHistory"));
    ASSERT_NE(table, nullptr);
    // Copied out now because the link tapped below closes the panel, and the table and its cells
    // must not be used after that. The height checks at the end need only this number and static
    // ChatCell calls.
    const float width = table->getViewSize().width;
    auto* top = dynamic_cast<ChatCell*>(table->cellAtIndex(0));
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->getChildByName("chatBubble"), nullptr) << "the last line of the log is on top";
    auto* system = table->cellAtIndex(1);
    ASSERT_NE(system, nullptr);
    EXPECT_NE(system->getChildByName("chatLinkButton"), nullptr);
    EXPECT_EQ(system->getChildByName("chatFace"), nullptr);
    // Only the number 80 makes a link, which adds 30 to the cell's height; the number 12 and the
    // text "80" do not.
    const Json url80{{"url", 80}}, url12{{"url", 12}}, text80{{"url", "80"}};
    app.tap(*system->getChildByName("chatLinkButton"));
    app.advance(0.2);
    EXPECT_EQ(layer.panel(), nullptr) << "the link closes the panel and runs its action";
    EXPECT_FLOAT_EQ(ChatCell::cellHeight("x", &url80, width) - ChatCell::cellHeight("x", &url12, width), 30);
    EXPECT_FALSE(ChatCell::hasLink(text80));
    EXPECT_GE(ChatCell::cellHeight("", nullptr, width), 160) << "at least 40 of text, plus 120";
}

// Sends "hi&uid=9" on each entry and gives the path and fields that went out.
struct Route {
    int chatType;
    bool fight;
    std::string path;
    // Listed in field name order, since Params is compared by position.
    Params params;
};

// Chat type 3 takes the fight path only when the layer was opened with fight data, and then adds
// stage_id and the stage as type. Without that data it falls back to the world path, as type 9
// does. Type 2 has its own path and sends no stage fields. The text arrives whole as msg and uid
// stays 100001, so the ampersand did not start a second field.
TEST_F(BarrageCtrlTest, EachChannelSendsToItsPathAndTheTextCannotAddAUid)
{
    const Json fight{{"stage_id", 1203}, {"stage", 2}};
    const std::vector<Route> routes{
        {1, true, "/room/worldchat", {{"color", "4"}, {"msg", "hi&uid=9"}, {"uid", "100001"}}},
        {2, true, "/room/wbbdanmu", {{"color", "4"}, {"msg", "hi&uid=9"}, {"uid", "100001"}}},
        {3, true, "/room/fightdanmu",
         {{"color", "4"}, {"msg", "hi&uid=9"}, {"stage_id", "1203"}, {"type", "2"}, {"uid", "100001"}}},
        {3, false, "/room/worldchat", {{"color", "4"}, {"msg", "hi&uid=9"}, {"uid", "100001"}}},
        {7, false, "/room/guildchat", {{"color", "4"}, {"msg", "hi&uid=9"}, {"uid", "100001"}}},
        {9, false, "/room/worldchat", {{"color", "4"}, {"msg", "hi&uid=9"}, {"uid", "100001"}}},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(std::to_string(route.chatType) + (route.fight ? " in a fight" : ""));
        BarrageCtrl& layer = openLayer(route.fight ? fight : Json());
        // A single entry with a priority makes the panel open on this channel, whatever
        // lastChatType is.
        BarrageCtrl::setLeftListData(Json::array({{{"chat_type", route.chatType}, {"title", "t"}, {"priority", 1}}}));
        openPanel();
        // Messages from the route before must go, or the size check below fails. The request count
        // is taken anew too, as three routes share the world path.
        sent.clear();
        const size_t before = requestCount(route.path);
        layer.sendMsgWithText("hi&uid=9", 4);
        EXPECT_EQ(layer.lastChatType, route.chatType) << "set as the request goes out";
        EXPECT_EQ(waitForRequest(route.path, before), route.params);
        ASSERT_EQ(sent.size(), 1u) << "the send callback has the message";
        EXPECT_EQ(readString(sent[0], "msg"), "hi&uid=9");
        EXPECT_EQ(layer.panel(), nullptr) << "a successful send closes the panel";
        ASSERT_NE(newestLabel(layer), nullptr);
        EXPECT_EQ(newestLabel(layer)->getString(), "hi&uid=9");
        EXPECT_NE(layer.danmuNode()->getChildren().back()->getChildByName("ownBar"), nullptr);
    }
}

TEST_F(BarrageCtrlTest, AFightsHistoryRequestWritesTheStageIntoTheSharedEntry)
{
    BarrageCtrl& layer = openLayer({{"stage_id", 1203}, {"stage", 3}});
    BarrageCtrl::setLeftListData(Json::array({kWorld}));
    openPanel();
    // Opening the panel has already sent the history request, so one is taken off the count to let
    // waitForRequest accept that request.
    const Params params = waitForRequest("/room/log", requestCount("/room/log") - 1);
    EXPECT_EQ(params, (Params{{"chat_type", "1"}, {"subtype", "1203"}, {"title", "World"}}));
    // The stage_id goes into the list's own entry as subtype, not into a copy, so whoever reads
    // the list later sees it too.
    EXPECT_EQ(readInt((*layer.leftListData())[0], "subtype"), 1203) << "the list itself carries it";
}

TEST_F(BarrageCtrlTest, AnEmptyInputSendsNothingAndSpacesGoAsTheyAre)
{
    BarrageCtrl& layer = openLayer();
    openPanel();
    const size_t before = requestCount("/room/worldchat");
    layer.sendMsgWithText("", 11);
    app.advance(0.5);
    EXPECT_EQ(requestCount("/room/worldchat"), before);
    layer.textEdit()->setText("   ");
    press(*layer.panel()->getChildByName("chatSend"));
    const Params params = waitForRequest("/room/worldchat", before);
    // Color comes first, so index 1 is msg. The three spaces are not trimmed.
    EXPECT_EQ(params[1], (std::pair<std::string, std::string>{"msg", "   "}));
}

TEST_F(BarrageCtrlTest, ARefusedSendKeepsThePanelAndTheText)
{
    BarrageCtrl& layer = openLayer();
    openPanel();
    // The server side of the fixture refuses this text. A refusal leaves the panel open and the
    // text ready to edit, with no callback and no comment in flight, whereas an accepted send
    // closes the panel.
    layer.textEdit()->setText("too loud");
    const size_t before = requestCount("/room/worldchat");
    press(*layer.panel()->getChildByName("chatSend"));
    waitForRequest("/room/worldchat", before);
    ASSERT_NE(layer.panel(), nullptr);
    EXPECT_EQ(layer.textEdit()->getText(), "too loud");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(flying(), 0u);
}

TEST_F(BarrageCtrlTest, PushesFlyUnlessOwnBlockedOrSwitchedOff)
{
    BarrageCtrl& layer = openLayer();
    ChatBlockList::saveFilterUser({{"uid", 200009}});
    // Compares counts because comments from earlier cases are still in flight. The layer adds a
    // comment within the call, so no time has to pass.
    const auto push = [&](int type, const Json& data) {
        const size_t before = flying();
        layer.socketReceiveCallback(type, {{"ok", 1}, {"data", data}});
        return flying() > before;
    };
    const Json other{{"uid", 200001}};
    struct Case {
        const char* name;
        int type;
        Json data;
        bool kindOff;
        bool flies;
    };
    // A uid may come as a number or as text, and either form must match the player's 100001 or the
    // blocked 200009. Switch 1 stops guild lines as well as world lines. System pushes, type 130,
    // pass both the switch and the block list.
    const std::vector<Case> cases{
        {"world line", 105, {{"msg", "a"}, {"user", other}}, false, true},
        {"guild line", 107, {{"msg", "a"}, {"user", other}}, false, true},
        {"own id as a number", 105, {{"msg", "a"}, {"user", {{"uid", 100001}}}}, false, false},
        {"own id as text", 107, {{"msg", "a"}, {"user", {{"uid", "100001"}}}}, false, false},
        {"blocked sender", 105, {{"msg", "a"}, {"user", {{"uid", "200009"}}}}, false, false},
        {"world switched off", 105, {{"msg", "a"}, {"user", other}}, true, false},
        {"guild switched off", 107, {{"msg", "a"}, {"user", other}}, true, false},
        {"system line switched off", 130, {{"msg", "a"}}, true, true},
        {"blocked system line", 130, {{"msg", "a"}, {"uid", "200009"}}, false, true},
        {"another packet", 113, {{"msg", "a"}, {"user", other}}, false, false},
    };
    for (const Case& c : cases) {
        BulletCommentSwitches::setDanmuCloseState(1, c.kindOff);
        EXPECT_EQ(push(c.type, c.data), c.flies) << c.name;
    }
    // The colour pushes below are world lines and would not fly with the switch left off.
    BulletCommentSwitches::setDanmuCloseState(1, false);

    struct Colour {
        Json color;
        int index;
    };
    // A number written as text is accepted, so "12" gives colour 12. Values outside 1 to 20, such
    // as 0 and 21, and unreadable ones give colour 1.
    for (const Colour& c : {Colour{"12", 12}, Colour{0, 1}, Colour{21, 1}, Colour{"x", 1}}) {
        ASSERT_TRUE(push(105, {{"msg", "c"}, {"color", c.color}, {"user", other}}));
        EXPECT_EQ(newestLabel(layer)->getColor(), BarrageCtrl::getColor3bWithIndex(c.index)) << c.color;
    }
    ASSERT_TRUE(push(130, {{"msg", "sys"}}));
    EXPECT_NE(layer.danmuNode()->getChildren().back()->getChildByName("sysHorn"), nullptr);
}

// Switch 1 stops world pushes, and a push with the player's own id is dropped in any case. The
// player's line is therefore put in flight by the successful send, which ignores the switch.
TEST_F(BarrageCtrlTest, WithWorldLinesOffTheOwnSendStillFlies)
{
    BulletCommentSwitches::setDanmuCloseState(1, true);
    BarrageCtrl& layer = openLayer();
    openPanel();
    const size_t before = requestCount("/room/worldchat");
    layer.sendMsgWithText("still mine", 11);
    waitForRequest("/room/worldchat", before);
    ASSERT_NE(newestLabel(layer), nullptr);
    EXPECT_EQ(newestLabel(layer)->getString(), "still mine");
}

// World offers colours 11 to 20 and starts at 11; guild offers 1 to 10 and starts at 1. Picking 15
// in world also changes defaultIndex(1), but must not carry over to the guild tab.
TEST_F(BarrageCtrlTest, TheColourPickerOffersTheChannelsTenAndRemembersThePick)
{
    BarrageCtrl& layer = openLayer();
    BarrageCtrl::setLeftListData(Json::array({kWorld, kGuild}));
    openPanel();
    EXPECT_EQ(layer.curColorIndex, 11);
    press(*layer.panel()->getChildByName("chatColorButton"));
    auto* colours = layer.getChildByName("chatColorPanel");
    ASSERT_NE(colours, nullptr);
    EXPECT_NE(colours->getChildByName("chatSwatch20"), nullptr);
    EXPECT_EQ(colours->getChildByName("chatSwatch10"), nullptr);
    press(*colours->getChildByName("chatSwatch15"));
    EXPECT_EQ(layer.getChildByName("chatColorPanel"), nullptr);
    EXPECT_EQ(layer.curColorIndex, 15);
    EXPECT_EQ(BarrageCtrl::defaultIndex(1), 15);

    const size_t before = requestCount("/room/log");
    press(*layer.panel()->getChildByName("chatTab2"));
    waitForRequest("/room/log", before);
    EXPECT_EQ(layer.curColorIndex, 1) << "the guild tab has its own colour";
    press(*layer.panel()->getChildByName("chatColorButton"));
    // The first picker was removed when a swatch was picked, so the old pointer is dead and the
    // new picker has to be looked up.
    colours = layer.getChildByName("chatColorPanel");
    ASSERT_NE(colours, nullptr);
    EXPECT_NE(colours->getChildByName("chatSwatch1"), nullptr);
    EXPECT_EQ(colours->getChildByName("chatSwatch11"), nullptr);
}

TEST_F(BarrageCtrlTest, TheSwitchPanelShowsABoxPerSwitchedChannelEntry)
{
    const Json stage4{{"chat_type", 4}, {"title", "s"}}, stage5{{"chat_type", 5}, {"title", "s"}};
    // Marks the stage box at index 1 below. World reads switch 1 instead, so its box stays
    // unmarked.
    BulletCommentSwitches::setDanmuCloseState(345, true);
    auto node = BarrageCtrl::createDanmuCloseButtonNode(Json::array({kWorld, kGuild, stage4, stage5}), {}, {710, 300});
    ASSERT_EQ(node->getChildrenCount(), 3u) << "the guild channel has no switch; two stage entries give two boxes";
    auto* world = node->getChildByName("danmuSwitch1");
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->getChildren().front()->getChildByName("checkMark")->isVisible());
    EXPECT_TRUE(node->getChildren()[1]->getChildren().front()->getChildByName("checkMark")->isVisible());

    BarrageCtrl& layer = openLayer();
    openPanel();
    press(*layer.panel()->getChildByName("chatSwitchButton"));
    auto* panel = layer.getChildByName("danmuSwitchPanel");
    ASSERT_NE(panel, nullptr);
    engine::Node* box = nullptr;
    // The box sits one level below the panel's own children, so each child is searched in turn.
    for (const auto& child : panel->getChildren())
        if (auto* found = child->getChildByName("danmuSwitch1"))
            box = found;
    ASSERT_NE(box, nullptr);
    press(*box);
    EXPECT_TRUE(BulletCommentSwitches::danmuIsclose(1)) << "marked = off, stored at once";
    press(*box);
    EXPECT_FALSE(BulletCommentSwitches::danmuIsclose(1));
}

TEST_F(BarrageCtrlTest, ThePlayerCardOffersProfileBlockAndChallenge)
{
    std::vector<Json> profiles;
    // A plain named node is shown for the profile screen, so the test can read the arguments
    // handed over and see the result added to the layer.
    app.context().screens().add(screen::EnemyFormationCtrl, [&](const ScreenRegistry::Request& request) {
        profiles.push_back(request.args);
        auto node = engine::Node::create<engine::Node>();
        node->setName("profileStandIn");
        return node;
    });
    BarrageCtrl& layer = openLayer();
    const Json rook{{"uid", 200001}, {"nickname", "Rook"}, {"face", {{"sort", 3}}}};
    layer.showUserInfoTips({400, 700}, rook);
    auto* card = layer.getChildByName("chatUserCard");
    ASSERT_NE(card, nullptr);
    // Captures card by reference, so once card is set again below, the same helper searches the
    // new card.
    const auto button = [&](const std::string& name) -> engine::Node* {
        for (const auto& child : card->getChildren())
            if (auto* found = child->getChildByName(name))
                return found;
        return nullptr;
    };
    ASSERT_NE(button("cardBlock"), nullptr);
    press(*button("cardBlock"));
    EXPECT_TRUE(ChatBlockList::isFiltered(200001));
    press(*button("cardBlock"));
    EXPECT_FALSE(ChatBlockList::isFiltered(200001));

    const size_t before = requestCount("/fight/combat");
    press(*button("cardChallenge"));
    EXPECT_EQ(waitForRequest("/fight/combat", before), (Params{{"ruid", "200001"}}));
    // The demo world answers with its recorded fight; leave it at once.
    ASSERT_TRUE(app.runUntil([&] { return app.findByClass("FightCtrl") != nullptr; }, 5));
    // The fight runs as a pushed scene. Popping it brings back the layer with its card still open,
    // which the profile press needs.
    app.runtime().popScene();
    app.stepFrame();

    press(*button("cardProfile"));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0], (Json{{"target", rook}, {"needRemove", true}}));
    EXPECT_NE(layer.getChildByName("profileStandIn"), nullptr);

    layer.showUserInfoTips({400, 700}, {{"uid", "100001"}, {"nickname", "Me"}});
    card = layer.getChildByName("chatUserCard");
    ASSERT_NE(card, nullptr);
    EXPECT_NE(button("cardProfile"), nullptr);
    EXPECT_EQ(button("cardBlock"), nullptr) << "the player's own card has the profile alone";
    app.tap({20, 20});
    EXPECT_EQ(layer.getChildByName("chatUserCard"), nullptr) << "a tap outside closes it";
}

// A layer leaves the list when freeCustomData is called, even while it still exists, or when it is
// destroyed. That third.reset() is enough shows that the list does not keep a layer alive. The
// broadcast then reaches the fixture's layer and passes second by.
TEST_F(BarrageCtrlTest, LayersLeaveTheLiveListWhenFreedOrDestroyed)
{
    openLayer();
    auto second = BaseCtrl::create<BarrageCtrl>();
    auto third = BaseCtrl::create<BarrageCtrl>();
    EXPECT_EQ(BarrageCtrl::liveLayers(), (std::vector<std::shared_ptr<BarrageCtrl>>{layer, second, third}));
    second->freeCustomData();
    third.reset();
    EXPECT_EQ(BarrageCtrl::liveLayers(), (std::vector<std::shared_ptr<BarrageCtrl>>{layer}));
    BarrageCtrl::setHttpMsgWithText({{"msg", "broadcast"}, {"sys", Json::object()}});
    EXPECT_EQ(flying(), 1u);
    EXPECT_EQ(second->danmuNode()->getChildrenCount(), 0u);
}

}  // namespace
