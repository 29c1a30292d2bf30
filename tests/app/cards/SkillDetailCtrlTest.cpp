// Skill training and book learning in the demo world, on the real main scene and
// modal stack: opened from home desk 4 it trains with a burst, switches to the
// learning tab, learns a book and takes the market's refresh; the popup
// follow-ups, a failed switch, a row scrolled out, the close callback, and the
// detail page's training button on the team-tab role.
#include "app/cards/SkillDetailCell.h"
#include "app/cards/SkillDetailCell1.h"
#include "app/cards/SkillDetailCtrl.h"
#include "app/cards/SkillLearnPage.h"
#include "app/cards/CardDetailCtrl.h"
#include "app/core/MarketRefreshView.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/frame/HomeCtrl.h"
#include "app/widgets/face/NameFace.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "app/frame/TabBarController.h"
#include "app/team/TeamCtrl.h"
#include "app/team/TeamListView.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"
#include "app/frame/support/HomeWorld.h"
#include "app/team/support/TeamWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::param;
using hometest::kBound;

// Reduces cards to their cid as text and keeps their order, so a number such as 312 compares as
// "312" and a test can check content and order of a strip in one step.
std::vector<std::string> cids(const std::vector<Json>& cards)
{
    std::vector<std::string> out;
    for (const Json& card : cards)
        out.push_back(toText(field(card, "cid")));
    return out;
}

