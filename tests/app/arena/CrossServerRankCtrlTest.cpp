// The leaderboard's cross-server panel: the tier bar from the last entry to the
// first, the tier asked at once when none is selected, a stale or failed tier
// reply, the header kept from the first payload, and the rows by tier.
#include "ArenaWorld.h"

#include "app/arena/CrossServerCtrlCell.h"
#include "app/arena/CrossServerRankCtrl.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace arenatest {
namespace {

// Exercises the cross-server leaderboard panel and its row cell against canned replies. The
// fixture answers by war_lev: level 1 brings two rows named A, level 3 three rows named C, and
// level 2 a refusal with ok 0, so the row count and the name prefix show which reply was applied.
// Two tests open a panel from a first payload, choose segments and read back the levels it asked
// for. The last feeds one cell directly, without a panel or a request.
Json tier(const char* title, int level, bool selected = false)
{
    Json entry{{"title", title}, {"level", level}};
    if (selected)
        entry["select"] = 1;
    return entry;
}

// The names count from 0 and the ranks from 1: tierRows("C", 3) gives C0 to C2 with no 1 to 3 and
// t_atk 5000 down to 4998.
Json tierRows(const char* who, int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"no", i + 1}, {"bg", i}, {"nickname", std::string(who) + std::to_string(i)}, {"sname", "S"},
                        {"uid", 700 + i}, {"t_atk", 5000 - i}});
    return rows;
}

class CrossServerRankCtrlTest : public ArenaWorld {
protected:
    CrossServerRankCtrlTest()
    {
        serve(Json::array({route("/arenawar/rank_list", {{"list", tierRows("A", 2)}, {"my_rank", 9}}, {{"war_lev", "1"}}),
                           route("/arenawar/rank_list", {{"list", tierRows("C", 3)}, {"my_rank", 1}}, {{"war_lev", "3"}}),
                           {{"path", "/arenawar/rank_list"},
                            {"params", {{"war_lev", "2"}}},
                            {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "Closed"}}}}}}}}}));
        m_app.context().screens().add(screen::EnemyFormationCtrl, [](const ScreenRegistry::Request& request) {
            return BaseCtrl::create<PlaceholderScreen>("EnemyFormationCtrl", request.args, request.size);
        });
    }
    // The payload is what the panel starts from; settling before the return means that a request
    // made on opening has been answered when the test looks.
    std::shared_ptr<CrossServerRankCtrl> open(const Json& payload)
    {
        // An earlier panel leaves the base node first, so that a test opening several has one in
        // the tree at a time.
        if (m_panel)
            m_panel->removeFromParent();
        m_panel = BaseCtrl::create<CrossServerRankCtrl>(engine::Size{750, 1000}, payload);
        m_base->addChild(m_panel);
        settle();
        return m_panel;
    }
    [[nodiscard]] CrossServerCtrlCell* row(size_t idx) const
    {
        return dynamic_cast<CrossServerCtrlCell*>(m_panel->tableView()->cellAtIndex(idx));
    }
    // The list runs over the whole test, not just the last panel; a request without war_lev would
    // show as "-".
    [[nodiscard]] std::vector<std::string> levelsAsked() const
    {
        std::vector<std::string> levels;
        for (const auto& params : sent("/arenawar/rank_list"))
            levels.push_back(params.count("war_lev") ? params.at("war_lev") : "-");
        return levels;
    }

    std::shared_ptr<CrossServerRankCtrl> m_panel;
};

// The bar reverses this order to C, B, A, so the selected B stands in the middle, at segment 2.
const Json kTiers = Json::array({tier("A", 1), tier("B", 2, true), tier("C", 3)});

TEST_F(CrossServerRankCtrlTest, TheBarListsTheTiersFromTheLastAndAsksNothingForTheSelectedOne)
{
    auto panel = open({{"war_lev", kTiers}, {"list", tierRows("B", 2)}, {"my_rank", 5}, {"my_war_title", "Gold"}});
    ASSERT_EQ(panel->indexs().size(), 3u);
    EXPECT_EQ(panel->indexs()[0]["title"], "C");
    EXPECT_EQ(panel->indexs()[2]["title"], "A");
    // Segments count from 1 while indexs() counts from 0: segment 1 is indexs()[0], the C tier.
    EXPECT_EQ(panel->currentSegment(), 2);
    EXPECT_TRUE(levelsAsked().empty());
    EXPECT_EQ(panel->tableView()->numberOfCells(), 2u);
    auto* digits = dynamic_cast<engine::CharMapLabel*>(panel->header()->getChildByName("rankingNum"));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "5");
    EXPECT_EQ(dynamic_cast<engine::Label*>(panel->header()->getChildByName("warTitle"))->getString(), "Gold");
    auto titled = open(
        {{"war_lev", kTiers}, {"list", tierRows("B", 2)}, {"my_rank", 5}, {"my_war_title", std::string(8000, 'G')}});
    EXPECT_EQ(dynamic_cast<engine::Label*>(titled->header()->getChildByName("warTitle"))->getString(),
              std::string(display::kNameChars - 1, 'G') + "\u2026")
        << "a long title is cut to the header";

    // No tier is selected and there is no list, so the rows have to come from a request.
    auto none = open({{"war_lev", Json::array({tier("A", 1), tier("C", 3)})}, {"my_rank", "0"}});
    // The two panels opened before sent nothing, so this single entry belongs to the third.
    EXPECT_EQ(levelsAsked(), std::vector<std::string>{"3"}) << "the first segment, C, is asked at once";
    EXPECT_EQ(none->tableView()->numberOfCells(), 3u);
    // The reply for C carries my_rank 1, yet the header still follows the "0" of the opening
    // payload.
    EXPECT_NE(none->header()->getChildByName("rankingSprite"), nullptr) << "\"0\" is unranked";
    EXPECT_EQ(none->header()->getChildByName("warTitle"), nullptr);
}

