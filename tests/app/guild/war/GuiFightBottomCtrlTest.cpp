/*
 * Checks the guild war's bottom bar: what it draws in each phase, how its countdown runs, and what
 * its buttons request and open. A test opens the bar on a hand-built index, changes it through
 * setData, zhibo or a tap, and then reads the node tree by child name. The bar shares the harness
 * clock, the recorded requests and the presented screens with the test. Countdown checks therefore
 * advance the clock first, and button checks wait for the request before they read its effect.
 */
#include "app/guild/support/WarWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/widgets/face/FaceCard.h"
#include "quillkit/display/DisplayText.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using wartest::names;
using wartest::text;
using wartest::warIndex;

using Names = std::set<std::string>;
const Names kWarButtons{"inspireButton", "formationButton"};

// Takes base by value, so the union is built in a copy and the shared kWarButtons stays unchanged.
// A name in both sets counts once.
Names with(Names base, const Names& more)
{
    base.insert(more.begin(), more.end());
    return base;
}

// Registers the war screens as placeholders, so a test can read which screen a tap opened, and
// with which arguments, from presented().
class WarBar : public wartest::WarWorld {
protected:
    WarBar() { apptest::openAsPlaceholders(app.context().screens(), wartest::kWarScreens); }
};

TEST_F(WarBar, ThePhaseTableGivesEachPhaseItsAreaAndWarButtons)
{
    struct Case {
        const char* name;
        Json index;
        Names area;
    };
    Json absentStanding = warIndex(1);
    // The expected names are exact sets, so a surplus child fails a case just as a missing one
    // does. show_btn 0 takes the two war buttons out of the sign-up area, while show_btn 1 without
    // a state still draws nothing. A report needs its title: txt alone leaves phase 12 empty.
    const std::vector<Case> cases{
        {"sign-up, standing absent", absentStanding, with({"signedUpText"}, kWarButtons)},
        {"sign-up, bidding with tips", warIndex(1, {{"rpt_state", 1}, {"tips", "at seven"}}),
         with({"signedUpText", "signedUpTips"}, kWarButtons)},
        {"sign-up, not signed, no buttons", warIndex(1, {{"rpt_state", 0}, {"show_btn", 0}, {"need_money", 100}}),
         {"leftCaption", "signMoney", "signButton"}},
        {"closed, not signed", warIndex(10, {{"rpt_state", 0}}), {"notSignedUpText"}},
        {"bidding, never bidding", warIndex(11, {{"rpt_state", 9}}), with({"cdNode"}, kWarButtons)},
        {"bidding, bidding", warIndex(11, {{"rpt_state", 1}, {"t_money", 200}}),
         with({"leftCaption", "signMoney", "signButton", "bidLogLink", "cdNode"}, kWarButtons)},
        {"bidding, not signed", warIndex(11, {{"rpt_state", 2}}), {"notSignedUpText"}},
        {"before the battle without a title", warIndex(12, {{"txt", "only the text"}}), {}},
        {"before the battle with its report", warIndex(12, {{"title", "T"}, {"txt", "X"}}), {"zhiboNode", "cdNode"}},
        {"battle", warIndex(21), {}},
        {"over", warIndex(22, {{"title", "T"}, {"txt", "X"}}), {"zhiboNode"}},
        {"no war", warIndex(0), {}},
        {"unknown phase", warIndex(99), {}},
        {"no state at all", Json{{"current", {{"show_btn", 1}}}}, {}},
    };
    // One bar serves all the cases, so setData has to clear the area of the case before; a
    // leftover child would break the next exact comparison.
    GuiFightBottomCtrl& shown = openBar(Json::object());
    for (const auto& c : cases) {
        shown.setData(c.index);
        EXPECT_EQ(names(*shown.phaseArea()), c.area) << c.name;
    }
    shown.setData(warIndex(10, {{"rpt_state", 0}}));
    EXPECT_EQ(text(shown.phaseArea(), "notSignedUpText"), "本公会未报名活动，请下次在来");
    shown.setData(warIndex(11, {{"rpt_state", 1}, {"t_money", 200}}));
    EXPECT_EQ(text(shown.phaseArea(), "signMoney"), "x200");
    EXPECT_EQ(text(shown.cdNode(), "cdHeading"), "竞价倒计时");
    // The heading depends on the standing as well as the phase: rpt_state 1 counts down to the end
    // of bidding, and no standing at all counts down to the battle.
    shown.setData(warIndex(11, {}));
    EXPECT_EQ(text(shown.cdNode(), "cdHeading"), "战斗开始倒计时") << "an absent standing counts as never bidding";
}

