// The demo world through the real login: the recharge screen from the mall,
// a price tap's one order and the desktop's "" result, code 10's second
// recharge screen and its banner; from the home menu a monthly card through
// the check, the order and the reload, its code-11 popup, and an offer row.
#include "app/core/channel/SDKManager.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/HomeCtrl.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/TabBarController.h"
#include "app/shops/mall/MallCtrl.h"
#include "app/shops/offers/LimitTimePayCtrl.h"
#include "app/shops/offers/YuekaCtrl.h"
#include "app/shops/offers/YueKaNodeCtrl.h"
#include "app/shops/recharge/PayCtrl.h"
#include "app/shops/recharge/PayGoodsCell.h"
#include "app/shops/recharge/VipAwardCell.h"
#include "app/shops/recharge/VIPAwardCtrl.h"
#include "app/widgets/shop/FoundationCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/IndicatorHost.h"
#include "quillkit/ui/UIButton.h"

#include "app/core/login/LoginWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/shops/support/PayWorld.h"
#include "harness/LoggedInWorld.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;

// Login is the real one, so counts of requests start from whatever the login itself sent. The
// payment manager is reached through a static getInstance, so it is released before and after a
// test: an order left open by one test must not be seen by the next.
class PayDemoFlow : public apptest::LoggedInWorld<> {
protected:
    PayDemoFlow() { SDKManager::dealloc(); }
    ~PayDemoFlow() override { SDKManager::dealloc(); }

    // An ASSERT can only return from a void function, so the login's result is checked here and
    // not handed back.
    void login() { ASSERT_NE(logIn(), nullptr); }
    // The half second lets the click, the request it sends and the screen change it starts run
    // before the next check. Checks that something did not happen rely on it too.
    void press(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.5);
    }
    // Gives null when no view of that type is on the modal stack, so tests use it both to find a
    // view and to show that it is gone.
    template <class T>
    [[nodiscard]] T* modal() const
    {
        return malltest::modalOf<T>(*main);
    }
    // A running scene that is not an IndicatorHost also reads as "not shown", so a false here says
    // nothing about which scene is running.
    [[nodiscard]] bool indicatorShown()
    {
        auto* host = dynamic_cast<IndicatorHost*>(app.runtime().getRunningScene());
        return host && host->isIndicatorShown();
    }
    [[nodiscard]] AlertView* dialog() { return paytest::openDialog(*app.runtime().getRunningScene()); }
};

TEST_F(PayDemoFlow, RechargeFromTheMallThenCodeTenAndTheBanner)
{
    login();
    app.tap(*main->tabBarController()->tabbar().button(6));
    // Looked up again on each poll, since the top controller changes some time after the tap. The
    // cast gives null until the mall is on top.
    auto mall = [] { return dynamic_cast<MallCtrl*>(TabBarController::getTopCtrl().get()); };
    ASSERT_TRUE(app.runUntil([&] { return mall() != nullptr; }, kBound));
    app.advance(0.5);
    press(*mall()->payButton());
    auto* pay = dynamic_cast<PayCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(pay, nullptr);
    // The table is tested before its cell count because the page can be polled before it has one.
    // Four cells mean the product list has been answered.
    ASSERT_TRUE(app.runUntil([&] { return pay->getTable() && pay->getTable()->numberOfCells() == 4; }, kBound));
    app.advance(0.2);

    // Taken once the first list has arrived, so a reload after the payment would show as a higher
    // count.
    const size_t lists = requestCount("/pay/product_list");
    auto* row = dynamic_cast<PayGoodsCell*>(pay->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    press(*row->rightButton());
    ASSERT_TRUE(waitForRequests("/pay/createorderid", 1, 0.5));
    EXPECT_EQ(requestCount("/pay/createorderid"), 1u);
    EXPECT_EQ(apptest::param(requestsTo("/pay/createorderid").back(), "goods_id"), "g6");
    EXPECT_FALSE(indicatorShown()) << "the \"\" result stopped it";
    EXPECT_FALSE(SDKManager::getInstance()->isPaying());
    // A full second passes before the count is compared. Without it a late reload would slip past
    // the check.
    app.advance(1);
    EXPECT_EQ(requestCount("/pay/product_list"), lists) << "\"\" reloads nothing";

    // Code 10: every modal view closes and a second recharge screen is presented over the pushed one.
    pay->executeAction(Json{{"action", 2}, {"url", 10}});
    // The action goes to the pushed screen itself, and the new one is then looked for among the
    // modal views, where the pushed one is not.
    app.advance(0.3);
    auto* second = modal<PayCtrl>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isPersent());
    // The new screen is there before its banner button is, so the button is polled for and not
    // read at once.
    ASSERT_TRUE(app.runUntil([&] { return second->bannerButton() != nullptr; }, kBound));
    app.advance(0.2);
    press(*second->bannerButton());
    EXPECT_NE(modal<VIPAwardCtrl>(), nullptr);
}

