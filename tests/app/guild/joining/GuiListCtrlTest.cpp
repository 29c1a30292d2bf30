/*
 * Tests the guild list dialog: paging, searching, applying to a guild, and founding one, which
 * leads on to the hall. Each test opens the list over the main scene against a fake server, taps
 * its controls and compares the rows with the requests that were recorded. Request counts run from
 * the start of the test, so each wait names a running total and not the number of new requests.
 * The plain fixture uses the demo world's pages, while the derived fixtures pass their own routes
 * to fix what a page, a founding or the hall's record answers.
 */
#include "app/core/AppContext.h"
#include "app/core/login/LoginWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/socket/PacketType.h"
#include "app/core/state/LangCN.h"
#include "app/frame/TabBarController.h"
#include "app/guild/joining/GuiCreateCtrl.h"
#include "app/guild/joining/GuiListCell.h"
#include "app/guild/joining/GuiListCtrl.h"
#include "app/guild/joining/GuildApplyState.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "app/widgets/board/LoadingMoreCell.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guildtest::GuildWorld;
using hometest::kBound;

fakeserver::Json guildRow(int gid)
{
    return {{"gid", gid}, {"level", 2}, {"guild_name", "G" + std::to_string(gid)}, {"num", 3}, {"total_num", 20}};
}

// Builds a reply with count rows whose gids run on from first: page(3, 2, 3) holds guilds 3 and 4
// and a total of 3 pages. Without a total the key is left out altogether, which the list treats
// differently from a number.
fakeserver::Json page(int first, int count, fakeserver::Json total = nullptr)
{
    fakeserver::Json list = fakeserver::Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(guildRow(first + i));
    fakeserver::Json data{{"list", list}};
    if (!total.is_null())
        data["page_total"] = total;
    return {{"body", {{"ok", 1}, {"data", data}}}};
}

// The list over the real main scene against the demo world, where page 1 of 3
// has four guilds, page 2 is empty at first, page 3 raises the total to 4 and
// page 4 has no total.
class GuildList : public GuildWorld {
protected:
    explicit GuildList(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options)) {}

    // firstPages is the running total of list requests expected once this list is open, so a
    // second opening in the same test passes 2. The main scene is built on the first call and used
    // again later.
    GuiListCtrl& openList(size_t firstPages = 1)
    {
        if (!main)
            open();
        main->presenModelViewCtrl(app.context().screens().create(screen::GuiListCtrl));
        EXPECT_TRUE(waitForRequests("/guild/guild_list", firstPages));
        auto* list = dynamic_cast<GuiListCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    void tapMore(GuiListCtrl& list) { guildtest::tapLoadMore(app, list); }
    // Reads the newest request for the path. At least one must have been recorded, because back()
    // on an empty list is undefined; the tests wait for the request first.
    [[nodiscard]] std::string lastParam(const std::string& path, const std::string& key) const
    {
        return apptest::param(apptest::requestsTo(app, path).back(), key);
    }
    // Null if the table gives no cell for the index or if the cell is of another type, such as the
    // load-more row.
    [[nodiscard]] static GuiListCell* cell(GuiListCtrl& list, size_t idx)
    {
        return dynamic_cast<GuiListCell*>(list.table()->cellAtIndex(idx));
    }
};