// Checks the choice without a screen: which team cards make up the strip, and which card the page
// is asked for. The two answers are separate, because a card can be selected without being in the
// strip.
TEST(SkillCandidates, TheStripAndTheSelectedCardFollowTheGivenCardAndTheTeam)
{
    // A card qualifies when its status is 0 or absent and its skill_config is not 0. That leaves
    // 312, 305 and 308: positions 3 and 4 fail on status 1 and 2, position 5 on its skill_config,
    // while a skill_config of 2 counts like 1.
    const Json team = Json::array({
        {{"position", 1}, {"bid", 5001}, {"cid", 312}, {"skill_config", 1}},           // status absent: filled
        {{"position", 2}, {"bid", 5002}, {"cid", 305}, {"status", 0}, {"skill_config", 1}},
        {{"position", 3}, {"bid", 5003}, {"cid", 307}, {"status", 1}, {"skill_config", 1}},
        {{"position", 4}, {"bid", 5004}, {"cid", 329}, {"status", 2}, {"skill_config", 1}},
        {{"position", 6}, {"bid", 5006}, {"cid", 308}, {"status", 0}, {"skill_config", 2}},
        {{"position", 5}, {"bid", 5005}, {"cid", 330}, {"status", 0}, {"skill_config", 0}},
    });
    // Index 5 counts from zero and picks the last entry, position 5, whose skill_config is 0. The
    // team made from it has one card and none that qualifies.
    const Json unqualified = Json::array({element(team, 5)});
    struct Case {
        const char* what;
        Json card;
        Json team;
        std::vector<std::string> strip;
        std::string bid;                          // "" when none is sent
    };
    // In the second case the given card has cid 305 and no bid, yet the selected bid is 5002: the
    // team's record takes its place, and 305 moves from second to first in the strip. The first
    // case keeps the given card itself, as the team has no such cid, and puts 900 before the three
    // others.
    const std::vector<Case> cases{
        {"a card outside the team stands first", {{"bid", 9001}, {"cid", 900}, {"position", 0}}, team,
         {"900", "312", "305", "308"}, "9001"},
        {"a qualifying team card moves to the front and stands for the given one",
         {{"cid", 305}, {"position", 2}, {"name", "given"}}, team, {"305", "312", "308"}, "5002"},
        {"a card the detail page hands over without a position is its team record",
         {{"bid", 5001}, {"cid", 312}}, team, {"312", "305", "308"}, "5001"},
        {"none given: the first qualifying card, in slot order", Json(), team, {"312", "305", "308"}, "5001"},
        {"none given and nothing qualifying: nothing framed", Json(), unqualified, {}, ""},
        {"a given team card that does not qualify is selected but not shown",
         {{"bid", 5005}, {"cid", 330}, {"position", 5}}, team, {"312", "305", "308"}, "5005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chosen = SkillDetailCtrl::chooseCandidates(c.card, c.team);
        EXPECT_EQ(cids(chosen.strip), c.strip);
        EXPECT_EQ(toText(field(chosen.selected, "bid")), c.bid);
    }
}

// The demo player's home with the skill screen's refresh events recorded.
class SkillWorld : public hometest::HomeWorld {
protected:
    explicit SkillWorld(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options))
    {
        // Writes an event as its name, a colon and its text. One without a string payload ends at
        // the colon, which is why the tests expect "need_refresh_detail:" beside
        // "need_refresh_equipList:1".
        auto record = [this](const engine::NamedEvent& event) {
            const auto* data = event.data<std::string>();
            events.push_back(event.getName() + ":" + (data ? *data : ""));
        };
        auto& dispatcher = app.runtime().getEventDispatcher();
        m_listeners = {dispatcher.addCustomEventListener(MY_CUSTOM_EVENT::need_refresh_detail, record),
                       dispatcher.addCustomEventListener(MY_CUSTOM_EVENT::need_refresh_equipList, record)};
    }
    ~SkillWorld() override
    {
        // The listeners capture this fixture, so they are taken off the dispatcher before the
        // fixture goes. Otherwise a later event would write into an events list that no longer
        // exists.
        for (const auto& listener : m_listeners)
            app.runtime().getEventDispatcher().removeEventListener(listener);
    }

    // Uses EXPECT because a function that returns a value cannot hold gtest's ASSERT macros. On
    // return the training page has been asked for once, so the next request for it in a test is
    // number 2.
    SkillDetailCtrl& openFromDesk()
    {
        HomeCtrl& home = open();
        app.tap(*home.deskButton(4));
        EXPECT_TRUE(waitForRequests("/card/role_skill_train", 1));
        EXPECT_NE(SkillDetailCtrl::live(), nullptr);
        return *SkillDetailCtrl::live();
    }
    [[nodiscard]] static SkillDetailCtrl& screen() { return *SkillDetailCtrl::live(); }
    // Null when row 0 is scrolled out of sight, since the table then has no cell for it; one test
    // below relies on exactly that.
    [[nodiscard]] static SkillDetailCell* firstRow()
    {
        return dynamic_cast<SkillDetailCell*>(screen().tableView->cellAtIndex(0));
    }
    [[nodiscard]] static SkillDetailCell1* row(size_t index)
    {
        return dynamic_cast<SkillDetailCell1*>(screen().tableView->cellAtIndex(index));
    }
    // Counts the burst sprites anywhere under the screen, whichever node holds them. As they
    // remove themselves after playing, the number is that of the bursts still running.
    [[nodiscard]] static size_t bursts()
    {
        return engine::NodeQuery::findAll(screen(), [](const engine::Node& node) { return node.getName() == "burst"; })
            .size();
    }
    [[nodiscard]] static size_t learnButtons(SkillDetailCell1& cell)
    {
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix and takes in learnButton1, learnButton2 and so on.
        return engine::NodeQuery::findAll(*cell.contentNode, [](const engine::Node& node) {
                   return node.getName().rfind("learnButton", 0) == 0;
               })
            .size();
    }
    [[nodiscard]] static std::string counter(const std::shared_ptr<engine::Label>& label)
    {
        return label ? label->getString() : "<none>";
    }
    // A tap on a segment of the first row's tab bar: 1 training, 2 learning.
    void tapSegment(int segment)
    {
        SkillDetailCell* first = firstRow();
        ASSERT_NE(first, nullptr);
        auto* caption = engine::NodeQuery::findByText(*first->buttonGroup,
                                                      langCN(segment == 2 ? "langCN1001260" : "langCN1001259"));
        ASSERT_NE(caption, nullptr);
        app.tap(*caption);
    }
    void train()
    {
        SkillDetailCell* first = firstRow();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->trainButton, nullptr);
        app.tap(*first->trainButton);
    }

    // Filled in the order of sending and never emptied by the fixture; a test clears it before a
    // step whose events it wants to see alone.
    std::vector<std::string> events;

