// The buddy slots and their card picker on the real main scene's modal stack
// against the demo world's level-30 role: the grid's rows and buttons, an
// unlock, a pick through the picker, and a picker without candidates.
#include "app/core/AppContext.h"
#include "app/core/screens/ScreenNames.h"
#include "app/team/FirendSelectedCard.h"
#include "app/team/FriendCardCtrl.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/ui/UIButton.h"
#include "support/SupportWorld.h"
#include "harness/RecordedRequests.h"

#include <gtest/gtest.h>

namespace {

using supporttest::SupportWorld;
using apptest::param;

// Opens the team tab on construction, so each test starts with the main scene ready to take the
// buddy screen as a modal. Extra routes given to the constructor go on to the base world, which is
// how a derived fixture changes a reply.
class BuddySlots : public SupportWorld {
protected:
    explicit BuddySlots(fakeserver::Json extra = fakeserver::Json()) : SupportWorld(std::move(extra)) { openTab(); }

    FriendCardCtrl& open()
    {
        main->presenModelViewCtrl(app.context().screens().create(screen::FriendCardCtrl));
        // Modals are counted from 1, so the modal count is also the index of the one just
        // presented.
        auto* screen = dynamic_cast<FriendCardCtrl*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get());
        // A non-fatal check is used because the fatal kind cannot stand in a function that returns
        // a value.
        EXPECT_NE(screen, nullptr);
        // The tiles are built from a server reply, so the screen is handed out only once there are
        // some.
        EXPECT_TRUE(app.runUntil([&] { return screen && !screen->tiles.empty(); }, supporttest::kBound));
        return *screen;
    }
};

TEST_F(BuddySlots, FiveSlotsFillThreeRowsAndOnlyStatusThreeHasNoButton)
{
    FriendCardCtrl& screen = open();
    ASSERT_EQ(screen.tiles.size(), 5u);
    EXPECT_EQ(screen.bottomLabel->getString(), "助战卡牌在组队战斗中出场。");
    const float firstRow = screen.tiles[0]->getPositionY();
    EXPECT_EQ(screen.tiles[1]->getPositionY(), firstRow) << "two to a row";
    EXPECT_LT(screen.tiles[0]->getPositionX(), screen.tiles[1]->getPositionX());
    // Two tiles to a row put index 4 on row 4 / 2 = 2, which is two steps of 185, or 370, below
    // the first row.
    EXPECT_EQ(screen.tiles[4]->getPositionY(), firstRow - 2 * 185) << "the fifth alone on the third row";
    const std::vector<bool> hasButton{true, true, true, false, false};
    for (size_t i = 0; i < hasButton.size(); ++i)
        EXPECT_EQ(screen.buttons[i] != nullptr, hasButton[i]) << "slot " << i + 1;
    EXPECT_NE(screen.tiles[2]->getChildByName("needLevel"), nullptr);
}

TEST_F(BuddySlots, ASlotIsUnlockedAndAnotherFilledThroughThePicker)
{
    FriendCardCtrl& screen = open();
    // Buttons are indexed from 0 and positions sent from 1, so buttons[2] must send position 3.
    app.tap(*screen.buttons[2]);                  // status 2: unlock
    ASSERT_TRUE(waitForRequests("/card/unlock_buddies", 1));
    EXPECT_EQ(param(sentTo("/card/unlock_buddies").back(), "position"), "3");
    // The first request came from opening the screen and the second follows the unlock. The pick
    // below causes the third.
    ASSERT_TRUE(waitForRequests("/card/buddies", 2)) << "reloaded";
    // The request going out does not mean the tiles are rebuilt. The size is tested first so that
    // index 2 is read only when it exists, and the missing level hint shows that slot 3 was
    // redrawn as unlocked.
    ASSERT_TRUE(app.runUntil([&] { return screen.tiles.size() == 5 && screen.tiles[2]->getChildByName("needLevel") == nullptr; },
                             supporttest::kBound));

    app.tap(*screen.buttons[1]);                  // open: the picker
    app.advance(0.1);
    const auto picker = FirendSelectedCard::current();
    ASSERT_NE(picker, nullptr);
    // The picker receives the position of the tapped slot, 2 for buttons[1], and later sends it on
    // with the chosen card.
    EXPECT_EQ(picker->parmter(), (Json{{"team_type", 2}, {"type", 1}, {"position", 2}}));
    ASSERT_TRUE(app.runUntil([&] { return picker->candidates.size() == 2; }, supporttest::kBound));
    EXPECT_EQ(param(sentTo("/card/choose_card_list").back(), "team_type"), "2");
    auto* pick = dynamic_cast<UIButton*>(picker->tableView->cellAtIndex(0)->getChildByName("pickButton"));
    ASSERT_NE(pick, nullptr);
    app.tap(*pick);
    ASSERT_TRUE(waitForRequests("/card/do_active", 1));
    const auto sent = sentTo("/card/do_active").back();
    EXPECT_EQ(param(sent, "bid"), "6301");
    EXPECT_EQ(param(sent, "position"), "2");
    EXPECT_EQ(param(sent, "team_type"), "2");
    // Gives the picker time to close after the reply, so that the count of one modal can only be
    // the buddy screen.
    app.advance(0.4);
    EXPECT_EQ(main->modalCount(), 1u) << "the picker closed itself, the buddy screen stays";
    ASSERT_TRUE(waitForRequests("/card/buddies", 3));
    app.advance(0.2);
    EXPECT_EQ(screen.buttons.size(), 5u);
}

// Adds a route that answers the card list with no cards and an info text. It applies to team_type
// 2 and position 2, so the test has to go through the second slot to get this reply.
class EmptyPicker : public BuddySlots {
protected:
    EmptyPicker()
        : BuddySlots(fakeserver::Json{{"routes", {{{"path", "/card/choose_card_list"},
                                                    {"params", {{"team_type", "2"}, {"position", "2"}}},
                                                    {"reply", {{"body", {{"ok", 1}, {"data", {{"list", fakeserver::Json::array()}, {"info", "没有可选的卡牌"}}}}}}}}}}})
    {
    }
};

TEST_F(EmptyPicker, AnEmptyListShowsItsInfo)
{
    FriendCardCtrl& screen = open();
    app.tap(*screen.buttons[1]);
    app.advance(0.1);
    const auto picker = FirendSelectedCard::current();
    ASSERT_NE(picker, nullptr);
    // The text comes from the reply itself, so seeing it also proves that the empty list has
    // arrived and that the checks below do not run too early.
    ASSERT_TRUE(app.runUntil([&] { return picker->infoLabel->getString() == "没有可选的卡牌"; }, supporttest::kBound));
    EXPECT_TRUE(picker->candidates.empty());
    EXPECT_EQ(picker->tableView->cellAtIndex(0), nullptr);
}

}  // namespace
