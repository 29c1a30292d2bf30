// The advance screen on the real main scene against the demo world: both sides, the
// material slots and their counts, the picker it opens, the advance body and the
// refresh events on leaving.
#include "app/cards/support/GrowthWorld.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/card/SaleCardCell.h"
#include "app/widgets/face/FaceButton.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using apptest::param;

// Checks the text form of the picks that the advance request carries as stuff_bid, without opening
// a screen.
TEST(StuffBid, ListsThePicksLastFirstWithATrailingUnderscore)
{
    struct Case {
        Json picks;
        std::string text;
    };
    // The second case skips the entry without a bid and takes the bid given as text like a number.
    // An empty list and a null value both give an empty text.
    const Case cases[]{
        {Json::array({{{"bid", 11}}, {{"bid", 12}}, {{"bid", 13}}}), "13_12_11_"},
        {Json::array({{{"bid", 11}}, {{"name", "no bid"}}, {{"bid", "13"}}}), "13_11_"},
        {Json::array(), ""},
        {Json(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardAdvancedCtrl::stuffBid(c.picks), c.text) << c.picks.dump();
}

// Opens the advance screen in the growth world and works its material picker as a player would;
// the tests then read the screen's public fields, the recorded requests and the events.
class Advance : public cardtest::GrowthWorld {
protected:
    // The default card, type 1 with bid 6001, is the one that needs two materials; other keys
    // choose cards with other slots.
    CardAdvancedCtrl* open(const Json& key = {{"type", 1}, {"bid", 6001}})
    {
        return pushGrowth<CardAdvancedCtrl>(screen::CardAdvancedCtrl, key, "/card/evolve_info");
    }
    // Taps the add slot (twice inside its pending reply when asked) and ticks the
    // picker's rows at `indices`, then confirms.
    void pick(CardAdvancedCtrl& screen, std::initializer_list<size_t> indices, bool tapTwice = false)
    {
        // A void function, as the ASSERT macros need. A failed ASSERT leaves just this helper, so
        // the test itself goes on to its next line.
        if (tapTwice) {
            ASSERT_EQ(app.tapTwiceWhileHeld(*screen.addFace, "/card/evolve_choose_stuff"), 1u)
                << "one picker for a double tap";
        } else {
            // Requests pile up over a test, so the wait is for one more than were recorded before
            // the tap.
            const size_t asked = requestsTo("/card/evolve_choose_stuff");
            app.tap(*screen.addFace);
            ASSERT_TRUE(waitForRequests("/card/evolve_choose_stuff", asked + 1));
        }
        // The picker is looked up after the reply has come and a short time has passed for it to
        // open.
        app.advance(0.2);
        auto picker = selectCardCtrl::live();
        ASSERT_NE(picker, nullptr);
        for (const size_t index : indices) {
            // The row has to have a cell at this moment, so indices should stay among the rows in
            // sight.
            auto* cell = dynamic_cast<SaleCardCell*>(picker->tableView->cellAtIndex(index));
            ASSERT_NE(cell, nullptr);
            app.tap(*cell->button);
            app.advance(0.3);
        }
        // Confirming hands the ticks to the screen, including picks kept from an earlier opening
        // of the picker.
        app.tap(*picker->confirmButton);
        app.advance(0.3);
    }
    [[nodiscard]] static engine::Label* pickedCount(CardAdvancedCtrl& screen)
    {
        // Null before anything is picked, because the count label belongs to the picked item's
        // face, which does not exist yet.
        return screen.itemFace ? dynamic_cast<engine::Label*>(screen.itemFace->getChildByName("pickedCount")) : nullptr;
    }
};

// Follows one advance from the empty slots to the events on leaving. The steps build on each
// other: the second pick relies on the first being kept, and the request on both.
TEST_F(Advance, CountsAgainstTheNeedOfTwoAndRefusesAThirdPick)
{
    CardAdvancedCtrl* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(param(last("/card/evolve_info"), "bid"), "6001");
    ASSERT_NE(screen->fixedFace, nullptr);
    ASSERT_NE(screen->countLabel, nullptr);
    EXPECT_EQ(screen->countLabel->getString(), "0/2") << "need_num came as the text \"2\"";
    // With nothing picked there is the plain count label and no item face; after a pick the count
    // is read from the face instead.
    EXPECT_EQ(screen->itemFace, nullptr);

    pick(*screen, {0});
    ASSERT_NE(pickedCount(*screen), nullptr);
    EXPECT_EQ(pickedCount(*screen)->getString(), "1/2");
    // Red marks a count below the need; at 2/2 the colour has to change.
    EXPECT_EQ(pickedCount(*screen)->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(param(last("/card/evolve_choose_stuff"), "bid"), "6001");

    pick(*screen, {1, 3}, true);                  // 8201 kept; 8202 picked; 8204 over the limit
    // Bids go last pick first, so 8202 stands before the earlier 8201, and the refused 8204 is
    // missing.
    EXPECT_EQ(CardAdvancedCtrl::stuffBid(screen->equipTab), "8202_8201_");
    EXPECT_EQ(pickedCount(*screen)->getString(), "2/2");
    EXPECT_NE(pickedCount(*screen)->getTextColor(), (engine::Color4B{255, 0, 0, 255}));

    // A purchase in the markets asks again and keeps the pick.
    dispatch(MY_CUSTOM_EVENT::need_refresh_stuff);
    // Two in all: one from opening the screen, one from the refresh event.
    ASSERT_TRUE(waitForRequests("/card/evolve_info", 2));
    EXPECT_EQ(screen->equipTab.size(), 2u);
    ASSERT_NE(pickedCount(*screen), nullptr);

    // The advance: the body, then an emptied pick and one pair of events on leaving.
    app.tap(*screen->advanceButton);
    ASSERT_TRUE(waitForRequests("/card/do_evolve", 1));
    // The body is copied from the record, so it still shows the sent picks after the screen has
    // emptied its own list.
    const auto body = last("/card/do_evolve");
    EXPECT_EQ(param(body, "stuff_bid"), "8202_8201_");
    EXPECT_EQ(param(body, "type"), "1");
    EXPECT_EQ(param(body, "bid"), "6001");
    EXPECT_TRUE(screen->equipTab.empty());
    EXPECT_TRUE(screen->changed());
    // Nothing is sent while the screen stays open; the events wait until the page is popped.
    EXPECT_TRUE(events.empty());
    TabBarController::popCtrl();
    app.advance(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"need_refresh_detail:", "need_refresh_equipList:1"}));
}

// Covers a card at its last form: next and current side show the same team, and leaving without an
// advance sends no refresh events.
TEST_F(Advance, WithoutANextFormBothSidesShowTheCardAndLeavingUnchangedSendsNothing)
{
    CardAdvancedCtrl* screen = open({{"type", 3}, {"bid", 7011}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->nextTeam, screen->currentTeam);
    EXPECT_EQ(screen->countLabel->getString(), "0/1");
    // show_tips 1: the tooltip, no request.
    const size_t asked = requestsTo("/card/stuff_from");
    app.tap(*screen->fixedFace);
    app.advance(0.3);
    EXPECT_NE(screen->getChildByName("materialTips"), nullptr);
    EXPECT_EQ(requestsTo("/card/stuff_from"), asked);
    TabBarController::popCtrl();
    app.advance(0.3);
    EXPECT_TRUE(events.empty());
}

// The counterpart of the tooltip case: here a tap on the fixed material sends its cid and type to
// the server.
TEST_F(Advance, TheFixedMaterialWithoutTipsAsksWhereItComesFrom)
{
    CardAdvancedCtrl* screen = open();
    ASSERT_NE(screen, nullptr);
    app.tap(*screen->fixedFace);
    ASSERT_TRUE(waitForRequests("/card/stuff_from", 1));
    EXPECT_EQ(param(last("/card/stuff_from"), "cid"), "1001");
    EXPECT_EQ(param(last("/card/stuff_from"), "type"), "9");
}

// A type 2 key has to reach both the info and the advance request unchanged.
TEST_F(Advance, ALicenceCardAdvancesWithItsKeyAndNoSlotsLeaveTheLockedFace)
{
    CardAdvancedCtrl* screen = open({{"type", 2}, {"bid", 6001}});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(param(last("/card/evolve_info"), "type"), "2");
    app.tap(*screen->advanceButton);
    ASSERT_TRUE(waitForRequests("/card/do_evolve", 1));
    const auto body = last("/card/do_evolve");
    EXPECT_EQ(param(body, "type"), "2");
    EXPECT_EQ(param(body, "bid"), "6001");
    // No material was picked, and the field is still compared as an empty text.
    EXPECT_EQ(param(body, "stuff_bid"), "");
    // The reply of 6001's advance has neither slot: the locked face alone.
    EXPECT_EQ(screen->addFace, nullptr);
    EXPECT_EQ(screen->fixedFace, nullptr);
    EXPECT_NE(screen->topContent->getChildByName("lockedMaterial"), nullptr);
}

// The content's place on a tall and on a short window.
class AdvanceOnAShortWindow : public cardtest::GrowthWorld {
protected:
    // The height of 1000 selects the short-window layout; this world has no open() helper, so its
    // test pushes the screen itself.
    AdvanceOnAShortWindow() : GrowthWorld(fakeserver::Json(), {750, 1000}) {}
};

// The tall-window half of the pair: full scale and the larger offset.
TEST_F(Advance, TheContentStands230AboveTheMiddle)
{
    CardAdvancedCtrl* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->topContent->getScale(), 1.f);
    EXPECT_EQ(screen->topContent->getPosition().y, screen->ctSize.height / 2 + 230);
}

// On the short window both values change together, the scale from 1 to 0.82 and the offset from
// 230 to 180.
TEST_F(AdvanceOnAShortWindow, TheContentShrinksTo082And180AboveTheMiddle)
{
    CardAdvancedCtrl* screen = pushGrowth<CardAdvancedCtrl>(screen::CardAdvancedCtrl, {{"type", 1}, {"bid", 6001}},
                                                            "/card/evolve_info");
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->topContent->getScale(), 0.82f);
    EXPECT_EQ(screen->topContent->getPosition().y, screen->ctSize.height / 2 + 180);
}

}  // namespace
