// The growth fund on a host, the monthly cards and the limited-time offers
// from the home's menu, over the demo world on the real main scene and modal
// stack: claims, the purchase check and the payment, the reloads, and the
// one control a tap reaches.
#include "app/frame/HomeCtrl.h"
#include "app/shops/offers/FoundationCtrl.h"
#include "app/shops/offers/LimitTimePayCtrl.h"
#include "app/shops/offers/YueKaNodeCtrl.h"
#include "app/shops/offers/YuekaCtrl.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/alert/AlertView.h"

#include "app/shops/support/PayWorld.h"

#include <gtest/gtest.h>

namespace {

using paytest::PayWorld;

// Builds one fund answer with levels 10, 20 and so on. The row numbered claimable gets button 2
// and the others 1. Rows count from 1, so claimable 0 matches none. For example fundRows(8, 2, 3)
// makes level 20 claimable and sets the page's own button to 3.
fakeserver::Json fundRows(size_t count, size_t claimable, int bought)
{
    fakeserver::Json rows = fakeserver::Json::array();
    for (size_t i = 1; i <= count; ++i)
        rows.push_back({{"level", i * 10}, {"title", "L"}, {"button", i == claimable ? 2 : 1},
                        {"face", {{"type", 9}, {"ico", 1004}}}});
    fakeserver::Json data = {{"list", rows}};
    // With 0 the key is left out and not sent as 0, so that the page has to fall back on its
    // default.
    if (bought)
        data["button"] = bought;
    return {{"body", {{"ok", 1}, {"data", data}}}};
}

// The fund page on a plain host, its answers one per page opened.
class FundWorld : public PayWorld {
protected:
    // Derived fixtures pass their own options to replace answers of the demo server. The default
    // is the plain demo world.
    explicit FundWorld(AppHarness::Options options = AppHarness::demoWorld()) : PayWorld(std::move(options)) {}

    // Builds a new page on each call, which is what makes the server give its next answer. The
    // reference stays good until the next call, since the fund member keeps the page alive.
    FoundationCtrl& openFund()
    {
        // The host is made once and put over the scene. Later calls reuse it.
        if (!host) {
            host = engine::Node::create<engine::Node>();
            app.runtime().getRunningScene()->addChild(host, 50);
        }
        // The previous page is taken off first, so two pages never lie over each other and compete
        // for taps.
        host->removeAllChildren();
        fund = BaseCtrl::create<FoundationCtrl>(engine::Size{750, 1100});
        host->addChild(fund);
        // The info node appears with the answer, so it marks the page as filled. EXPECT is used
        // because a function that returns a reference cannot hold an ASSERT.
        EXPECT_TRUE(app.runUntil([&] { return fund->infoNode() != nullptr; }, hometest::kBound));
        app.advance(0.1);
        return *fund;
    }
    // Gives null when the table has no cell for the row, for instance when it is scrolled out of
    // view. Tests scroll to the row first and check the result.
    [[nodiscard]] FoundationCell* fundRow(size_t index) const
    {
        return dynamic_cast<FoundationCell*>(fund->getTable()->cellAtIndex(index));
    }

