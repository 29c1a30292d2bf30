// The slot and support pickers on the real team tab's stack against the demo
// world's team-tab role: list and pick bodies, titles, the pop to the root a
// moment after a success, a failed pick, and the callback mode.
#include "app/cards/CardDetailCtrl.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/ReplaceEquip1Ctrl.h"
#include "app/items/ReplaceEquipCtrl.h"
#include "app/items/support/ItemsWorld.h"
#include "app/team/support/TeamWorld.h"
#include "app/widgets/item/EquipCell.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;
using hometest::kBound;

// A support list without a title, and a stone pick that fails.
fakeserver::Json pickerCases()
{
    using J = fakeserver::Json;
    J routes = J::array();
    // The route matches position 5, so a support list asked for position 2 still gets the demo
    // world's two members and title. This reply has an info text but no title key and an empty
    // list.
    routes.push_back({{"path", "/card/choose_card_list_team_support"}, {"params", {{"_sid", "2"}, {"position", "5"}}},
                      {"reply", {{"body", {{"ok", 1}, {"data", {{"list", J::array()}, {"info", "nobody"}}}}}}}});
    // Refuses bid 8202, the stone in the second row, with ok 0. Bid 8201 in the first row does not
    // match, so a pick of row 0 still succeeds in the same world.
    routes.push_back({{"path", "/card/do_active"}, {"params", {{"_sid", "2"}, {"type", "4"}, {"bid", "8202"}}},
                      {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "full"}}}}}}}});
    return {{"routes", routes}};
}

class Pickers : public teamtest::TeamWorld {
protected:
    Pickers() : TeamWorld({750, 1334}, false, pickerCases()) {}

    // Creates the screen by its registered name, pushes it on the tab's stack and waits for its
    // list request. The reference holds while the stack keeps the picker, and a successful pick
    // pops it, so the tests open a new picker after one.
    template <class T = ReplaceEquipCtrl>
    T& openPicker(ScreenName name, const Json& args)
    {
        const std::string path = name == screen::ReplaceEquip1Ctrl ? "/card/choose_card_list_team_support"
                                                                          : "/card/choose_card_list";
        // Counted before the push, because a test may open several pickers on the same path: with
        // one list request already recorded, the wait below asks for a second instead of passing
        // at once on the first.
        const size_t asked = requestsTo(path);
        ScreenRegistry::Request request;
        request.size = gameSys().contentSize2;
        request.args = args;
        TabBarController::pushCtrl(app.context().screens().create(name, request));
        EXPECT_TRUE(waitForRequests(path, asked + 1));
        app.advance(0.2);
        auto* picker = dynamic_cast<T*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(picker, nullptr);
        return *picker;
    }
    // Taps row `index`'s button; the recorded pick request.
    fakeserver::Json pickRow(ReplaceEquipCtrl& picker, size_t index, const std::string& path = "/card/do_active")
    {
        auto* cell = dynamic_cast<EquipCell*>(picker.tableView()->cellAtIndex(index));
        EXPECT_NE(cell, nullptr);
        // ASSERT_NE needs a function that returns void, so the helper records the failure with
        // EXPECT_NE and leaves by hand before the button would be read through a null cell.
        if (!cell)
            return {};
        const size_t sent = requestsTo(path);
        app.tap(*cell->rightButton());
        EXPECT_TRUE(app.runUntil([&] { return requestsTo(path) > sent; }, kBound));
        return app.requests().back();
    }
    static Json stonePicker(int subPosition)
    {
        return {{"showType", 3},
                {"parmter", {{"type", 4}, {"sub_position", subPosition}, {"position", 1}, {"cid", 312}}},
                {"position", 1}};
    }
};