private:
    std::vector<std::shared_ptr<engine::NamedEventListener>> m_listeners;
};

// Calls the height functions directly, without opening the screen. Five books take a grid of 490
// and a row of 600, so the row adds 110 around the grid, and even an empty grid keeps a height of
// 50.
TEST_F(SkillWorld, TheRowsOfBooksAndOfAGroupWithSevenFacesHaveTheirHeights)
{
    Json books = Json::array();
    for (int i = 0; i < 5; ++i)
        books.push_back({{"type", 9}, {"ico", 1001}, {"bid", 9100 + i}, {"name", "book"}});
    EXPECT_FLOAT_EQ(SkillDetailCell1::bookGridHeight(5), 490);
    EXPECT_FLOAT_EQ(SkillDetailCell1::getCellHeight(books, 680, 2), 600);
    EXPECT_FLOAT_EQ(SkillDetailCell1::bookGridHeight(0), 50);
    // Faces stand six to a line of 110.5. A seventh starts a second line, 2 x 110.5 = 221, and no
    // faces take no height.
    EXPECT_FLOAT_EQ(SkillDetailCell1::stripBlockHeight(7), 221);
    EXPECT_FLOAT_EQ(SkillDetailCell1::stripBlockHeight(6), 110.5f);
    EXPECT_FLOAT_EQ(SkillDetailCell1::stripBlockHeight(0), 0);
    // A group without its second block is its described block (at least 118) less the 8 of overlap.
    const Json group{{"title", "t"}, {"data_1", {{"title", "a"}, {"data", {{"type", 20}, {"ico", 1}, {"info", "x"}}}}}};
    // The short text "x" leaves the described block at its minimum, so the row is 118 - 8 = 110
    // plus the fixed extra.
    EXPECT_FLOAT_EQ(SkillDetailCell1::getCellHeight(group, 680, 1), 118 - 8 + SkillDetailCell1::kExtra);
}

