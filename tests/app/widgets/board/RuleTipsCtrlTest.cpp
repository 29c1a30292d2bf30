/*
 * Runs the rule list against a fake server, from the request for each kind to the rows the table
 * lays out. The base fixture sets up the channel, server entry and token, and openAndWait puts a
 * list on screen and runs the game until its path was asked for. Two derived fixtures swap in
 * other replies: one without a usable list, one with thirty rows that must scroll. Closing is
 * checked both for a presented dialog and on the main scene's tab stack.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/AppScene.h"
#include "app/core/channel/LoggedChannelService.h"
#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "engine/core/Runtime.h"
#include "engine/core/NodeQuery.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "harness/AppHarness.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/DisplayText.h"
#include "app/frame/support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using engine::Size;

namespace {

constexpr double kBound = 10;   // game seconds; replies come in no game time at all
const Size kSize{750, 1100};

// The booted client against a case set, signing for a chosen server of it.
class RuleTipsCtrlTest : public ::testing::Test {
protected:
    // The options are a parameter because the derived fixtures need their replies in place when
    // m_app is built, which is before their own constructor bodies run.
    explicit RuleTipsCtrlTest(AppHarness::Options options = AppHarness::demoWorld()) : m_app(std::move(options))
    {
        auto channel = std::make_shared<LoggedChannelService>();
        channel->setIds("vkdev", "chid9");
        m_app.context().setChannel(channel);
        // m_app.gameHost() can be asked only once m_app exists, so the server entry is filled in
        // here in the body.
        USER_DATA()["server"] = {{"host", m_app.gameHost()}, {"id", 3}, {"pfid", "p9"}};
        gameSys().token = "TOK";
    }

    // The last request the server got for the path (null when none).
    [[nodiscard]] fakeserver::Json lastRequestTo(const std::string& path) const { return apptest::lastTo(m_app, path); }

    // Opens a list of the kind and waits until the server answered its path.
    std::shared_ptr<RuleTipsCtrl> openAndWait(int kind, const std::string& path)
    {
        // Only requests after this point count. With 4 already recorded the scan starts at index
        // 4, so an earlier request to the same path cannot end the wait at once.
        const size_t before = m_app.requests().size();
        auto ctrl = RuleTipsCtrl::create(kSize, kind);
        m_app.runtime().replaceScene(createScene(ctrl));
        const auto answered = [&] {
            const auto requests = m_app.requests();
            for (size_t i = before; i < requests.size(); ++i)
                if (requests[i]["path"] == path)
                    return true;
            return false;
        };
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has
        // to return the list.
        EXPECT_TRUE(m_app.runUntil(answered, kBound)) << kind;
        // The wait ends when the request shows up in the server's record; this extra time lets the
        // list take in the reply before the caller reads its rows.
        m_app.advance(0.1);
        return ctrl;
    }

    // Asks the controller through its table callbacks, not the table, so a test can compare these
    // heights with the layout the table made from them.
    [[nodiscard]] std::vector<float> rowHeights(RuleTipsCtrl& ctrl)
    {
        std::vector<float> heights;
        auto& table = *ctrl.getTable();
        for (size_t i = 0; i < ctrl.numberOfCellsInTableView(table); ++i)
            heights.push_back(ctrl.cellSizeForTable(table, i).height);
        return heights;
    }

    AppHarness m_app;
};

// Two replies that succeed without giving rows: one has no "data" at all, the other has an object
// where a list belongs.
class RuleTipsCtrlNoData : public RuleTipsCtrlTest {
protected:
    RuleTipsCtrlNoData()
        : RuleTipsCtrlTest(AppHarness::withCases(
              "rules.json", fakeserver::Json::parse(R"({"routes": [
                  {"path": "/help/main", "reply": {"body": {"ok": 1}}},
                  {"path": "/guild/rule", "reply": {"body": {"ok": 1, "data": {"title": "not a list"}}}}
              ]})")))
    {
    }
};

constexpr size_t kLongRows = 30;

// The title row `idx` shows: the last is far longer than its line and shows cut.
std::string longListTitle(size_t idx)
{
    // The last row, index 29, shows kNameChars - 1 letters and an ellipsis, kNameChars characters
    // in all. The others show "T0" to "T28" uncut.
    return idx + 1 == kLongRows ? std::string(display::kNameChars - 1, 'T') + "\u2026" : "T" + std::to_string(idx);
}

// Thirty rows of three heights: more than the table shows at once.
fakeserver::Json longList()
{
    fakeserver::Json rows = fakeserver::Json::array();
    for (size_t i = 0; i < kLongRows; ++i) {
        std::string content;
        // The two-character unit is added 0, 30 or 60 times, so the contents run 0, 60, 120
        // characters and then start over with row 3.
        for (size_t n = 0; n < (i % 3) * 30; ++n)
            content += "规则";
        rows.push_back({{"title", i + 1 == kLongRows ? std::string(8000, 'T') : "T" + std::to_string(i)},
                        {"content", content}});
    }
    // The inner braces make "routes" a list with one entry, the same shape as the raw JSON in
    // RuleTipsCtrlNoData.
    return {{"routes", {{{"path", "/help/main"}, {"reply", {{"body", {{"ok", 1}, {"data", rows}}}}}}}}};
}

class RuleTipsCtrlLongList : public RuleTipsCtrlTest {
protected:
    RuleTipsCtrlLongList() : RuleTipsCtrlTest(AppHarness::withCases("rules.json", longList())) {}
};

}  // namespace

TEST_F(RuleTipsCtrlTest, EachKindAsksItsPathWithoutParametersAndShowsItsTitle)
{
    struct Case {
        int kind;
        const char* request;
        std::string title;
        const char* path;                         // the development default of the request
        size_t rows;                              // in the demo world
    };
    const Case cases[] = {
        {1, "mainhelp", langCN("langCN1001090"), "/help/main", 3},
        {2, "wbbawardrule", "奖励规则", "/worldboss/awardrule", 2},
        {3, "act_tanxian_rule", "奖励规则", "/act/tanxianrule", 1},
        {4, "guild_act_boss_award_rule", "奖励规则", "/guild/bossawardrule", 1},
        {5, "guild_rule", "公会争霸", "/guild/rule", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuleTipsCtrl::requestName(c.kind), c.request);
        EXPECT_EQ(RuleTipsCtrl::titleText(c.kind), c.title);
        auto ctrl = openAndWait(c.kind, c.path);
        const auto request = lastRequestTo(c.path);
        EXPECT_EQ(request["path"], c.path) << c.kind;
        EXPECT_EQ(request["params"][0][0], "token") << c.kind << ": only the common parameters";
        EXPECT_NE(m_app.findByText(c.title), nullptr) << c.kind;
        EXPECT_EQ(ctrl->getTable()->numberOfCells(), c.rows) << c.kind;
        ctrl->freeCustomData();
    }
    // Kinds run from 1 to 5; the numbers just outside give empty strings, not an error.
    EXPECT_EQ(RuleTipsCtrl::requestName(6), "");
    EXPECT_EQ(RuleTipsCtrl::titleText(0), "");
    EXPECT_TRUE(m_app.errors().empty());
}

TEST_F(RuleTipsCtrlTest, RowsGrowWithTheirParagraphAndAMissingContentGivesTheBareRow)
{
    auto ctrl = openAndWait(1, "/help/main");
    const auto heights = rowHeights(*ctrl);
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_GT(heights[0], RuleTipsCtrl::kRowBase) << "one line";
    EXPECT_GT(heights[1], heights[0]) << "the long paragraph wraps at 650";
    EXPECT_FLOAT_EQ(heights[2], RuleTipsCtrl::kRowBase) << "no content: an empty paragraph";

    // The table lays the rows at their own heights, the first at the top.
    auto& table = *ctrl->getTable();
    EXPECT_FLOAT_EQ(table.getContainer()->getContentSize().height, heights[0] + heights[1] + heights[2]);
    // Offsets are the rows' lower edges with y pointing up, so the step from row 0 to row 1 is the
    // height of row 1. With heights 100, 160 and 80 the edges lie at 240, 80 and 0, and 240 - 80 =
    // 160.
    EXPECT_FLOAT_EQ(table.offsetFromIndex(0).y - table.offsetFromIndex(1).y, heights[1]);
}

TEST_F(RuleTipsCtrlTest, CloseFreesTheListAndTakesItOffItsStack)
{
    auto& frame = m_app.context().frame();
    for (const int kind : {2, 5}) {
        auto ctrl = RuleTipsCtrl::create(kSize, kind);
        frame.presenModelViewCtrl(ctrl);
        ctrl->closeButtonCallback();
        EXPECT_EQ(ctrl->getParent(), nullptr) << kind;
        EXPECT_TRUE(ctrl->isFreed()) << kind;
        EXPECT_EQ(ctrl->numberOfCellsInTableView(*ctrl->getTable()), 0u) << kind;
    }
}

// The help list as the home tab's help button opens it: pushed on the real tab
// stack of the real main scene, with the second size class.
using RuleTipsOnTheHomeTab = frametest::MainSceneFixture;

TEST_F(RuleTipsOnTheHomeTab, CloseGoesBackToTheRootWithItsTopBar)
{
    const auto root = tabs().topCtrl();
    ASSERT_NE(root, nullptr);
    auto list = RuleTipsCtrl::create(*gameSys().contentSize2, 1);
    m_app.context().frame().pushCtrl(list);
    ASSERT_EQ(tabs().topCtrl(), list);
    EXPECT_FALSE(m_main->headView()->isVisible()) << "the list covers the top bar";
    // Forgets the events of opening and pushing, so the log compared below holds only what closing
    // caused.
    m_log->clear();

    list->closeButtonCallback();
    EXPECT_EQ(tabs().depth(), 1);
    EXPECT_EQ(tabs().topCtrl(), root);
    EXPECT_EQ(root->getParent(), &tabs().contentView()) << "the root shows again";
    // The whole log is compared: the root page enters exactly once and nothing else is logged.
    EXPECT_EQ(*m_log, frametest::Log{"enter:HomeCtrl"});
    EXPECT_TRUE(m_main->headView()->isVisible());
    EXPECT_TRUE(list->isFreed());
    EXPECT_EQ(list->getParent(), nullptr);
}

TEST_F(RuleTipsCtrlLongList, ARowIsHandedOutAgainOnlyForItsOwnIndex)
{
    auto ctrl = openAndWait(1, "/help/main");
    auto& table = *ctrl->getTable();
    ASSERT_EQ(table.numberOfCells(), kLongRows);
    // The distance the list can scroll: the content height less the part in view.
    const float hidden = table.getContainer()->getContentSize().height - table.getViewSize().height;
    ASSERT_GT(hidden, 1000) << "the list must scroll for rows to be recycled";

    // Scroll from the top to the bottom and back; every row shown is its own.
    std::map<std::shared_ptr<engine::Node>, size_t> owner;   // held, so no address is reused
    for (int pass = 0; pass < 2; ++pass) {
        // Running 150 past the end makes the last step land on the edge itself. With hidden at
        // 1000 the steps go 0, 150 and so on to 900, then 1050, which std::min brings back to
        // 1000.
        for (float scrolled = 0; scrolled <= hidden + 150; scrolled += 150) {
            const float y = pass == 0 ? std::min(scrolled, hidden) : hidden - std::min(scrolled, hidden);
            // An offset of -hidden shows the first row and 0 shows the last. The first pass takes
            // y from 0 up to hidden, the second takes it back down.
            table.setContentOffset({0, y - hidden});
            for (const size_t idx : table.visibleCellIndices()) {
                engine::TableViewCell* cell = table.cellAtIndex(idx);
                ASSERT_NE(cell, nullptr);
                // emplace leaves an existing entry alone, so it->second stays the index the node
                // was first seen at. A node handed out for another row fails the next check.
                const auto [it, fresh] = owner.emplace(cell->shared_from_this(), idx);
                EXPECT_EQ(it->second, idx) << "a row built for " << it->second << " shown at " << idx;
                EXPECT_NE(engine::NodeQuery::findByText(*cell, longListTitle(idx)), nullptr) << idx;
                EXPECT_FLOAT_EQ(cell->getContentSize().height, ctrl->cellSizeForTable(table, idx).height) << idx;
            }
        }
    }
    // A node stands for one index only, so thirty rows seen need at least thirty nodes. More are
    // allowed, as a row may be built again for its own index.
    EXPECT_GE(owner.size(), kLongRows);
}

TEST_F(RuleTipsCtrlNoData, AReplyWithoutAListGivesAnEmptyTable)
{
    const std::pair<int, const char*> kinds[] = {{1, "/help/main"}, {5, "/guild/rule"}};
    for (const auto& [kind, path] : kinds) {
        auto ctrl = openAndWait(kind, path);
        EXPECT_EQ(ctrl->getTable()->numberOfCells(), 0u) << kind;
        EXPECT_EQ(ctrl->getTable()->getContainer()->getContentSize().height, 0) << kind;
    }
    EXPECT_TRUE(m_app.errors().empty());
}
