// The leaderboards: the tab clamp, a tab's request and its panel, a stale board
// dropped, the board panel's header and rows by kind, row taps and reused cells.
#include "ArenaWorld.h"

#include "app/arena/ArenaRankCtrl.h"
#include "app/arena/CrossServerRankCtrl.h"
#include "app/arena/RankingCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "data/JsonRead.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"

namespace arenatest {
namespace {

// Opens the leaderboard screen through the screen registry, as the app would, and follows a tab
// from its request to the panel that the reply puts in the content area. serveBoards() has to run
// before open(), because opening already asks for a board. The tests count requests per path to
// see which tabs asked, and read the panel's kind, header and cells to see what was drawn. The
// last test fills a single cell by hand for a kind that none of the tabs opened here shows.
Json rankRow(Json no, Json bg, Json extra = Json::object())
{
    Json row{{"uid", 500}, {"sid", 3}, {"sname", "S3"}, {"nickname", "R"}, {"face", {{"type", 1}, {"ico", 305}, {"sort", 4}}}};
    // A null argument leaves the key out altogether, which is how the tests get a row without a
    // rank or a background.
    if (!no.is_null())
        row["no"] = no;
    if (!bg.is_null())
        row["bg"] = bg;
    // Merged last, so a caller's field replaces the default: {"sname", "S9"} wins over "S3".
    row.update(extra);
    return row;
}

// Holds the open screen so that the helpers can reach its panel and rows, and so that the next
// open() can take it down.
class RankingCtrlTest : public ArenaWorld {
protected:
    void serveBoards()
    {
        // Four shapes of row: a full one; a numeric rank 0 with no bg and an empty t_atk; a text
        // rank "0" with a bg past the known ones; and one with no rank and no t_atk.
        Json top = route("/rank/top_rank_list",
                         {{"my_rank", 0},
                          {"list", Json::array({rankRow(1, 3, {{"t_atk", 9000}}), rankRow(0, nullptr, {{"t_atk", ""}}),
                                                rankRow("0", 7, {{"t_atk", "77"}}), rankRow(nullptr, 2)})}});
        // The third board has an empty war_lev, so its panel finds no tier to ask for. A request
        // of its own would go to the same path and upset the counts per tab.
        serve(Json::array({top,
                           route("/rank/acttopexam_list",
                                 {{"my_rank", "0"},
                                  {"list", Json::array({rankRow(1, 1, {{"score", 98}}), rankRow(2, 0),
                                                        rankRow(3, 0, {{"score", ""}})})}}),
                           route("/arenawar/rank_list", {{"war_lev", Json::array()}, {"my_rank", 4}})}));
        m_app.context().screens().add(screen::EnemyFormationCtrl, [](const ScreenRegistry::Request& request) {
            return BaseCtrl::create<PlaceholderScreen>("EnemyFormationCtrl", request.args, request.size);
        });
    }
    // With wait false it returns while the board's request is still open, which the test of a late
    // reply depends on.
    std::shared_ptr<RankingCtrl> open(const Json& tab, bool wait = true)
    {
        if (m_ranking) {
            // The old screen frees its data before it leaves the tree, so that it doesn't linger
            // beside the new one.
            m_ranking->freeCustomData();
            m_ranking->removeFromParent();
        }
        ScreenRegistry::Request request{engine::Size{750, 1200}, tab};
        m_ranking = std::dynamic_pointer_cast<RankingCtrl>(m_app.context().screens().create(screen::RankingCtrl, request));
        EXPECT_NE(m_ranking, nullptr);
        m_base->addChild(m_ranking);
        if (wait)
            settle();
        return m_ranking;
    }
    // Null while the area is empty, and also on tab 3, whose panel is of another type.
    [[nodiscard]] ArenaRankCtrl* panel() const
    {
        auto* area = m_ranking->contentNode();
        return area->getChildren().empty() ? nullptr : dynamic_cast<ArenaRankCtrl*>(area->getChildren()[0].get());
    }
    [[nodiscard]] ArenaRankCell* row(size_t idx) const
    {
        return panel() ? dynamic_cast<ArenaRankCell*>(panel()->tableView()->cellAtIndex(idx)) : nullptr;
    }
    // Advances only far enough for the tap; a caller that expects a board must still settle for
    // the reply.
    void tapIcon(int tab)
    {
        engine::Node* icon = m_harness.findByName("rankIcon" + std::to_string(tab));
        ASSERT_NE(icon, nullptr);
        m_harness.tap(*icon);
        m_harness.advance(0.3);
    }