TEST_F(WarBar, DrawsTheGuildAndTheDefaultEmblemWithoutOne)
{
    GuiFightBottomCtrl& shown = openBar(warIndex(0));
    EXPECT_EQ(text(&shown, "guildName"), "Azure Tide");
    EXPECT_EQ(text(&shown, "myGuildLabel"), "step");
    EXPECT_EQ(text(&shown, "myGuildCaption"), "我的公会");
    Json longName = warIndex(0);
    // The plate holds kNameChars characters including the ellipsis, so kNameChars - 1 letters of
    // the 8000 remain.
    longName["my_guild"]["guild_name"] = std::string(8000, 'A');
    shown.setData(longName);
    EXPECT_EQ(text(&shown, "guildName"), std::string(display::kNameChars - 1, 'A') + "\u2026") << "cut to its plate";
    // An index without my_guild must blank the name left by the previous index and still draw an
    // emblem.
    shown.setData(Json{{"state", 0}});
    EXPECT_EQ(text(&shown, "guildName"), "");
    EXPECT_NE(dynamic_cast<FaceCard*>(shown.getChildByName("guildEmblem")), nullptr) << "the default face";
    // Counts by name because getChildByName hands back a single node and would not reveal a second
    // emblem left by an earlier setData.
    int emblems = 0;
    for (const auto& child : shown.getChildren())
        emblems += child->getName() == "guildEmblem";
    EXPECT_EQ(emblems, 1) << "a rebuild replaces the emblem";
}

TEST_F(WarBar, TheCountdownReadsZeroUntilItsFirstTickThenCountsDownAndStopsAtZero)
{
    // 3725 seconds are 1 h, 2 min and 5 s. The first tick shows that value undiminished, and the
    // second shows 3724 as 01:02:04.
    GuiFightBottomCtrl& shown = openBar(warIndex(11, {{"rpt_state", 9}}, 3725));
    EXPECT_EQ(shown.cdLabel()->getString(), "00:00:00");
    app.advance(1.0);
    EXPECT_EQ(shown.cdLabel()->getString(), "01:02:05");
    app.advance(1.0);
    EXPECT_EQ(shown.cdLabel()->getString(), "01:02:04");

    shown.setData(warIndex(11, {{"rpt_state", 9}}, 0));
    EXPECT_EQ(shown.cdLabel()->getString(), "00:00:00");
    // Just past one second, so exactly one tick has run. That tick finds zero, keeps the text at
    // 00:00:00 and ends the counting.
    app.advance(1.05);
    EXPECT_EQ(shown.cdLabel()->getString(), "00:00:00");
    EXPECT_FALSE(shown.isCounting()) << "stopped at its first tick";
    closeBar();
    EXPECT_EQ(bar, nullptr);
}

TEST_F(WarBar, AReportBeforeTheBattleGoesOnFromTheSecondsLeftAndOneInBattleDropsTheCountdown)
{
    GuiFightBottomCtrl& shown = openBar(warIndex(12, {{"title", "T"}, {"txt", "X"}}, 100));
    // Three ticks fit into 3.05 s and show 100, 99 and 98, the last one as 00:01:38.
    app.advance(3.05);
    EXPECT_EQ(shown.cdLabel()->getString(), "00:01:38");
    // The report rebuilds the area with a fresh countdown label, which reads zero until its next
    // tick. The seconds left carry over, so that tick shows 97 as 00:01:37.
    shown.zhibo("Round 2", "B beats C");
    EXPECT_EQ(text(shown.zhiboNode(), "zhiboTitle"), "Round 2");
    EXPECT_EQ(shown.cdLabel()->getString(), "00:00:00");
    app.advance(1.0);
    EXPECT_EQ(shown.cdLabel()->getString(), "00:01:37") << "not back to the index's 100";
    // The index had already drawn a report, so the pushed one must take its place and not sit
    // beside it.
    int reports = 0;
    for (const auto& child : shown.phaseArea()->getChildren())
        reports += child->getName() == "zhiboNode";
    EXPECT_EQ(reports, 1);

    // Phase 21 draws nothing from the index, so the report node checked below comes from zhibo
    // alone. The 50 seconds given here must not leave a countdown running.
    shown.setData(warIndex(21, {}, 50));
    shown.zhibo(Json(), Json());
    EXPECT_EQ(text(shown.zhiboNode(), "zhiboTitle"), "") << "an absent title is an empty line";
    EXPECT_EQ(shown.cdNode(), nullptr);
    EXPECT_FALSE(shown.isCounting());
}

