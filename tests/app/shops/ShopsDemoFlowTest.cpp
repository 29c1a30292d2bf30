// The demo world through the real login: the exchange shop from the home tab
// with the collections over it, and the home menu's draw ranking page and code 69.
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/shops/exchange/GetCollectCtrl.h"
#include "app/shops/offers/PayActivityCtrl.h"
#include "app/shops/exchange/PurpleGoldCell.h"
#include "app/shops/exchange/PurpleGoldCtrl.h"
#include "engine/label/Label.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include "app/core/login/LoginWorld.h"
#include "harness/LoggedInWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/shops/support/MallWorld.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;

class ShopsDemoFlow : public apptest::LoggedInWorld<> {
protected:
    // The home is checked as well as the login, because the tests use HomeCtrl::live() without
    // testing it for null.
    void login()
    {
        ASSERT_NE(logIn(), nullptr);
        ASSERT_NE(HomeCtrl::live(), nullptr);
    }
    // With no request to the path the result is "", so a comparison fails with a readable value
    // and no parameter is read from a null request.
    [[nodiscard]] std::string last(const std::string& path, const std::string& key) const
    {
        const auto request = lastTo(path);
        return request.is_null() ? "" : apptest::param(request, key);
    }
    // Taps and waits for the request it sends to be answered.
    void tapAndWait(const engine::Node& node, const std::string& path)
    {
        // The count is taken before the tap and the wait is for one more, so the helper works
        // however often the path was asked before.
        const size_t before = requestCount(path);
        app.tap(node);
        ASSERT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound)) << path;
        app.advance(0.3);
    }
    template <class T>
    [[nodiscard]] T* modal() const { return malltest::modalOf<T>(*main); }
};

TEST_F(ShopsDemoFlow, AnExchangeThenAClaimedSetThenTheShopsNewCount)
{
    login();
    tapAndWait(*HomeCtrl::live()->deskButton(9), "/shop/topcard");
    auto* shop = modal<PurpleGoldCtrl>();
    ASSERT_NE(shop, nullptr);
    // The label is null until the shop's page is answered, so it is tested before the cell count.
    ASSERT_TRUE(app.runUntil([&] { return shop->moneyLabel() && shop->table()->numberOfCells() == 3; }, kBound));
    EXPECT_EQ(shop->moneyLabel()->getString(), "x120");

    auto* cards = dynamic_cast<PurpleGoldCell*>(shop->table()->cellAtIndex(0));
    ASSERT_NE(cards, nullptr);
    auto* exchange = cards->getChildByName("card0")->getChildByName("exchange");
    app.tap(*exchange);
    // The exchange costs 30, taking the count from x120 to x90. The new label is the sign that the
    // answer has been handled and the lock has begun.
    ASSERT_TRUE(app.runUntil([&] { return shop->moneyLabel()->getString() == "x90"; }, kBound));
    app.tap(*exchange);   // its click lands within the half second after the success
    // Long enough for the second click to land and be dropped, and short enough to stay inside the
    // half second of the lock.
    app.advance(0.25);
    EXPECT_EQ(requestCount("/shop/exchange_card"), 1u) << "the lock sends nothing";
    EXPECT_EQ(last("/shop/exchange_card", "cid"), "101");
    // Closes whatever lies over the shop, one view at a time. View indexes count from 1, so the
    // modal count names the top one. The loop stops at the shop, and the count check keeps it from
    // closing the last view.
    while (main->modalCount() > 1 && main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get() != shop) {
        main->dismissModelViewCtrl();   // the exchange's reward reveal
        app.advance(0.3);
    }

    tapAndWait(*shop->collectButton(), "/shop/topcard_part");
    auto* collect = modal<GetCollectCtrl>();
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(app.runUntil([&] { return collect->table()->numberOfCells() == 3; }, kBound));
    // Row 0 holds the description, so index 1 is the first set and its claim sends group 1.
    auto* set = collect->table()->cellAtIndex(1);
    ASSERT_NE(set, nullptr);
    tapAndWait(*set->getChildByName("claim"), "/shop/exchange_card_part");
    EXPECT_EQ(last("/shop/exchange_card_part", "group_id"), "1");

    // Taken before the collections close, so that exactly one new page request can be put down to
    // the closing.
    const size_t pages = requestCount("/shop/topcard");
    tapAndWait(*collect->closeButton(), "/shop/topcard");
    EXPECT_EQ(requestCount("/shop/topcard"), pages + 1);
    EXPECT_EQ(modal<GetCollectCtrl>(), nullptr);
    ASSERT_TRUE(app.runUntil([&] { return shop->moneyLabel()->getString() == "x150"; }, kBound)) << "the new count";
    EXPECT_TRUE(app.errors().empty());
}

TEST_F(ShopsDemoFlow, CodeOneHundredNineRanksTheDrawsAndCodeSixtyNineOpensTheSecondSegment)
{
    login();
    auto icon = engine::Node::create<engine::Node>();
    icon->setTag(109);
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/activity/shenjiang") == 1; }, kBound));
    app.advance(0.3);
    if (!modal<PayActivityCtrl>()) {   // the demo's first answer carries no count and opens nothing
        HomeCtrl::openPanel(*icon, Json());
        // Waits for the view and not for a request, since a request alone did not open the page
        // the first time.
        ASSERT_TRUE(app.runUntil([&] { return modal<PayActivityCtrl>() != nullptr; }, kBound));
    }
    auto* page = modal<PayActivityCtrl>();
    // The count of 3 is the starting point: the draw below adds ten and the page must then show
    // 13.
    EXPECT_EQ(readInt(modal<PayActivityCtrl>()->record().data(), "my_luckly_nums"), 3);
    tapAndWait(*page->drawButton(), "/shop/luckly_card");
    // The record is read through a fresh lookup in each poll, so the check holds whether the page
    // is refreshed or replaced. The old pointer is renewed afterwards for the same reason.
    ASSERT_TRUE(app.runUntil([&] { return readInt(modal<PayActivityCtrl>()->record().data(), "my_luckly_nums") == 13; },
                             kBound));
    page = modal<PayActivityCtrl>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->drawCountLabel()->getString().find("13") != std::string::npos, true);
    EXPECT_EQ(modal<PayActivityCtrl>()->record().top()[0]["nickname"], "Demo Player");
    // The ranking page is cleared away first, so the collections found below can only come from
    // code 69.
    main->dismissAllModelViewCtrl();
    app.advance(0.3);

    HomeCtrl::live()->executeAction(Json{{"action", 2}, {"url", 69}});
    ASSERT_TRUE(app.runUntil([&] { return requestCount("/shop/topcard_part") == 1; }, kBound));
    app.advance(0.3);
    EXPECT_NE(modal<GetCollectCtrl>(), nullptr);
    // The segment on screen and the type sent differ: segment 2 asks for type 3.
    EXPECT_EQ(modal<GetCollectCtrl>()->segment(), 2);
    EXPECT_EQ(last("/shop/topcard_part", "type"), "3");
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