    std::shared_ptr<RankingCtrl> m_ranking;
};

TEST_F(RankingCtrlTest, TheTabIsClampedAndAsksItsBoard)
{
    serveBoards();
    // The tab passed on opening and the one that should be shown.
    struct Case {
        Json tab;
        int shown;
    };
    // Tabs run from 1 to 3: 0 and -1 rise to 1, 4 falls to 3, and null opens the first.
    const Case cases[] = {{nullptr, 1}, {0, 1}, {-1, 1}, {3, 3}, {4, 3}, {2, 2}};
    // The expected requests so far for each tab. A tab not yet opened reads as 0, so the first
    // case expects 1, 0 and 0, and after the last the counts are 3, 1 and 2.
    std::map<int, size_t> asked;
    const std::map<int, std::string> paths{{1, "/rank/top_rank_list"}, {2, "/rank/acttopexam_list"},
                                           {3, "/arenawar/rank_list"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab.dump());
        auto ranking = open(c.tab);
        EXPECT_EQ(ranking->currentTab(), c.shown);
        ++asked[c.shown];
        // All three paths are checked each time, so a request to the wrong board fails as well as
        // a missing one.
        for (const auto& [tab, path] : paths)
            EXPECT_EQ(sent(path).size(), asked[tab]) << path;
        auto* frame = m_harness.findByName("rankIcon" + std::to_string(c.shown))->getChildByName("selectedView");
        EXPECT_TRUE(frame->isVisible());
    }
    // Tab 3's panel comes through the registry with the area's size and the payload.
    open(3);
    auto* cross = dynamic_cast<CrossServerRankCtrl*>(m_ranking->contentNode()->getChildren().at(0).get());
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->payload()["my_rank"], 4);
    EXPECT_EQ(cross->getContentSize(), m_ranking->contentNode()->getContentSize());
}

TEST_F(RankingCtrlTest, TheShownTabSendsNothingAndABoardOfATabLeftIsDropped)
{
    serveBoards();
    auto ranking = open(1, false);
    // Changes the current tab before either reply, so the top board's rows must be ignored when
    // they arrive.
    ranking->selectedIndex(2);                    // in the same frame: tab 1's board is still on its way
    EXPECT_TRUE(ranking->contentNode()->getChildren().empty()) << "emptied at the tap, filled by the reply";
    settle();
    EXPECT_EQ(sent("/rank/top_rank_list").size(), 1u);
    ASSERT_EQ(ranking->contentNode()->getChildren().size(), 1u) << "one panel, never two";
    ASSERT_NE(panel(), nullptr);
    // The kind is one more than the tab here: tab 1 builds kind 2 and tab 2 builds kind 3.
    EXPECT_EQ(panel()->kind(), 3);

    tapIcon(2);
    settle();
    EXPECT_EQ(sent("/rank/acttopexam_list").size(), 1u) << "the shown tab's icon does nothing";
    EXPECT_EQ(ranking->contentNode()->getChildren().size(), 1u);

    tapIcon(1);
    settle();
    // One request came from opening and one from this tap; coming back to a tab asks for its board
    // again.
    EXPECT_EQ(sent("/rank/top_rank_list").size(), 2u);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->kind(), 2);
    EXPECT_TRUE(m_harness.findByName("rankIcon1")->getChildByName("selectedView")->isVisible());
    EXPECT_FALSE(m_harness.findByName("rankIcon2")->getChildByName("selectedView")->isVisible());
}