TEST_F(WarBar, ARaiseShowsTheRepliedBidAndFloatsTheIndexsRaise)
{
    GuiFightBottomCtrl& shown = openBar(warIndex(11, {{"rpt_state", 1}, {"t_money", 200}, {"need_money", 50}}));
    tapNamed(*shown.phaseArea(), "signButton");
    ASSERT_TRUE(waitForRequests("/guild/war_auction", 1));
    // The label moves from x200 to x250, while the kept index goes on holding t_money 200, as the
    // last check shows.
    EXPECT_EQ(shown.signMoney()->getString(), "x250");
    ASSERT_EQ(floats.size(), 1u);
    // The pair is the guild's id and the amount, the order in which the map's showPriceCallBack
    // takes them.
    EXPECT_EQ(floats[0].first, 5);
    EXPECT_EQ(floats[0].second, 50) << "the index's raise, whatever the reply says";
    EXPECT_EQ(readInt(shown.data().current, "t_money"), 200) << "the kept index stays";
}

TEST_F(WarBar, ASignUpPatchesTheKeptIndexWithoutAskingForANewOne)
{
    GuiFightBottomCtrl& shown = openBar(warIndex(1, {{"rpt_state", 0}, {"need_money", 100}}, 600));
    EXPECT_EQ(text(shown.phaseArea(), "signMoney"), "x100");
    tapNamed(*shown.phaseArea(), "signButton");
    // The sign button sends different requests by phase: war_report here in phase 1, war_auction
    // in phase 11.
    ASSERT_TRUE(waitForRequests("/guild/war_report", 1));
    EXPECT_EQ(text(shown.phaseArea(), "signedUpText"), "已报名");
    EXPECT_EQ(text(shown.phaseArea(), "signedUpTips"), "竞价将于19:00开始");
    EXPECT_EQ(shown.data().rptState, 1);
    EXPECT_EQ(readInt(shown.data().current, "need_money"), 100) << "the rest of the index is kept";
    // No index request went out, so the signed-up area was drawn from the kept index with the
    // reply's standing patched into it.
    EXPECT_EQ(requestsTo("/guild/war_index"), 0u);
}

TEST_F(WarBar, TheWarButtonsAndTheBidLogLinkOpenTheirScreensWithTheirReplies)
{
    GuiFightBottomCtrl& shown = openBar(warIndex(11, {{"rpt_state", 1}}));
    tapNamed(*shown.phaseArea(), "inspireButton");
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "GuiFightInspireCtrl");
    EXPECT_EQ(presented()->args(), (Json{{"target", {{"uid", 100001}, {"gid", 5}}}}));
    // Dismisses the screen and gives it time to go, so that the next presented() reads the screen
    // opened by the next tap.
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    tapNamed(*shown.phaseArea(), "formationButton");
    ASSERT_TRUE(waitForRequests("/guild/war_guild_team", 1));
    // The player's own formation is asked for without a gid. The map sends one for a challenger's
    // formation and opens it read-only.
    EXPECT_EQ(apptest::param(app.requests().back(), "gid"), apptest::kNotSent);
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "GuiTeamPosCtrl");
    EXPECT_EQ(presented()->args()["readOnly"], false) << "grade 1 edits";
    EXPECT_EQ(readInt(presented()->args()["reply"], "i_grade"), 1);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    engine::Node* link = shown.phaseArea()->getChildByName("bidLogLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(text(link, "linkText"), "查看出价记录");
    tapAndSettle(*link);
    ASSERT_TRUE(waitForRequests("/guild/war_auction_log", 1));
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(presented()->screenName(), "GuiBidHistoryCtrl");
    // The point is the link's content size, width as x and height as y, so it is relative to the
    // link and not a position on the map.
    EXPECT_EQ(presented()->args()["point"],
              (Json{{"x", link->getContentSize().width}, {"y", link->getContentSize().height}}));
    EXPECT_EQ(presented()->args()["reply"]["list"].size(), 3u);
}

// A sign-up reply that lacks its record.
class WarBarOddReply : public wartest::WarWorld {
protected:
    // Overrides the sign-up route with a reply that is ok and carries rpt_state 1 but no record.
    // No placeholders are registered, as this test opens no further screen.
    WarBarOddReply()
        : WarWorld(hometest::demoWith(
              {{"routes", {{{"path", "/guild/war_report"}, {"reply", {{"body", {{"ok", 1}, {"data", {{"rpt_state", 1}}}}}}}}}}}))
    {
    }
};

TEST_F(WarBarOddReply, ASignUpReplyWithoutItsRecordChangesNothing)
{
    GuiFightBottomCtrl& shown = openBar(warIndex(1, {{"rpt_state", 0}, {"need_money", 100}}));
    tapNamed(*shown.phaseArea(), "signButton");
    ASSERT_TRUE(waitForRequests("/guild/war_report", 1));
    // The sign-up area with its button stays, and the kept standing remains 0 although the reply
    // said 1.
    EXPECT_EQ(names(*shown.phaseArea()), with({"leftCaption", "signMoney", "signButton"}, kWarButtons));
    EXPECT_EQ(shown.data().rptState, 0);
}

}  // namespace