// Compares what each of three pickers was opened with to what its pick sends. The support picker
// is given sub_position 3 and still leaves it out, so its presence in parmter is not enough to
// send it.
TEST_F(Pickers, PickBodiesCarryTypeBidPositionAndSubPositionOnlyForStones)
{
    openTab(0);
    ReplaceEquipCtrl& stones = openPicker(screen::ReplaceEquipCtrl, stonePicker(2));
    EXPECT_EQ(param(app.requests().back(), "sub_position"), "2") << "the list body is parmter unchanged";
    EXPECT_EQ(param(app.requests().back(), "cid"), "312");
    const auto stone = pickRow(stones, 0);
    EXPECT_EQ(param(stone, "type"), "4");
    EXPECT_EQ(param(stone, "bid"), "8201");
    EXPECT_EQ(param(stone, "position"), "1");
    EXPECT_EQ(param(stone, "sub_position"), "2");
    // The list request carried cid 312, so its absence here shows that the pick builds a body of
    // its own instead of passing parmter on.
    EXPECT_EQ(param(stone, "cid"), "<none>");
    // Gives the delayed pop after the successful pick time to finish, so the next picker is not
    // pushed over one that is about to go.
    app.advance(0.5);

    ReplaceEquipCtrl& equipment = openPicker(
        screen::ReplaceEquipCtrl, {{"showType", 3},
                             {"parmter", {{"type", 3}, {"equip_type", 2}, {"position", 1}, {"cid", 312}}},
                             {"position", 1}});
    const auto blade = pickRow(equipment, 0);
    EXPECT_EQ(param(blade, "type"), "3");
    EXPECT_EQ(param(blade, "position"), "1");
    for (const char* absent : {"sub_position", "equip_type", "cid"})
        EXPECT_EQ(param(blade, absent), "<none>") << absent;
    app.advance(0.5);

    ReplaceEquipCtrl& support = openPicker<ReplaceEquip1Ctrl>(
        screen::ReplaceEquip1Ctrl, {{"showType", 1}, {"parmter", {{"type", 1}, {"position", 2}, {"sub_position", 3}}},
                              {"position", 2}});
    const auto member = pickRow(support, 0, "/card/do_active_team_support");
    EXPECT_EQ(param(member, "type"), "1");
    EXPECT_EQ(param(member, "bid"), "6301");
    EXPECT_EQ(param(member, "position"), "2");
    EXPECT_EQ(param(member, "sub_position"), "<none>");
}

TEST_F(Pickers, TitlesAndButtonKindsFollowTheShowType)
{
    struct Case {
        int showType;
        const char* title;
        int kind;
    };
    // Show types 2, 3 and 4 share a title and button kind 2, while 1 and 10 have their own. Show
    // type 0 has no button kind of its own: it takes the same title as 2 to 4 but gives kind 0.
    const Case cases[]{{1, "langCN1001076", 1}, {2, "langCN1001140", 2}, {3, "langCN1001140", 2},
                       {4, "langCN1001140", 2}, {10, "langCN1001141", 6}, {0, "langCN1001140", 0}};
    for (const Case& c : cases) {
        const ReplaceEquipCtrl slot({750, 1000}, {{"showType", c.showType}}, 1);
        EXPECT_EQ(slot.titleText(), langCN(c.title)) << c.showType;
        EXPECT_EQ(ReplaceEquipCtrl::buttonKind(c.showType), c.kind) << c.showType;
        const ReplaceEquip1Ctrl support({750, 1000}, {{"showType", c.showType}}, 1);
        // Show type 1 is the one case here where the two classes differ: the support picker starts
        // with no title and waits for the reply to bring one.
        EXPECT_EQ(support.titleText(), c.showType == 1 ? std::string() : langCN(c.title)) << c.showType;
    }
}

TEST_F(Pickers, TheSupportTitleComesFromTheReplyAndStaysEmptyWithoutOne)
{
    openTab(0);
    ReplaceEquipCtrl& titled = openPicker<ReplaceEquip1Ctrl>(
        screen::ReplaceEquip1Ctrl, {{"showType", 1}, {"parmter", {{"type", 1}, {"position", 2}}}, {"position", 2}});
    EXPECT_EQ(titled.titleLabel()->getString(), "选择助阵");
    EXPECT_EQ(titled.tableView()->numberOfCells(), 2u);
    EXPECT_EQ(titled.infoLabel()->getString(), "");

    // Pushed above the first picker, which stays on the stack. Position 5 hits the route from
    // pickerCases, so the label stays empty instead of falling back to a default title.
    ReplaceEquipCtrl& untitled = openPicker<ReplaceEquip1Ctrl>(
        screen::ReplaceEquip1Ctrl, {{"showType", 1}, {"parmter", {{"type", 1}, {"position", 5}}}, {"position", 5}});
    EXPECT_EQ(untitled.titleLabel()->getString(), "");
    EXPECT_EQ(untitled.tableView()->numberOfCells(), 0u);
    EXPECT_EQ(untitled.infoLabel()->getString(), "nobody");
}

