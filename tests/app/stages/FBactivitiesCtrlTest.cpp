// The activity stage list: its rows (background by sort, art or placeholder, the
// fights left from STAGEDATA, unclamped), its information text, a row tap that
// opens the activity modal once, and the sub-list asked with the given parameters.
#include "StageTabWorld.h"

#include "app/core/FrameServices.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/FBactivitiesCell.h"
#include "app/stages/FBactivitiesCtrl.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace stagetest {
namespace {

// A name far longer than its slot, and what the slot shows of it.
const std::string kLongName(8000, 'D');
// The ellipsis counts as one character although it is three bytes in UTF-8, so the cut name has
// exactly kNameChars characters.
const std::string kCutName = std::string(display::kNameChars - 1, 'D') + "\u2026";

// The rows go from complete to nearly empty: an art number, an art number of 0, none at all, a
// sort outside 1 to 3, and a row with nothing but its id, which has to be drawn from defaults.
const Json kRows = Json::array({
    {{"id", 301}, {"name", "Gold Rush"}, {"ico", 330}, {"sort", 1}, {"open", 1}},
    {{"id", 302}, {"name", kLongName}, {"ico", 0}, {"sort", 2}, {"open", 1}},
    {{"id", 303}, {"name", "Trial"}, {"sort", 3}, {"open", 0}},
    {{"id", 304}, {"sort", 9}},
    {{"id", 305}},
});

class FBactivitiesCtrlTest : public StageTabTest {
protected:
    FBactivitiesCtrlTest()
        : StageTabTest(Json::array({
              [] {
                  // The route is narrowed to parent_id 31, so that request gets the five rows and
                  // one without the parameter gets the empty list below. The value is text here
                  // although the tests pass the number 31, as it is sent as a string.
                  Json r = listRoute("/game/stage_act_sub_list", {{"list", kRows}});
                  r["params"] = {{"parent_id", "31"}};
                  return r;
              }(),
              listRoute("/game/stage_act_sub_list", {{"list", Json::array()}, {"info", "Nothing today"}}),
              listRoute("/game/stage_act_info", {{"id", 303}, {"name", kLongName}, {"sweep", 2}, {"times", 1}, {"t_times", 2}}),
          }))
    {
        app.runtime().replaceScene(createScene(engine::Node::create<engine::Node>()));
        app.advance(0.1);
    }
    std::shared_ptr<FBactivitiesCtrl> open(const Json& args)
    {
        ScreenRegistry::Request request;
        request.size = engine::Size{750, 1100};
        request.args = args;
        auto node = AppContext::get().screens().create(screen::FBactivitiesCtrl, request);
        auto list = std::dynamic_pointer_cast<FBactivitiesCtrl>(node);
        EXPECT_NE(list, nullptr);
        AppContext::get().frame().presenModelViewCtrl(node);
        app.advance(0.3);
        return list;
    }
    // Gives null when the table has no cell for the row, as dynamic_cast passes a null pointer on;
    // callers check before they use it.
    [[nodiscard]] static FBactivitiesCell* row(FBactivitiesCtrl& list, size_t idx)
    {
        return dynamic_cast<FBactivitiesCell*>(list.tableView()->cellAtIndex(idx));
    }
};

// Fights left are the total less the row's entry in act_times. With a total of 2, one fight leaves
// 1/2, no entry leaves 2/2, and five fights show -3/2, since the number is not held at zero.
TEST_F(FBactivitiesCtrlTest, RowsDrawTheirBackgroundArtAndFightsLeft)
{
    STAGEDATA() = {{"act_times", {{"301", 1}, {"302", 5}}}};
    auto list = open(Json{{"parent_id", 31}});
    ASSERT_TRUE(app.runUntil([&] { return list->tableView()->numberOfCells() == 5; }, kBound));
    EXPECT_EQ(apptest::param(requestsTo("/game/stage_act_sub_list")[0], "parent_id"), "31");
    EXPECT_EQ(list->infoLabel()->getString(), "");
    struct Case {
        int background;
        bool art;
        const char* left;
    };
    // The background runs against the sort: 1, 2 and 3 give 3, 2 and 1. A sort of 9 falls back to
    // 1, and a missing sort is drawn like sort 1, with background 3.
    const Case cases[] = {{3, true, "1/2"}, {2, false, "-3/2"}, {1, false, "2/2"}, {1, false, "2/2"}, {3, false, "2/2"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        FBactivitiesCell* cell = row(*list, i);
        if (!cell)
            continue;                             // below the view
        EXPECT_EQ(cell->content()->getChildByName("rowBackground")->getTag(), cases[i].background);
        EXPECT_EQ(app.findByName("rowArt") != nullptr || !cases[i].art, true);
        auto* clip = cell->content()->getChildByName("artClip");
        ASSERT_NE(clip, nullptr);
        EXPECT_NE(clip->getChildByName(cases[i].art ? "rowArt" : "rowPlaceholder"), nullptr);
        EXPECT_EQ(cell->timesLabel()->getString(), langCN("langCN1001222") + cases[i].left);
        EXPECT_EQ(readInt(cell->row(), "type"), 1) << "a row without type is given 1";
    }
    // The loop passes over rows that have no cell, so row 1 is checked here before its title is
    // read.
    ASSERT_NE(row(*list, 1), nullptr);
    EXPECT_EQ(row(*list, 0)->titleLabel()->getString(), "Gold Rush");
    EXPECT_EQ(row(*list, 1)->titleLabel()->getString(), kCutName) << "a long name is cut to its slot";
}

TEST_F(FBactivitiesCtrlTest, AnEmptyListShowsItsInfoAndARowTapOpensTheActivityModalOnce)
{
    // An empty object still sends the request, without parent_id. The null Json passed further
    // down sends none, so the two must not be treated alike.
    auto empty = open(Json::object());
    ASSERT_TRUE(app.runUntil([&] { return empty->infoLabel()->getString() == "Nothing today"; }, kBound));
    EXPECT_EQ(empty->tableView()->numberOfCells(), 0u);
    AppContext::get().frame().dismissAllModelViewCtrl();

    auto idle = open(Json());
    EXPECT_TRUE(requestsTo("/game/stage_act_sub_list").size() == 1u) << "no parameters: no request";
    // Content can be set without a request: the five rows come straight from this call.
    idle->setContentData({{"list", kRows}});
    ASSERT_EQ(idle->tableView()->numberOfCells(), 5u);
    // Row 2 is activity 303, whose open is 0. The cell does not refuse the tap; the details are
    // asked for all the same.
    FBactivitiesCell* closed = row(*idle, 2);
    ASSERT_NE(closed, nullptr);
    app.tap(*closed);
    app.tap(*closed);
    ASSERT_TRUE(app.runUntil([&] { return CopyDetailCtrl::live() != nullptr; }, kBound));
    // The connecting state has to end once the reply has opened the modal, or the list would stay
    // marked as busy.
    EXPECT_FALSE(idle->isConnecting());
    EXPECT_EQ(requestsTo("/game/stage_act_info").size(), 1u) << "a closed row still asks, once";
    EXPECT_EQ(apptest::param(requestsTo("/game/stage_act_info")[0], "id"), "303");
    auto modal = CopyDetailCtrl::live();
    // CopyDetailCtrl also shows ordinary copies; isAct marks that this one was opened for an
    // activity.
    EXPECT_TRUE(modal->isAct);
    EXPECT_EQ(modal->getTag(), FBactivitiesCtrl::kStageModalTag);
    auto* title = dynamic_cast<engine::Label*>(modal->getChildByName("stageTitle"));
    ASSERT_NE(title, nullptr);
    // The row's own name is "Trial", so the cut long name also proves that the title comes from
    // the reply and not from the row.
    EXPECT_EQ(title->getString(), kCutName) << "the reply's long name is cut to the title's slot";
}

// The action runs on a plain placeholder screen, so opening the list depends on the action's data
// and not on the stage tab. The parm object becomes the list's parameters.
TEST_F(FBactivitiesCtrlTest, Code421SendsItsParmAsTheSubListsParameters)
{
    auto host = BaseCtrl::create<PlaceholderScreen>("Host", Json(), std::nullopt);
    app.runtime().getRunningScene()->addChild(host);
    host->executeAction({{"action", 2}, {"url", 421}, {"parm", {{"parent_id", 31}}}});
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/game/stage_act_sub_list").size() == 1; }, kBound));
    EXPECT_EQ(apptest::param(requestsTo("/game/stage_act_sub_list")[0], "parent_id"), "31");
    app.advance(0.3);
    auto* list = dynamic_cast<FBactivitiesCtrl*>(app.findByName("FBactivitiesCtrl"));
    ASSERT_NE(list, nullptr);
    // Five rows come only with the reply for parent_id 31, so the count confirms the parameter a
    // second time.
    EXPECT_EQ(list->tableView()->numberOfCells(), 5u);
}

}  // namespace
}  // namespace stagetest
