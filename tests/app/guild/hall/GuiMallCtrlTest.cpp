/*
 * Exercises the guild shop: buying a row, following changes to the player's points, and coping
 * with empty or refused replies. The shop is opened from the hall's button or by screen name, and
 * its goods arrive by request, so a test waits for that request before reading rows. A change to
 * the global user record reaches the label through a custom event, which the shop hears until it
 * is torn down. The two derived fixtures swap in one server reply each.
 */
#include "app/core/state/AppGlobals.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/GameState.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/guild/hall/GuildHallCtrl.h"
#include "app/guild/hall/GuiMallCtrl.h"
#include "app/guild/support/GuildWorld.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "harness/RecordedRequests.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using guildtest::GuildWorld;

fakeserver::Json goodsReply(fakeserver::Json data)
{
    return {{"routes", {{{"path", "/shop/market_guild"}, {"reply", {{"body", {{"ok", 1}, {"data", std::move(data)}}}}}}}}};
}

class GuildShop : public GuildWorld {
protected:
    explicit GuildShop(AppHarness::Options options = AppHarness::demoWorld()) : GuildWorld(std::move(options)) {}

    // Builds the shop by screen name, without the hall, then fetches it back from the top of the
    // modal stack. The fixture's shared pointer keeps it alive after it is dismissed, so its state
    // can still be read.
    GuiMallCtrl& present()
    {
        if (!main)
            open();
        const size_t asked = requestsTo("/shop/market_guild");
        main->presenModelViewCtrl(
            app.context().screens().create(screen::GuiMallCtrl, {gameSys().contentSize1, Json()}));
        EXPECT_TRUE(waitForRequests("/shop/market_guild", asked + 1));
        app.advance(0.2);
        shop = std::dynamic_pointer_cast<GuiMallCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    // The cast gives null when the table has no cell for that index, so tests assert the row
    // before using it and fetch it again after a redraw.
    [[nodiscard]] MallTypeCell* row(size_t idx) const
    {
        return dynamic_cast<MallTypeCell*>(shop->table()->cellAtIndex(idx));
    }
    // Merges the given keys into the record before the event goes out, because the event itself
    // carries no data. Keys not given keep their values, and an empty object just fires the event.
    static void userChanged(const Json& userdata)
    {
        for (const auto& [key, value] : userdata.items())
            USER_DATA()[key] = value;
        engine::Runtime::instance()->getEventDispatcher().dispatchCustomEvent(NEED_UPDATE_USER_DATA);
    }

    std::shared_ptr<GuiMallCtrl> shop;
};

TEST_F(GuildShop, TheHallsShopBuysARowThatIsRedrawnInPlaceAndTheLabelTakesTheNewPoints)
{
    GuildHallCtrl& hall = openHall();
    app.tap(*hall.button(15));
    ASSERT_TRUE(waitForRequests("/shop/market_guild", 1));
    shop = std::dynamic_pointer_cast<GuiMallCtrl>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())));
    ASSERT_NE(shop, nullptr) << "the shop button presents the shop";
    EXPECT_NE(shop->topBar(), nullptr);
    ASSERT_EQ(shop->rows().size(), 12u);
    EXPECT_EQ(shop->contributionLabel()->getString(), "560");
    EXPECT_EQ(shop->table()->numberOfCells(), 12u);

    engine::TableView& table = *shop->table();
    // Scrolled 185 off the minimum offset, so that a reload that put the list back at that limit
    // would show in the comparison after the purchase.
    const engine::Vec2 offset{0, table.minContainerOffset().y + 185};
    table.setContentOffset(offset);
    app.advance(0.1);
    MallTypeCell* sold = row(4);
    ASSERT_NE(sold, nullptr);
    EXPECT_FALSE(sold->rightButton()->isTouchEnabled()) << "disable 1";
    MallTypeCell* third = row(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->limitLabel()->getString(), "Today 0/3");

    // Index 2 is shop_id 803, as index 0 is 801.
    EXPECT_EQ(app.tapTwiceWhileHeld(*third->rightButton(), "/shop/buy"), 1u) << "one purchase for a double tap";
    const auto bought = app.requests().back();
    EXPECT_EQ(apptest::param(bought, "from"), "8");
    EXPECT_EQ(apptest::param(bought, "num"), "1");
    EXPECT_EQ(apptest::param(bought, "shop_id"), "803");
    app.advance(0.2);
    EXPECT_EQ(table.getContentOffset(), offset) << "the list stays where it was";
    EXPECT_EQ(readString(shop->rows()[2], "limit"), "Today 1/3");
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->limitLabel()->getString(), "Today 1/3");
    EXPECT_EQ(shop->contributionLabel()->getString(), "500");

    const size_t modals = main->modalCount();
    app.tap(*guildtest::findIn(*shop, "guildShopClose"));
    app.advance(0.3);
    EXPECT_EQ(main->modalCount(), modals - 1) << "the close button dismisses the shop";
    EXPECT_FALSE(shop->isListening());
}

TEST_F(GuildShop, AUserEventShowsThePointsOnlyWhenTheRecordHasThem)
{
    GuiMallCtrl& opened = present();
    // With the key gone the event has nothing to show, and the label must keep 560 instead of
    // falling to 0.
    USER_DATA().erase("v_money8");
    userChanged(Json::object());
    EXPECT_EQ(opened.contributionLabel()->getString(), "560") << "no v_money8 keeps the label";
    userChanged({{"v_money8", 42}});
    EXPECT_EQ(opened.contributionLabel()->getString(), "42");

    EXPECT_TRUE(opened.isListening());
    main->dismissModelViewCtrl();
    app.advance(0.2);
    EXPECT_FALSE(opened.isListening()) << "the listener goes at teardown";
    // The record now says 7, but with the listener gone the label still reads 42.
    userChanged({{"v_money8", 7}});
    EXPECT_EQ(opened.contributionLabel()->getString(), "42");
}

class GuildShopBare : public GuildShop {
protected:
    GuildShopBare() : GuildShop(hometest::demoWith(goodsReply({{"guild_shop_lev", 1}}))) {}
};

TEST_F(GuildShopBare, NoListGivesAnEmptyTableAndNoPointsShowZero)
{
    GuiMallCtrl& opened = present();
    EXPECT_EQ(opened.table()->numberOfCells(), 0u);
    EXPECT_EQ(opened.contributionLabel()->getString(), "0");
}

// The first goods row cannot be paid for.
fakeserver::Json refusedBuy()
{
    // Applies to shop_id 801, the row at index 0, and answers ok 0 with a message.
    return {{"routes",
             {{{"path", "/shop/buy"},
               {"params", {{"from", "8"}, {"shop_id", "801"}}},
               {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "Not enough points."}}}}}}}}}}};
}

class GuildShopRefused : public GuildShop {
protected:
    GuildShopRefused() : GuildShop(hometest::demoWith(refusedBuy())) {}
};

TEST_F(GuildShopRefused, AFailedPurchaseLeavesTheRowsAndTheLabel)
{
    GuiMallCtrl& opened = present();
    // A copy of the rows, so a later change in the shop would not alter what they are compared
    // with.
    const Json before = shop->rows();
    ASSERT_NE(row(0), nullptr);
    app.tap(*row(0)->rightButton());
    ASSERT_TRUE(waitForRequests("/shop/buy", 1));
    app.advance(0.3);
    EXPECT_EQ(shop->rows(), before);
    EXPECT_EQ(opened.contributionLabel()->getString(), "560");
}

}  // namespace