TEST_F(Pickers, AFailedPickKeepsThePickerAndItsRows)
{
    openTab(0);
    ReplaceEquipCtrl& picker = openPicker(screen::ReplaceEquipCtrl, stonePicker(2));
    pickRow(picker, 1);
    // Three times the 0.2 s after which a successful pick pops, so a pop started by mistake would
    // have happened by now.
    app.advance(0.6);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), &picker);
    EXPECT_EQ(picker.rows().size(), 2u);
    EXPECT_EQ(picker.tableView()->numberOfCells(), 2u);
}

TEST_F(Pickers, CallbackModeHandsTheRecordOverAndSendsNothing)
{
    openTab(0);
    Json picked;
    // The fourth argument, a callback, turns a pick into a hand-over of the row's record. The
    // lambda writes to picked by reference, so picked is declared before the picker.
    auto picker = BaseCtrl::create<ReplaceEquipCtrl>(gameSys().contentSize2.value_or(engine::Size{750, 1100}),
                                                     Json{{"showType", 10}, {"parmter", {{"type", 4}}}}, 1,
                                                     [&picked](const Json& record) { picked = record; });
    TabBarController::pushCtrl(picker);
    ASSERT_TRUE(waitForRequests("/card/choose_card_list", 1));
    app.advance(0.2);
    auto* cell = dynamic_cast<EquipCell*>(picker->tableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rightButton()->getTag(), 6);
    app.tap(*cell->rightButton());
    app.advance(0.5);
    EXPECT_EQ(readInt(picked, "bid"), 8201);
    EXPECT_EQ(requestsTo("/card/do_active"), 0u);
    EXPECT_EQ(TabBarController::popCount(), 1) << "the picker went";
}

// The real path: the detail page's replace, a stone picker above it, a pick; the
// team's new stone comes through the reply's team and the tab is back at its root.
TEST_F(Pickers, ASuccessfulPickFromTheDetailPageReturnsToTheTeamRootAMomentLater)
{
    TeamCtrl& screen = openTab(0);
    (void)screen;
    ScreenRegistry::Request detail;
    detail.args = {{"card", {{"type", 1}, {"bid", 6001}}}, {"buttons", Json::array({3})}};
    TabBarController::pushCtrl(app.context().screens().create(screen::CardDetailCtrl, detail));
    app.advance(0.3);
    size_t teamEvents = 0;
    auto listener = app.runtime().getEventDispatcher().addCustomEventListener(
        NEED_UPDATE_TEAM, [&teamEvents](const engine::NamedEvent&) { ++teamEvents; });

    ReplaceEquipCtrl& picker = openPicker(screen::ReplaceEquipCtrl, stonePicker(2));
    // The team root, the detail page and the picker. The drop to 1 below means that the pick
    // removed both upper screens, not just its own.
    ASSERT_EQ(TabBarController::popCount(), 3);
    pickRow(picker, 0);
    app.advance(0.1);
    EXPECT_EQ(TabBarController::getTopCtrl().get(), &picker) << "still there before 0.2 s";
    app.advance(0.3);
    EXPECT_EQ(TabBarController::popCount(), 1);
    EXPECT_NE(dynamic_cast<TeamCtrl*>(TabBarController::getTopCtrl().get()), nullptr);
    EXPECT_GE(teamEvents, 1u);
    // Reads the first team member's stone map, whose keys are the sub-positions as text: the
    // picker opened for sub-position 2 put bid 8201 under key 2.
    EXPECT_EQ(readInt(field(field(element(field(USER_DATA(), "team"), 0), "stone"), "2"), "bid"), 8201);
    // The listener holds a reference to teamEvents, a local of this test, so it has to go before
    // the test returns.
    app.runtime().getEventDispatcher().removeEventListener(listener);
}

}  // namespace