TEST_F(GuildList, PagesUntilTheTotalAndAnEmptyPageIsAskedForAgain)
{
    GuiListCtrl& list = openList();
    ASSERT_EQ(list.rows().size(), 4u);
    EXPECT_EQ(list.numberOfCellsInTableView(*list.table()), 5u) << "four guilds and the load-more row";
    EXPECT_EQ(list.rows()[0]["tag"], 1) << "tags are written from 1 as rows are drawn";

    struct Step {
        const char* what;
        const char* page;
        size_t rows;
        int total;
        bool more;
    };
    // Rows add up: 4 from opening, then 0, 4, 3 and 2 more give 4, 8, 11 and 13. The page number
    // moves on after a page with rows, so page 2 is asked for twice. A reply without a total sets
    // it to 0, which ends paging even though rows came.
    const Step steps[] = {
        {"an empty page 2 changes nothing", "2", 4, 3, true},
        {"page 2 again, now with rows", "2", 8, 3, true},
        {"page 3 raises the total to 4", "3", 11, 4, true},
        {"page 4 without a total ends paging", "4", 13, 0, false},
    };
    // Starts at 1 for the request that opening the list has already sent.
    size_t asked = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        tapMore(list);
        ASSERT_TRUE(waitForRequests("/guild/guild_list", ++asked));
        EXPECT_EQ(lastParam("/guild/guild_list", "p"), step.page);
        EXPECT_EQ(list.rows().size(), step.rows);
        EXPECT_EQ(list.paging().pageTotal(), step.total);
        EXPECT_EQ(list.showMorebutton(), step.more);
        EXPECT_EQ(list.numberOfCellsInTableView(*list.table()), step.rows + (step.more ? 1 : 0));
    }
}

TEST_F(GuildList, APageKeepsTheOldRowsEndAtTheBottomOfTheView)
{
    GuiListCtrl& list = openList();
    tapMore(list);   // the empty one
    ASSERT_TRUE(waitForRequests("/guild/guild_list", 2));
    // The load-more row is there both before and after this page, so it cancels out and the growth
    // is the height of the four new rows.
    const float before = list.table()->getContainerSize().height;
    tapMore(list);
    ASSERT_TRUE(waitForRequests("/guild/guild_list", 3));
    const float growth = list.table()->getContainerSize().height - before;
    EXPECT_FLOAT_EQ(growth, 4 * GuiListCell::kRowHeight);
    // At offset 0 the view shows the bottom of the content. Moving the content down by what it
    // grew puts the new rows just below the view, so the reader stays where the old rows ended.
    EXPECT_FLOAT_EQ(list.table()->getContentOffset().y, -growth);
}

TEST_F(GuildList, ASearchEndsPagingAndSendsTheBoxAsTypedAsOneValue)
{
    // The second text contains an ampersand and an equals sign. If it went out unescaped, the
    // server would read a separate type field of 16 and a name of just "a".
    const std::vector<std::string> typed{"", "a&type=16"};
    GuiListCtrl& list = openList();
    size_t asked = 0;
    for (const std::string& text : typed) {
        SCOPED_TRACE(text);
        list.searchBox()->setText(text);
        app.tap(*list.contentNode->getChildByName("guildSearch"));
        ASSERT_TRUE(waitForRequests("/guild/find_guild", ++asked));
        const auto request = apptest::requestsTo(app, "/guild/find_guild").back();
        EXPECT_EQ(apptest::param(request, "name"), text);
        EXPECT_EQ(apptest::param(request, "type"), apptest::kNotSent) << "no field of its own";
        EXPECT_EQ(list.rows().size(), 1u);
        EXPECT_FALSE(list.showMorebutton());
        EXPECT_EQ(list.numberOfCellsInTableView(*list.table()), 1u);
    }
    // Called directly, since a search leaves no load-more row to tap. The count stays at the one
    // page from opening.
    list.loadMore();
    app.advance(0.3);
    EXPECT_EQ(requestsTo("/guild/guild_list"), 1u) << "no page after a search";
}

