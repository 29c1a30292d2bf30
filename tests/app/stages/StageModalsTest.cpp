// The normal stage modal and the copy/activity modal on the placeholder modal
// stack: their buttons by `sweep`, the in-flight guards (also after a status the
// road handles itself), the fight's hand-over to the fight scene and the counters.
#include "app/battle/FightCtrl.h"
#include "StageTabWorld.h"

#include "app/core/FrameServices.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "platform/browser/Browser.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace stagetest {
namespace {

// An info reply for one stage. The id is written over any the data brings, so stageRecord's 9
// becomes 3 for info(3, ...); the params hold it as text because that is how the request sends it.
Json info(int id, Json data, double delay = 0)
{
    data["id"] = id;
    Json route = listRoute("/game/stage_normal_info", std::move(data), delay);
    route["params"] = {{"id", std::to_string(id)}};
    return route;
}

// A delay of zero leaves the key out of the route altogether.
Json reply(const std::string& path, Json body, double delay = 0)
{
    Json r{{"body", std::move(body)}};
    if (delay > 0)
        r["delay"] = delay;
    return {{"path", path}, {"reply", r}};
}

// Narrows a route to requests with this id. That lets stage 8 get its own sweep and fight answers
// while the other stages use the general ones.
Json withId(Json route, int id)
{
    route["params"] = {{"id", std::to_string(id)}};
    return route;
}

// A sweep reply for one copy, matched by stage_id rather than id. It leaves two tickets, and a
// null `sweep` leaves the key out, which is a different case from sending 0.
Json copySweep(int id, Json sweep)
{
    Json data{{"skip_fight", 2}};
    if (!sweep.is_null())
        data["sweep"] = std::move(sweep);
    Json route = reply("/game/sweep_copy", {{"ok", 1}, {"data", data}});
    route["params"] = {{"stage_id", std::to_string(id)}};
    return route;
}

const Json kFight{{"info", {{"stage_id", 1}}}};

// Needs one ticket and holds five, so a modal built from it reads 1/5. Passing Json() leaves
// `sweep` out, as in copySweep.
Json stageRecord(Json sweep)
{
    Json record{{"id", 9}, {"name", "Cove"}, {"ico", 305}, {"ap", 6}, {"skip_fight", 5}, {"skip_fight_need", 1}};
    if (!sweep.is_null())
        record["sweep"] = std::move(sweep);
    return record;
}

class StageModalsTest : public StageTabTest {
protected:
    // Routes with params answer their own id, and those without answer the rest: stage 6 gets the
    // refusal, and copy 9 gets the general sweep reply. The delays on the stage fight and sweep
    // keep those requests open long enough for a second press to meet the guard.
    StageModalsTest()
        : StageTabTest(Json::array({
              info(1, {{"sweep", 0}}), info(2, {{"sweep", 1}}), info(3, stageRecord(2)), info(4, {{"sweep", 7}}),
              info(5, {{"name", "No sweep"}}), reply("/game/stage_normal_info", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "busy"}}}}), info(7, {{"sweep", 2}, {"skip_fight_need", 2}}),
              reply("/fight/stage_normal", {{"ok", 1}, {"fight", kFight}, {"data", {{"stage", {{"close", 1}}}}}}, 0.5),
              reply("/game/sweep_normal", {{"ok", 1}, {"data", {{"skip_fight", 4}}}}, 0.2),
              info(8, stageRecord(2)),
              withId(reply("/game/sweep_normal", {{"ok", -8}, {"data", {{"url", "http://127.0.0.1/help"}}}}), 8),
              withId(reply("/fight/stage_normal", {{"ok", -8}, {"data", {{"url", "http://127.0.0.1/fight"}}}}), 8),
              copySweep(21, 1), copySweep(22, 0), copySweep(23, 2), copySweep(24, Json()),
              reply("/game/sweep_act", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "closed"}}}}),
              reply("/game/sweep_copy", {{"ok", 1}, {"data", {{"skip_fight", 3}, {"sweep", 2}}}}),
              reply("/fight/stage_copy", {{"ok", 1}, {"fight", kFight}, {"award", {{"type", 2}, {"list", Json::array()}}},
                                          {"data", {{"stage", Json::object()}}}}),
          }))
    {
        // An empty scene replaces the current one, so the scene depth starts at 1 and a pushed
        // fight scene makes it 2.
        app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        app.advance(0.1);
    }

    // Opens a stage modal and waits long enough for its info reply. `calls` collects the
    // callback's argument, true for a fight and false for a plain close; it may be null, and if
    // given it must outlive the modal.
    std::shared_ptr<StageDetailCtrl> openStage(int id, std::vector<bool>* calls = nullptr)
    {
        auto modal = StageDetailCtrl::create(Json{{"id", id}, {"name", "Tapped"}, {"ico", 305}},
                                             [calls](bool fight) {
                                                 if (calls)
                                                     calls->push_back(fight);
                                             });
        AppContext::get().frame().presenModelViewCtrl(modal);
        app.advance(0.3);
        return modal;
    }
    std::shared_ptr<CopyDetailCtrl> openCopy(const Json& record, bool act = false, std::function<void()> swept = {})
    {
        auto modal = CopyDetailCtrl::create(record, act, std::move(swept));
        // Set before the modal is presented, so that it already knows its kind when it enters the
        // stack.
        modal->isAct = act;
        AppContext::get().frame().presenModelViewCtrl(modal);
        app.advance(0.1);
        return modal;
    }
    [[nodiscard]] size_t sent(const std::string& path) const { return requestsTo(path).size(); }
};

