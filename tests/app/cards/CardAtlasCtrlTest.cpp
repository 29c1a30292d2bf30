// The card directory through the demo world: home code 12 pushes it on the real
// tab stack; both tabs ask the server on every selection, their groups take
// their heights, darkened and open entries follow the server's marks, and an
// open entry pushes its detail page by catalogue id, without buttons.
#include "app/cards/AtlasCell.h"
#include "app/cards/CardAtlasCtrl.h"
#include "app/cards/CardDetailCtrl.h"
#include "app/core/state/LangCN.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/support/HomeWorld.h"
#include "app/frame/TabBarController.h"
#include "app/widgets/card/DetailInfoCell.h"
#include "app/widgets/head/HeadView.h"
#include "engine/core/NodeQuery.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::param;

// Checks the layout arithmetic alone; the page test below meets the same heights and gaps on real
// cells.
TEST(CardAtlasRules, GroupHeightsAndFaceGaps)
{
    struct Case {
        int tab;
        size_t entries;
        size_t row;
        float height;
    };
    // The heights fit 140 for each started row of faces plus a base. Tab 1 has five to a row and a
    // base of 60, with 10 more for group 0: 11 entries make three rows, 420 + 60 = 480, or 490 in
    // group 0. Tab 2 has four to a row and a base of 90: 5 entries make two rows, 280 + 90 = 370.
    // A group without entries keeps its base.
    const Case cases[] = {
        {1, 11, 1, 480}, {1, 11, 0, 490}, {2, 4, 0, 230}, {2, 5, 1, 370},
        {1, 0, 1, 60},   {2, 0, 0, 90},   {1, 0, 0, 70},  {1, 5, 2, 200},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CardAtlasCtrl::groupHeight(c.tab, c.entries, c.row), c.height)
            << "tab " << c.tab << ", " << c.entries << " entries, row " << c.row;
    // The gaps fit faces of 120 between the side margins: (710 - 20 - 600) / 4 = 22.5 for five,
    // and (710 - 120 - 480) / 3 = 36.67 for four.
    EXPECT_FLOAT_EQ(AtlasCell::gap(710, 1), 22.5f);
    EXPECT_NEAR(AtlasCell::gap(710, 2), 36.67f, 0.01f);
}

// Reaches the directory by way of the home screen, as a player does, and gives the tests access to
// its tabs, cells and last request.
class CardAtlasWorld : public hometest::HomeWorld {
protected:
    // The options are passed through so that a derived world can change the server's replies
    // before the app starts.
    explicit CardAtlasWorld(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options)) {}
    CardAtlasCtrl& openFromHome()
    {
        HomeCtrl& home = open();
        app.tap(*home.deskButton(12));
        // Waits for the first directory request, so the count of later requests in a test starts
        // from 1.
        EXPECT_TRUE(waitForRequests("/card/card_directory", 1));
        auto* atlas = dynamic_cast<CardAtlasCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(atlas, nullptr);
        return *atlas;
    }
    void tapTab(CardAtlasCtrl& atlas, int tab)
    {
        // The tab is found by its caption inside the segment bar; the search stays there so that
        // equal text elsewhere on the page can't be hit.
        auto* caption = engine::NodeQuery::findByText(*atlas.segmentBar, langCN(tab == 2 ? "langCN1001040" : "langCN1001039"));
        ASSERT_NE(caption, nullptr);
        app.tap(*caption);
    }
    [[nodiscard]] static AtlasCell* cell(CardAtlasCtrl& atlas, size_t row)
    {
        // The cast gives null if the row's cell is of another class, so callers assert before use.
        return dynamic_cast<AtlasCell*>(atlas.tableView->cellAtIndex(row));
    }
    [[nodiscard]] std::string lastType() const
    {
        return param(apptest::lastTo(app, "/card/card_directory"), "type");
    }
    // Every face of the cells in sight is darkened exactly when its entry's `status` is not 1.
    static void expectOverlays(CardAtlasCtrl& atlas)
    {
        // Counted so that the check can't pass on a page that shows no faces at all.
        size_t faces = 0;
        for (const size_t row : atlas.tableView->visibleCellIndices())
            for (engine::Node* face : engine::NodeQuery::findAll(*cell(atlas, row), [](const engine::Node& node) {
                     // The faces are named "face1", "face2" and so on; their container "faces" has
                     // the same prefix and has to be left out.
                     return node.getName().rfind("face", 0) == 0 && node.getName() != "faces";
                 })) {
                auto* button = dynamic_cast<UIButton*>(face);
                ASSERT_NE(button, nullptr);
                // Compares both ways: an overlay on an entry with status 1 fails as much as a
                // missing one on another entry.
                EXPECT_EQ(button->getChildByName("blackOverlay") != nullptr, readInt(button->data, "status") != 1)
                    << readString(button->data, "name");
                ++faces;
            }
        EXPECT_GT(faces, 0u);
    }
};