// Follows one screen through its whole use, and the steps depend on each other: the counters, the
// tab and the number of books carry over, and the waits count requests from the opening on.
TEST_F(SkillWorld, FromDeskFourItTrainsSwitchesLearnsAndTakesTheMarketRefresh)
{
    SkillDetailCtrl& skills = openFromDesk();
    EXPECT_EQ(param(apptest::lastTo(app, "/card/role_skill_train"), "bid"), "5001");
    EXPECT_EQ(cids(screen().candidates()), (std::vector<std::string>{"312", "305", "307"}));
    ASSERT_EQ(skills.tableView1->numberOfCells(), 3u);
    // The frame node exists in each of the three cells and only its visibility tells the selected
    // card, so the check reads isVisible and not whether the node is there.
    for (size_t i = 0; i < 3; ++i) {
        auto* frame = engine::NodeQuery::findByName(*skills.tableView1->cellAtIndex(i), "chooseFrame");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->isVisible(), i == 0) << i;
    }
    ASSERT_EQ(skills.tableView->numberOfCells(), 3u) << "the card row and two groups";
    EXPECT_FLOAT_EQ(skills.cellSizeForTable(*skills.tableView, 0).height, SkillDetailCell::kTrainHeight);
    SkillDetailCell* first = firstRow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(counter(first->labelM1), "x3");
    EXPECT_EQ(counter(first->labelM2), "x10");
    // One entry for each face a burst plays over, hence the same six as the sprites counted after
    // the training.
    EXPECT_EQ(first->animationTable.size(), 6u) << "the main skill and five of six skills";

    // Training: a burst of six over the row, the two events, the new counters on a reloaded row.
    train();
    ASSERT_TRUE(waitForRequests("/card/do_role_skill_train", 1));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/do_role_skill_train"), "bid"), "5001");
    // Unlike the quality screen, training sends its events with the reply, while the screen is
    // still open.
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
    EXPECT_EQ(bursts(), 6u) << "the reload does not cut the sprites";
    ASSERT_NE(firstRow(), nullptr);
    EXPECT_NE(firstRow(), first) << "the table reloaded";
    // Over the main skill at 1.5, 40 below its centre; over a skill 60 right and 60 below.
    const auto sprites = engine::NodeQuery::findAll(skills, [](const engine::Node& node) { return node.getName() == "burst"; });
    // Gives a face's centre in the screen's space. A NameFace is first swapped for the face inside
    // it, so that the name does not shift the centre. The bounding box is in the space of the
    // face's parent, so it is the parent that converts to world.
    const auto centreOf = [&](const char* name) {
        engine::Node* face = engine::NodeQuery::findByName(*firstRow(), name);
        if (auto* named = dynamic_cast<NameFace*>(face))
            face = named->face.get();
        const engine::Rect box = face->getBoundingBox();
        return skills.convertToNodeSpace(face->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    };
    // Measured on the row after the reload. The first sprite found belongs to the main skill and
    // the second to skill1, which is the order the checks below rely on.
    const engine::Vec2 mainSkill = centreOf("mainSkill");
    const engine::Vec2 skill1 = centreOf("skill1");
    EXPECT_FLOAT_EQ(sprites[0]->getScaleX(), 1.5f);
    EXPECT_NEAR(sprites[0]->getPositionX(), mainSkill.x, 0.01);
    EXPECT_NEAR(sprites[0]->getPositionY(), mainSkill.y - 40, 0.01);
    EXPECT_NEAR(sprites[1]->getPositionX(), skill1.x + 60, 0.01);
    EXPECT_NEAR(sprites[1]->getPositionY(), skill1.y - 60, 0.01);
    // The training cost the three items the first counter asked for: 10 - 3 = 7.
    EXPECT_EQ(counter(firstRow()->labelM2), "x7");
    // Long enough for the frames to run out, which also leaves the count at zero for the burst of
    // the learned book later.
    app.advance(0.8);
    EXPECT_EQ(bursts(), 0u) << "each sprite removes itself after its frames";

    // The learning tab: the tab is recorded at once, the page when it comes.
    events.clear();
    // The tab is read right after the tap, before the wait for the request, because it changes at
    // once and not with the reply.
    tapSegment(2);
    EXPECT_EQ(screen().tab(), 2);
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 1));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/switch_learn"), "bid"), "5001");
    // One card row and one row that holds the whole book grid, in place of the training tab's card
    // row and two groups. With five books that second row has the 600 worked out in the height
    // test.
    ASSERT_EQ(skills.tableView->numberOfCells(), 2u);
    EXPECT_FLOAT_EQ(skills.cellSizeForTable(*skills.tableView, 0).height, SkillDetailCell::kLearnHeight);
    EXPECT_FLOAT_EQ(skills.cellSizeForTable(*skills.tableView, 1).height, 600);
    SkillDetailCell* learnFirst = firstRow();
    SkillDetailCell1* books = row(1);
    ASSERT_NE(learnFirst, nullptr);
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(learnFirst->xlNode, nullptr) << "no counters on the learning tab";
    EXPECT_EQ(learnButtons(*books), 5u);

    // Learning a book: the rows are redrawn in place, a burst, no events.
    auto* learn = engine::NodeQuery::findByName(*books->contentNode, "learnButton1");
    ASSERT_NE(learn, nullptr);
    app.tap(*learn);
    ASSERT_TRUE(waitForRequests("/card/learn_book", 1));
    // Two ids travel in this request: bid is the card that learns and book_bid is the book. The
    // book's own type and cid go along.
    const auto sent = apptest::lastTo(app, "/card/learn_book");
    EXPECT_EQ(param(sent, "type"), "9");
    EXPECT_EQ(param(sent, "bid"), "5001");
    EXPECT_EQ(param(sent, "book_bid"), "9101");
    EXPECT_EQ(param(sent, "cid"), "1001");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bursts(), 6u);
    // The same cell pointers before and after show that the rows were redrawn and not rebuilt.
    // This is the opposite of training, where the first row is a new cell.
    EXPECT_EQ(firstRow(), learnFirst) << "no reload";
    EXPECT_EQ(row(1), books);
    EXPECT_EQ(learnButtons(*books), 4u);

    // The market closes over the screen: the book row shows the new list.
    const auto bottom = main->getViewCtrlByIndex(1);
    auto* refresh = dynamic_cast<MarketRefreshView*>(bottom.get());
    ASSERT_NE(refresh, nullptr);
    refresh->skillDetailCtrlUpdatByBuy();
    // The refresh asks for the learning page again, the second switch_learn after the tab's own.
    // Its reply brings six books, and they appear in the same row cell with no event and no change
    // of tab.
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 2));
    EXPECT_EQ(row(1), books);
    EXPECT_EQ(learnButtons(*books), 6u);
    EXPECT_EQ(screen().tab(), 2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(app.errors().empty());
}

