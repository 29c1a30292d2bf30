// The level-up screen on the real main scene against the demo world's team-tab
// role, opened by the team tab's centre button 1: the preview, picks and their
// limits, the auto-add, the upgrade request and what its reply sends.
#include "app/cards/UpgradeCell.h"
#include "app/cards/UpgradeCtrl.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/views/TableView.h"
#include "quillkit/display/IconTextNode.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"
#include "harness/RecordedRequests.h"
#include "app/team/support/TeamWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::param;

// Wraps a payload in the success envelope, body.ok = 1 with the payload under body.data, which
// both example routes return.
fakeserver::Json reply(fakeserver::Json data)
{
    return {{"body", {{"ok", 1}, {"data", std::move(data)}}}};
}

// The example card: level 2 with 150 experience, its own cap 3, and seven materials.
fakeserver::Json exampleWorld()
{
    // A level's exp is the total at which that level is left: 150 lies between 100 and 300, so the
    // card stands at level 2. The two values of up are what the preview shows for the level
    // reached.
    const fakeserver::Json table{{"1", {{"exp", 100}, {"up", {"810", "121"}}}},
                                 {"2", {{"exp", 300}, {"up", {"820", "122"}}}},
                                 {"3", {{"exp", 600}, {"up", {"830", "123"}}}}};
    // exp_rate is deliberately not what the table would give: (150 - 100) / (300 - 100) is 25
    // percent, so a bar at 40 can only come from the server's field.
    const fakeserver::Json card{{"type", 1},  {"bid", 6001},      {"name", "Aria"}, {"sort", 4},
                                {"level", 2}, {"level_max", 3},  {"exp", 150},     {"exp_rate", 40},
                                {"need_money1", 500},
                                {"base", {{{"title", "生命："}, {"content", "800"}}, {{"title", "物攻："}, {"content", "120"}}}}};
    fakeserver::Json stuff = fakeserver::Json::array();
    // The order and amounts matter. Added to the card's 150 in list order they give 350, 599 and
    // then 600, which is exactly the last level's total. The remaining materials of 1 are there to
    // be refused, and the odd count of seven leaves the last row half filled.
    const std::pair<int, int> materials[]{{11, 200}, {7, 249}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}};
    for (const auto& [bid, exp] : materials)
        stuff.push_back({{"bid", bid}, {"type", 1}, {"ico", 205}, {"sort", 1}, {"name", "材料"}, {"exp", exp}});
    // The card after the upgrade is the same card at level 3 with 600 experience. Its reply
    // carries an empty material list and no level table.
    fakeserver::Json after = card;
    after["level"] = 3;
    after["exp"] = 600;
    return {{"routes",
             {{{"path", "/card/card_upgrade_info"}, {"params", {{"bid", "6001"}}},
               {"reply", reply({{"card_info", card}, {"stuff_list", stuff}, {"levelup_info", table}, {"limit_msg", "满了"}})}},
              {{"path", "/card/do_upgrade"}, {"params", {{"bid", "6001"}}},
               {"reply", reply({{"card_info", after}, {"stuff_list", fakeserver::Json::array()}})}}}}};
}

class LevelUp : public teamtest::TeamWorld {
protected:
    explicit LevelUp(fakeserver::Json extra = fakeserver::Json()) : TeamWorld({750, 1334}, false, std::move(extra)) {}

    // Centre button 1 of the team tab on slot 1's card, once the screen's reply is in.
    UpgradeCtrl& open()
    {
        openTab(0);
        TeamCtrl::controllerButtonSelectedIndex(1);
        // The wait makes sure the info request went out, since the tests read the card and the
        // materials straight after this returns.
        EXPECT_TRUE(waitForRequests("/card/card_upgrade_info", 1));
        auto* screen = dynamic_cast<UpgradeCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Taps the material at list position `position` (from 1) through the dispatcher.
    void tapMaterial(UpgradeCtrl& screen, int position)
    {
        // Two materials share a row, so position 3 gives (3 - 1) / 2 = row 1 and position 4 also
        // row 1. Odd positions are the left item and even ones the right. Only a row the table
        // currently holds can be tapped.
        auto* cell = dynamic_cast<UpgradeCell*>(screen.tableView->cellAtIndex(static_cast<size_t>(position - 1) / 2));
        ASSERT_NE(cell, nullptr) << "row of " << position << " out of sight";
        UIButton* item = position % 2 ? cell->leftItem.get() : cell->rightItem.get();
        ASSERT_NE(item, nullptr);
        app.tap(*item);
        app.advance(0.3);
    }
    static std::string text(const std::shared_ptr<engine::Label>& label) { return label->getString(); }
    [[nodiscard]] static std::string preview(UpgradeCtrl& screen, int position)
    {
        // The preview values are found by child name, valueKey1 and valueKey2, in the order of the
        // two values in the level table.
        return dynamic_cast<engine::Label*>(screen.infoNode->getChildByName("valueKey" + std::to_string(position)))
            ->getString();
    }
    [[nodiscard]] static float bar(UpgradeCtrl& screen)
    {
        return screen.levelProgressNode->progress->getPercentage();
    }
};

class ExampleLevelUp : public LevelUp {
protected:
    ExampleLevelUp() : LevelUp(exampleWorld()) {}
};

TEST_F(ExampleLevelUp, APickPreviewsTheLevelTheGainTheBarAndTheStats)
{
    UpgradeCtrl& screen = open();
    EXPECT_EQ(param(app.requests().back(), "bid"), "6001");
    EXPECT_EQ(text(screen.levelLalbel), "LV 2/3");
    EXPECT_EQ(bar(screen), 40);
    ASSERT_EQ(screen.tableView->numberOfCells(), 4u) << "seven materials, two a row";
    // Row 3 holds the seventh material alone, so its right side must stay null.
    auto* last = dynamic_cast<UpgradeCell*>(screen.tableView->cellAtIndex(3));
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last->leftItem, nullptr);
    EXPECT_EQ(last->rightItem, nullptr);

