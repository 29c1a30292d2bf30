// The team-score and exploration boards on a host screen: the members' places
// and their taps, the team backgrounds, an exploration row without a caption
// and a payload without rows.
#include "ArenaWorld.h"

#include "app/arena/ConstellRankCell.h"
#include "app/arena/ConstellRankCtrl.h"
#include "app/arena/CrossServerCtrlCell.h"
#include "app/arena/TanXianRankCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"

namespace arenatest {
namespace {

// Puts the team-score and exploration boards straight on the base node with their payloads in
// hand, so no reply has to be served. Each test reads the rows' labels, pictures and positions
// from the table's cells, then taps and checks the recorded presenModelViewCtrl call, whose target
// must be the tapped member or row. Uids are distinct within a payload, which is how a wrong
// target would show.
Json member(int no)
{
    return {{"uid", 800 + no}, {"no", no}, {"nickname", "M" + std::to_string(no)}, {"type", 1}, {"ico", 305}, {"sort", 2}};
}

// The expected text after a cut: kNameChars - 1 characters and the ellipsis, so the mark counts
// towards the limit.
std::string cut(char c)
{
    return std::string(display::kNameChars - 1, c) + "\u2026";
}

// Registers a placeholder for the lineup screen, so that a tap can open it with its arguments
// without the real screen being built.
class RankBoardsTest : public ArenaWorld {
protected:
    RankBoardsTest()
    {
        m_app.context().screens().add(screen::EnemyFormationCtrl, [](const ScreenRegistry::Request& request) {
            return BaseCtrl::create<PlaceholderScreen>("EnemyFormationCtrl", request.args, request.size);
        });
    }
};

TEST_F(RankBoardsTest, TeamRowsPlaceTheirMembersAndOpenTheTappedOnesLineup)
{
    Json five = Json::array();
    for (int i = 1; i <= 5; ++i)
        five.push_back(member(i));
    // The first row is complete; the second has no bg, score or members, and so covers the
    // defaults along with the long name.
    auto board = engine::Node::create<ConstellRankCtrl>(
        engine::Size{728, 1000},
        Json{{"list", Json::array({{{"no", 1}, {"bg", 3}, {"name", "Dawn"}, {"score", 900}, {"member", five}},
                                   {{"no", 2}, {"name", std::string(8000, 'D')}}})},
             {"notice", "Weekly"}});
    m_base->addChild(board);
    m_harness.advance(0.1);
    auto* first = dynamic_cast<ConstellRankCell*>(board->tableView()->cellAtIndex(0));
    auto* second = dynamic_cast<ConstellRankCell*>(board->tableView()->cellAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The places start at 10 and step by 137.5, so the fifth is 10 + 4 * 137.5 = 560.
    const float expected[] = {10, 147.5f, 285, 422.5f, 560};
    for (size_t i = 0; i < 5; ++i) {
        auto* holder = first->contentNode()->getChildByName("member" + std::to_string(i + 1));
        ASSERT_NE(holder, nullptr);
        EXPECT_FLOAT_EQ(holder->getPositionX(), expected[i]);
    }
    // The index counts from 0, so 5 is the sixth place: 10 + 5 * 137.5 = 697.5, which leaves half
    // a unit of the 698 width.
    EXPECT_FLOAT_EQ(ConstellRankCell::memberX(5, 698), 697.5f) << "a sixth would pass the edge";
    // A bg of 3 draws picture 1, and the second row, without a bg, falls to picture 4.
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(first->contentNode()->getChildByName("rowBackground")),
                      "uiHome/list_item_bbg_1.png"));
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(second->contentNode()->getChildByName("rowBackground")),
                      "uiHome/list_item_bbg_4.png"));
    EXPECT_EQ(first->jifenLabel()->getString(), "900");
    EXPECT_EQ(first->nameLabel()->getString(), "Dawn");
    EXPECT_EQ(second->nameLabel()->getString(), cut('D')) << "a long team name is cut to its slot";
    EXPECT_EQ(board->noticeLabel()->getString(), "Weekly");

    m_harness.tap(*first->contentNode()->getChildByName("member3")->getChildByName("memberTouch"));
    m_harness.advance(0.3);
    // Exactly one call: a tap on a member must not open a second lineup for the row around it.
    ASSERT_EQ(calls("presenModelViewCtrl").size(), 1u);
    // Member n has uid 800 + n, so 803 is the third member and not the team or a neighbour.
    EXPECT_EQ(calls("presenModelViewCtrl")[0]["args"]["target"]["uid"], 803);
    EXPECT_EQ(calls("presenModelViewCtrl")[0]["args"]["target"]["nickname"], "M3");
}

TEST_F(RankBoardsTest, ExplorationRowsShowTheirCaptionAndTimeAndOpenTheirLineup)
{
    // An object without a list key must give an empty table.
    auto empty = BaseCtrl::create<TanXianRankCtrl>(engine::Size{728, 900}, Json::object());
    m_base->addChild(empty);
    m_harness.advance(0.1);
    EXPECT_EQ(empty->tableView()->numberOfCells(), 0u);
    // Taken off before the next board goes up at the same place, so that the later tap meets only
    // that one.
    empty->removeFromParent();

    // The times come both as text, "12:30", and as a number, 80, which the cell prints as "80".
    // The second row has no text and the third no time.
    auto board = BaseCtrl::create<TanXianRankCtrl>(
        engine::Size{728, 900},
        Json{{"list", Json::array({{{"no", 1}, {"uid", 41}, {"text", "Depth"}, {"t_time", "12:30"}},
                                   {{"no", 2}, {"uid", 42}, {"t_time", 80}},
                                   {{"no", 3}, {"uid", 43}, {"text", std::string(8000, 'X')}, {"sname", std::string(8000, 'S')}}})}});
    m_base->addChild(board);
    m_harness.advance(0.1);
    auto* bare = dynamic_cast<CrossServerCtrlCell*>(board->tableView()->cellAtIndex(1));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->fight()->getString(), "");
    EXPECT_EQ(bare->fightNum()->getString(), "80");
    // A caption and a server name far longer than their slots are cut to them.
    auto* longer = dynamic_cast<CrossServerCtrlCell*>(board->tableView()->cellAtIndex(2));
    ASSERT_NE(longer, nullptr);
    EXPECT_EQ(longer->fight()->getString(), cut('X'));
    EXPECT_EQ(longer->serverName()->getString(), cut('S'));
    // The tap is on the row itself, as these rows have no member nodes to aim at; the second
    // record's uid, 42, must come back.
    m_harness.tap(*bare);
    m_harness.advance(0.3);
    ASSERT_EQ(calls("presenModelViewCtrl").size(), 1u);
    EXPECT_EQ(calls("presenModelViewCtrl")[0]["args"]["target"]["uid"], 42);
}

}  // namespace
}  // namespace arenatest