TEST_F(CrossServerRankCtrlTest, AStaleTierIsDroppedAndAFailedOneStaysCurrent)
{
    auto panel = open({{"war_lev", kTiers}, {"list", tierRows("B", 1)}, {"my_rank", 5}});
    // Nothing settles between the two choices, so the second is made while the first request is
    // still open. Segment 3 is A, level 1, and segment 1 is C, level 3.
    panel->segmentChosen(3);                      // A, then C before A's rows come
    panel->segmentChosen(1);
    settle();
    auto both = levelsAsked();                    // in flight together: recorded in either order
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(panel->tableView()->numberOfCells(), 3u) << "C's rows, not A's";
    EXPECT_EQ(readString(panel->payload()["list"][0], "nickname"), "C0");
    auto* digits = dynamic_cast<engine::CharMapLabel*>(panel->header()->getChildByName("rankingNum"));
    // C's reply says my_rank 1, so a header redrawn from it would read "1".
    EXPECT_EQ(digits->getString(), "5") << "the header stays from the first payload";

    panel->segmentChosen(2);                      // B fails: the rows stay, B is current
    settle();
    EXPECT_EQ(panel->tableView()->numberOfCells(), 3u);
    EXPECT_EQ(panel->currentSegment(), 2);
    // Even after a refusal, choosing the current segment again does not retry; the three requests
    // are those for levels 1, 3 and 2.
    panel->segmentChosen(2);
    settle();
    EXPECT_EQ(levelsAsked().size(), 3u) << "the shown segment sends nothing";
    // C's rows are still on screen from before, but B is current, so this choice counts as a
    // change and sends a fourth request.
    panel->segmentChosen(1);
    settle();
    EXPECT_EQ(levelsAsked().back(), "3") << "another segment asks again";
}

TEST_F(CrossServerRankCtrlTest, RowsTakeTheTierAboveTheirBgAndAReusedCellForgetsItsServer)
{
    // The row's bg, the tier it should give and the picture that tier draws; a null bg stands for
    // a row without the key.
    struct Case {
        Json bg;
        int tier;
        const char* background;
    };
    // The tier is bg + 1 with a ceiling of 4, so 3 and 9 both give 4, and a missing bg gives 2.
    // The picture numbers don't follow the tiers: tier 1 draws picture 3 and tier 3 draws picture
    // 1.
    const Case cases[] = {{0, 1, "uiHome/list_item_bg_3.png"}, {1, 2, "uiHome/list_item_bg_2.png"},
                          {2, 3, "uiHome/list_item_bg_1.png"}, {3, 4, "uiHome/list_item_bg_4.png"},
                          {9, 4, "uiHome/list_item_bg_4.png"}, {nullptr, 2, "uiHome/list_item_bg_2.png"}};
    // One cell takes all the rows in turn, so each case also checks that setData replaces what the
    // previous row drew.
    auto cell = engine::Node::create<CrossServerCtrlCell>(engine::Size{700, 180}, std::weak_ptr<engine::Node>(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bg.dump());
        Json row{{"no", 0}, {"sname", "S1"}, {"t_atk", 42}};
        if (!c.bg.is_null())
            row["bg"] = c.bg;
        EXPECT_EQ(CrossServerCtrlCell::tierOf(row), c.tier);
        cell->setData(row, 1);
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(cell->contentNode()->getChildByName("rowBackground")),
                          c.background));
        auto* digits = dynamic_cast<engine::CharMapLabel*>(cell->contentNode()->getChildByName("artNumLabel"));
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getString(), "0") << "no unranked picture here";
    }
    EXPECT_EQ(cell->fight()->getString(), langCN("langCN1001214"));
    EXPECT_EQ(cell->fightNum()->getString(), "42");
    EXPECT_EQ(cell->serverName()->getString(), "S1");
    // With 2 as the second argument the cell shows text and t_time in place of the fixed caption
    // and t_atk. This row has neither sname nor text, so the "S1" and the caption of the last row
    // must go.
    cell->setData({{"no", 2}, {"t_time", "03:10"}}, 2);
    EXPECT_EQ(cell->serverName()->getString(), "") << "a row without sname empties it";
    EXPECT_EQ(cell->fight()->getString(), "") << "an exploration row without text";
    EXPECT_EQ(cell->fightNum()->getString(), "03:10");
}

}  // namespace
}  // namespace arenatest
