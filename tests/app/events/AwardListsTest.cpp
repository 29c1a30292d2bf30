// The login and level reward lists from the home's icons 2 and 3 over the real
// main scene and modal stack against the demo world: the claim control by
// state, claims and their marks across scrolling, the confirmed follow-up of
// the login list, and the reward faces of a level row.
#include "app/core/AppContext.h"
#include "app/core/request/ServerApi.h"
#include "app/events/awards/LandingAwardCell.h"
#include "app/events/awards/LandingAwardCtrl.h"
#include "app/events/awards/LevelAwardCell.h"
#include "app/events/awards/LevelAwardCtrl.h"
#include "app/widgets/face/NameFace.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include "app/shops/support/MallWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The grey state may sit on a part of a button, so its nodes are searched and one grey node is
// enough.
bool anyGrey(engine::Node& node)
{
    return !engine::NodeQuery::findAll(node, [](const engine::Node& n) { return n.isGrey(); }).empty();
}

// What a row's claim control shows.
enum class Control { None, Greyed, Button, Mark };

// The order of the tests matters: no node means no control, a node that is not a button is the
// claimed mark, and only a button is asked whether it is grey. A greyed control is therefore still
// a button and can be tapped.
Control controlOf(const AwardCell& cell)
{
    engine::Node* node = cell.stateNode();
    if (!node)
        return Control::None;
    if (!dynamic_cast<UIButton*>(node))
        return Control::Mark;
    return anyGrey(*node) ? Control::Greyed : Control::Button;
}

class AwardLists : public malltest::MallWorld {
protected:
    explicit AwardLists(AppHarness::Options options = AppHarness::demoWorld()) : MallWorld(std::move(options)) {}
    template <class List>
    List& openList(int icon, const std::string& path)
    {
        // The home is opened for the first list; a test that already called open() keeps its
        // scene.
        if (!HomeCtrl::live())
            open();
        // The count is taken before the tap and the wait asks for one more, so an earlier request
        // to the same path cannot satisfy it.
        const size_t before = requestsTo(path);
        app.tap(*HomeCtrl::live()->topIcon(icon));
        EXPECT_TRUE(waitForRequests(path, before + 1));
        auto* list = malltest::modalOf<List>(*main);
        EXPECT_NE(list, nullptr);
        return *list;
    }
    LandingAwardCtrl& openLogin() { return openList<LandingAwardCtrl>(2, "/award/login_award_list"); }
    LevelAwardCtrl& openLevel() { return openList<LevelAwardCtrl>(3, "/award/level_award_list"); }

    // Scrolls row `index` into the top of the list and returns its cell.
    template <class Cell>
    Cell* row(AwardListCtrl& list, size_t index)
    {
        // The pointer is good for the moment only: the table lets go of rows that scroll out of
        // sight, so the tests ask for the cell again after a claim or a scroll. A cell of another
        // type gives null.
        return dynamic_cast<Cell*>(malltest::showCell(app, list, *list.getTable(), index));
    }
    // Taps the claim control, greyed or not, and waits for the request. The function returns void
    // because the ASSERT macros need that; a failed one leaves this helper, and the calling test
    // goes on.
    void claim(AwardCell* cell, const std::string& path)
    {
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->stateNode(), nullptr);
        const size_t before = requestsTo(path);
        app.tap(*cell->stateNode());
        ASSERT_TRUE(waitForRequests(path, before + 1));
        // The wait above ends with the request; these frames let its answer reach the row.
        app.advance(0.2);
    }
};

