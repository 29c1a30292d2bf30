// The owned lists on the real main scene and home tab against the demo world:
// the start segment, the reloads and their bottom margin, the bag bar and the
// info line, the row buttons and face taps, and the top button.
#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "app/items/support/ItemsWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using apptest::param;

// Stones: first none and the info, then two rows.
fakeserver::Json stonesThenRows()
{
    fakeserver::Json rows = fakeserver::Json::array();
    for (int bid : {8301, 8302})
        rows.push_back({{"type", 4}, {"bid", bid}, {"cid", 201}, {"ico", 201}, {"sort", 2}, {"name", "Ruby"}});
    fakeserver::Json route{{"path", "/card/bag_list"}, {"params", {{"type", "4"}}}};
    fakeserver::Json empty{{"list", fakeserver::Json::array()}, {"info", "no stones"}};
    // This reply carries no `info` key, so the list has to clear the old text itself when the rows
    // come.
    fakeserver::Json filled{{"list", rows}};
    // The order counts: opening the stone list takes the empty reply, and the next request for
    // type 4 gets the rows. A test that needs rows therefore opens the list and then calls
    // refresh("1").
    route["replies"] = fakeserver::Json::array();
    route["replies"].push_back({{"body", {{"ok", 1}, {"data", empty}}}});
    route["replies"].push_back({{"body", {{"ok", 1}, {"data", filled}}}});
    return {{"routes", fakeserver::Json::array({route})}};
}

// The screens a list can lead to are placeholders here, so a test reads which screen was asked for
// and with what arguments without running that screen.
class EquipList : public itemstest::ItemsWorld {
protected:
    EquipList() : ItemsWorld(stonesThenRows())
    {
        standIn({screen::UpgradeCtrl, screen::CardDetailCtrl, screen::EquipDetailCtrl, screen::SaleCtrl, screen::ComposeStoneCtrl, screen::ComposeStoneDetailCtrl,
                 screen::ResolveEquipCtrl});
    }
    // Sends the refresh event with the given mode and returns once the list has asked again. The
    // count is taken before the dispatch, so the request that opened the list doesn't satisfy the
    // wait; the extra 0.2 s gives the reply time to reach the table.
    void refresh(const std::string& mode)
    {
        const size_t asked = requestsTo("/card/bag_list");
        app.runtime().getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList, mode);
        EXPECT_TRUE(waitForRequests("/card/bag_list", asked + 1));
        app.advance(0.2);
    }
    // The smallest container offset shows the first row at the top, and adding to it scrolls down
    // the list. With 1952 of content in a view 1000 high it is 1000 - 1952 = -952.
    [[nodiscard]] static float topOffset(EquipListCtrl& list) { return list.tableView()->minContainerOffset().y; }
};