// The roles tab with a group whose title is far longer than its plate.
AppHarness::Options longGroupTitle()
{
    using fakeserver::Json;
    const Json entry{{"type", 1}, {"ico", 312}, {"sort", 4}, {"name", "#312"}, {"status", 1}, {"open", 1}};
    // 8000 characters are far beyond the name limit, so the cut is certain to apply.
    const Json group{{"title", std::string(8000, 'G')}, {"sort", 4}, {"list", Json::array({entry})}};
    // The route is for type "1", the request of the tab shown on opening, so the long title is
    // there without a tab tap.
    const Json route{{"path", "/card/card_directory"}, {"params", {{"type", "1"}}},
                     {"reply", {{"body", {{"ok", 1}, {"data", {{"list", Json::array({group})}}}}}}}};
    return hometest::demoWith({{"routes", Json::array({route})}});
}

class CardAtlasLongTitle : public CardAtlasWorld {
protected:
    CardAtlasLongTitle() : CardAtlasWorld(longGroupTitle()) {}
};

TEST_F(CardAtlasLongTitle, AGroupsTitleIsCutToItsPlate)
{
    CardAtlasCtrl& atlas = openFromHome();
    AtlasCell* group = cell(atlas, 0);
    ASSERT_NE(group, nullptr);
    // The ellipsis counts toward the limit, so one character less of the title is kept.
    EXPECT_EQ(group->titleLabel->getString(), std::string(display::kNameChars - 1, 'G') + "\u2026");
}