TEST_F(RankingCtrlTest, ThePowerBoardDrawsItsHeaderAndRows)
{
    serveBoards();
    // The header's own power is read from the user data, not the reply, so it has to be in place
    // before the board is drawn.
    USER_DATA()["t_atk"] = 4321;
    open(1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_NE(panel()->header()->getChildByName("rankingSprite"), nullptr) << "my_rank 0 is unranked";
    auto* value = dynamic_cast<engine::Label*>(panel()->header()->getChildByName("rankValue"));
    EXPECT_EQ(value->getString(), langCN("langCN1001022") + "4321");
    // What one row should draw. The digits and their map are read only when there is no unranked
    // picture, and a null caption means an empty label.
    struct Case {
        bool picture;
        const char* digits;
        const char* map;
        const char* background;
        const char* caption;
    };
    // In the order of the served rows. Only the numeric 0 gets the picture; the text "0" is drawn
    // as a digit, and a missing rank leaves the digits empty. Backgrounds go 3 to picture 1 and 2
    // to picture 2, while 7 and a missing bg both give 4.
    const Case cases[] = {
        {false, "1", "uiIcon/ranknum_1.png", "uiHome/list_item_bg_1.png", "9000"},
        {true, "", "", "uiHome/list_item_bg_4.png", nullptr},
        {false, "0", "uiIcon/ranknum_4.png", "uiHome/list_item_bg_4.png", "77"},
        {false, "", "uiIcon/ranknum_2.png", "uiHome/list_item_bg_2.png", nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ArenaRankCell* cell = row(i);
        ASSERT_NE(cell, nullptr);
        auto* content = cell->contentNode();
        EXPECT_EQ(content->getChildByName("rankingSprite") != nullptr, cases[i].picture);
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(content->getChildByName("rowBackground")), cases[i].background));
        if (!cases[i].picture) {
            auto* digits = dynamic_cast<engine::CharMapLabel*>(content->getChildByName("artNumLabel"));
            ASSERT_NE(digits, nullptr);
            EXPECT_EQ(digits->getString(), cases[i].digits);
            EXPECT_TRUE(usesMap(digits->getTexture(), cases[i].map));
        }
        // Without a value the prefix goes too, so an empty t_atk doesn't leave a caption standing
        // alone.
        EXPECT_EQ(cell->fightNum()->getString(),
                  cases[i].caption ? langCN("langCN1001208") + cases[i].caption : std::string());
        EXPECT_EQ(cell->scoreNumber()->getString(), "");
        // The records do carry "S3", but a cell of this kind has no server label at all.
        EXPECT_EQ(cell->serverName(), nullptr);
    }

    // Every row opens its record's lineup, and the cells keep their labels.
    engine::Label* label = row(2)->fightNum();
    m_harness.tap(*row(1));
    m_harness.advance(0.3);
    ASSERT_EQ(calls("presenModelViewCtrl").size(), 1u);
    // The whole record is passed on, and it is the unranked row's, so having no rank doesn't stop
    // a tap.
    EXPECT_EQ(calls("presenModelViewCtrl")[0]["args"]["target"], panel()->payload()["list"][1]);
    panel()->tableView()->reloadData(true);
    EXPECT_EQ(row(2)->fightNum(), label);
}

TEST_F(RankingCtrlTest, TheExamBoardShowsScoresAndTheTextZeroRankAsUnranked)
{
    serveBoards();
    open(2);
    ASSERT_NE(panel(), nullptr);
    EXPECT_NE(panel()->header()->getChildByName("rankingSprite"), nullptr) << "\"0\" is unranked in the header";
    auto* value = dynamic_cast<engine::Label*>(panel()->header()->getChildByName("rankValue"));
    EXPECT_EQ(value->getString(), langCN("langCN1001024") + "0") << "no my_score";
    // Here the caption and the number sit in two labels. A missing score and an empty one both
    // leave the two of them blank.
    const std::pair<const char*, const char*> cases[] = {{"langCN1001205", "98"}, {nullptr, ""}, {nullptr, ""}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(row(i), nullptr);
        EXPECT_EQ(row(i)->fightNum()->getString(), cases[i].first ? langCN(cases[i].first) : std::string());
        EXPECT_EQ(row(i)->scoreNumber()->getString(), cases[i].second);
    }
}

TEST_F(RankingCtrlTest, AServerAndLuckyRowKeepsItsServerWhenTheNextHasNone)
{
    serveBoards();
    // Kind 4 is given both when the cell is made and with each row; unlike kind 2, it has a server
    // label.
    auto cell = engine::Node::create<ArenaRankCell>(engine::Size{700, 185}, std::weak_ptr<engine::Node>(), nullptr, 4);
    cell->setData(0, rankRow(1, 0, {{"sname", "S9"}, {"luckly_nums", 12}}), 4);
    EXPECT_EQ(cell->fightNum()->getString(), langCN("langCN1001206"));
    // The number comes first and the unit after it in one label: 12 gives "12" and then the text.
    EXPECT_EQ(cell->scoreNumber()->getString(), "12" + langCN("langCN1001207"));
    EXPECT_EQ(cell->serverName()->getString(), "S9");
    Json bare = rankRow(2, 0, {{"luckly_nums", 3}});
    // rankRow() puts in an sname by default, so it has to be erased to get a row without one.
    bare.erase("sname");
    cell->setData(1, bare, 4);
    // A row without sname leaves the label as it was, unlike the cross-server cell, which empties
    // it.
    EXPECT_EQ(cell->serverName()->getString(), "S9");
    cell->setData(2, rankRow(3, 0, {{"sname", std::string(8000, 'S')}, {"luckly_nums", 1}}), 4);
    EXPECT_EQ(cell->serverName()->getString(), std::string(display::kNameChars - 1, 'S') + "\u2026")
        << "a long server name is cut to its slot";
}

}  // namespace
}  // namespace arenatest