TEST_F(EquipList, StartsOnTheSegmentTheRemindersName)
{
    struct Case {
        int showType;
        Json role, equip;
        int segment;
    };
    // List 1 looks at `role` and list 2 at `equip`; segment 2 is chosen when that value equals 1.
    // So {1, "1", 1} gives 2 because a string counts as its number, {2, 1, "3"} gives 1 because 3
    // isn't 1, and null falls back to 1. In the last case list 3 starts on 1 although both values
    // are set.
    const Case cases[]{
        {1, 1, 0, 2}, {1, "1", 1, 2}, {1, 0, 1, 1}, {1, Json(), Json(), 1},
        {2, 0, 1, 2}, {2, 1, 0, 1}, {2, 1, "3", 1}, {3, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The whole `remind` object is replaced, so no value of the previous case can decide this
        // one.
        USER_DATA()["remind"] = {{"role", c.role}, {"equip", c.equip}};
        EXPECT_EQ(EquipListCtrl::startSegment(c.showType), c.segment)
            << c.showType << " role " << c.role.dump() << " equip " << c.equip.dump();
    }
}

TEST_F(EquipList, TheFirstRequestIsTheStartSegmentsBody)
{
    EquipListCtrl& cards = openList(1);                 // the demo player's `role` reminder is 1
    EXPECT_EQ(EquipListCtrl::live()->segment(), 2);
    // Type 11 belongs to segment 2, so the request must be built after the start segment is
    // chosen.
    EXPECT_EQ(param(app.requests().back(), "type"), "11");
    EXPECT_EQ(cards.tableView()->numberOfCells(), 2u);
}

TEST_F(EquipList, ASwitchEmptiesAtOnceAndTheReplyFillsFromTheTop)
{
    EquipListCtrl& list = openList(2);
    ASSERT_EQ(list.tableView()->numberOfCells(), 11u);
    list.tableView()->setContentOffset({0, topOffset(list) + 400});

    const size_t asked = requestsTo("/card/bag_list");
    // The bar's first child is the menu that holds the segment items. Its children count from 0
    // while segments count from 1, so at(1) is segment 2.
    auto* menu = list.segmentBar()->getChildren().front().get();
    app.tap(*menu->getChildren().at(1));
    // This has to be checked before any wait: once the reply is in, the table has rows again and
    // the emptying can't be seen.
    EXPECT_EQ(list.tableView()->numberOfCells(), 0u) << "emptied before the reply";
    ASSERT_TRUE(waitForRequests("/card/bag_list", asked + 1));
    app.advance(0.2);
    EXPECT_EQ(param(app.requests().back(), "type"), "13");
    EXPECT_EQ(list.tableView()->numberOfCells(), 3u);
    // Mode "1" is the one that puts the list at its top when the rows arrive.
    EXPECT_EQ(EquipListCtrl::live()->updateType(), "1");
}

TEST_F(EquipList, Mode1ReloadsFromTheTopAndAnyOtherKeepsTheOffsetThenBecomes2)
{
    EquipListCtrl& list = openList(2);
    const float scrolled = topOffset(list) + 500;
    list.tableView()->setContentOffset({0, scrolled});
    refresh("2");
    EXPECT_FLOAT_EQ(list.tableView()->getContentOffset().y, scrolled);
    EXPECT_EQ(EquipListCtrl::live()->updateType(), "2");

    // An unknown mode works like "2": the offset stays, and the stored mode reads "2" and not "x".
    refresh("x");
    EXPECT_FLOAT_EQ(list.tableView()->getContentOffset().y, scrolled);
    EXPECT_EQ(EquipListCtrl::live()->updateType(), "2");

    refresh("1");
    EXPECT_FLOAT_EQ(list.tableView()->getContentOffset().y, topOffset(list));
    EXPECT_EQ(EquipListCtrl::live()->updateType(), "1");
}

TEST_F(EquipList, OverflowingRowsGetABottomMarginAndTheFirstRowStaysOnTop)
{
    open();
    ScreenRegistry::Request request;
    request.size = engine::Size{750, 1140};           // a list view 1000 high
    // The two `paramter` objects carry the request types of segments 1 and 2: type 3 answers with
    // eleven rows, type 13 with three.
    request.args = {{"showType", 2}, {"paramter1", {{"type", 3}}}, {"paramter2", {{"type", 13}}},
                    {"subTitles", {"a", "b"}}};
    const size_t asked = requestsTo("/card/bag_list");
    TabBarController::pushCtrl(app.context().screens().create(screen::EquipListCtrl, request));
    ASSERT_TRUE(waitForRequests("/card/bag_list", asked + 1));
    EquipListCtrl& list = *EquipListCtrl::live();
    engine::TableView& table = *list.tableView();
    ASSERT_FLOAT_EQ(table.getViewSize().height, 1000);
    // Eleven rows of 172 make 1892, more than the 1000 visible, so 60 is added below the last row:
    // 1952 in total.
    EXPECT_FLOAT_EQ(table.getContainerSize().height, 11 * 172 + 60);
    // Heights count from the bottom. Row 0 has the margin and ten rows under it, so its lower edge
    // is at 60 + 10 * 172 = 1780; with the offset at -952 its upper edge is at 1780 - 952 + 172 =
    // 1000, the top of the view.
    EXPECT_FLOAT_EQ(table.getContentOffset().y + table.offsetFromIndex(0).y + 172, 1000) << "row 1 on top";

    tapSegment(list, 2);                                 // three rows fit
    // Three rows take 516 and fit, so no margin is added and the height stays below 576.
    EXPECT_LT(table.getContainerSize().height, 3 * 172 + 60);
    EXPECT_FLOAT_EQ(table.getContentOffset().y + table.offsetFromIndex(0).y + 172, 1000);
}

TEST_F(EquipList, TheBagBarShowsBagNumInItsColourAndHidesWithoutIt)
{
    EquipListCtrl& list = openList(2);
    ASSERT_TRUE(list.bagBar()->isVisible());
    EXPECT_EQ(list.bagLabel()->getString(), "35/100");
    EXPECT_EQ(list.bagLabel()->getColor(), (engine::Color3B{255, 204, 0}));

    EXPECT_EQ(app.tapTwiceWhileHeld(*list.bagBar(), "/shop/buy_bag_number"), 1u) << "one bag purchase for a double tap";
    EXPECT_EQ(param(app.requests().back(), "type"), "3");
    EXPECT_EQ(list.bagLabel()->getString(), "35/110");
    EXPECT_EQ(list.bagLabel()->getColor(), (engine::Color3B{0, 255, 0}));

    // Called directly to feed a `bag_num` that names no colour: the label turns white and doesn't
    // keep the green of the reply before.
    list.requestFinishAlertCallback(Json{{"bag_num", "40/110"}}, "/shop/buy_bag_number");
    EXPECT_EQ(list.bagLabel()->getString(), "40/110");
    EXPECT_EQ(list.bagLabel()->getColor(), gameSys().WhiteColor);
    list.requestFinishAlertCallback(Json(), "");
    EXPECT_EQ(list.bagLabel()->getString(), "40/110");

    clearStacks();
    EquipListCtrl& cards = openList(1);                 // card fragments: no bag_num
    EXPECT_FALSE(cards.bagBar()->isVisible());
}

TEST_F(EquipList, AnEmptyReplyShowsInfoAndTheNextWithRowsClearsIt)
{
    USER_DATA()["remind"]["stone"] = 0;
    EquipListCtrl& stones = openList(3);
    EXPECT_EQ(stones.infoLabel()->getString(), "no stones");
    EXPECT_EQ(stones.tableView()->numberOfCells(), 0u);
    refresh("1");
    EXPECT_EQ(stones.infoLabel()->getString(), "");
    EXPECT_EQ(stones.tableView()->numberOfCells(), 2u);
}

// What a row's button or face opens, by list, segment and row.
TEST_F(EquipList, RowButtonsAndFacesOpenWhatTheirKindAndTypeSay)
{
    enum class Tap { Button, Face };
    struct Case {
        int feature, segment;
        size_t row;
        Tap tap;
        const char* opens;                            // a placeholder, "modal:" one, "tip", "combine:" body, or ""
        int kind;                                      // the row's button kind
    };
    // The button's kind follows the row's type: 3 for cards, 4 for equipment, 5 for fragments.
    // Faces of whole cards and equipment open the detail screen, while fragment faces show a tip.
    const Case cases[]{
        {1, 1, 0, Tap::Button, "UpgradeCtrl", 3},
        {1, 1, 0, Tap::Face, "CardDetailCtrl", 3},
        {1, 2, 0, Tap::Face, "tip", 5},
        {1, 2, 0, Tap::Button, "combine:bid=6201", 5},
        {1, 2, 1, Tap::Button, "", 5},                   // btn 0: darkened, dead
        {2, 1, 0, Tap::Button, "modal:EquipDetailCtrl", 4},
        {2, 1, 0, Tap::Face, "CardDetailCtrl", 4},
        {2, 2, 2, Tap::Button, "combine:cid=103", 5},     // a fragment without bid
        {2, 2, 1, Tap::Face, "tip", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "feature " << c.feature << " segment " << c.segment << " row " << c.row);
        // Back to the home screen alone, so pushed() and presented() can't report what an earlier
        // case opened.
        homeOnly();
        EquipListCtrl& list = openList(c.feature);
        if (EquipListCtrl::live()->segment() != c.segment)
            tapSegment(list, c.segment);
        EquipCell* cell = row(list, c.row);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->rightButton()->getTag(), c.kind);
        const size_t combines = requestsTo("/card/do_combin_part");
        tapAndSettle(c.tap == Tap::Button ? static_cast<const engine::Node&>(*cell->rightButton())
                                          : static_cast<const engine::Node&>(*cell->faceButton()));
        const std::string opens = c.opens;
        const Json& record = element(EquipListCtrl::live()->rows(), c.row);
        if (opens.rfind("combine:", 0) == 0) {
            ASSERT_TRUE(waitForRequests("/card/do_combin_part", combines + 1));
            const auto sent = app.requests().back();
            // For "combine:bid=6201" the eight characters of the prefix are cut off, leaving
            // "bid=6201": the key is bid and the expected value 6201.
            const std::string pair = opens.substr(8);
            const std::string key = pair.substr(0, pair.find('='));
            EXPECT_EQ(param(sent, key), pair.substr(pair.find('=') + 1));
            EXPECT_EQ(param(sent, key == "bid" ? "cid" : "bid"), "<none>");
            EXPECT_EQ(field(EquipListCtrl::live()->requestBody(), key).dump(), field(record, key).dump())
                << "the combine's body becomes the list's body";
        } else if (opens == "tip") {
            EXPECT_NE(list.getChildByName("itemTips"), nullptr);
        } else if (opens.rfind("modal:", 0) == 0) {
            ASSERT_NE(presented(), nullptr);
            EXPECT_EQ(presented()->screenName(), opens.substr(6));
            EXPECT_EQ(presented()->args(), (Json{{"type", 3}, {"bid", 7301}}));
        } else if (opens.empty()) {
            // A dead button must do nothing, so both the request count and the pushed screen are
            // checked.
            EXPECT_EQ(requestsTo("/card/do_combin_part"), combines);
            EXPECT_EQ(pushed(), nullptr);
        } else {
            ASSERT_NE(pushed(), nullptr);
            EXPECT_EQ(pushed()->screenName(), opens);
            if (opens == "CardDetailCtrl") {
                const GameSys& sys = gameSys();
                const Json buttons = c.feature == 1 ? Json{sys.sjbt, sys.tspzbt, sys.jjbt}
                                                    : Json{sys.qhbt, sys.jjbt, sys.czbt};
                EXPECT_EQ(field(pushed()->args(), "buttons"), buttons);
                EXPECT_EQ(readInt(field(pushed()->args(), "card"), "bid"), readInt(record, "bid"));
                EXPECT_FALSE(pushed()->isTabBarVisible);
                EXPECT_FALSE(pushed()->isHeadVisible);
            } else {
                EXPECT_EQ(pushed()->args(), (Json{{"type", 1}, {"bid", readInt(record, "bid")}}));
            }
        }
    }
}

