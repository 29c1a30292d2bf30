// The stage tab and the chapter map drawn by the GL renderer with the build's
// stand-in art: the chapter list with the current row's ring and arrow and a
// greyed locked row, the copy list with a lit box, a chapter map with its boss
// and boxes, and the next-chapter notice.
#include "ScreenProbe.h"
#include "app/core/BaseCtrl.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/stages/FBCtrl.h"
#include "app/stages/StageCtrl.h"
#include "engine/views/TableView.h"
#include "platform/store/KvStore.h"
#include "quillkit/ui/UIButton.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Draws the chapter list, the copy list and one chapter map from state and replies written in the
// tests, then judges the shots by counting pixels of a given kind. The order matters: the global
// stage state, and for the normal list the stored cache, are filled before openTab builds the tab,
// while the copy list is handed over afterwards. chapters() makes the rows both lists use, with
// consecutive ids from firstId; chapters(3, 201) gives 201, 202 and 203, which tests match against
// state keyed by id.
Json chapters(int count, int firstId)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"id", firstId + i}, {"name", "Chapter " + std::to_string(i + 1)}, {"sname", "The Gate"},
                        {"map", i % 5 + 1}, {"sort", 1}, {"t_star", 30}, {"ico", 330}, {"part_sort", i % 2 + 1}});
    return rows;
}

bool drawn(Color4B c) { return c.r > 30 || c.g > 30 || c.b > 30; }
// Judges by the gap between the strongest and weakest channel: (120, 70, 90) has a gap of 50 and
// counts, a gap of exactly 40 does not.
bool coloured(Color4B c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 40; }
// Needs a lit pixel, so the black background is not taken for grey. Gaps from 12 to 40 are neither
// grey nor coloured, which keeps the two counts clearly apart.
bool grey(Color4B c) { return drawn(c) && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 12; }