// The request still goes out on the training tab, but its reply must not replace the page: tab,
// number of rows and first row stay as they were.
TEST_F(SkillWorld, TheMarketRefreshOnTheTrainingTabChangesNothing)
{
    SkillDetailCtrl& skills = openFromDesk();
    SkillDetailCell* first = firstRow();
    skills.skillDetailCtrlUpdatByBuy();
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 1));
    EXPECT_EQ(screen().tab(), 1);
    EXPECT_EQ(skills.tableView->numberOfCells(), 3u);
    EXPECT_EQ(firstRow(), first);
    // Training groups have a data_1 block and books have none, so this tells which kind of list
    // the page still holds.
    EXPECT_TRUE(has(element(screen().page()->skill_list, 0), "data_1")) << "still the training groups";
}

// Hands replies straight to the callback that runs after a popup, without a popup. The cases share
// one screen and run in order: the training leaves x5 in the counter, and the learned book comes
// last because it moves the tab to 2.
TEST_F(SkillWorld, PopupFollowUpsBurstOrLearnOrDoNothing)
{
    SkillDetailCtrl& skills = openFromDesk();
    Json trained{{"from", "do_role_skill_train"},
                 {"card_info", screen().page()->card_info},
                 {"need_item_num", 5},
                 {"have_item_num", 1}};
    // No need_item_num here, so the first counter reads x0 after this reply.
    Json learned{{"card_info", screen().page()->card_info},
                 {"skill_list", Json::array({{{"type", 9}, {"ico", 1001}, {"bid", 9201}, {"cid", 1001}}})}};
    struct Case {
        const char* what;
        Json reply;
        std::string path;
        size_t bursts;
        size_t events;
        int tab;
        const char* need;                         // the first row's counter after it
    };
    // The first two cases must leave everything alone: an empty reply does nothing even under the
    // learn_book path, and a reply from another action does nothing either. Of the two that act,
    // training sends both events and learning sends none, though each bursts six times.
    const std::vector<Case> cases{
        {"no payload", Json(), "/card/learn_book", 0, 0, 1, "x3"},
        {"another action", Json{{"from", "buy_arena_reset_time"}}, "/card/other", 0, 0, 1, "x3"},
        {"a training", trained, "/card/do_role_skill_train", 6, 2, 1, "x5"},
        {"a learned book", learned, "/card/learn_book", 6, 0, 2, "x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        skills.requestFinishAlertCallback(c.reply, c.path);
        EXPECT_EQ(bursts(), c.bursts);
        EXPECT_EQ(events.size(), c.events);
        EXPECT_EQ(screen().tab(), c.tab);
        ASSERT_NE(firstRow(), nullptr);
        EXPECT_EQ(counter(firstRow()->labelM1), c.need);
        // Lets this case's sprites finish, so that the next count starts from zero.
        app.advance(0.8);
    }
    // The page's list is now the one from the learned reply, which has a single book.
    EXPECT_EQ(SkillLearnPage::books(*screen().page()).size(), 1u);
}

// Works on the second card, which has no training items, so the first try ends in an offer and
// only the confirmed one trains. Both go to the same path, which is why the request counts and the
// "sure" parameter tell them apart.
TEST_F(SkillWorld, ATrainingPopupsButtonTrainsAgainAndItsReplyBurstsAsATrainingDoes)
{
    SkillDetailCtrl& skills = openFromDesk();
    app.tap(*skills.tableView1->cellAtIndex(1));   // Bram
    ASSERT_TRUE(waitForRequests("/card/role_skill_train", 2));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/role_skill_train"), "bid"), "5002");
    EXPECT_TRUE(engine::NodeQuery::findByName(*skills.tableView1->cellAtIndex(1), "chooseFrame")->isVisible());
    EXPECT_FALSE(engine::NodeQuery::findByName(*skills.tableView1->cellAtIndex(0), "chooseFrame")->isVisible());
    EXPECT_EQ(counter(firstRow()->labelM2), "x0");

    // Not enough items: the server offers to make up for them; nothing bursts yet.
    train();
    ASSERT_TRUE(waitForRequests("/card/do_role_skill_train", 1));
    EXPECT_EQ(bursts(), 0u);
    auto* confirm = app.findByText("确定");
    ASSERT_NE(confirm, nullptr);
    app.tap(*confirm);
    ASSERT_TRUE(waitForRequests("/card/do_role_skill_train", 2));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/do_role_skill_train"), "sure"), "1");
    EXPECT_EQ(bursts(), 6u);
    // The list was never cleared in this test, so exactly two entries also prove that the
    // unconfirmed try sent nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
    EXPECT_EQ(readString(screen().page()->card_info, "name"), "Bram");

    // Tapping the selected card again asks for its page again.
    app.tap(*skills.tableView1->cellAtIndex(1));
    // The number of requests goes from 2 to 3 although the card is already selected: a tap on it
    // is not skipped as a repeat.
    ASSERT_TRUE(waitForRequests("/card/role_skill_train", 3));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/role_skill_train"), "bid"), "5002");
}

// Where the tooltip's board stands beside a face, in the screen's space; null when none is open.
const engine::Node* tipsBoard(SkillDetailCtrl& skills)
{
    auto* tips = dynamic_cast<PropsDetialView*>(skills.getChildByName("skillTips"));
    return tips ? tips->backBoard.get() : nullptr;
}

// The origin of the result is the face's centre and not a corner, which lets the test add whole or
// half widths to it directly. Only the centre is converted; the size stays in the units of the
// face's parent.
engine::Rect boxInScreen(SkillDetailCtrl& skills, const engine::Node& face)
{
    const engine::Rect box = face.getBoundingBox();
    const engine::Vec2 centre = skills.convertToNodeSpace(face.getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    return {{centre.x, centre.y}, box.size};
}

// Two rules for the same tooltip: beside a skill it stands one full face width to the right at the
// same height, beside a book half a width to the right and half a height up. Each box is measured
// before the tap that opens the tooltip.
TEST_F(SkillWorld, TheTooltipStandsAFacesWidthRightAndABooksHalfAFaceRightAndUp)
{
    SkillDetailCtrl& skills = openFromDesk();
    auto* main = dynamic_cast<NameFace*>(engine::NodeQuery::findByName(*firstRow(), "mainSkill"));
    ASSERT_NE(main, nullptr);
    const engine::Rect skill = boxInScreen(skills, *main->face);   // origin: the face's centre
    app.tap(*main->face);
    app.advance(0.3);
    ASSERT_NE(tipsBoard(skills), nullptr);
    EXPECT_FLOAT_EQ(tipsBoard(skills)->getPositionX(), skill.origin.x + skill.size.width);
    EXPECT_FLOAT_EQ(tipsBoard(skills)->getPositionY(), skill.origin.y);
    app.tap(engine::Vec2{375, 100});
    app.advance(0.3);
    EXPECT_EQ(tipsBoard(skills), nullptr) << "the next tap closes it";

    tapSegment(2);
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 1));
    auto* book = dynamic_cast<NameFace*>(engine::NodeQuery::findByName(*row(1)->contentNode, "book1"));
    ASSERT_NE(book, nullptr);
    const engine::Rect face = boxInScreen(skills, *book->face);
    app.tap(*book->face);
    app.advance(0.3);
    ASSERT_NE(tipsBoard(skills), nullptr);
    EXPECT_FLOAT_EQ(tipsBoard(skills)->getPositionX(), face.origin.x + face.size.width / 2);
    EXPECT_FLOAT_EQ(tipsBoard(skills)->getPositionY(), face.origin.y + face.size.height / 2);
}