// One expected button layout. `sweep` is the state that leads to it, with null for a missing key;
// fightX counts only when the fight button shows, and sweepLive only when the sweep button does.
struct Layout {
    const char* name;
    Json sweep;
    bool fight;
    float fightX;
    bool sweepShown;
    bool sweepLive;
    bool tickets;
};

// Takes the shared base, so the stage modal and the copy modal are held to the same rules.
void expectLayout(const StageModalBase& modal, const Layout& c)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(modal.fightButton()->isVisible(), c.fight);
    if (c.fight)
        EXPECT_FLOAT_EQ(modal.fightButton()->getPositionX(), c.fightX);
    EXPECT_EQ(modal.sweepButton()->isVisible(), c.sweepShown);
    if (c.sweepShown) {
        // 750 / 4 + 30 is 217.5, and the fight button's right-hand place is 750 * 3 / 4 - 30 =
        // 532.5: both lie 157.5 from the centre at 375.
        EXPECT_FLOAT_EQ(modal.sweepButton()->getPositionX(), 750.0f / 4 + 30);
        // Live means that the button takes touches and isn't grey; a button failing either one
        // counts as not live.
        EXPECT_EQ(modal.sweepButton()->isTouchEnabled() && !modal.sweepButton()->isGrey(), c.sweepLive);
    }
    EXPECT_EQ(modal.ticketRow()->isVisible(), c.tickets);
}

TEST_F(StageModalsTest, BothModalsLayTheirButtonsOutBySweep)
{
    const float centre = 375, right = 750.0f * 3 / 4 - 30;
    // The stage modal hides both for an unknown state; the copy modal keeps its fight button.
    const Layout stage[] = {
        {"0", 0, true, centre, false, false, false},   {"1", 1, true, right, true, false, true},
        {"2", 2, true, right, true, true, true},       {"7", 7, false, 0, false, false, false},
        {"absent", Json(), true, centre, false, false, false},
    };
    // Paired with the rows above by position: the fixture's info replies for stages 1 to 5 carry
    // sweep 0, 1, 2, 7 and no sweep. A new row needs its id here in the same place.
    const int ids[] = {1, 2, 3, 4, 5};
    for (size_t i = 0; i < std::size(stage); ++i) {
        auto modal = openStage(ids[i]);
        expectLayout(*modal, stage[i]);
        // Each modal is dismissed before the next opens, so the rows don't pile up on the stack.
        AppContext::get().frame().dismissModelViewCtrl(modal);
    }
    const Layout copy[] = {
        {"0", 0, true, centre, false, false, false},   {"1", 1, true, right, true, false, true},
        {"2", 2, true, right, true, true, true},       {"7", 7, true, centre, false, false, false},
        {"absent", Json(), true, centre, false, false, false},
    };
    for (const Layout& c : copy) {
        // No info request is needed here: the copy modal takes its sweep state straight from the
        // record it is given.
        auto modal = openCopy(stageRecord(c.sweep));
        expectLayout(*modal, c);
        // The ticket text is filled in for every row, even where the ticket row is hidden.
        EXPECT_EQ(modal->ticketLabel()->getString(), "1/5");
        AppContext::get().frame().dismissModelViewCtrl(modal);
    }
}

