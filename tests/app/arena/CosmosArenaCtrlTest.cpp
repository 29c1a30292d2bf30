// The cross-server arena and its box reel: the box bar and its toasts, the
// refresh of each reply and follow-up, USER_DATA.war_arena, the tips, and the
// reel on the virtual clock (its strip, its one request, a failure, closing).
#include "ArenaWorld.h"

#include "app/arena/ArenaState.h"
#include "app/core/state/AppGlobals.h"

#include "app/arena/CosmosArenaCtrl.h"
#include "app/arena/CrossSerOpenBoxCtrl.h"
#include "app/core/state/LangCN.h"
#include "app/frame/MainScene.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

namespace arenatest {
namespace {

// The face is the same for every box, so tests tell boxes apart by aid, status and sort alone.
Json box(int aid, int status, int sort = 1)
{
    return {{"aid", aid}, {"status", status}, {"sort", sort}, {"face", {{"type", 9}, {"ico", 9001}, {"sort", 3}}}};
}

Json reward(int ico)
{
    return {{"type", 9}, {"ico", ico}, {"sort", 2}, {"name", "R" + std::to_string(ico)}};
}

// One box for each status the tests need: 1 is short of points, 0 is not drawn, 2 can be claimed
// and 3 is already claimed. Tests number the places from 1 but the stored array from 0, so place 3
// is boxes[2], the one with aid 30.
const Json kBoxes = Json::array({box(10, 1), box(20, 0), box(30, 2, 2), box(40, 3, 3)});
const Json kRows = Json::array({{{"no", 1}, {"uid", 5}, {"bg", 1}, {"btn", 1}}});

class CosmosArenaTest : public ArenaWorld {
protected:
    // The index has two replies, handed out in order: the first opens the screen, the second
    // answers the foreground. The second and the fight reply leave out boxes and tips and use
    // other subtitles, ranks and times, so a test can tell which fields of which reply were
    // applied.
    void serveWar(Json more = Json::array())
    {
        Json routes = Json::array(
            {{{"path", "/arenawar/index"},
              {"replies", Json::array({{{"body", {{"ok", 1},
                                                  {"data", {{"list", kRows}, {"my_rank", 4}, {"sub_title", "S1"},
                                                            {"tips", "T1"}, {"active_info", kBoxes},
                                                            {"notice", "N1"}, {"lock_time", 20},
                                                            {"fight_times", 3}}}}}},
                                       {{"body", {{"ok", 1}, {"data", {{"list", kRows}, {"my_rank", 2},
                                                                       {"sub_title", "S9"}, {"lock_time", 9}}}}}}})}},
             route("/arenawar/fight", {{"list", kRows}, {"my_rank", 3}, {"sub_title", "S2"}, {"fight_times", 2}}),
             route("/arena/show_reset_time", Json::object())});
        // Routes a test adds go after the standard ones.
        for (auto& r : more)
            routes.push_back(r);
        serve(routes);
    }
    // Returns only after settling, so the index reply is already on screen. serveWar() must have
    // been called, as the controller asks the server for its data.
    std::shared_ptr<CosmosArenaCtrl> open()
    {
        m_arena = BaseCtrl::create<CosmosArenaCtrl>(engine::Size{750, 1334});
        m_base->addChild(m_arena);
        settle();
        return m_arena;
    }
    // Gives null for a missing bar as well as for an empty place, so a test that expects null
    // should check the bar first.
    [[nodiscard]] UIButton* boxButton(int index) const
    {
        auto* group = m_arena->boxGroup();
        return group ? dynamic_cast<UIButton*>(group->getChildByName("box" + std::to_string(index))) : nullptr;
    }
    std::shared_ptr<CosmosArenaCtrl> m_arena;
};

// Calls boxTapped and boxOpened directly, so the box rules are tested apart from touch handling
// and from the reel's own request.
TEST_F(CosmosArenaTest, TheBoxBarSkipsUnknownStatusesAndItsToastsSendNothing)
{
    serveWar();
    // Set before the screen opens, because its number label is filled from this value.
    USER_DATA()["war_active_point"] = 66;
    auto arena = open();
    ASSERT_NE(arena->boxGroup(), nullptr);
    EXPECT_EQ(arena->boxGroup()->getChildren().size(), 3u);
    ASSERT_NE(boxButton(1), nullptr);
    EXPECT_EQ(boxButton(2), nullptr) << "status 0 keeps its place empty";
    // Four places share the 430-wide panel from x 280: each box on the panel and the screen.
    EXPECT_FLOAT_EQ(boxButton(1)->getPositionX(), 333.75f);
    // Each place is 430 / 4 = 107.5 wide, and a box sits at its middle: place 3 is at 280 + 2.5 ×
    // 107.5 = 548.75. The undrawn place 2 still takes its width, or the boxes after it would move
    // left.
    EXPECT_FLOAT_EQ(boxButton(3)->getPositionX(), 548.75f);
    EXPECT_FLOAT_EQ(boxButton(4)->getPositionX(), 656.25f);
    for (const int index : {1, 3, 4}) {
        const engine::Rect box = boxButton(index)->getBoundingBox();
        EXPECT_GE(box.minX(), 280) << index;
        EXPECT_LE(box.maxX(), 710) << index;
    }
    // The first number in the picture name is the box's sort, the second is 1 while it is
    // unclaimed and 2 once claimed: sort 2 with status 2 gives box_2_1, sort 3 with status 3 gives
    // box_3_2.
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(boxButton(3)->bgSprite.get()), "uiStage/box_2_1.png"));
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(boxButton(4)->bgSprite.get()), "uiStage/box_3_2.png"));
    EXPECT_NE(boxButton(3)->getChildByName("sparkle"), nullptr) << "the claimable box glows";
    EXPECT_EQ(boxButton(1)->getChildByName("sparkle"), nullptr);
    EXPECT_EQ(arena->numberLabel()->getString(), "66");

    arena->boxTapped(4);
    m_harness.advance(0.1);
    EXPECT_NE(m_harness.findByText("您已经领取过，不能重复领取。"), nullptr);
    arena->boxTapped(1);
    m_harness.advance(0.1);
    EXPECT_NE(m_harness.findByText("您的跨服争霸活跃点不足,不能打开宝箱。"), nullptr);
    // Settling first gives a wrongly sent request time to reach the recorder; without it the empty
    // check could pass too early.
    settle();
    EXPECT_TRUE(sent("/award/get_award_actvie").empty());
    EXPECT_EQ(m_harness.findByName("CrossSerOpenBoxCtrl"), nullptr);

    // The claimable box opens the reel over the screen; a result with msg marks it claimed.
    arena->boxTapped(3);
    auto* reel = dynamic_cast<CrossSerOpenBoxCtrl*>(arena->getChildByName("CrossSerOpenBoxCtrl"));
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->getLocalZOrder(), CosmosArenaCtrl::kReelDepth);
    // The served boxes have no type of their own, only one inside face, so this 2 was written by
    // the tap. The reel sends it along with the record.
    EXPECT_EQ(moduleState<CosmosArenaState>().boxes[2]["type"], 2);
    reel->close();                                // unopened: nothing handed over
    EXPECT_EQ(arena->getChildByName("CrossSerOpenBoxCtrl"), nullptr);
    EXPECT_EQ(moduleState<CosmosArenaState>().boxes[2]["status"], 2);
    // Tried while the box is still at status 2, so that a result without msg has something to
    // change by mistake.
    arena->boxOpened(3, {{"award_list", Json::array()}});
    EXPECT_EQ(moduleState<CosmosArenaState>().boxes[2]["status"], 2) << "no msg: still claimable";
    arena->boxOpened(3, {{"msg", {{"type", 4}}}});
    EXPECT_EQ(moduleState<CosmosArenaState>().boxes[2]["status"], 3);
    // The bar is redrawn along with the stored status: the same sort 2 box now has the claimed
    // picture.
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(boxButton(3)->bgSprite.get()), "uiStage/box_2_2.png"));
}

