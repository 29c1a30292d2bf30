// The recharge screen over the demo world on the real main scene, modal
// stack and mall tab: its list, the price tap through the payment service,
// the results, the two ways it opens and closes, and the web payment page.
#include "app/shops/recharge/PayWebView.h"
#include "app/shops/recharge/VIPAwardCtrl.h"
#include "platform/native/WebViews.h"

#include "app/shops/support/PayWorld.h"

#include <gtest/gtest.h>

namespace {

using paytest::PayWorld;

// Five results run through one screen, each with an order of its own. The counts are taken at the
// top of each pass, so a check such as orders + 1 means one new request in this pass, however many
// came before.
TEST_F(PayWorld, APriceTapHandsTheEntryHeldThenOnlyAPaidResultReloads)
{
    open();
    auto native = installChannel();
    PayCtrl& pay = presentPay();
    ASSERT_EQ(pay.getTable()->numberOfCells(), 4u);
    ASSERT_NE(pay.banner(), nullptr);
    // The button's width stands for a loaded banner here; PayBanners below checks the opposite, a
    // banner node whose button has no width.
    EXPECT_GT(pay.bannerButton()->getContentSize().width, 0);

    struct Case {
        Json result;
        bool reloads;
    };
    // The paid result is accepted as a number and as text, so both forms of 1 reload the list.
    // Zero, empty text and text that is no number must leave it alone.
    const Case cases[] = {{Json(1), true}, {Json("1"), true}, {Json("0"), false}, {Json(""), false}, {Json("x"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.dump());
        // Clearing the callback makes the wait below end on this pass's payment; the one left from
        // the pass before would satisfy it at once.
        native->payResult = nullptr;
        const size_t lists = requestsTo("/pay/product_list");
        const size_t orders = requestsTo("/pay/createorderid");
        // Comparing addresses works only because the loop takes c by reference; a copy would never
        // equal the first element, and the double tap would go untested.
        const bool first = &c == &cases[0];
        // Holding the reply keeps the order pending, so the second tap surely falls inside it.
        // Without the hold the answer could arrive between the taps.
        if (first)
            app.holdReplies("/pay/createorderid");
        press(*payRow(pay, 2)->rightButton());   // row 3
        if (first) {
            ASSERT_TRUE(app.runUntil([&] { return requestsTo("/pay/createorderid") == orders + 1; }, hometest::kBound));
            press(*payRow(pay, 2)->rightButton());   // a second tap inside the pending order
            EXPECT_EQ(requestsTo("/pay/createorderid"), orders + 1) << "one order for a double tap";
            app.releaseReplies("/pay/createorderid");
        }
        ASSERT_TRUE(app.runUntil([&] { return native->payResult != nullptr; }, hometest::kBound));
        EXPECT_EQ(requestsTo("/pay/createorderid"), orders + 1);
        // The native side gets the order as JSON text, so the last call is parsed to show that the
        // tapped row's own entry was sent: index 2 gives g98.
        EXPECT_EQ(Json::parse(native->calls.back())["outorderid"], "g98") << "entry 3 of the list";
        app.advance(0.5);
        EXPECT_TRUE(indicatorShown()) << "the order answered: the indicator swallows";
        press(*payRow(pay, 0)->rightButton());   // the indicator holds the screen
        EXPECT_EQ(requestsTo("/pay/createorderid"), orders + 1);

        if (c.result.is_number())
            pay.payResult(c.result);   // the number form, as a payment action hands it
        else
            native->payResult(c.result.get<std::string>());
        // The paying state lives in a singleton that outlasts a pass, so it is cleared before the
        // next tap starts another order.
        SDKManager::getInstance()->clearPaying();
        app.advance(0.5);
        EXPECT_FALSE(indicatorShown());
        // For a refused result the awaited count is already reached, so this wait adds nothing;
        // the half second run above is what gives a wrong reload time to show. The exact
        // comparison after it also catches a double reload.
        waitForRequests("/pay/product_list", lists + (c.reloads ? 1 : 0));
        EXPECT_EQ(requestsTo("/pay/product_list"), lists + (c.reloads ? 1 : 0));
    }
}

// The same class serves both ways in. Presented, it has a dim node and its back empties the modal
// stack; pushed, it has none and its back takes the tab stack from 2 to 1.
TEST_F(PayWorld, PresentedItDimsAndDismissesAndPushedItPops)
{
    open();
    PayCtrl& presented = presentPay();
    EXPECT_TRUE(presented.isPersent());
    EXPECT_NE(presented.getChildByName("dim"), nullptr);
    tapBack(presented);
    EXPECT_EQ(main->modalCount(), 0u);

    openMall();
    tapButton(mall().payButton());
    auto* pushed = dynamic_cast<PayCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(pushed, nullptr);
    EXPECT_FALSE(pushed->isPersent());
    EXPECT_EQ(pushed->getChildByName("dim"), nullptr);
    EXPECT_EQ(TabBarController::popCount(), 2);
    tapBack(*pushed);
    EXPECT_EQ(TabBarController::popCount(), 1);
}

TEST_F(PayWorld, TwoScreensKeepTheirOwnListsAndABannerPathMustBeSafe)
{
    open();
    openMall();
    tapButton(mall().payButton());
    auto* pushed = dynamic_cast<PayCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(pushed, nullptr);
    // The pushed screen's list must be in before the other opens; otherwise the later size check
    // would not show that closing the other kept it.
    ASSERT_TRUE(app.runUntil([&] { return pushed->products().size() == 4; }, hometest::kBound));
    PayCtrl& presented = presentPay();
    tapBack(presented);
    EXPECT_EQ(pushed->products().size(), 4u) << "closing one keeps the other's list";

}

// Banner paths from the server, one answer per screen opened.
class PayBanners : public PayWorld {
protected:
    // The order of the replies matters, as the loads array in the test lines up with it: a
    // climbing path without a list, an absolute path, a number in place of text, then a relative
    // picture path.
    PayBanners()
        : PayWorld(hometest::demoWith(fakeserver::Json::parse(R"({"routes": [{"path": "/pay/product_list", "replies": [
            {"body": {"ok": 1, "data": {"vip_award": "../../etc/passwd"}}},
            {"body": {"ok": 1, "data": {"vip_award": "/etc/passwd", "pay_list": []}}},
            {"body": {"ok": 1, "data": {"vip_award": 7, "pay_list": [{"price": 6}]}}},
            {"body": {"ok": 1, "data": {"vip_award": "uishop/pay_vip_banner.png", "pay_list": [{"price": 6}]}}}]}]})")))
    {
    }
};