    std::shared_ptr<engine::Node> host;
    std::shared_ptr<FoundationCtrl> fund;
};

// Three answers given in order: no claimable row and no button key, then row 2 claimable with
// button 3, then row 8 claimable with button 1. Button 3 reads as bought, while 1 and a missing
// key do not.
class FundAnswers : public FundWorld {
protected:
    FundAnswers()
        : FundWorld(hometest::demoWith({{"routes", fakeserver::Json::array({{{"path", "/activity/licai"},
                                                                              {"replies", {fundRows(8, 0, 0),
                                                                                           fundRows(8, 2, 3),
                                                                                           fundRows(8, 8, 1)}}}})}}))
    {
    }
};

TEST_F(FundAnswers, DefaultsBuyStateAndTheScrollToTheClaimableRow)
{
    open();
    USER_DATA()["remind"]["award_licai"] = 1;
    struct Case {
        const char* name;
        bool bought;
        float rowsHidden;   // above the view once scrolled; 7 is the end of the list
    };
    // The order must match the fixture's answers, as each round opens one page. In the last case,
    // 729 of view over rows of 185 shows 3.94 rows, so at most 4.06 of the 8 can be hidden above.
    // Row 8 therefore cannot reach the top.
    const Case cases[] = {{"no claimable row: the top, and the defaults", false, 0},
                          {"row 2 at the top, bought", true, 1},
                          {"the last row: as far as it goes", false, 8 - 729.0f / 185}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FoundationCtrl& page = openFund();
        // The answers carry no 4888, so finding it in the text shows that the page filled in its
        // own default.
        const std::string info = engine::NodeQuery::findByClass(*page.infoNode(), "RichText")->dumpText();
        EXPECT_NE(info.find("4888"), std::string::npos) << info;
        EXPECT_NE(info.find("3"), std::string::npos);
        EXPECT_EQ(page.buyButton()->isVisible(), !c.bought);
        EXPECT_EQ(page.boughtLabel()->isVisible(), c.bought);
        EXPECT_NE(engine::NodeQuery::findByText(page, FoundationCtrl::kPrice), nullptr);
        engine::TableView& list = *page.getTable();
        const float view = list.getViewSize().height;
        // The offset is lowest at the top of the list and rises as it scrolls down. With a view of
        // 729 the top is 729 - 1480 = -751. One hidden row gives -566, and the last case -751 +
        // 751 = 0, the end.
        EXPECT_NEAR(list.getContentOffset().y, view - 8 * 185 + c.rowsHidden * 185, 0.5);
    }
}

TEST_F(FundWorld, TheClaimableRowIsClaimedAndARefusalChangesNothing)
{
    open();
    USER_DATA()["remind"]["award_licai"] = 1;
    FoundationCtrl& page = openFund();
    ASSERT_EQ(page.getTable()->numberOfCells(), 6u);
    // Kept to show that a claim updates the row in place and does not ask for the list again.
    const size_t reloads = requestsTo("/activity/licai");
    // Index 3 is the fourth row, which is why the claim below sends level 40.
    FoundationCell* claimable = fundRow(3);
    ASSERT_NE(claimable, nullptr) << "row 4 is in view";
    ASSERT_NE(dynamic_cast<UIButton*>(claimable->stateNode()), nullptr);
    press(*claimable->stateNode());
    ASSERT_TRUE(waitForRequests("/activity/licai_award", 1));
    EXPECT_EQ(lastParams("/activity/licai_award").front(), (std::pair<std::string, std::string>{"level", "40"}));
    // The state node is fetched again because the claim swaps the button for a sprite. The earlier
    // node must not be reused.
    EXPECT_NE(dynamic_cast<engine::Sprite*>(claimable->stateNode()), nullptr) << "the claimed mark";
    EXPECT_EQ((*page.rows())[3]["button"], 3);
    EXPECT_EQ(requestsTo("/activity/licai"), reloads) << "the list is not asked again";

    // The page opened scrolled to the claimable row, which left row 0 out of view and without a
    // cell. The minimum offset is the top of the list.
    page.getTable()->setContentOffset(page.getTable()->minContainerOffset());
    app.advance(0.1);
    FoundationCell* waiting = fundRow(0);
    ASSERT_NE(waiting, nullptr);
    press(*waiting->stateNode());   // greyed, still sent; refused by the server
    ASSERT_TRUE(waitForRequests("/activity/licai_award", 2));
    // Time for the refusal to arrive. Checked right after the request, the row would look
    // unchanged even if the answer altered it.
    app.advance(0.3);
    EXPECT_NE(dynamic_cast<UIButton*>(fundRow(0)->stateNode()), nullptr);
    EXPECT_EQ((*page.rows())[0]["button"], 1);

    press(*page.buyButton());
    ASSERT_TRUE(waitForRequests("/activity/licai_buy", 1));
    // The list goes from six rows to one, so the table is rebuilt from what follows the purchase
    // and not merely relabelled.
    EXPECT_EQ(page.getTable()->numberOfCells(), 1u);
    EXPECT_TRUE(page.boughtLabel()->isVisible());
}

// The monthly cards from the home's menu.
class MonthlyWorld : public PayWorld {
protected:
    explicit MonthlyWorld(AppHarness::Options options = AppHarness::demoWorld()) : PayWorld(std::move(options)) {}