TEST_F(GuildList, AnApplicationStampsItsRowWhichSurvivesScrollingAndSendsTheTappedRowsGid)
{
    GuiListCtrl& list = openList();
    // Page 2 is empty the first time it is asked for, so two taps are needed to get from 4 rows to
    // 8.
    tapMore(list);
    tapMore(list);
    ASSERT_TRUE(waitForRequests("/guild/guild_list", 3));
    ASSERT_EQ(list.rows().size(), 8u);

    // Row 7 (tag 7) came with page 2: gid 17 in the demo world.
    list.table()->setContentOffset({0, 0});
    app.advance(0.1);
    GuiListCell* seventh = cell(list, 6);
    ASSERT_NE(seventh, nullptr);
    ASSERT_NE(seventh->rightNode(), nullptr);
    EXPECT_EQ(seventh->rightNode()->getName(), "guildApply");
    app.tap(*seventh->rightNode());
    ASSERT_TRUE(waitForRequests("/guild/apply_guild", 1));
    EXPECT_EQ(lastParam("/guild/apply_guild", "gid"), "17");
    // The applied state is written into the row's data and not just drawn on the cell, so a cell
    // drawn later can show it again.
    EXPECT_EQ(guildApplyState(list.rows()[6]["btn"]), GuildApplyState::Applied);

    const float offset = list.table()->getContentOffset().y;
    // View height minus content height is the offset of the top end. Going there and back takes
    // row 7 out of view, so its cell has to be filled from the row data once more.
    list.table()->setContentOffset({0, list.table()->getViewSize().height - list.table()->getContainerSize().height});
    app.advance(0.1);
    list.table()->setContentOffset({0, offset});
    app.advance(0.1);
    ASSERT_NE(cell(list, 6), nullptr);
    ASSERT_NE(cell(list, 6)->rightNode(), nullptr);
    EXPECT_EQ(cell(list, 6)->rightNode()->getName(), "guildApplied") << "the stamp after scrolling away and back";
}

TEST(GuildApplyStateTable, AbsentIsTheButtonTwoTheStampAndAnythingElseNothing)
{
    // A missing value and 1 both give the button, as text or as number. Values outside 1 and 2, 0
    // among them, give neither button nor stamp, so zero is not the same as missing.
    const std::pair<Json, GuildApplyState> cases[] = {
        {Json(), GuildApplyState::Apply},     {Json(1), GuildApplyState::Apply},
        {Json("1"), GuildApplyState::Apply},  {Json(2), GuildApplyState::Applied},
        {Json(0), GuildApplyState::None},     {Json(3), GuildApplyState::None},
        {Json("x"), GuildApplyState::None},
    };
    for (const auto& [btn, state] : cases)
        EXPECT_EQ(guildApplyState(btn), state) << btn.dump();
}

fakeserver::Json guildFive()
{
    fakeserver::Json record = guildtest::guildRecord();
    // The id is a text on purpose: after a founding, "5" has to count as a guild just as a number
    // would.
    record["id"] = "5";
    return record;
}

// One page in all whose second guild, owner and slogan are far longer than their slots.
fakeserver::Json longNamedPage()
{
    fakeserver::Json reply = page(1, 2, 1);
    // Just the second row is changed. The first keeps its short name, so the same page also shows
    // that a name which fits is left whole.
    fakeserver::Json& second = reply["body"]["data"]["list"][1];
    second["guild_name"] = std::string(8000, 'G');
    second["owner_name"] = std::string(8000, 'O');
    second["kouhao"] = std::string(8000, 'K');
    return reply;
}

// Test-owned first pages: one page in all, then an empty first page; and the
// founding answered with no guild, then with guild "5".
class GuildListCases : public GuildList {
protected:
    // Replies in a list are served in turn: the first list request gets the long-named page and
    // the second an empty one, while /guild/index answers id 0 first and guild "5" next.
    GuildListCases()
        : GuildList(hometest::demoWith({{"routes",
                                         {{{"path", "/guild/guild_list"}, {"replies", {longNamedPage(), page(1, 0, 3)}}},
                                          {{"path", "/guild/index"},
                                           {"replies",
                                            {{{"body", {{"ok", 1}, {"data", {{"id", 0}}}}}},
                                             {{"body", {{"ok", 1}, {"data", guildFive()}}}}}}}}}}))
    {
    }
};