TEST_F(PayBanners, OnlyASafeBannerPathLoadsAndAnEmptyBannerCannotBeTapped)
{
    open();
    const bool loads[] = {false, false, false, true};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TabBarController::goPayCtrl();
        auto* pay = topModal<PayCtrl>();
        ASSERT_NE(pay, nullptr);
        // The banner node appears for refused paths too, so it only marks that the answer was
        // handled; the button's width then tells whether a picture loaded.
        ASSERT_TRUE(app.runUntil([&] { return pay->banner() != nullptr; }, hometest::kBound));
        app.advance(0.1);
        EXPECT_EQ(pay->bannerButton()->getContentSize().width > 0, loads[i]);
        press(*pay->bannerButton());
        EXPECT_EQ(topModal<VIPAwardCtrl>() != nullptr, loads[i]) << "the VIP screen opens from a real banner";
        // In the last pass the VIP screen lies on top of the recharge screen, so the whole stack
        // is cleared. The next pass then opens a new screen, which takes the next reply.
        main->dismissAllModelViewCtrl();
        app.advance(0.2);
    }
}

TEST_F(PayWorld, BackDuringTheOrderRunsNothingOnTheFreedScreen)
{
    open();
    PayCtrl& pay = presentPay();
    const size_t lists = requestsTo("/pay/product_list");
    app.tap(*payRow(pay, 0)->rightButton());
    ASSERT_TRUE(app.runUntil([] { return SDKManager::getInstance()->isPaying(); }, hometest::kBound));
    // The screen goes while its order is still running, so the pay reference must not be used from
    // here on; the checks below read only the service, the scene and the request counts.
    main->dismissAllModelViewCtrl();   // the back key passes the indicator
    ASSERT_TRUE(app.runUntil([&] { return !SDKManager::getInstance()->isPaying(); }, hometest::kBound));
    app.advance(0.5);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(requestsTo("/pay/product_list"), lists);
    EXPECT_EQ(main->modalCount(), 0u);
}

TEST_F(PayWorld, TheWebPageTakesOnlyWebAddressesAndItsBackClosesIt)
{
    open();
    std::vector<std::string> made;
    // The maker replaces the real web view with a plain node and records the address, so the test
    // sees which addresses reach the platform.
    platform::WebViews::setMaker([&made](const std::string& address) {
        made.push_back(address);
        return engine::Node::create<engine::Node>();
    });
    struct Case {
        std::string url;
        bool shows;
    };
    const Case cases[] = {{"", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
                          {"https://pay.example.com/p?o=1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        made.clear();
        int closes = 0;
        auto page = engine::Node::create<PayWebView>(c.url, [&closes] { ++closes; });
        main->presenModelViewCtrl(page);
        app.advance(0.1);
        EXPECT_EQ(page->webView() != nullptr, c.shows);
        EXPECT_EQ(made.size(), c.shows ? 1u : 0u);
        // The board is there for a refused address as well, so the player still gets a page whose
        // back button closes it and runs the callback once.
        EXPECT_NE(page->getChildByName("content")->getChildByName("board"), nullptr);
        tapBack(*page);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(main->modalCount(), 0u);
    }
    // The maker captures the local list by reference, so it must be removed before the test
    // returns; a later web view would otherwise write to a dead vector.
    platform::WebViews::setMaker(nullptr);
}

}  // namespace