// The counts run through the whole test. The card page is asked for on opening, after the first
// payment and after the popup's payment, which makes 3. The check is sent 3 times, and orders stop
// at 2 because the last popup is cancelled.
TEST_F(PayDemoFlow, AMonthlyCardItsPopupAndAnOfferFromTheHomeMenu)
{
    login();
    // A bare node stands in for the menu icon, as openPanel takes the menu code from its tag.
    auto icon = engine::Node::create<engine::Node>();
    icon->setTag(108);
    HomeCtrl::openPanel(*icon, Json());
    auto* frame = modal<YuekaCtrl>();
    ASSERT_NE(frame, nullptr);
    // The first answer has to be in before any card is looked up. The frame exists earlier than
    // its rows.
    ASSERT_TRUE(app.runUntil([&] { return frame->yuekaNode()->loads() > 0; }, kBound));
    app.advance(0.2);
    YueKaNodeCtrl& page = *frame->yuekaNode();
    // Cells are fetched by index at each use. The page reloads between taps, and a pointer kept
    // across a reload could point at a cell that no longer shows that card.
    auto card = [&](size_t i) { return dynamic_cast<FoundationCell*>(page.getTable()->cellAtIndex(i)); };
    ASSERT_NE(card(0), nullptr);

    press(*card(0)->extraButton());
    // The count is a total: the opening request is the first and the reload the second. The reload
    // follows the order, so once it is seen the check and the order can be counted exactly.
    ASSERT_TRUE(waitForRequests("/pay/mooncard", 2, 0.5));
    EXPECT_EQ(requestCount("/pay/mooncard_buy"), 1u);
    EXPECT_EQ(requestCount("/pay/createorderid"), 1u);

    press(*card(1)->extraButton());   // refused, with a popup that pays
    ASSERT_TRUE(waitForRequests("/pay/mooncard_buy", 2, 0.5));
    ASSERT_NE(dialog(), nullptr);
    // Button 0 of the popup pays and button 1 cancels; the second half of the test presses the
    // other one.
    press(*dialog()->getButtons().at(0));
    ASSERT_TRUE(waitForRequests("/pay/mooncard", 3, 0.5));
    EXPECT_EQ(requestCount("/pay/createorderid"), 2u);

    // The card in state 2: its node is captioned for the renewal it leads to, and its tap asks first.
    engine::Node* node = card(1)->stateNode();
    ASSERT_NE(node, nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*node, langCN("langCN1001505")), nullptr);
    EXPECT_EQ(engine::NodeQuery::findByText(*card(1), langCN("langCN1001316")), nullptr) << "nothing reads as a claim";
    press(*node);
    ASSERT_TRUE(waitForRequests("/pay/mooncard_buy", 3, 0.5));
    // The type sent is that of card 1, whose tap went to its state node and not to its button.
    EXPECT_EQ(apptest::param(requestsTo("/pay/mooncard_buy").back(), "type"), "25");
    ASSERT_NE(dialog(), nullptr);
    press(*dialog()->getButtons().at(1));   // the popup's cancel: no order
    EXPECT_EQ(requestCount("/pay/createorderid"), 2u);

    // An offer row, from the menu's code 112: every modal view closes, one recharge screen opens.
    icon->setTag(112);
    // The monthly page is still open here, so the menu code is also tried with a modal view
    // already on the stack.
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_TRUE(app.runUntil([&] { return modal<LimitTimePayCtrl>() != nullptr; }, kBound));
    app.advance(0.3);
    auto* offer = dynamic_cast<FoundationCell*>(modal<LimitTimePayCtrl>()->getTable()->cellAtIndex(1));
    ASSERT_NE(offer, nullptr);
    press(*offer->extraButton());   // its claimed mark takes no taps: the button below does
    // One modal view in all means the offers page has gone and the tap presented a single screen.
    // The next line shows that it is the recharge screen.
    ASSERT_EQ(main->modalCount(), 1u);
    EXPECT_NE(modal<PayCtrl>(), nullptr);
}

TEST_F(PayDemoFlow, TheVipScreenFromTheHomeTopBarClaimsAndShowsTheSummary)
{
    login();
    app.tap(*HomeCtrl::live()->topIcon(1));
    ASSERT_TRUE(waitForRequests("/vip/award_list", 1, 0.5));
    auto* vip = modal<VIPAwardCtrl>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->shownLevel(), 5);
    // The list counts from 0, so level 5 is selected as index 4.
    EXPECT_EQ(vip->selectedIndex(), 4);
    auto* row = dynamic_cast<VipAwardCell*>(vip->rightTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->stateNode(), nullptr);
    press(*row->stateNode());
    ASSERT_TRUE(waitForRequests("/vip/get_award", 1, 0.5));
    // The row's own data changes with the answer to the claim, without a second award_list
    // request: the next wait still expects number 2.
    EXPECT_EQ(vip->rows()[0]["status"], 3);

    // Index 10 is the eleventh entry. Choosing it swaps the right side: the summary's table takes
    // the place of the award table, which becomes null, and the title is hidden.
    press(*vip->leftTable()->cellAtIndex(10)->getChildByName("button"));
    ASSERT_TRUE(waitForRequests("/vip/award_list", 2, 0.5));
    EXPECT_NE(vip->rightTable1(), nullptr);
    EXPECT_EQ(vip->rightTable(), nullptr);
    EXPECT_FALSE(vip->rightTitle()->isVisible());
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