TEST_F(EquipList, StoneRowsOpenCompositionAndTheStonePopup)
{
    USER_DATA()["remind"]["stone"] = 0;
    EquipListCtrl& stones = openList(3);
    refresh("1");
    EquipCell* cell = row(stones, 0);
    ASSERT_NE(cell, nullptr);
    // Stones have the same button kind as fragments, yet a tap opens the composition screen and
    // doesn't send a combine.
    EXPECT_EQ(cell->rightButton()->getTag(), 5);
    tapAndSettle(*cell->faceButton());
    // Looked up by name first, then by class among the list's direct children, so the check
    // doesn't rest on the name alone.
    auto* popup = dynamic_cast<PlaceholderScreen*>(stones.getChildByName("ComposeStoneDetailCtrl"));
    if (!popup)
        for (const auto& child : stones.getChildren())
            if (auto* placeholder = dynamic_cast<PlaceholderScreen*>(child.get()))
                popup = placeholder;
    ASSERT_NE(popup, nullptr) << "the popup is a child of the list";
    EXPECT_EQ(readInt(field(popup->args(), "card"), "bid"), 8301);
    EXPECT_EQ(readInt(popup->args(), "mode"), 1);
    tapAndSettle(*cell->rightButton());
    ASSERT_NE(pushed(), nullptr);
    EXPECT_EQ(pushed()->screenName(), "ComposeStoneCtrl");
}