// Sends the screen one kind of update after another and checks after each which parts moved and
// which stayed. The steps build on each other, so the expected values depend on their order.
TEST_F(CosmosArenaTest, EachReplyRefreshesItsShareAndTheWarRecord)
{
    serveWar();
    USER_DATA()["war_active_point"] = 5;
    auto arena = open();
    const std::string title = langCN("langCN1001055");
    EXPECT_EQ(arena->headTitleLabel()->getString(), title + "S1");
    EXPECT_EQ(USER_DATA()["war_arena"], (Json{{"lock_time", 20}, {"fight_times", 3}})) << "the index stores it";
    // A single direct tick takes the stored time from 20 to 19, without relying on the clock.
    MainScene::countdownTick();
    EXPECT_EQ(readInt(USER_DATA()["war_arena"], "lock_time"), 19);

    // The fight: no boxes in the reply keep the bar; the subtitle stays.
    arena->buttonClickAtIndex(1);
    settle();
    ASSERT_EQ(sent("/arenawar/fight").size(), 1u);
    // This is my_rank from the index reply; the tapped row's own no is 1.
    EXPECT_EQ(sent("/arenawar/fight")[0].at("no"), "4");
    EXPECT_EQ(arena->headTitleLabel()->getString(), title + "S1");
    EXPECT_EQ(arena->boxGroup()->getChildren().size(), 3u);
    // The fight reply is merged into the record: it carries fight_times, which goes from 3 to 2,
    // but no lock_time, so the ticked 19 has to survive.
    EXPECT_EQ(readInt(USER_DATA()["war_arena"], "fight_times"), 2);
    EXPECT_EQ(readInt(USER_DATA()["war_arena"], "lock_time"), 19);

    // The tips after the fight fall back to the opening's.
    m_harness.tap(*arena->tipsArea());
    m_harness.advance(0.3);
    auto* tip = dynamic_cast<PropsDetialView*>(arena->getChildByName("tipsTooltip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*tip, "T1"), nullptr);

    // The foreground: the band alone.
    engine::Runtime::instance()->getEventDispatcher().dispatchCustomEvent(engine::Runtime::kForegroundEvent);
    settle();
    EXPECT_EQ(arena->headTitleLabel()->getString(), title + "S1");
    EXPECT_EQ(arena->bandLabel()->getString(), langCN("langCN1001018") + "00:09");
    EXPECT_EQ(dynamic_cast<engine::CharMapLabel*>(arena->rankingNum())->getString(), "3");

    // The index follow-up: title, digits and the point label; the tips and the record stay.
    USER_DATA()["war_active_point"] = 77;
    // A copy, not a reference, so the comparison below would notice a change. The follow-up
    // carries lock_time 99, which must not reach the record.
    const Json record = USER_DATA()["war_arena"];
    arena->requestFinishAlertCallback({{"list", kRows}, {"my_rank", 1}, {"sub_title", "S3"}, {"lock_time", 99}},
                                      "/arenawar/index");
    EXPECT_EQ(arena->headTitleLabel()->getString(), title + "S3");
    EXPECT_EQ(arena->rankingNum()->getString(), "1");
    EXPECT_EQ(arena->numberLabel()->getString(), "77");
    EXPECT_EQ(arena->boxGroup()->getChildren().size(), 3u);
    EXPECT_EQ(USER_DATA()["war_arena"], record);
    EXPECT_EQ(moduleState<CosmosArenaState>().tips, "T1");

    // The path belongs to no request of this screen, so the from field alone has to select the
    // handling that stores the 0 and removes the band.
    arena->requestFinishAlertCallback({{"from", "buy_arena_reset_time"}, {"lock_time", 0}}, "/x");
    EXPECT_EQ(readInt(USER_DATA()["war_arena"], "lock_time"), 0);
    EXPECT_EQ(arena->alphaLayer(), nullptr);
}

// The cross-server arena uses the same reset request as the ordinary one, so is_war is what tells
// the server which arena is meant.
TEST_F(CosmosArenaTest, TheResetAsksWithIsWarAndTheBandHasGoldLines)
{
    serveWar();
    auto arena = open();
    // The band is there to be searched because the index reply has a lock_time above zero.
    EXPECT_EQ(engine::NodeQuery::findAll(*arena->alphaLayer(), [](const engine::Node& n) {
                  return n.getName() == "bandGoldLine";
              }).size(),
              2u);
    m_harness.advance(1);
    m_harness.tap(*arena->bandButton());
    settle();
    ASSERT_EQ(sent("/arena/show_reset_time").size(), 1u);
    EXPECT_EQ(sent("/arena/show_reset_time")[0].at("is_war"), "1");
}

// Tests the reel without the arena around it: the callback collects in handed each result that the
// reel gives back on closing.
class BoxReelTest : public ArenaWorld {
protected:
    // The replies are used in order, one for each request, so a test lists them in the order its
    // taps will ask.
    void serveAwards(const Json& replies) { serve(Json::array({{{"path", "/award/get_award_actvie"}, {"replies", replies}}})); }
    std::shared_ptr<CrossSerOpenBoxCtrl> open(const Json& record)
    {
        m_reel = BaseCtrl::create<CrossSerOpenBoxCtrl>(record, [this](const Json& result) { handed.push_back(result); });
        m_base->addChild(m_reel, 20);
        m_harness.advance(0.1);
        return m_reel;
    }
    // Builds n rewards with icons counting up from 1001, and always 1004 as the one won. With n =
    // 4 the won reward is also the last of the list; with a smaller n it is not in the list at
    // all. The msg content is a list of rows, each a list of text pieces.
    static Json result(int n, bool msg)
    {
        Json list = Json::array();
        for (int i = 0; i < n; ++i)
            list.push_back(reward(1001 + i));
        Json data{{"award_list", list}, {"my_award", reward(1004)}};
        if (msg)
            data["msg"] = {{"type", 4}, {"content", Json::array({Json::array({{{"type", 0}, {"content", "Won"}}})})}};
        return {{"body", {{"ok", 1}, {"data", data}}}};
    }
    std::shared_ptr<CrossSerOpenBoxCtrl> m_reel;
    std::vector<Json> handed;
};

TEST_F(BoxReelTest, TheStripSlidesOntoTheWonReward)
{
    struct Case {
        int n;
        size_t slots;
        float distance;
    };
    // An empty list leaves only the won slot and a slide of 118. Four rewards give 3 × 4 = 12
    // slots before the won one, 13 in all, and each extra slot adds 120: 118 + 12 × 120 = 1558.
    const Case cases[] = {{0, 1, 118}, {4, 13, 1558}};
    Json replies = Json::array();
    for (const auto& c : cases)
        replies.push_back(result(c.n, c.n > 0));
    // Served once, ahead of the loop, so the second reel gets the second reply.
    serveAwards(replies);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        auto reel = open(box(7, 2));
        // Read before opening, since the slide is measured from where the strip rests.
        const float start = reel->strip()->getPositionY();
        reel->openBox();
        settle();
        ASSERT_FALSE(isAbsent(reel->result()));
        size_t slots = 0;
        // Slots are grouped in columns, so a column counts as many as it has children, while a
        // direct child such as the won award counts as one.
        for (const auto& child : reel->strip()->getChildren())
            slots += child->getName() == "reelColumn" ? child->getChildren().size() : 1;
        EXPECT_EQ(slots, c.slots);
        // Long enough for the spin to end; a closing test below uses 1 to be still in the middle
        // of it.
        m_harness.advance(3.2);
        EXPECT_NEAR(start - reel->strip()->getPositionY(), c.distance, 0.5f);
        auto* won = reel->strip()->getChildByName("wonAward");
        ASSERT_NE(won, nullptr);
        // The won award's position is relative to the strip, so the sum is where it ends up: on
        // the box's line, whatever the strip's length.
        EXPECT_NEAR(reel->strip()->getPositionY() + won->getPositionY(), CrossSerOpenBoxCtrl::kBoxY, 0.5f);
        EXPECT_EQ(reel->awardImg(), nullptr);
        EXPECT_TRUE(reel->openNextBtn()->isVisible());
        EXPECT_FALSE(reel->openBoxBtn()->isVisible());
        EXPECT_EQ(m_harness.findByText("Won") != nullptr, c.n > 0) << "the msg's first row as a banner";
        m_harness.tap(*reel->openNextBtn());
        m_harness.advance(0.3);
        // The shared pointer keeps the reel alive after it has left the scene, so its parent can
        // still be asked for.
        EXPECT_EQ(reel->getParent(), nullptr);
    }
    ASSERT_EQ(handed.size(), 2u);
    // Results arrive in the order of the cases, and only the second was built with a msg.
    EXPECT_FALSE(has(handed[0], "msg"));
    EXPECT_TRUE(has(handed[1], "msg"));
}

TEST_F(BoxReelTest, OneRequestAtATimeAFailureReEnablesAndClosingMidSpinHandsTheResultOver)
{
    // The first request is refused with ok 0 and the second succeeds, so one reel goes through
    // both outcomes.
    serveAwards(Json::array({{{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "Not now"}}}}}}, result(2, true)}));
    Json record = box(0, 2, 2);
    // Without an aid the title falls back to 0. The type is added by hand, as here no arena tap
    // has written it.
    record.erase("aid");
    record["type"] = 2;
    auto reel = open(record);
    EXPECT_EQ(reel->titleLabel()->getString(), "0" + langCN("langCN1001061"));
    m_harness.tap(*reel->openBoxBtn());
    // No time passes between the two taps, so the button has to be blocked by the first tap itself
    // and not by the reply.
    m_harness.tap(*reel->openBoxBtn());
    settle();
    ASSERT_EQ(sent("/award/get_award_actvie").size(), 1u) << "two quick taps send one request";
    const auto params = sent("/award/get_award_actvie")[0];
    EXPECT_EQ(params.at("sort"), "2");
    EXPECT_EQ(params.at("status"), "2");
    EXPECT_EQ(params.at("type"), "2");
    EXPECT_FALSE(params.count("face")) << "the nested face stays out";
    EXPECT_TRUE(reel->openBoxBtn()->isTouchEnabled()) << "the failure enables the button again";

    m_harness.tap(*reel->openBoxBtn());
    settle();
    ASSERT_EQ(sent("/award/get_award_actvie").size(), 2u);
    m_harness.advance(1);                         // mid-spin
    // The result is known as soon as the reply is in, so closing before the strip has stopped must
    // still hand it over, and only once.
    m_harness.tap(*reel->closeButton());
    m_harness.advance(0.2);
    EXPECT_EQ(reel->getParent(), nullptr);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(has(handed[0], "msg"));
}