TEST_F(StageModalsTest, BeforeTheReplyOnlyTheCloseActsAndStillReportsIt)
{
    std::vector<bool> calls;
    // Built by hand instead of through openStage, whose longer wait would let the reply in. Stage
    // 6 has no info route of its own, so the general refusal is what answers it.
    auto modal = StageDetailCtrl::create(Json{{"id", 6}, {"name", "Tapped"}, {"ico", 305}},
                                         [&calls](bool fight) { calls.push_back(fight); });
    AppContext::get().frame().presenModelViewCtrl(modal);
    app.advance(0.05);
    EXPECT_FALSE(modal->fightButton()->isVisible());
    EXPECT_FALSE(modal->sweepButton()->isVisible());
    // The title comes from the tapped record, so it can be shown without the reply.
    EXPECT_EQ(modal->titleLabel()->getString(), "Tapped");
    app.tap(*app.findByName("closeButton"));
    app.advance(0.2);
    // A single false: the close is reported once, and as no fight.
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(modal->getParent(), nullptr);
    // live() is empty once the modal is closed, although the test still holds it.
    EXPECT_EQ(StageDetailCtrl::live(), nullptr);
}

TEST_F(StageModalsTest, AFightIsSentOnceAndPushesTheFightSceneBeforeItsCallback)
{
    std::vector<bool> calls;
    auto modal = openStage(3, &calls);
    ASSERT_TRUE(modal->fightButton()->isVisible());
    // Three presses before any click: each clicks after its shrink-back, the first one sends.
    app.tap(*modal->fightButton());
    app.tap(*modal->fightButton());
    // The sweep is pressed too, because a fight in flight must block both buttons; the zero sweep
    // requests below confirm it.
    app.tap(*modal->sweepButton());
    app.advance(0.3);
    // Only about 0.3 seconds have passed and the fight's reply takes 0.5, so the callback can't
    // have waited for that reply.
    EXPECT_EQ(calls, std::vector<bool>{true}) << "reported before the request, once";
    ASSERT_TRUE(app.runUntil([&] { return !modal->fightInFlight(); }, kBound));
    EXPECT_EQ(sent("/fight/stage_normal"), 1u);
    EXPECT_EQ(sent("/game/sweep_normal"), 0u);
    EXPECT_EQ(apptest::param(requestsTo("/fight/stage_normal")[0], "id"), "3");
    EXPECT_EQ(apptest::param(requestsTo("/fight/stage_normal")[0], "diff"), "0");
    EXPECT_EQ(app.runtime().getSceneStackDepth(), 2u) << "the fight scene, pushed by the road";
    auto* fight = dynamic_cast<FightCtrl*>(app.findByClass("FightCtrl"));
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(has(fight->reply(), "fight")) << "built from the whole reply";
    // The reply's data.stage is left in this shared value, for the map to pick up.
    EXPECT_EQ(NEED_UPDATE_STAGE(), (Json{{"close", 1}}));
    // With the fight scene popped and no map in this world, the modal must still be on the stack.
    app.runtime().popScene();
    app.advance(0.2);
    EXPECT_EQ(modal->getParent() != nullptr, true) << "the map closes the normal modal, not the modal itself";
}