// The learning page refused once: the training tab stays recorded, and the bar answers again.
fakeserver::Json refusedOnce()
{
    const Json cases = hometest::readCaseFile("skills.json");
    for (const Json& route : readArray(cases, "routes"))
        if (readString(route, "path") == "/card/switch_learn") {
            auto replies = fakeserver::Json::parse(field(route, "replies").dump());
            replies.insert(replies.begin(),
                           fakeserver::Json{{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "busy"}}}}}});
            fakeserver::Json refused{{"path", "/card/switch_learn"}, {"replies", replies}};
            return {{"routes", fakeserver::Json::array({refused})}};
        }
    return fakeserver::Json::object();
}

class SkillWorldRefused : public SkillWorld {
protected:
    SkillWorldRefused() : SkillWorld(hometest::demoWith(refusedOnce())) {}
};

// The tap records tab 2 at once, so a refusal has to put tab 1 back. The retry then shows that the
// failed request did not leave the tab bar blocked.
TEST_F(SkillWorldRefused, AFailedSwitchKeepsTheTrainingTabAndARetryWorks)
{
    SkillDetailCtrl& skills = openFromDesk();
    tapSegment(2);
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 1));
    app.advance(0.3);
    EXPECT_EQ(screen().tab(), 1) << "the tab recorded before the request";
    EXPECT_EQ(skills.tableView->numberOfCells(), 3u) << "the training page stays";
    tapSegment(2);
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 2));
    EXPECT_EQ(screen().tab(), 2);
    EXPECT_EQ(skills.tableView->numberOfCells(), 2u);
}

