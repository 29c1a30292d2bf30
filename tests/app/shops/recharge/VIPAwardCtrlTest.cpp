// The VIP rewards screen from the home's top bar over the real main scene and
// modal stack against the fake server: the first page, the left list, claims
// on a level page and on the summary, server follow-ups, and the reward row.
#include "app/core/AppContext.h"
#include "app/core/request/ServerApi.h"
#include "app/frame/HomeCtrl.h"
#include "app/shops/recharge/VIPAwardCtrl.h"
#include "app/shops/recharge/VipAwardCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"

#include "app/shops/support/PayWorld.h"

#include <gtest/gtest.h>

namespace {

using paytest::PayWorld;

// Shared steps for the VIP tests. Requests are counted before each tap and awaited as one more, so
// the helpers work at any point of a test, including a second opening.
class VipWorld : public PayWorld {
protected:
    explicit VipWorld(AppHarness::Options options = AppHarness::demoWorld()) : PayWorld(std::move(options)) {}

    // Opens the screen from the home's VIP icon and waits for its first page.
    VIPAwardCtrl& openVip()
    {
        // The home is opened only when none is live, which lets one test open the VIP screen
        // several times.
        if (!HomeCtrl::live())
            open();
        const size_t before = requestsTo("/vip/award_list");
        app.tap(*HomeCtrl::live()->topIcon(1));
        EXPECT_TRUE(waitForRequests("/vip/award_list", before + 1));
        auto* vip = topModal<VIPAwardCtrl>();
        EXPECT_NE(vip, nullptr);
        return *vip;
    }
    // A level page fills rightTable and the summary fills rightTable1, with the other one null, so
    // this takes whichever exists. The result is null when neither table is there or the row has
    // no cell.
    [[nodiscard]] static VipAwardCell* rightRow(VIPAwardCtrl& vip, size_t index)
    {
        engine::TableView* table = vip.rightTable() ? vip.rightTable() : vip.rightTable1();
        return table ? dynamic_cast<VipAwardCell*>(table->cellAtIndex(index)) : nullptr;
    }
    // A row without a cell counts as not selected, so a false answer does not prove that the row
    // is on show.
    [[nodiscard]] static bool selected(VIPAwardCtrl& vip, size_t index)
    {
        auto* cell = vip.leftTable()->cellAtIndex(index);
        return cell && cell->getChildByName("selectedBg")->isVisible();
    }
    [[nodiscard]] static bool badge(VIPAwardCtrl& vip, size_t index)
    {
        auto* cell = vip.leftTable()->cellAtIndex(index);
        return cell && cell->getChildByName("badge")->isVisible();
    }
    // The assertion leaves only this helper when the cell is missing; the calling test goes on to
    // its next line.
    void tapLeft(VIPAwardCtrl& vip, size_t index)
    {
        auto* cell = vip.leftTable()->cellAtIndex(index);
        ASSERT_NE(cell, nullptr);
        app.tap(*cell->getChildByName("button"));
    }
    // The wait is for the request, not for its handling, so it also returns while a test holds the
    // reply. A row without a state node cannot be claimed and fails here.
    void claim(VIPAwardCtrl& vip, size_t index)
    {
        auto* row = rightRow(vip, index);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->stateNode(), nullptr);
        const size_t before = requestsTo("/vip/get_award");
        app.tap(*row->stateNode());
        EXPECT_TRUE(waitForRequests("/vip/get_award", before + 1));
    }
};

// Wraps the data in the envelope of a successful answer, with ok set to 1.
fakeserver::Json page(const fakeserver::Json& data)
{
    return {{"body", {{"ok", 1}, {"data", data}}}};
}

class VipFirstAnswers : public VipWorld {
protected:
    // Four answers share one menu and differ only in vip, so any change between openings comes
    // from that field. They are used in order, one for each opening.
    VipFirstAnswers()
        : VipWorld(hometest::demoWith(
              {{"routes", fakeserver::Json::array({{{"path", "/vip/award_list"},
                                                    {"replies", {page({{"vip", 0}, {"menu", {1, 2, 3, 99}}}),
                                                                 page({{"vip", 2}, {"menu", {1, 2, 3, 99}}}),
                                                                 page({{"vip", 99}, {"menu", {1, 2, 3, 99}}}),
                                                                 page({{"menu", {1, 2, 3, 99}}})}}}})}}))
    {
    }
};