TEST_F(AwardLists, BothRowsShowTheControlOfTheirState)
{
    open();
    struct Case {
        const char* name;
        Json status;
        Control control;
    };
    // Status 1 is greyed, 2 can be claimed and 3 is marked as taken. An unknown number such as 7
    // is drawn like 1, and a number sent as text counts as the number.
    const std::vector<Case> cases{{"absent", nullptr, Control::None},   {"0", 0, Control::None},
                                  {"1", 1, Control::Greyed},            {"2", 2, Control::Button},
                                  {"3", 3, Control::Mark},              {"7", 7, Control::Greyed},
                                  {"as text", "2", Control::Button}};
    // Both cells stand directly in the scene without a list behind them. They are reused for all
    // the cases, so setData must also clear away the control of the case before.
    auto login = engine::Node::create<LandingAwardCell>(engine::Size{700, LandingAwardCell::kRowHeight},
                                                        std::weak_ptr<engine::Node>());
    auto level = engine::Node::create<LevelAwardCell>(engine::Size{700, LevelAwardCell::kRowHeight});
    app.runtime().getRunningScene()->addChild(login, 50);
    app.runtime().getRunningScene()->addChild(level, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json record{{"id", 1}, {"type", 9}, {"ico", 1001}, {"sort", 2}, {"title", "Day 1"}};
        // A null in the table stands for a record without the key, not for a status that is null.
        if (!c.status.is_null())
            record["status"] = c.status;
        login->setData(record, {}, {}, {});
        level->setData(record, {}, {}, {});
        EXPECT_EQ(controlOf(*login), c.control);
        EXPECT_EQ(controlOf(*level), c.control);
        if (c.control != Control::None) {
            const float half = login->stateNode()->getContentSize().width / 2;
            // The control keeps its right edge 20 from the end of the 700 wide row: one that is
            // 100 wide would have its centre at 630.
            EXPECT_FLOAT_EQ(login->stateNode()->getPosition().x, 700 - 20 - half);
            EXPECT_FLOAT_EQ(login->stateNode()->getPosition().y, LandingAwardCell::kRowHeight / 2);
            EXPECT_EQ(level->stateNode()->getName(), "rightBt");
            // Half of the height less 60 puts this control 30 below the middle of the row, while
            // the login row's control stands exactly in the middle.
            EXPECT_FLOAT_EQ(level->stateNode()->getPosition().y, (LevelAwardCell::kRowHeight - 60) / 2);
        }
    }
    login->setData(Json::object(), {}, {}, {});
    EXPECT_EQ(login->titleLabel()->getString(), "") << "a row without a title";
}