TEST_F(EquipList, TheTopButtonOpensTheSaleOrDismantleScreenOfTheLastList)
{
    struct Case {
        int feature;
        const char* screen;
        Json args;
        bool tabBar, head;
    };
    const Case cases[]{
        {1, "SaleCtrl", {{"type", 11}}, false, false},          // the start segment's type; full-screen, no head
        {2, "ResolveEquipCtrl", {{"index", 2}}, true, false},
        {3, "SaleCtrl", {{"type", 4}}, false, false},
    };
    USER_DATA()["remind"]["stone"] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        homeOnly();
        EquipListCtrl& list = openList(c.feature);
        tapAndSettle(*list.topButton());
        ASSERT_NE(pushed(), nullptr);
        EXPECT_EQ(pushed()->screenName(), c.screen);
        EXPECT_EQ(pushed()->args(), c.args);
        EXPECT_EQ(pushed()->isTabBarVisible, c.tabBar);
        EXPECT_EQ(pushed()->isHeadVisible, c.head);
        // The count includes the home screen: home, list and sale make 3, while the dismantle
        // screen takes the list's place and leaves 2.
        EXPECT_EQ(TabBarController::popCount(), c.feature == 2 ? 2 : 3) << "the dismantle screen replaces the list";
    }
}

}  // namespace