TEST_F(StageModalsTest, SweepsWaitHalfASecondAfterASuccessAndTicketsFollowUserData)
{
    auto modal = openStage(3);
    EXPECT_EQ(modal->ticketLabel()->getString(), "1/5");
    // The info reply's ticket count is also stored in the shared user data, which the label
    // follows.
    EXPECT_EQ(field(USER_DATA(), "skip_fight"), 5);
    // Two presses in a row, yet one request: the first sweep is still in flight when the second
    // press clicks.
    app.tap(*modal->sweepButton());
    app.tap(*modal->sweepButton());
    ASSERT_TRUE(app.runUntil([&] { return modal->ticketLabel()->getString() == "1/4"; }, kBound));
    EXPECT_EQ(sent("/game/sweep_normal"), 1u);
    EXPECT_EQ(apptest::param(requestsTo("/game/sweep_normal")[0], "diff"), "0");
    // The label has already changed, so the reply is in; what holds this press back is the pause
    // after a success, not an open request.
    app.tap(*modal->sweepButton());
    app.advance(0.1);
    EXPECT_EQ(sent("/game/sweep_normal"), 1u) << "within the half second";
    app.advance(0.5);
    EXPECT_FALSE(modal->sweepInFlight());
    EXPECT_FALSE(modal->sweepButton()->isGrey()) << "a new button in the greyed one's place";
    app.tap(*modal->sweepButton());
    ASSERT_TRUE(app.runUntil([&] { return sent("/game/sweep_normal") == 2; }, kBound));

    // A fight skipped with a ticket lowers the count; the modal reads it on its next enter.
    app.advance(1);
    USER_DATA()["skip_fight"] = 3;
    // Leaving and entering by hand stands for another screen covering the modal; the new count
    // shows only through onEnter.
    modal->onExit();
    modal->onEnter();
    EXPECT_EQ(modal->ticketLabel()->getString(), "1/3");

    // Stage 7 needs two tickets but its reply has no skip_fight. The missing value replaces the 3
    // stored above, so the label ends after the slash.
    auto other = openStage(7);
    EXPECT_EQ(other->ticketLabel()->getString(), "2/") << "a reply without skip_fight";
    EXPECT_EQ(field(USER_DATA(), "skip_fight"), "");
}

TEST_F(StageModalsTest, AfterAStatusTheRoadHandlesItselfBothButtonsWorkAgain)
{
    std::vector<std::string> opened;
    app.context().setBrowser(std::make_unique<platform::Browser>([&opened](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    }));
    auto modal = openStage(8);
    app.tap(*modal->sweepButton());
    ASSERT_TRUE(app.runUntil([&] { return opened.size() == 1; }, kBound));
    // Far shorter than the half second after a successful sweep, so this shows that a handled
    // status frees the button without that hold.
    app.advance(0.1);
    EXPECT_FALSE(modal->sweepInFlight());
    EXPECT_FALSE(modal->sweepButton()->isGrey());
    app.tap(*modal->fightButton());
    ASSERT_TRUE(app.runUntil([&] { return opened.size() == 2; }, kBound));
    app.advance(0.1);
    EXPECT_FALSE(modal->fightInFlight());
    // A second sweep must go out as well, which shows that neither the first sweep nor the fight
    // left a guard set.
    app.tap(*modal->sweepButton());
    ASSERT_TRUE(app.runUntil([&] { return opened.size() == 3; }, kBound));
    EXPECT_EQ(sent("/game/sweep_normal"), 2u);
    EXPECT_EQ(opened[0], "http://127.0.0.1/help");
}

