/*
 * Plays the chat feature from login to teardown against the demo world: taps go to real nodes, and
 * the results are read from the recorded requests and from the labels on the comment overlay. The
 * fixture's helpers build on each other: a test takes a request count, presses, waits for the
 * count to pass, and only then reads the last request. Pushes are judged by gathering label texts
 * while the game clock runs. The first test works on the main frame's layer, the second on a
 * fight's layer pushed above it.
 */
#include "app/chat/BarrageCtrl.h"
#include "app/chat/ChatBlockList.h"
#include "app/chat/BarrageOverlay.h"
#include "app/chat/BulletCommentSwitches.h"
#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/hall/ActivityHallCtrl.h"
#include "app/frame/MainScene.h"
#include "data/JsonRead.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using logintest::kBound;

constexpr double kPushBound = 3000;   // game seconds: the pushes come on the server's clock

// The demo world from the title screen to the main frame and its chat layer.
class ChatFlow : public apptest::LoggedInWorld<> {
protected:
    ChatFlow()
    {
        gameState().modules().replace("BarrageCtrl");
        // Saved before the login, so the block is already in force when the first push arrives.
        ChatBlockList::saveFilterUser({{"uid", "200009"}});   // the demo's spammer, blocked on this device
    }

    // A failed expectation here does not stop the test, and the result is null when there is no
    // main frame or its layer has another type. Callers therefore assert on the pointer before
    // they use it.
    BarrageCtrl* login()
    {
        EXPECT_NE(logIn(1, true, 0.2), nullptr);
        return main ? dynamic_cast<BarrageCtrl*>(main->barrageCtrl()) : nullptr;
    }
    // Adds 1 for each recorded frame marked "out" with this type. A frame without a type reads as
    // -1 and so matches no real type.
    [[nodiscard]] long pushesOut(int type) const
    {
        long count = 0;
        for (const auto& frame : app.frames())
            count += frame["dir"] == "out" && frame.value("type", -1) == type;
        return count;
    }
    void press(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.2);
    }
    // The count `before` must be taken ahead of the action that sends. Taken later, it could
    // already include the awaited request, and the wait would run to its bound.
    void waitFor(const std::string& path, size_t before)
    {
        EXPECT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound)) << path;
        app.advance(0.2);
    }
    // Every comment text seen on a layer's overlay while `done` does not hold yet.
    bool watch(BarrageCtrl& layer, std::set<std::string>& seen, const std::function<bool()>& done)
    {
        // The labels are sampled on every check because a comment leaves the overlay after its
        // flight; the set keeps what has already gone. Sampling comes before `done`, so a `done`
        // that holds at once still takes one sample.
        return app.runUntil([&] {
            for (const auto& comment : layer.danmuNode()->getChildren())
                for (const auto& child : comment->getChildren())
                    if (auto* label = dynamic_cast<engine::Label*>(child.get()))
                        seen.insert(label->getString());
            return done();
        }, kPushBound);
    }
};

TEST_F(ChatFlow, ThePanelSendsOnWorldAndGuildAndThePushesAreFiltered)
{
    BarrageCtrl* layer = login();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->leftListData(), nullptr);
    EXPECT_EQ(layer->leftListData()->size(), 2u) << "the home screen offers world and guild (guild id 5)";

    size_t before = requestCount("/room/log");
    press(*layer->barrageSprite());
    ASSERT_NE(layer->panel(), nullptr);
    waitFor("/room/log", before);
    EXPECT_EQ(layer->messgaeData().size(), 3u);

    layer->textEdit()->setText("hello world");
    before = requestCount("/room/worldchat");
    press(*layer->panel()->getChildByName("chatSend"));
    waitFor("/room/worldchat", before);
    const auto world = lastTo("/room/worldchat");
    EXPECT_EQ(apptest::param(world, "msg"), "hello world");
    EXPECT_EQ(apptest::param(world, "color"), "11");
    EXPECT_EQ(apptest::param(world, "uid"), "100001");
    EXPECT_EQ(layer->panel(), nullptr) << "the panel closes after a send";

    // The send closed the panel, so this tap opens it again and loads a history. That request has
    // to be counted before the tab press below, or it would pass for the guild's.
    before = requestCount("/room/log");
    press(*layer->barrageSprite());
    waitFor("/room/log", before);
    before = requestCount("/room/log");
    press(*layer->panel()->getChildByName("chatTab2"));
    waitFor("/room/log", before);
    // The subtype is the guild id, 5, which tells this history from the world one.
    EXPECT_EQ(apptest::param(lastTo("/room/log"), "subtype"), "5");
    EXPECT_EQ(layer->messgaeData().size(), 2u) << "the guild history";
    layer->textEdit()->setText("hello guild");
    before = requestCount("/room/guildchat");
    press(*layer->panel()->getChildByName("chatSend"));
    waitFor("/room/guildchat", before);
    EXPECT_EQ(apptest::param(lastTo("/room/guildchat"), "msg"), "hello guild");
    EXPECT_EQ(apptest::param(lastTo("/room/guildchat"), "color"), "1");

    std::set<std::string> seen;
    // The checks for absent lines below mean something only once the pushes have gone out, hence
    // the wait for three frames of type 105.
    ASSERT_TRUE(watch(*layer, seen, [&] { return pushesOut(105) >= 3; }));
    // A frame counted as sent still has to reach the client and become a label, so half a second
    // passes before one last sample.
    app.advance(0.5);
    watch(*layer, seen, [] { return true; });
    EXPECT_TRUE(seen.count("hello world")) << "the own comments fly";
    EXPECT_TRUE(seen.count("hello guild"));
    EXPECT_TRUE(seen.count("Mira joined the guild chat.")) << "the reply's broadcast line";
    EXPECT_TRUE(seen.count("Welcome to the Azure Coast!"));
    EXPECT_TRUE(seen.count("The world boss appears in ten minutes.")) << "the system line";
    EXPECT_TRUE(seen.count("Guild boss at eight, bring your best.")) << "the guild line";
    EXPECT_FALSE(seen.count("My own line comes back.")) << "the own push is dropped";
    EXPECT_FALSE(seen.count("Buy cheap gold here!!!")) << "the blocked sender's push is dropped";

    // A block from the player card drops that player's next push.
    layer->showUserInfoTips({400, 700}, {{"uid", 200001}, {"nickname", "Rook"}});
    auto* card = layer->getChildByName("chatUserCard");
    ASSERT_NE(card, nullptr);
    // The button is not a direct child of the card but sits one level further down, so each child
    // is asked for it.
    for (const auto& child : card->getChildren())
        if (auto* block = child->getChildByName("cardBlock"))
            press(*block);
    EXPECT_TRUE(ChatBlockList::isFiltered(200001));
    // The count runs from the login, so 4 means one push more than the three awaited above, this
    // one sent after the block.
    ASSERT_TRUE(watch(*layer, seen, [&] { return pushesOut(105) >= 4; }));
    app.advance(0.5);
    watch(*layer, seen, [] { return true; });
    EXPECT_FALSE(seen.count("Rook again, later on."));
}