TEST_F(SkillWorld, ALearnedBookSkipsTheCardRowWhenItIsScrolledOut)
{
    SkillDetailCtrl& skills = openFromDesk();
    tapSegment(2);
    ASSERT_TRUE(waitForRequests("/card/switch_learn", 1));
    // A short table scrolled to its end: only the book row is in sight.
    skills.tableView->setViewSize({skills.tableView->getViewSize().width, 400});
    skills.tableView->reloadData();
    skills.tableView->setContentOffset({0, 0});
    app.advance(0.1);
    ASSERT_EQ(firstRow(), nullptr);
    SkillDetailCell1* books = row(1);
    ASSERT_NE(books, nullptr);
    app.tap(*engine::NodeQuery::findByName(*books->contentNode, "learnButton2"));
    ASSERT_TRUE(waitForRequests("/card/learn_book", 1));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/learn_book"), "book_bid"), "9102");
    // The burst is placed over the faces of the first row, so without that row it is left out,
    // while the book row is still redrawn, from five buttons to four.
    EXPECT_EQ(bursts(), 0u) << "no first row, no burst";
    EXPECT_EQ(row(1), books);
    EXPECT_EQ(learnButtons(*books), 4u);
    EXPECT_TRUE(events.empty());
}

// Builds the screen by hand to pass in a close callback. The callback notes whether the live
// screen and its page are still there when it runs, so the order is fixed: callback first, then
// the resets that leave live() null.
TEST_F(SkillWorld, TheBackButtonRunsTheCloseCallbackBeforeTheResets)
{
    open();
    bool calledWhileKept = false;
    int calls = 0;
    auto screen = BaseCtrl::create<SkillDetailCtrl>(engine::Size{750, 1334}, Json(), [&] {
        ++calls;
        calledWhileKept = SkillDetailCtrl::live() != nullptr && SkillDetailCtrl::live()->page().has_value();
    });
    main->presenModelViewCtrl(screen);
    ASSERT_TRUE(waitForRequests("/card/role_skill_train", 1));
    ASSERT_TRUE(screen->page().has_value());
    auto* back = screen->getChildByName("backButton");
    ASSERT_NE(back, nullptr);
    app.tap(*back);
    app.advance(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(calledWhileKept);
    EXPECT_EQ(main->modalCount(), 0u);
    // The test's own pointer to the screen is still in scope here, so live() is null because
    // closing cleared it and not because the screen was destroyed.
    EXPECT_EQ(SkillDetailCtrl::live(), nullptr);
}

TEST_F(SkillWorld, WithNothingToTrainThePageIsAskedWithoutACard)
{
    open();
    for (Json& slot : USER_DATA()["team"])
        slot["skill_config"] = 0;
    main->presenModelViewCtrl(app.context().screens().create(screen::SkillDetailCtrl, {}));
    ASSERT_TRUE(waitForRequests("/card/role_skill_train", 1));
    EXPECT_EQ(param(apptest::lastTo(app, "/card/role_skill_train"), "bid"), "<none>");
    ASSERT_NE(SkillDetailCtrl::live(), nullptr);
    EXPECT_EQ(SkillDetailCtrl::live()->tableView1->numberOfCells(), 0u);
    EXPECT_TRUE(SkillDetailCtrl::live()->selectedCard().empty());
}

// The detail page's training button, on the team-tab role of server 2.
class SkillFromDetail : public teamtest::TeamWorld {
protected:
    SkillFromDetail() : TeamWorld({750, 1334}, false) {}
};

TEST_F(SkillFromDetail, TheDetailPagesTrainingButtonOpensTheModalOnItsOwnCard)
{
    TeamCtrl& team = openTab(0);
    team.pageView->pageEvent(0, TeamListView::kPageTapped, nullptr);
    ASSERT_TRUE(waitForRequests("/card/card_info", 1));
    auto* detail = dynamic_cast<CardDetailCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(detail, nullptr);
    // As in the book test, offset 0 is the end of the list. The training button has to be scrolled
    // into sight before it can be looked up and tapped.
    detail->tableView->setContentOffset({0, 0});   // the end of the list, where the skill strip stands
    app.advance(0.2);
    auto* button = dynamic_cast<UIButton*>(engine::NodeQuery::findByName(*detail, "trainButton"));
    ASSERT_NE(button, nullptr);
    app.tap(*button);
    ASSERT_TRUE(waitForRequests("/card/role_skill_train", 1));
    ASSERT_NE(SkillDetailCtrl::live(), nullptr);
    // With the modal count as index this is the topmost modal, so the training screen lies above
    // whatever else is open.
    EXPECT_EQ(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())), SkillDetailCtrl::live());
    EXPECT_EQ(param(apptest::lastTo(app, "/card/role_skill_train"), "bid"), "6001");
    EXPECT_EQ(toText(field(SkillDetailCtrl::live()->selectedCard(), "cid")), "312");
    ASSERT_FALSE(SkillDetailCtrl::live()->candidates().empty());
    // The card from the detail page is matched with its team record, and that record leads the
    // strip, as in the position-less case of the candidate test.
    EXPECT_EQ(toText(field(SkillDetailCtrl::live()->candidates().front(), "bid")), "6001") << "the team's record, first";
}

}  // namespace