class StageScreensProbe : public ScreenProbe {
protected:
    void SetUp() override
    {
        ScreenProbe::SetUp();
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + LangCN::kFile);   // the titles and captions
        LangCN::instance().loadText(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Set the global state before calling this, as the tab is built and runs for half a second in
    // here. The caller holds the returned pointer while it uses the cells.
    std::shared_ptr<FBCtrl> openTab(int index)
    {
        auto tab = BaseCtrl::create<FBCtrl>(Size{750, 1200}, Json{{"index", index}});
        scene().addChild(tab);
        harness().advance(0.5);
        return tab;
    }
    // Null when there is no cell at the index or it is of another class. Indexes start at 0.
    FBListCell* cell(FBCtrl& tab, size_t idx) { return dynamic_cast<FBListCell*>(tab.tableView()->cellAtIndex(idx)); }
};

TEST_F(StageScreensProbe, TheChapterListShowsTheCurrentRowsRingAndArrowAndAGreyedRow)
{
    // Rows are counted from 0, so 2 is the third row, the last one with an entry in normal_star.
    // The test expects it to be current and row 3 to be locked.
    STAGEDATA() = {{"normal_current", 2}, {"normal_star", {30, 18, 0}}};
    GUIDE_DATA() = {{"newbie", 1}};
    // Stored as JSON text before the tab opens, so the rows can be drawn with no server to answer.
    AppContext::get().store().setString(gameSys().KEY_STAGE_NORMAL_CACHE_TEXT,
                                        Json{{"list", chapters(10, 1)}, {"ser_ver", "1"}}.dump());
    auto tab = openTab(1);
    // Ten chapters are cached, yet only four rows are expected: 0 to 2 and the one locked row
    // after them.
    ASSERT_EQ(tab->tableView()->numberOfCells(), 4u);
    const Image shot = shoot("stage_chapter_list.png", {0, 0, 0, 1});
    FBListCell* current = cell(*tab, 2);
    FBListCell* locked = cell(*tab, 3);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(current->ringSprite(), nullptr);
    EXPECT_GT(pixelsIn(shot, *current->ringSprite(), drawn), 500) << "the ring";
    ASSERT_NE(current->arrow(), nullptr);
    EXPECT_GT(pixelsIn(shot, *current->arrow(), drawn), 500) << "the newcomer's arrow";
    EXPECT_GT(pixelsIn(shot, *current->rowPicture(), coloured), 20000) << "an open row in colour";
    EXPECT_GT(pixelsIn(shot, *locked->rowPicture(), grey), 20000) << "the locked row greyed";
    // The upper limit proves the greying; it is not zero, as pixelsIn counts whatever is drawn
    // within the picture's box.
    EXPECT_LT(pixelsIn(shot, *locked->rowPicture(), coloured), 5000);
}

TEST_F(StageScreensProbe, TheCopyListLightsAClaimableBox)
{
    // The award entry is for id 202, the second row of chapters(3, 201), so cell 1 should have box
    // state 2 and cell 0, id 201, state 0.
    STAGEDATA() = {{"copy_limit", 3}, {"copy_disable", 2}, {"copy_new", 1}, {"copy_award_once", {{"202", 2}}}};
    auto tab = openTab(2);                        // asks no server here: the list is handed over
    for (auto* alert = harness().findByClass("AlertView"); alert; alert = harness().findByClass("AlertView"))
        alert->removeFromParent();
    // Has the same shape as the cached list in the test above. It comes after the alerts are
    // cleared and needs the wait below before the shot.
    tab->segmentClickDataUpdate(Json{{"list", chapters(3, 201)}, {"ser_ver", "1"}});
    harness().advance(0.5);
    const Image shot = shoot("stage_copy_list.png", {0, 0, 0, 1});
    FBListCell* lit = cell(*tab, 1);
    ASSERT_NE(lit, nullptr);
    ASSERT_EQ(lit->boxState(), 2);
    Node& box = *lit->boxNode();
    // The bounding box is in the parent's coordinates, so it is the parent's transform that takes
    // it to the world; the box's own would count its position twice.
    const Rect around = box.getParent()->getNodeToWorldTransform().apply(box.getBoundingBox());
    int light = 0;                                // the turning light reaches past the box
    // Scans the 30 pixel rows just under the box, leaving out the box itself: with a lower edge at
    // 400, rows 370 to 399. Only bright pixels, with red above 150, count as light.
    for (int y = static_cast<int>(around.minY()) - 30; y < static_cast<int>(around.minY()); ++y)
        for (int x = static_cast<int>(around.minX()); x < static_cast<int>(around.maxX()); ++x)
            light += drawn(pixelFromBottom(shot, x, y)) && pixelFromBottom(shot, x, y).r > 150;
    EXPECT_GT(light, 100) << "the light behind the claimable box";
    EXPECT_EQ(cell(*tab, 0)->boxState(), 0) << "a tip face where no box is due";
}

TEST_F(StageScreensProbe, TheChapterMapShowsItsBossItsBoxesAndTheNextChapterNotice)
{
    Json list = Json::array();
    // Stages 1 to 3 have three stars each, which makes the 9 of the chapter's 30 in the reply;
    // stage 10 is the boss.
    for (int i = 1; i <= 10; ++i)
        list.push_back({{"id", i}, {"ico", 305}, {"sort", i % 5 + 1}, {"frame", i % 5 + 1}, {"star", i < 4 ? 3 : 0},
                        {"t_star", 3}, {"show", 1}, {"boss", i == 10 ? 1 : 0}, {"light", i == 10 ? 1 : 0},
                        {"stage_name", "1-" + std::to_string(i)}});
    const Json reply{{"stage", {{"id", 1}, {"name", "Chapter 1 · The Harbour Gate"}, {"star", 9}, {"t_star", 30}}},
                     {"list", list},
                     {"star_award", Json::array({{{"aid", 1}, {"status", 1}, {"t_star", 10}},
                                                 {{"aid", 2}, {"status", 0}, {"t_star", 20}},
                                                 {{"aid", 3}, {"status", 2}, {"t_star", 30}}})}};
    auto map = StageCtrl::create(reply["stage"]);
    // Filled from the reply directly, before the map joins the scene.
    map->initStageCtrlWithData(reply);
    scene().addChild(map);
    harness().advance(0.5);
    const Image shot = shoot("stage_chapter_map.png", {0, 0, 0, 1});
    // Index 9 is stage 10, the boss. The reference is used again after the notice opens, so the
    // button must outlive updateDataFromFightFinish.
    const Node& boss = *map->stageFaceBt()[9].button;
    EXPECT_FLOAT_EQ(boss.getScale(), 1.2f);
    EXPECT_GT(pixelsIn(shot, boss, drawn), 15000) << "the boss face";
    ASSERT_NE(map->boxItem(1), nullptr);
    ASSERT_NE(map->boxItem(3), nullptr);
    // Award 2 has status 0 in the reply and gets no item here, while awards 1 and 3, with status 1
    // and 2, do.
    EXPECT_EQ(map->boxItem(2), nullptr);
    EXPECT_GT(pixelsIn(shot, *map->boxItem(1), drawn), 2000);
    EXPECT_GT(pixelsIn(shot, *map->boxItem(3), drawn), 2000);

    // Must be set before the call below, which is expected to open the notice for the next
    // chapter.
    NEED_UPDATE_STAGE() = {{"next_stage", "Chapter 2 · Lantern Market"}};
    map->updateDataFromFightFinish();
    harness().advance(0.5);
    const Image notice = shoot("stage_next_chapter.png", {0, 0, 0, 1});
    ASSERT_NE(map->notice(), nullptr);
    ASSERT_NE(map->nextButton(), nullptr);
    EXPECT_GT(pixelsIn(notice, *map->nextButton(), drawn), 5000) << "the next-chapter button";
    // The notice darkens the map under it: the boss face is dimmer than before.
    EXPECT_LT(pixelsIn(notice, boss, [](Color4B c) { return c.r > 150 || c.g > 150 || c.b > 150; }),
              pixelsIn(shot, boss, [](Color4B c) { return c.r > 150 || c.g > 150 || c.b > 150; }));
}

}  // namespace