TEST_F(ChatFlow, AFightsLayerSendsOnTheStageChannelPlaysTheBatchAndLeavesWithItsScene)
{
    BarrageCtrl* mainLayer = login();
    ASSERT_NE(mainLayer, nullptr);

    // A stage fight's layer, as the fight scene makes it.
    auto fight = BaseCtrl::create<BarrageCtrl>(BarrageCtrl::SendCallback{}, 2);
    fight->setFightInfo({{"stage_id", 1203}, {"stage", 1}});
    app.runtime().pushScene(createScene(fight));
    app.advance(0.2);
    EXPECT_EQ(BarrageCtrl::liveLayers().size(), 2u);
    // The list is static, set on the class and not on the fight's layer. Its stage entry has
    // priority 1, so the panel opens on that channel and the history below asks for stage 1203.
    BarrageCtrl::setLeftListData(Json::array({{{"chat_type", 4}, {"title", "关卡"}, {"priority", 1}},
                                              {{"chat_type", 1}, {"title", "世界"}}}));

    size_t before = requestCount("/room/log");
    press(*fight->barrageSprite());
    waitFor("/room/log", before);
    EXPECT_EQ(apptest::param(lastTo("/room/log"), "subtype"), "1203");
    fight->textEdit()->setText("nice stage");
    before = requestCount("/room/fightdanmu");
    press(*fight->panel()->getChildByName("chatSend"));
    waitFor("/room/fightdanmu", before);
    const auto sent = lastTo("/room/fightdanmu");
    EXPECT_EQ(apptest::param(sent, "stage_id"), "1203");
    EXPECT_EQ(apptest::param(sent, "type"), "1");
    EXPECT_EQ(apptest::param(sent, "msg"), "nice stage");

    // The stored comments of the stage, fetched and played as the fight does.
    Json batch;
    fight->showIndicator = false;
    before = requestCount("/room/fightdanmu_list");
    fight->sendRequest("fightget_danmu", [&](const Json& data) { batch = field(data, "danmu"); },
                       Json{{"stage_id", 1203}, {"type", 1}});
    waitFor("/room/fightdanmu_list", before);
    ASSERT_EQ(batch.size(), 20u);
    // The player's own "nice stage" may still be in flight, so the batch is measured as an
    // increase of 20 and not as a total.
    const size_t flying = fight->danmuNode()->getChildrenCount();
    if (!BulletCommentSwitches::danmuIsclose(345))
        fight->showMsgArray(batch);
    EXPECT_EQ(fight->danmuNode()->getChildrenCount(), flying + 20);
    // Comments in one lane share a height, so the number of distinct heights is the number of
    // lanes in use: 20 comments over 15 lanes must reuse some.
    std::set<float> lanes;
    for (const auto& comment : fight->danmuNode()->getChildren())
        lanes.insert(comment->getPositionY());
    EXPECT_EQ(lanes.size(), 15u) << "over all 15 lanes";

    // The layer is freed while its scene is still running, then the scene is popped, and last the
    // test drops its own reference, so nothing here keeps the layer among the live ones.
    fight->freeCustomData();
    app.runtime().popScene();
    app.advance(0.2);
    fight.reset();
    const auto live = BarrageCtrl::liveLayers();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].get(), mainLayer) << "after the pop only the main layer is live";
}

}  // namespace