TEST_F(VipFirstAnswers, TheFirstAnswerPicksTheLevelAndThePageKind)
{
    struct Case {
        const char* name;
        int index;
        int claimLevel;
        bool summary;
    };
    // The index is the level's place in the menu 1, 2, 3, 99: vip 2 gives index 1 and vip 99 gives
    // index 3, the summary. Level 0 is not in the menu, so the first row is selected while the
    // claim level stays 0; an absent vip reads the same.
    const std::vector<Case> cases{
        {"vip 0", 0, 0, false}, {"vip 2", 1, 2, false}, {"vip 99", 3, 99, true}, {"vip absent", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VIPAwardCtrl& vip = openVip();
        EXPECT_EQ(vip.selectedIndex(), c.index);
        EXPECT_TRUE(selected(vip, static_cast<size_t>(c.index)));
        EXPECT_EQ(vip.claimLevel(), c.claimLevel);
        EXPECT_EQ(vip.rightTable1() != nullptr, c.summary);
        EXPECT_EQ(vip.rightTable() != nullptr, !c.summary);
        EXPECT_EQ(vip.rightTitle()->isVisible(), !c.summary);
        EXPECT_EQ(vip.headerArt()->isVisible(), !c.summary);
        // Clearing the stacks makes the next pass build a new screen, whose first request takes
        // the next reply.
        clearStacks();
    }
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(VipWorld, ARowShowsItsStateNodeAndTextWidth)
{
    open();
    struct Case {
        const char* name;
        fakeserver::Json status;
        bool node;
    };
    // A null status here means that the key is left out of the record. Only 1, 2 and 3 have a
    // state node; 0 and the unknown 7 are drawn like a missing status.
    const std::vector<Case> cases{{"absent", nullptr, false}, {"0", 0, false}, {"1", 1, true},
                                  {"2", 2, true},             {"3", 3, true},  {"7", 7, false}};
    // The row stands alone in the running scene, with no table behind it, so its width of 490 is
    // fixed and the numbers below can be worked out from it.
    auto row = VipAwardCell::create({490, VIPAwardCtrl::kRowHeight});
    app.runtime().getRunningScene()->addChild(row, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json record{{"id", 1}, {"type", 9}, {"ico", 1004}, {"sort", 4}, {"title", "礼包"}};
        if (!c.status.is_null())
            record["status"] = c.status;
        // One row takes all the records in turn, as a reused cell would. Status 7 comes right
        // after 3, so it also shows that setData removes the node left by the record before.
        row->setData(record, {}, {}, {});
        ASSERT_NE(row->textLabel(), nullptr);
        EXPECT_EQ(row->stateNode() != nullptr, c.node);
        // The text gives way to the state node: 200 wide beside one, and 490 - 140 = 350 without.
        EXPECT_FLOAT_EQ(row->textLabel()->getDimensions().width, c.node ? 200.0f : 490.0f - 140.0f);
        if (c.node) {
            EXPECT_FLOAT_EQ(row->stateNode()->getPosition().x, 490 - 86);
            EXPECT_FLOAT_EQ(row->stateNode()->getPosition().y, VIPAwardCtrl::kRowHeight / 2);
        }
    }
    // A record with vip_desc turns the row into a header, and the text and face of the last reward
    // must be gone, not just covered.
    row->setData(Json{{"vip_desc", "VIP1 特权"}}, {}, {}, {});
    EXPECT_EQ(row->textLabel(), nullptr);
    EXPECT_EQ(row->face(), nullptr);
    ASSERT_NE(row->headerLabel(), nullptr);
    EXPECT_EQ(row->headerLabel()->getString(), "VIP1 特权");
}

TEST_F(VipWorld, AClaimOnALevelPageMarksTheRowAndTheBadgesFollow)
{
    VIPAwardCtrl& vip = openVip();
    // The levels start at 1 and the rows at 0, so level 5 is row 4 of the left list and level 7 is
    // row 6.
    ASSERT_EQ(vip.shownLevel(), 5);
    EXPECT_EQ(vip.rightTitle()->getString(), "VIP5特权");
    EXPECT_TRUE(badge(vip, 4)) << "level 5 carries the badge";
    EXPECT_FALSE(badge(vip, 6)) << "a false value shows none";
    claim(vip, 0);
    // The request carries the row's id and type, the claim level, and the status the row had when
    // tapped, here 2 for claimable.
    EXPECT_EQ(lastParam("/vip/get_award", "id"), "51");
    EXPECT_EQ(lastParam("/vip/get_award", "type"), "9");
    EXPECT_EQ(lastParam("/vip/get_award", "vip"), "5");
    EXPECT_EQ(lastParam("/vip/get_award", "btn_status"), "2");
    // The stored status goes from 2 to 3 once the claim succeeds.
    EXPECT_EQ(vip.rows()[0]["status"], 3);
    EXPECT_EQ(vip.rows()[1]["status"], 1) << "only the claimed row changes";
    EXPECT_FALSE(badge(vip, 4)) << "menu_new replaced the badges";
    EXPECT_TRUE(badge(vip, 2));

    // The greyed button of state 1 still sends, with its state.
    claim(vip, 1);
    EXPECT_EQ(lastParam("/vip/get_award", "btn_status"), "1");
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(VipWorld, TheSummaryPageClaimsAndReloadsItsLists)
{
    VIPAwardCtrl& vip = openVip();
    vip.leftcellClickButton(10);   // what the row's tap runs; no frame passes before the checks
    EXPECT_TRUE(selected(vip, 10)) << "highlighted before the answer";
    EXPECT_FALSE(selected(vip, 4));
    EXPECT_EQ(vip.rows().size(), 4u) << "the level page's rows until the answer";
    // The opening sent the first list request and this tap the second; the summary is asked for as
    // level 99.
    ASSERT_TRUE(waitForRequests("/vip/award_list", 2));
    EXPECT_EQ(lastParam("/vip/award_list", "vip"), "99");
    ASSERT_NE(vip.rightTable1(), nullptr);
    EXPECT_EQ(vip.rightTable(), nullptr);
    EXPECT_FALSE(vip.rightTitle()->isVisible());
    // The summary's first row is a header with a height of its own, so the claimable rows start at
    // index 1.
    EXPECT_FLOAT_EQ(vip.cellSizeForTable(*vip.rightTable1(), 0).height, VIPAwardCtrl::kHeaderRowHeight);
    EXPECT_FLOAT_EQ(vip.cellSizeForTable(*vip.rightTable1(), 1).height, VIPAwardCtrl::kRowHeight);
    // The level comes from the first answer, so the claim below sends vip 5 although the page
    // shown is 99.
    EXPECT_EQ(vip.claimLevel(), 5) << "an answer without menu keeps the claim level";
    size_t infos = 0;
    // The search covers the whole screen, so a text left behind by the earlier page would raise
    // the count to 2.
    for (auto* node : engine::NodeQuery::findAll(vip, [](const engine::Node& n) { return n.getName() == "richText"; }))
        infos += node != nullptr;
    EXPECT_EQ(infos, 1u) << "the second info replaced the first";

    claim(vip, 1);
    EXPECT_EQ(lastParam("/vip/get_award", "id"), "901");
    EXPECT_EQ(lastParam("/vip/get_award", "vip"), "5");
    EXPECT_EQ(vip.rows()[1]["status"], 3) << "the answer's list replaced the rows";
    // The claim's answer replaces the right rows; the left list still has its 11 rows.
    EXPECT_EQ(vip.leftTable()->numberOfCells(), 11u);

    // Back to a level page: the level list replaces the summary list.
    tapLeft(vip, 2);
    ASSERT_TRUE(waitForRequests("/vip/award_list", 3));
    EXPECT_NE(vip.rightTable(), nullptr);
    EXPECT_EQ(vip.rightTable1(), nullptr);
    EXPECT_EQ(vip.rightTitle()->getString(), "VIP3特权");
    EXPECT_TRUE(app.errors().empty());
}

class VipRefusedClaim : public VipWorld {
protected:
    // The refusal is tied to vip 5 and id 51, the first row of the opening page, and carries ok 0
    // with a message.
    VipRefusedClaim()
        : VipWorld(hometest::demoWith({{"routes", fakeserver::Json::array({{{"path", "/vip/get_award"}, {"params", {{"vip", "5"}, {"id", "51"}}},
                                                                            {"reply", {{"body", {{"ok", 0},
                                                                                                 {"msg", {{"type", 1},
                                                                                                          {"content", "VIP等级不足"}}}}}}}}})}}))
    {
    }
};

// The follow-up is called directly with a path, as the alert's own request is not part of this
// test. The path decides whether anything happens; the page kind decides what.
TEST_F(VipRefusedClaim, AFollowUpActsOnlyForTheClaimPath)
{
    VIPAwardCtrl& vip = openVip();
    claim(vip, 0);
    EXPECT_EQ(vip.rows()[0]["status"], 2) << "a refused claim leaves the row";
    const std::string claimPath = AppContext::get().serverApi()["get_award_vip"];
    vip.requestFinishAlertCallback(Json{{"menu_new", {{"7", 1}}}}, "/vip/award_list");
    EXPECT_EQ(vip.rows()[0]["status"], 2) << "another path does nothing";
    EXPECT_TRUE(badge(vip, 4));
    // The answer names no row, so the marked one comes from the refused claim, which the screen
    // still remembers. Key 7 of menu_new moves the badge from row 4 to row 6.
    vip.requestFinishAlertCallback(Json{{"menu_new", {{"7", 1}}}}, claimPath);
    EXPECT_EQ(vip.rows()[0]["status"], 3) << "the pending claim is marked";
    EXPECT_FALSE(badge(vip, 4));
    EXPECT_TRUE(badge(vip, 6));
    ASSERT_NE(rightRow(vip, 0), nullptr);
    // The stored row and the drawn cell are checked apart, since changing the data alone would
    // leave the old button on the screen.
    EXPECT_EQ(rightRow(vip, 0)->row()["status"], 3) << "and drawn again";

    // On the summary page the follow-up replaces the badges and the rows.
    tapLeft(vip, 10);
    ASSERT_TRUE(waitForRequests("/vip/award_list", 2));
    // The answer has a list but no menu_new, so the single row replaces the summary's rows, and
    // the badge that row 6 got above goes out.
    vip.requestFinishAlertCallback(Json{{"list", {{{"vip_desc", "X"}}}}}, claimPath);
    EXPECT_EQ(vip.rows().size(), 1u);
    EXPECT_FALSE(badge(vip, 6)) << "an absent menu_new empties the badges";
}

TEST_F(VipWorld, TheCloseButtonDismissesAndClearsTheState)
{
    VIPAwardCtrl& vip = openVip();
    auto* close = dynamic_cast<UIButton*>(vip.getChildByName("closeButton"));
    // Rows must be present before closing, or the empty list seen after reopening would prove
    // nothing.
    ASSERT_FALSE(vip.rows().empty());
    tapButton(close);
    EXPECT_EQ(topModal<VIPAwardCtrl>(), nullptr);
    // Opened again, the screen starts from nothing until its own first page comes.
    app.holdReplies("/vip/award_list");
    VIPAwardCtrl& again = openVip();
    // The opening waits only for the request to go out, so with the reply held this sees the state
    // before any answer: no rows, and a claim level of 1.
    EXPECT_TRUE(again.rows().empty());
    EXPECT_EQ(again.claimLevel(), 1);
    app.releaseReplies("/vip/award_list");
    EXPECT_TRUE(app.runUntil([&] { return !again.rows().empty(); }, hometest::kBound));
}

}  // namespace

namespace {

// A claim on VIP5 answered after the player switched to VIP3: VIP3's claimable row keeps its state.
TEST_F(VipWorld, AClaimAnsweredAfterAPageSwitchLeavesTheOtherPage)
{
    VIPAwardCtrl& vip = openVip();
    ASSERT_EQ(vip.shownLevel(), 5);
    // The hold must come before the claim, so that its answer can be let through after the page
    // has changed.
    app.holdReplies("/vip/get_award");
    claim(vip, 0);
    app.tap(*rightRow(vip, 0)->stateNode());   // a second tap inside the pending claim
    app.advance(0.2);
    // The claim sent one request, and the tap made while it was pending adds none.
    EXPECT_EQ(requestsTo("/vip/get_award"), 1u);
    tapLeft(vip, 2);
    // Id 31 marks VIP3's first row. The wait also needs its cell, because the last check reads the
    // drawn row as well as the stored one.
    ASSERT_TRUE(app.runUntil(
        [&] { return vip.rows().size() > 0 && vip.rows()[0]["id"] == 31 && rightRow(vip, 0); }, 5));
    app.advance(0.1);
    // The answer for VIP5's row 0 now arrives while VIP3's row 0, also at status 2, is on show.
    // Marking by index alone would turn the wrong row to 3.
    app.releaseReplies("/vip/get_award");
    app.advance(0.1);
    EXPECT_EQ(vip.rows()[0]["status"], 2) << "VIP3's row is still claimable";
    EXPECT_EQ(rightRow(vip, 0)->row()["status"], 2);
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