    // Opens the page through the menu code, as the home does, and waits for its first answer. That
    // opening request is number 1 in the totals the tests count.
    YueKaNodeCtrl& openCards()
    {
        auto icon = engine::Node::create<engine::Node>();
        icon->setTag(108);
        HomeCtrl::openPanel(*icon, Json());
        auto* frame = topModal<YuekaCtrl>();
        EXPECT_NE(frame, nullptr);
        EXPECT_TRUE(app.runUntil([&] { return frame->yuekaNode()->loads() > 0; }, hometest::kBound));
        app.advance(0.1);
        return *frame->yuekaNode();
    }
    // Looked up anew for each tap, because a payment result reloads the table and its cells.
    [[nodiscard]] static FoundationCell* card(YueKaNodeCtrl& page, size_t index)
    {
        return dynamic_cast<FoundationCell*>(page.getTable()->cellAtIndex(index));
    }
    [[nodiscard]] AlertView* dialog() { return paytest::openDialog(*app.runtime().getRunningScene()); }
};

TEST_F(MonthlyWorld, ACardGoesThroughTheCheckThePaymentAndTheReload)
{
    open();
    YueKaNodeCtrl& page = openCards();
    EXPECT_EQ(page.getContentSize().width, 750) << "the frame covers the screen";
    ASSERT_EQ(page.getTable()->numberOfCells(), 2u);
    EXPECT_NE(page.background()->getChildByName("infoText"), nullptr);

    // Card 1: the check passes, the order goes out, "" comes back, the page reloads.
    press(*card(page, 0)->extraButton());
    // Request 1 was the opening and request 2 is the reload that ends the payment. Waiting for it
    // means the check and the order have already gone out.
    ASSERT_TRUE(waitForRequests("/pay/mooncard", 2));
    EXPECT_EQ(lastParams("/pay/mooncard_buy").front(), (std::pair<std::string, std::string>{"type", "30"}));
    EXPECT_EQ(requestsTo("/pay/createorderid"), 1u);
    EXPECT_EQ(lastParams("/pay/createorderid").front(), (std::pair<std::string, std::string>{"goods_id", "m30"}));
    EXPECT_FALSE(indicatorShown());

    // Card 2's state node covers its button: one tap, one check with the card's price, refused.
    press(*card(page, 1)->stateNode());
    ASSERT_TRUE(waitForRequests("/pay/mooncard_buy", 2));
    // The extra time is for a second check to show up, should the tap have reached both the state
    // node and the button under it. The total must stay at 2: one for each card.
    app.advance(0.5);
    EXPECT_EQ(requestsTo("/pay/mooncard_buy"), 2u);
    EXPECT_EQ(lastParams("/pay/mooncard_buy").front(), (std::pair<std::string, std::string>{"type", "25"}));
    EXPECT_EQ(requestsTo("/pay/createorderid"), 1u) << "status 0 pays nothing";

    // Its popup's button is a payment action (code 11): the order, then the page reloads.
    AlertView* popup = dialog();
    ASSERT_NE(popup, nullptr);
    press(*popup->getButtons().at(0));
    // The third page request is the reload after the popup's order, so the order count read next
    // is final.
    ASSERT_TRUE(waitForRequests("/pay/mooncard", 3));
    EXPECT_EQ(requestsTo("/pay/createorderid"), 2u);
    EXPECT_EQ(lastParams("/pay/createorderid").front(), (std::pair<std::string, std::string>{"goods_id", "m25"}));
    EXPECT_FALSE(indicatorShown());
}

// Nine cards make the list longer than its view, so there is an offset to lose. The single reply
// is given to each request, which keeps the content the same across reloads. Its title is a plain
// string where the page expects a list.
class ManyCards : public MonthlyWorld {
protected:
    static fakeserver::Json cards()
    {
        fakeserver::Json rows = fakeserver::Json::array();
        for (int i = 0; i < 9; ++i)
            rows.push_back({{"price", 30}, {"title", "card"}, {"button", 0}});
        return {{"routes", fakeserver::Json::array({{{"path", "/pay/mooncard"},
                                                     {"reply", {{"body", {{"ok", 1}, {"data", {{"pay_list", rows}, {"title", "not a list"}}}}}}}}})}};
    }
    // The answers are built before the base is constructed, so cards() has to be static and may
    // not touch the fixture.
    ManyCards() : MonthlyWorld(hometest::demoWith(cards())) {}
};

TEST_F(ManyCards, TheFirstAnswerShowsTheTopAndEveryResultReloadsAtTheOffset)
{
    open();
    YueKaNodeCtrl& page = openCards();
    engine::TableView& list = *page.getTable();
    // The minimum offset is the top of the list, not its end.
    EXPECT_FLOAT_EQ(list.getContentOffset().y, list.minContainerOffset().y);
    EXPECT_EQ(page.background()->getChildByName("infoText"), nullptr) << "a title that is no list shows nothing";
    // 200 away from the top, so a reload that jumped back there would be noticed.
    const float kept = list.minContainerOffset().y + 200;
    // The three results stand for different outcomes, yet each has to lead to exactly the same
    // reload.
    for (const Json& result : {Json("1"), Json("0"), Json("")}) {
        SCOPED_TRACE(result.dump());
        list.setContentOffset({0, kept});
        // Read in each round, since the rounds before have already added their own requests.
        const size_t loads = requestsTo("/pay/mooncard");
        page.payResultFinish(result);
        ASSERT_TRUE(waitForRequests("/pay/mooncard", loads + 1));
        EXPECT_FLOAT_EQ(list.getContentOffset().y, kept);
    }
}

TEST_F(PayWorld, AnOfferRowPresentsTheRechargeScreenOnceAndItsTipsShow)
{
    open();
    auto icon = engine::Node::create<engine::Node>();
    icon->setTag(112);
    HomeCtrl::openPanel(*icon, Json());
    ASSERT_TRUE(app.runUntil([&] { return topModal<LimitTimePayCtrl>() != nullptr; }, hometest::kBound));
    app.advance(0.2);
    auto* offers = topModal<LimitTimePayCtrl>();
    ASSERT_EQ(offers->getTable()->numberOfCells(), 2u);
    auto* row = dynamic_cast<FoundationCell*>(offers->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);

    // An award with tips opens its tooltip on the screen; one without, nothing.
    const auto faces = engine::NodeQuery::findAll(*row, [](const engine::Node& n) {
        return std::string_view(n.className()) == "FaceButton";
    });
    // The first face has tips and the second has none. The second is pressed first, because an
    // open tooltip would take that touch.
    ASSERT_EQ(faces.size(), 2u);
    press(*faces[1]);
    EXPECT_EQ(engine::NodeQuery::findByClass(*offers, "PropsDetialView"), nullptr);
    press(*faces[0]);
    auto* tip = engine::NodeQuery::findByClass(*offers, "PropsDetialView");
    ASSERT_NE(tip, nullptr);
    app.tap(engine::Vec2{10, 10});   // the tooltip takes the next touch and goes
    app.advance(0.3);
    EXPECT_EQ(engine::NodeQuery::findByClass(*offers, "PropsDetialView"), nullptr);

    // The greyed state node lies over the offer's button: one tap, one recharge screen.
    row = dynamic_cast<FoundationCell*>(offers->getTable()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    press(*row->stateNode());
    // Had the tap reached both the state node and the button, two screens would have been
    // presented. A count of 1 also shows that the offers page has closed.
    ASSERT_EQ(main->modalCount(), 1u);
    auto* pay = topModal<PayCtrl>();
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->isPersent());
}

}  // namespace