    tapMaterial(screen, 1);                       // 200: t = 350
    EXPECT_EQ(text(screen.levelLalbel), "LV 3/3");
    EXPECT_EQ(text(screen.addlevelLalbel), "+1");
    // 350 is 50 past level 2's total of 300, and level 3 spans 300 up to 600, so the bar is at 50
    // / 300 = 16.67 percent, cut to 16.
    EXPECT_EQ(bar(screen), 16);
    EXPECT_EQ(preview(screen, 1), "830");
    EXPECT_EQ(preview(screen, 2), "123");
    // One pick costs the card's need_money1 of 500.
    EXPECT_EQ(screen.moneyNode1->textLabel->getString(), "500");
    EXPECT_TRUE(screen.tableView->cellAtIndex(0)->getChildByName("leftItem")->getChildByName("stateSprite")->isVisible());

    tapMaterial(screen, 1);                       // undone: the preview empties, the bar shows exp_rate
    EXPECT_TRUE(screen.picks().empty());
    EXPECT_EQ(text(screen.levelLalbel), "LV 2/3");
    EXPECT_EQ(text(screen.addlevelLalbel), "");
    EXPECT_EQ(preview(screen, 1), "");
    EXPECT_EQ(bar(screen), 40);
    EXPECT_EQ(screen.moneyNode1->textLabel->getString(), "0");
}

// The limit looks at the total before the new pick, not after it. The third pick starts from 599
// and is accepted although it lands on 600; the fourth starts from 600 and is refused.
TEST_F(ExampleLevelUp, PicksAreAcceptedUntilTheCardIsFull)
{
    UpgradeCtrl& screen = open();
    tapMaterial(screen, 1);                       // picks + 150 = 350
    tapMaterial(screen, 2);                       // 599
    tapMaterial(screen, 3);                       // 600: accepted, just below the refusal
    EXPECT_EQ(screen.picks().size(), 3u);
    EXPECT_EQ(app.findByText("满了"), nullptr);
    tapMaterial(screen, 4);                       // picks + 150 reached 600: refused
    EXPECT_EQ(screen.picks().size(), 3u);
    EXPECT_NE(app.findByText("满了"), nullptr) << "the server's full-card message";
    // Index 3 is position 4, counted from 0: a refused material must not stay marked as selected.
    EXPECT_FALSE(readBool(element(screen.materials(), 3), "selectedState"));
}

TEST_F(ExampleLevelUp, WithoutThePlayersCapEveryPickIsRefused)
{
    // The entry is removed before the screen opens, so that the screen starts without the player's
    // cap. The card's own level_max of 3 does not stand in for it: cap() is 0.
    USER_DATA().erase("level_max");
    UpgradeCtrl& screen = open();
    USER_DATA().erase("level_max");               // in case a refresh brought it back
    EXPECT_EQ(screen.cap(), 0);
    // Position 3 is worth a single point of experience, so even the smallest pick is turned down.
    tapMaterial(screen, 3);
    EXPECT_TRUE(screen.picks().empty());
    EXPECT_NE(app.findByText("满了"), nullptr);
}