TEST_F(GuildListCases, OnePageShowsNoLoadMoreRowAndAnEmptyFirstPageSaysSo)
{
    GuiListCtrl& one = openList();
    EXPECT_EQ(one.rows().size(), 2u);
    EXPECT_EQ(one.numberOfCellsInTableView(*one.table()), 2u);
    EXPECT_EQ(one.infoLabel()->getString(), "");
    // Gives "(none)" if the label is missing, so a failure tells a missing label from an empty
    // one. The cell itself must exist, as it is used unchecked.
    const auto shown = [&](size_t idx, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(cell(one, idx)->getChildByName(name));
        return label ? label->getString() : std::string("(none)");
    };
    ASSERT_NE(cell(one, 1), nullptr);
    EXPECT_EQ(shown(0, "guildName"), "G1");
    EXPECT_EQ(shown(1, "guildName"), std::string(display::kNameChars - 1, 'G') + "\u2026") << "cut to its slot";
    EXPECT_EQ(shown(1, "guildValue1"), std::string(display::kNameChars - 1, 'O') + "\u2026") << "the owner too";
    EXPECT_EQ(shown(1, "guildSlogan"), std::string(display::kNameChars - 1, 'K') + "\u2026") << "and the slogan";
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // The empty reply still states three pages in all. Even so there must be no load-more row,
    // just the notice in the info label.
    GuiListCtrl& empty = openList(2);
    EXPECT_EQ(empty.rows().size(), 0u);
    EXPECT_EQ(empty.numberOfCellsInTableView(*empty.table()), 0u);
    EXPECT_EQ(empty.infoLabel()->getString(), langCN("langCN10086"));
}

TEST_F(GuildListCases, AfterFoundingAGuildOfIdZeroKeepsTheListAndIdFiveAsTextOpensTheHall)
{
    GuiListCtrl& list = openList();
    // Holds the list past its closing, so that isFreed() can be read after the dialog has left the
    // stack.
    auto keep = std::static_pointer_cast<GuiListCtrl>(list.shared_from_this());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        app.tap(*list.contentNode->getChildByName("guildCreate"));
        // Opening the dialog and confirming it each send one create_guild request, so the totals
        // are 1 and 2 in the first round and 3 and 4 in the second.
        ASSERT_TRUE(waitForRequests("/guild/create_guild", 2 * round + 1));
        auto* create = dynamic_cast<GuiCreateCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        ASSERT_NE(create, nullptr);
        app.tap(*create->confirmButton());
        ASSERT_TRUE(waitForRequests("/guild/create_guild", 2 * round + 2));
        ASSERT_TRUE(waitForRequests("/guild/index", static_cast<size_t>(round) + 1));
        app.advance(0.3);
        // The first index reply has id 0, which means no guild: the dialog closes but the list
        // stays, and the second round starts from it.
        if (round == 0) {
            EXPECT_FALSE(keep->isFreed()) << "no guild yet: the list stays";
            EXPECT_EQ(main->modalCount(), 1u) << "the founding dialog closed itself";
        }
    }
    EXPECT_TRUE(keep->isFreed()) << "the list goes once the hall is pushed";
    EXPECT_EQ(main->modalCount(), 0u);
    auto hall = GuildHallCtrl::live();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), hall);
    EXPECT_EQ(socket->types(), std::vector<int>{PacketType::PK_ClientGuildLobby}) << "51 sent";
}

// Three pages in all, the total never changing.
class GuildListThreePages : public GuildList {
protected:
    // The route without params answers the opening page, and the two with p answer pages 2 and 3.
    // The gids run 1-2, 3-4 and 5-6, and the total is 3 each time, so paging must end by reaching
    // it.
    GuildListThreePages()
        : GuildList(hometest::demoWith(
              {{"routes",
                {{{"path", "/guild/guild_list"}, {"reply", page(1, 2, 3)}},
                 {{"path", "/guild/guild_list"}, {"params", {{"p", "2"}}}, {"reply", page(3, 2, 3)}},
                 {{"path", "/guild/guild_list"}, {"params", {{"p", "3"}}}, {"reply", page(5, 2, 3)}}}}}))
    {
    }
};