// One long walk through the page: opening, asking again, the second tab, detail pages and closing.
// Request counts add up over the whole test, so a step added in between shifts the numbers that
// follow.
TEST_F(CardAtlasWorld, HomeCode12OpensBothTabsAndAnOpenEntrysDetailPage)
{
    CardAtlasCtrl& atlas = openFromHome();
    EXPECT_EQ(lastType(), "1");
    ASSERT_EQ(atlas.tableView->numberOfCells(), 2u);
    EXPECT_FLOAT_EQ(atlas.tableView->getViewSize().width, 710);
    // Group 0 has 11 faces in three rows, 420 + 60 + 10 = 490; the second group's 60 is the bare
    // base of a group without faces.
    EXPECT_FLOAT_EQ(atlas.cellSizeForTable(*atlas.tableView, 0).height, 490);
    EXPECT_FLOAT_EQ(atlas.cellSizeForTable(*atlas.tableView, 1).height, 60);
    AtlasCell* roles = cell(atlas, 0);
    ASSERT_NE(roles, nullptr);
    // Rows of 5, 5 and 1, 140.5 apart, the first 60 below the top.
    auto* first = roles->contentNode->getChildByName("faces")->getChildByName("face1");
    auto* sixth = roles->contentNode->getChildByName("faces")->getChildByName("face6");
    auto* second = roles->contentNode->getChildByName("faces")->getChildByName("face2");
    ASSERT_TRUE(first && sixth && second);
    // The sixth face is back at the left margin of 10, which shows the break after five; the step
    // of 140.5 is the gap of 22.5 plus 118.
    EXPECT_FLOAT_EQ(first->getPositionX(), 10);
    EXPECT_FLOAT_EQ(first->getPositionY(), 490 - 60);
    EXPECT_FLOAT_EQ(second->getPositionX() - first->getPositionX(), 140.5f);
    EXPECT_FLOAT_EQ(sixth->getPositionX(), 10);
    EXPECT_FLOAT_EQ(first->getPositionY() - sixth->getPositionY(), 140.5f);
    // The line is shown for the roles and hidden for the other tab's group checked below.
    EXPECT_TRUE(roles->lineSprite->isVisible());
    expectOverlays(atlas);

    // The shown tab again asks again; the list is empty until the reply.
    tapTab(atlas, 1);
    // Read straight after the tap, before any frame can bring the reply; a wait placed here would
    // miss the empty list.
    EXPECT_EQ(atlas.tableView->numberOfCells(), 0u);
    ASSERT_TRUE(waitForRequests("/card/card_directory", 2));
    EXPECT_EQ(lastType(), "1");
    EXPECT_EQ(atlas.tableView->numberOfCells(), 2u);

    tapTab(atlas, 2);
    ASSERT_TRUE(waitForRequests("/card/card_directory", 3));
    // The second tab asks with type 3, so the tab number and the request's type are different
    // things.
    EXPECT_EQ(lastType(), "3");
    EXPECT_EQ(atlas.currentTab(), 2);
    // Four to a row here: 140 + 90 = 230 for one row and 280 + 90 = 370 for two.
    EXPECT_FLOAT_EQ(atlas.cellSizeForTable(*atlas.tableView, 0).height, 230);
    EXPECT_FLOAT_EQ(atlas.cellSizeForTable(*atlas.tableView, 1).height, 370);
    AtlasCell* armour = cell(atlas, 1);
    ASSERT_NE(armour, nullptr);
    EXPECT_FALSE(armour->lineSprite->isVisible());
    auto* fifth = armour->contentNode->getChildByName("faces")->getChildByName("face5");
    auto* one = armour->contentNode->getChildByName("faces")->getChildByName("face1");
    ASSERT_TRUE(fifth && one);
    EXPECT_FLOAT_EQ(fifth->getPositionX(), 60) << "the fifth starts the second row at the margin";
    // The row step is again the gap plus 118: 36.67 + 118 = 154.67.
    EXPECT_NEAR(one->getPositionY() - fifth->getPositionY(), 154.67f, 0.01f);
    expectOverlays(atlas);

    // status x open: (1, 0) stays; (0, 1) and (1, 1) push the detail page by `cid`, without buttons.
    struct Case {
        size_t row;
        const char* face;
        bool opens;
        const char* cid;
    };
    // The closed entry comes first and must leave the directory on top; the two others differ in
    // status but both open.
    const Case cases[] = {{0, "face4", false, ""}, {1, "face2", true, "102"}, {0, "face1", true, "101"}};
    // Counts the detail requests; it grows just for entries that open, so the closed one doesn't
    // disturb the wait.
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("row ") + std::to_string(c.row) + " " + c.face);
        // Cells are looked up anew in each round, after the directory has been covered and shown
        // again.
        auto* face = dynamic_cast<UIButton*>(cell(atlas, c.row)->contentNode->getChildByName("faces")->getChildByName(c.face));
        ASSERT_NE(face, nullptr);
        app.tap(*face);
        app.advance(0.3);
        if (!c.opens) {
            EXPECT_EQ(TabBarController::getTopCtrl().get(), &atlas);
            continue;
        }
        ASSERT_TRUE(waitForRequests("/card/card_info", ++asked));
        auto* detail = dynamic_cast<CardDetailCtrl*>(TabBarController::getTopCtrl().get());
        ASSERT_NE(detail, nullptr);
        const auto request = apptest::lastTo(app, "/card/card_info");
        EXPECT_EQ(param(request, "cid"), c.cid);
        EXPECT_EQ(param(request, "type"), "3");
        EXPECT_EQ(param(request, "bid"), "<none>");
        EXPECT_FALSE(detail->isTabBarVisible);
        EXPECT_EQ(engine::NodeQuery::findByName(*detail, "barButton1"), nullptr) << "no buttons";
        // The flag is static, shared by the detail cells, and is read while the detail page is
        // still on top.
        EXPECT_EQ(DetailInfoCell::hideTraining(), 1);
        // The detail page has to go before the next round, which taps a face of the directory
        // below it.
        TabBarController::popCtrl();
        app.advance(0.3);
        ASSERT_EQ(TabBarController::getTopCtrl().get(), &atlas) << "the directory stays below";
    }

    // The back button pops the directory, which frees its top bar.
    const std::shared_ptr<HeadView> bar = atlas.topBar;
    // This shared pointer keeps the bar alive past its page, so the test can still ask it whether
    // it listens.
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isListening());
    // A weak pointer, so that the test itself doesn't keep the page alive and expired() tells
    // whether something else does.
    const std::weak_ptr<engine::Node> shown = atlas.shared_from_this();
    app.tap(*atlas.getChildByName("backButton"));
    // Time for the page to leave and be released; the reference to the directory must not be used
    // from here on.
    app.advance(0.5);
    EXPECT_EQ(TabBarController::popCount(), 1);
    // The bar still exists through the test's own pointer, so it stopped listening because the
    // page released it, not because it was destroyed.
    EXPECT_FALSE(bar->isListening());
    EXPECT_TRUE(shown.expired()) << "its groups and tab go with it";
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