TEST_F(ExampleLevelUp, TheUpgradeSendsThePicksInOrderAndTheReplyResetsThemAndTellsTheOthers)
{
    std::vector<std::string> events;
    // Events are stored as name, colon and string data; an event without string data leaves
    // nothing after the colon.
    auto record = [&events](const engine::NamedEvent& event) {
        const auto* data = event.data<std::string>();
        events.push_back(event.getName() + ":" + (data ? *data : ""));
    };
    auto& dispatcher = app.runtime().getEventDispatcher();
    // Both listeners are in place before the screen opens, so the exact comparison at the end
    // would also catch an event sent too early, for example by the tap without picks.
    auto detail = dispatcher.addCustomEventListener(MY_CUSTOM_EVENT::need_refresh_detail, record);
    auto list = dispatcher.addCustomEventListener(MY_CUSTOM_EVENT::need_refresh_equipList, record);

    UpgradeCtrl& screen = open();
    app.tap(*screen.upgradeButton);
    app.advance(0.3);
    EXPECT_NE(app.findByText(langCN("langCN1001149")), nullptr) << "no pick, nothing sent";
    EXPECT_EQ(requestsTo("/card/do_upgrade"), 0u);

    tapMaterial(screen, 1);
    tapMaterial(screen, 2);
    tapMaterial(screen, 3);
    app.tap(*screen.upgradeButton);
    ASSERT_TRUE(waitForRequests("/card/do_upgrade", 1));
    const auto request = apptest::lastTo(app, "/card/do_upgrade");
    // The request carries the materials' bid values joined by commas, not their list positions:
    // 11, 7 and 30 are positions 1 to 3.
    EXPECT_EQ(param(request, "stuff"), "11,7,30");
    EXPECT_EQ(param(request, "type"), "1");
    EXPECT_EQ(param(request, "bid"), "6001");
    app.advance(0.3);
    EXPECT_TRUE(screen.picks().empty());
    EXPECT_EQ(screen.tableView->numberOfCells(), 0u) << "the reply's empty material list";
    EXPECT_EQ(text(screen.levelLalbel), "LV 3/3");
    EXPECT_EQ(screen.moneyNode1->textLabel->getString(), "0");
    // Order and payload both count: the detail event comes first with no data, then the list event
    // with 1.
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
    // The listeners write into the local events vector by reference, so they must be gone before
    // this function returns.
    dispatcher.removeEventListener(detail);
    dispatcher.removeEventListener(list);
}

// Runs on the demo world's own data, without the example card. Twelve materials leave two over
// once the ten places are taken.
TEST_F(LevelUp, TheEleventhPickIsRefusedAndTheAutoAddStopsAtTen)
{
    UpgradeCtrl& screen = open();
    ASSERT_EQ(screen.materials().size(), 12u);
    ASSERT_NE(screen.autoAddButton, nullptr) << "player level 28 is past 20";
    app.tap(*screen.autoAddButton);
    app.advance(0.3);
    EXPECT_EQ(screen.picks().size(), 10u);
    // Index 10 is the eleventh material, the first one the auto-add leaves alone.
    EXPECT_FALSE(readBool(element(screen.materials(), 10), "selectedState"));

    // Row 5 holds the materials at index 10 and 11, so its left item is the eleventh. The cell is
    // asked for directly and clicked through itemClick, so the row need not be in sight; held
    // keeps it alive meanwhile.
    const auto held = screen.tableCellAtIndex(*screen.tableView, 5);
    auto* cell = dynamic_cast<UpgradeCell*>(held.get());
    ASSERT_NE(cell, nullptr);
    screen.itemClick(*cell->leftItem);      // the eleventh
    app.advance(0.3);
    EXPECT_EQ(screen.picks().size(), 10u);
    EXPECT_NE(app.findByText(langCN("langCN1001190")), nullptr);
    // The price still stands for ten picks, 500 each; the refused one adds nothing.
    EXPECT_EQ(screen.moneyNode1->textLabel->getString(), "5000");
}

// Fills one cell twice, as happens when a table row is reused. The third argument of the setters
// becomes the item's tag, which tells the new left item from the old one.
TEST_F(LevelUp, ARowReusedForAnotherIndexReplacesBothItems)
{
    auto cell = UpgradeCell::create();
    cell->setContentSize({700, UpgradeCell::kHeight});
    const auto handler = [](UIButton&) {};
    cell->setleftItem({{"bid", 1}, {"name", "a"}}, handler, 1, {});
    cell->setRightItem({{"bid", 2}, {"name", "b"}}, handler, 2, {});
    cell->setleftItem({{"bid", 7}, {"name", "g"}}, handler, 7, {});
    // A null Json means that the row has no second material, so the old right item has to go.
    cell->setRightItem(Json(), handler, 8, {});
    EXPECT_EQ(cell->leftItem->getTag(), 7);
    EXPECT_EQ(cell->rightItem, nullptr);
    // One child left shows that the replaced items were also taken out of the node tree, not just
    // dropped from the members.
    EXPECT_EQ(cell->getChildrenCount(), 1u);
}

}  // namespace