TEST_F(AwardLists, LoginClaimsAreSentAndTheirMarksSurviveScrolling)
{
    LandingAwardCtrl& list = openLogin();
    ASSERT_EQ(list.getTable()->numberOfCells(), 8u);
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 0)), Control::Mark);

    claim(row<LandingAwardCell>(list, 1), "/award/get_award_login");
    // Row 1 holds the record with id 2: the request carries the record's id, not the row's index.
    EXPECT_EQ(lastParam("/award/get_award_login", "award_type"), "1");
    EXPECT_EQ(lastParam("/award/get_award_login", "id"), "2");
    // The claim is written into the list's own rows, from which cells are drawn later.
    EXPECT_EQ(list.rows()[1]["status"], 3);
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 1)), Control::Mark);

    // Away to the last row and back: the row is drawn again from the list's rows.
    claim(row<LandingAwardCell>(list, 7), "/award/get_award_login");
    EXPECT_EQ(lastParam("/award/get_award_login", "id"), "8");
    // With the cell gone from the table, the mark checked next has to come from the list's rows
    // and not from a node that stayed alive.
    EXPECT_EQ(list.getTable()->cellAtIndex(1), nullptr) << "scrolled out of sight";
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 1)), Control::Mark);
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 7)), Control::Mark);

    // The greyed button still sends; its refusal leaves the row as it was.
    claim(row<LandingAwardCell>(list, 3), "/award/get_award_login");
    EXPECT_EQ(lastParam("/award/get_award_login", "id"), "4");
    // The status changes only on a granted claim. The refusal shows its message and does not count
    // as an app error.
    EXPECT_EQ(list.rows()[3]["status"], 1);
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 3)), Control::Greyed);
    EXPECT_NE(app.findByText("Come back tomorrow."), nullptr);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(AwardLists, AConfirmedLoginClaimMarksTheRememberedRowAndKeepsTheOffset)
{
    LandingAwardCtrl& list = openLogin();
    claim(row<LandingAwardCell>(list, 2), "/award/get_award_login");
    EXPECT_EQ(list.rows()[2]["status"], 2) << "refused until confirmed";
    // Taken before the confirmation, because the row() call at the end scrolls the table itself.
    const engine::Vec2 offset = list.getTable()->getContentOffset();
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr);
    app.tap(*confirm);
    // Two requests in all: the first claim and its repeat, which carries sure=1.
    ASSERT_TRUE(waitForRequests("/award/get_award_login", 2));
    app.advance(0.2);
    EXPECT_EQ(lastParam("/award/get_award_login", "sure"), "1");
    // The follow-up's answer reaches the list apart from the first claim, so the list must still
    // know which row was tapped.
    EXPECT_EQ(list.rows()[2]["status"], 3);
    EXPECT_EQ(list.getTable()->getContentOffset(), offset);
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 2)), Control::Mark);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(AwardLists, AForeignFollowUpOrOneBeforeAnyClaimMarksNothing)
{
    LandingAwardCtrl& list = openLogin();
    // The path is the one a real claim uses, so a matching path alone must not mark a row while
    // none is remembered.
    const std::string claimPath = AppContext::get().serverApi()["get_award_login"];
    const Json before = list.rows();
    list.requestFinishAlertCallback(Json::object(), claimPath);
    app.advance(0.1);
    EXPECT_EQ(list.rows(), before) << "before any claim";

    // Day 6's popup asks another path; its answer leaves the remembered row alone.
    claim(row<LandingAwardCell>(list, 5), "/award/get_award_login");
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr);
    app.tap(*confirm);
    ASSERT_TRUE(waitForRequests("/activity/festival_girl", 1));
    app.advance(0.2);
    // A row is remembered here, but the answer belongs to another path. Both have to fit before a
    // row is marked.
    EXPECT_EQ(list.rows()[5]["status"], 2);
    EXPECT_EQ(controlOf(*row<LandingAwardCell>(list, 5)), Control::Button);
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(AwardLists, LevelRowsPlaceTheirRewardsClaimAndShowAFaceTip)
{
    LevelAwardCtrl& list = openLevel();
    ASSERT_EQ(list.getTable()->numberOfCells(), 5u);
    LevelAwardCell* cell = row<LevelAwardCell>(list, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->rewards().size(), 4u);
    // The four rewards stand 120 apart, starting at 90.
    const std::vector<float> xs{90, 210, 330, 450};
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_FLOAT_EQ(cell->rewards()[i]->getPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(cell->rewards()[i]->getPosition().y, 90);
    }
    EXPECT_TRUE(row<LevelAwardCell>(list, 3)->rewards().empty()) << "a row without award";

    claim(row<LevelAwardCell>(list, 1), "/award/get_award_level");
    // The row at index 1 has the id 20, so sending the index by mistake would show here.
    EXPECT_EQ(lastParam("/award/get_award_level", "id"), "20");
    EXPECT_EQ(list.rows()[1]["status"], 3);
    EXPECT_EQ(controlOf(*row<LevelAwardCell>(list, 1)), Control::Mark);

    // The cell is fetched again because the claim may have redrawn the row, and its rewards with
    // it.
    cell = row<LevelAwardCell>(list, 1);
    app.tap(*cell->rewards()[2]->face);
    app.advance(0.2);
    auto* tip = dynamic_cast<PropsDetialView*>(list.getChildByName("faceTip"));
    ASSERT_NE(tip, nullptr);
    // The tip spans the visible part of the table.
    EXPECT_EQ(tip->getContentSize(), list.getTable()->getViewSize());
    EXPECT_NE(app.findByText("Forges equipment."), nullptr);

    // Closing takes the list off the stack; its rows go with it.
    app.tap(engine::Vec2{20, 20});   // the tip goes with the touch
    app.advance(0.2);
    // A weak pointer lets the test watch the list without keeping it alive. It expires only when
    // no other owner is left, so a callback or timer still holding the list would fail the check.
    // The reference to the list must not be used after the close.
    const std::weak_ptr<engine::Node> held = list.shared_from_this();
    app.tap(*list.getChildByName("closeButton"));
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), 0u);
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(app.errors().empty());
}

// A level row whose title is far longer than its slot.
AppHarness::Options longLevelTitle()
{
    using fakeserver::Json;
    // The title is a single unbroken run of letters, so the cut cannot depend on a space.
    const Json row{{"id", 10}, {"status", 1}, {"title", std::string(8000, 'L')}};
    // Answers the level list with this one row, in the same envelope of ok and data that the
    // screen reads.
    const Json route{{"path", "/award/level_award_list"},
                     {"reply", {{"body", {{"ok", 1}, {"data", {{"list", Json::array({row})}}}}}}}};
    return hometest::demoWith({{"routes", Json::array({route})}});
}

class AwardListLongTitle : public AwardLists {
protected:
    AwardListLongTitle() : AwardLists(longLevelTitle()) {}
};

TEST_F(AwardListLongTitle, ALevelRowsTitleIsCutToItsSlot)
{
    LevelAwardCtrl& list = openLevel();
    LevelAwardCell* cell = row<LevelAwardCell>(list, 0);
    ASSERT_NE(cell, nullptr);
    // The ellipsis takes the place of the last allowed character, so the text has kNameChars
    // characters in all: a limit of 10 would leave nine letters and the ellipsis.
    EXPECT_EQ(cell->titleLabel()->getString(), std::string(display::kNameChars - 1, 'L') + "\u2026");
}

}  // namespace