TEST_F(StageModalsTest, CopyCountersAfterASweepFollowTheModeAndAreNotClamped)
{
    // `stages` becomes the shared stage data, where the fights done are kept under the record's
    // id, 9. The label shows limit minus done over the limit: a copy without its own limit has 5,
    // so one fight gives 4/5, and with limit 3 it gives 2/3.
    struct Case {
        const char* name;
        bool act;
        Json stages;
        const char* label;
    };
    const Case cases[] = {
        {"copy, no limit", false, {{"copy_times", {{"9", 1}}}}, "4/5"},
        {"copy, limit 3", false, {{"copy_times_limit", 3}, {"copy_times", {{"9", 1}}}}, "2/3"},
        {"activity, no limit", true, {{"act_times", {{"9", 1}}}}, "1/2"},
        {"activity, over", true, {{"act_times", {{"9", 4}}}}, "-2/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int swept = 0;
        auto modal = openCopy(stageRecord(2), c.act, [&swept] { ++swept; });
        // Set before the tap, because the label is worked out again from this data when the sweep
        // succeeds.
        STAGEDATA() = c.stages;
        const std::string path = c.act ? "/game/sweep_act" : "/game/sweep_copy";
        // Two cases share each path and the recorded requests add up across them, so the check is
        // for one more than before.
        const size_t before = sent(path);
        app.tap(*modal->sweepButton());
        if (c.act) {   // refused: the button comes back at once
            // A refusal must free the button without calling `swept`, which is kept for sweeps
            // that went through.
            ASSERT_TRUE(app.runUntil([&] { return sent(path) == before + 1 && !modal->sweepInFlight(); }, kBound));
            EXPECT_FALSE(modal->sweepButton()->isGrey());
            EXPECT_EQ(swept, 0);
        } else {
            ASSERT_TRUE(app.runUntil([&] { return swept == 1; }, kBound));
            EXPECT_EQ(modal->timesLabel()->getString(), c.label);
            // Copy 9 has no sweep route of its own, so the general reply answers with three
            // tickets left.
            EXPECT_EQ(modal->ticketLabel()->getString(), "1/3");
            EXPECT_EQ(apptest::param(requestsTo(path).back(), "stage_id"), "9");
        }
        AppContext::get().frame().dismissAllModelViewCtrl();
    }
    // The activity counters themselves.
    STAGEDATA() = {{"act_times", {{"9", 4}}}};
    // The pair is the limit and the fights done, not the fights left. Four done against a limit of
    // 2 stays {2, 4}, and this is what takes the label's first number to -2.
    EXPECT_EQ(CopyDetailCtrl::fightCounters(true, "9"), (std::pair<int, int>{2, 4}));
    STAGEDATA() = {{"copy_times", {{"9", 1}}}};
    EXPECT_EQ(CopyDetailCtrl::fightCounters(false, "9"), (std::pair<int, int>{5, 1}));
}

TEST_F(StageModalsTest, TheCopySweepsReplyLaysTheButtonsOutAgainAndTheHoldEndsAfterHalfASecond)
{
    const float centre = 375, right = 750.0f * 3 / 4 - 30;
    // The expected layouts after the sweep, in the order of copies 21 to 24, whose replies carry
    // sweep 1, 0, 2 and none. Each modal starts from a record with sweep 2, so a reply without the
    // key keeps that state.
    const Layout cases[] = {
        {"1: greyed for good", 1, true, right, true, false, true},
        {"0: the fight alone", 0, true, centre, false, false, false},
        {"2: live again", 2, true, right, true, true, true},
        {"absent: the record's 2", Json(), true, right, true, true, true},
    };
    int id = 21;
    for (const Layout& c : cases) {
        Json record = stageRecord(2);
        // The id picks the reply, so it must move on in step with the rows.
        record["id"] = id++;
        auto modal = openCopy(record);
        app.tap(*modal->sweepButton());
        // Every copySweep reply leaves two tickets, so 1/2 marks the moment the reply has been
        // applied, and the hold must still be on right after it.
        ASSERT_TRUE(app.runUntil([&] { return modal->ticketLabel()->getString() == "1/2"; }, kBound)) << c.name;
        EXPECT_TRUE(modal->sweepInFlight()) << c.name;
        // Past the half second, so the layout is checked with the hold over: a button still grey
        // now is grey because of its state.
        app.advance(0.6);
        EXPECT_FALSE(modal->sweepInFlight()) << c.name;
        expectLayout(*modal, c);
        AppContext::get().frame().dismissAllModelViewCtrl();
    }
}

TEST_F(StageModalsTest, TheCopyModalShowsItsRecordAndClosesAfterAFightWithAnEnvelopeReward)
{
    Json record = stageRecord(0);
    // With no action points to pay, the cost and its caption are both hidden instead of showing a
    // zero.
    record["ap"] = 0;
    record["times"] = 2;
    record["t_times"] = 5;
    auto modal = openCopy(record);
    EXPECT_FALSE(modal->costLabel()->isVisible());
    EXPECT_FALSE(modal->costCaption()->isVisible());
    EXPECT_FALSE(modal->formationButton()->isVisible());
    // Before any sweep, the label takes the record's own times and t_times.
    EXPECT_EQ(modal->timesLabel()->getString(), "2/5");
    app.tap(*modal->fightButton());
    app.tap(*modal->fightButton());
    // Unlike the normal stage modal, this one closes itself, while the fight scene stays on top.
    ASSERT_TRUE(app.runUntil([&] { return modal->getParent() == nullptr; }, kBound));
    EXPECT_EQ(sent("/fight/stage_copy"), 1u);
    EXPECT_EQ(apptest::param(requestsTo("/fight/stage_copy")[0], "stage_id"), "9");
    EXPECT_TRUE(modal->isFreed()) << "closed by identity";
    EXPECT_EQ(app.runtime().getSceneStackDepth(), 2u);
}

}  // namespace
}  // namespace stagetest