// Here the reel closes while its request is still under way: the callback runs with an absent
// result, and the reply that comes later must not start a spin.
TEST_F(BoxReelTest, AReplyAfterTheReelClosedIsNotApplied)
{
    serveAwards(Json::array({result(1, true)}));
    auto reel = open(box(5, 2));
    reel->openBox();
    reel->close();                                // before the reply
    // Lets the late reply arrive, so the checks below see its effect on a closed reel.
    settle();
    EXPECT_EQ(sent("/award/get_award_actvie").size(), 1u);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(isAbsent(handed[0])) << "nothing to hand over before a result";
    EXPECT_TRUE(isAbsent(reel->result())) << "the late reply is only merged";
    EXPECT_TRUE(reel->strip()->getChildren().empty());
}

// Creates the controller by hand because open() would settle, and this test needs the moment
// before any reply.
TEST_F(CosmosArenaTest, TheTipsTapDoesNothingBeforeTheFirstReply)
{
    serve(Json::array());                         // the index goes unanswered
    m_arena = BaseCtrl::create<CosmosArenaCtrl>(engine::Size{750, 1334});
    m_base->addChild(m_arena);
    m_arena->tipsTapped();
    m_harness.advance(0.1);
    EXPECT_EQ(m_arena->getChildByName("tipsTooltip"), nullptr);
    // This test sets no war_active_point, so the label falls back to 0.
    EXPECT_EQ(m_arena->numberLabel()->getString(), "0");
}

}  // namespace
}  // namespace arenatest