TEST_F(GuildListThreePages, TwoTapsAskForPagesTwoAndThreeAndTheRowGoesADoubleTapAsksOnce)
{
    GuiListCtrl& list = openList();
    // Holding the reply keeps page 2 pending, so the second tap surely falls before its answer.
    // The hold has to be set before the first tap.
    app.holdReplies("/guild/guild_list");
    tapMore(list);
    ASSERT_TRUE(waitForRequests("/guild/guild_list", 2));
    tapMore(list);   // a second tap inside the pending page loads nothing more
    EXPECT_EQ(requestsTo("/guild/guild_list"), 2u);
    app.releaseReplies("/guild/guild_list");
    app.advance(0.1);
    EXPECT_EQ(lastParam("/guild/guild_list", "p"), "2");
    // Two rows from page 1 and two from page 2; had the second tap loaded as well, page 2 would be
    // asked for or listed twice.
    EXPECT_EQ(list.rows().size(), 4u) << "page 2 listed once";
    tapMore(list);
    ASSERT_TRUE(waitForRequests("/guild/guild_list", 3));
    EXPECT_EQ(lastParam("/guild/guild_list", "p"), "3");
    EXPECT_EQ(list.rows().size(), 6u);
    EXPECT_FALSE(list.showMorebutton());
    EXPECT_EQ(list.numberOfCellsInTableView(*list.table()), 6u) << "no load-more row";
}

// A founding whose reply carries a reward, then guild "5".
class GuildFoundingWithAward : public GuildList {
protected:
    // The reply with the award is tied to join 1, so it answers a create_guild request that
    // carries that field. The index route then gives guild "5", which opens the hall.
    GuildFoundingWithAward()
        : GuildList(hometest::demoWith(
              {{"routes",
                {{{"path", "/guild/create_guild"},
                  {"params", {{"join", "1"}}},
                  {"reply",
                   {{"body",
                     {{"ok", 1},
                      {"award", {{"type", 2}, {"list", {{{"type", 9}, {"ico", 1004}, {"sort", 4}, {"num", 1}}}}}},
                      {"data", {{"msg", "Your guild was founded."}}}}}}}},
                 {{"path", "/guild/index"}, {"reply", {{"body", {{"ok", 1}, {"data", guildFive()}}}}}}}}}))
    {
    }
};

TEST_F(GuildFoundingWithAward, TheRewardStaysWhileTheDialogAndTheListGoUnderTheNewHall)
{
    GuiListCtrl& list = openList();
    auto keepList = std::static_pointer_cast<GuiListCtrl>(list.shared_from_this());
    app.tap(*list.contentNode->getChildByName("guildCreate"));
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 1));
    // A shared pointer, because the dialog closes during the test and is still asked afterwards
    // whether it was freed.
    auto create = std::dynamic_pointer_cast<GuiCreateCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
    ASSERT_NE(create, nullptr);
    app.tap(*create->confirmButton());
    ASSERT_TRUE(waitForRequests("/guild/create_guild", 2));
    ASSERT_TRUE(waitForRequests("/guild/index", 1));
    app.advance(0.3);
    EXPECT_TRUE(create->isFreed()) << "the founding dialog closed";
    EXPECT_TRUE(keepList->isFreed()) << "the list closed";
    // The dialog and the list are both gone, so the one modal left at index 1 has to be the
    // reward; closing everything before the hall opens would lose it.
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_STREQ(main->getViewCtrlByIndex(1)->className(), "AwardPopView") << "the reward is still shown";
    ASSERT_NE(GuildHallCtrl::live(), nullptr);
    EXPECT_EQ(TabBarController::getTopCtrl(), GuildHallCtrl::live());
}

}  // namespace
