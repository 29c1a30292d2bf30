// The mall on the real main scene, tab stacks and modal stack over the demo
// world: the segments and their requests, the cells, the draws with their
// reveal and badges, the fragment popup, the purchase, the recharge button,
// and the buy-or-use popup of a refused draw.
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "app/shops/mall/MallCardCell.h"
#include "app/shops/mall/MallLucklyCell.h"
#include "app/shops/mall/MallMingDSCell.h"
#include "app/shops/mall/MallSuiPCell.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "engine/core/NodeQuery.h"
#include "engine/label/Label.h"
#include "quillkit/display/MoneyNode.h"

#include "app/shops/support/MallWorld.h"

#include "app/shops/recharge/PayCtrl.h"

#include <gtest/gtest.h>

namespace {

using malltest::MallWorld;
using hometest::kBound;

// Finds the child named by the key and returns the text of the first Label under it. A missing
// line, key or label reads as empty text, so callers need no null checks.
std::string countText(engine::Node* line, const std::string& key)
{
    auto* node = line ? line->getChildByName(key) : nullptr;
    auto* label = node ? dynamic_cast<engine::Label*>(engine::NodeQuery::findByClass(*node, "Label")) : nullptr;
    return label ? label->getString() : "";
}

TEST_F(MallWorld, TheDrawsLoadWithFourCellsAndStartWhereTheShopBadgeSays)
{
    MallCtrl& mall = openMall();
    // Opening the mall loads only the segment it shows; products are not asked for until their
    // segment is chosen.
    EXPECT_EQ(requestsTo("/shop/luckly"), 1u);
    EXPECT_EQ(requestsTo("/shop/product"), 0u);
    EXPECT_EQ(mall.segment(), 1);
    // The fourth cell depends on this status: with the value 2, as in MallWithoutSpecial, the
    // table has three cells.
    ASSERT_EQ(table().numberOfCells(), 4u);   // mw_status 1
    EXPECT_FLOAT_EQ(table().getViewSize().width, 750);

    // `shop` 1 of the demo player's remind: the soul cell at the top, its first 10 hidden.
    const auto heights = MallCtrl::drawHeights(*mall.drawRecord(), 750);
    // Offsets count from the bottom of the content. The heights of cells 1 to 3 add up to the top
    // edge of cell 1, and view height minus that sum puts this edge at the top of the view. Adding
    // 10 scrolls 10 further down, past the first strip of the cell.
    EXPECT_FLOAT_EQ(table().getContentOffset().y,
                    table().getViewSize().height - (heights[1] + heights[2] + heights[3]) + 10);

    const char* classes[] = {"MallLucklyCell", "MallCardCell", "MallSuiPCell", "MallMingDSCell"};
    for (size_t i = 0; i < 4; ++i) {
        auto* cell = showCell(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_STREQ(cell->className(), classes[i]);
    }
    // Badges as numbers and as text; the special prices with the 0.8 discount.
    EXPECT_NE(engine::NodeQuery::findByName(*drawCell(0), "advert"), nullptr);
    EXPECT_NE(engine::NodeQuery::findByName(*drawCell(0), "guaranteedCount"), nullptr);
    EXPECT_NE(drawCell(0)->badge(2), nullptr);
    EXPECT_NE(drawCell(1)->badge(1), nullptr);
    EXPECT_EQ(drawCell(1)->badge(2), nullptr);
    auto* special = drawCell(3);
    EXPECT_NE(special->badge(2), nullptr);
    EXPECT_NE(special->badge(4), nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*special, "x80"), nullptr);     // 10 x 10 x 0.8
    EXPECT_NE(engine::NodeQuery::findByText(*special, "x96"), nullptr);     // 12 x 10 x 0.8
    // The button carries the parameters of its request. The second button stands for ten draws and
    // adds combo10 to the type; the third button of the same cell sends type 32.
    EXPECT_EQ(special->drawButton(2)->data["parmter"], Json::parse(R"({"type": 31, "combo10": 1})"));
    (void)mall;
}

TEST_F(MallWorld, TheProductArgumentAsksOnlyForProducts)
{
    openMall(Json{{"index", 2}});
    EXPECT_EQ(requestsTo("/shop/product"), 1u);
    EXPECT_EQ(requestsTo("/shop/luckly"), 0u);
    ASSERT_EQ(table().numberOfCells(), 3u);
    // The two segments lay out differently: product rows are 710 wide, draw cells 750.
    EXPECT_FLOAT_EQ(table().getViewSize().width, 710);
    EXPECT_FLOAT_EQ(mall().cellSizeForTable(table(), 0).height, 185);

    auto* disabled = dynamic_cast<MallTypeCell*>(showCell(2));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->rightButton()->isTouchEnabled());
    EXPECT_EQ(disabled->descLabel()->getString(), "Teaches a skill.");
    auto* second = dynamic_cast<MallTypeCell*>(showCell(1));
    EXPECT_EQ(second->limitLabel()->getString(), "Level 30");
    EXPECT_NE(engine::NodeQuery::findByText(*second->rightButton(), langCN("langCN1001319")), nullptr);
}

TEST_F(MallWorld, AReplyForTheOtherSegmentIsKeptButNotShown)
{
    openMall(Json{{"index", 2}});
    // Back to the draws and at once to the products: the record arrives while the products show.
    mall().selectSegment(1);
    mall().selectSegment(2);
    // Both records can be held at the same time, so neither being set tells which segment is on
    // screen. The row count and the cell class below do.
    ASSERT_TRUE(app.runUntil([&] { return mall().drawRecord() && mall().products(); }, kBound));
    app.advance(0.1);
    EXPECT_EQ(table().numberOfCells(), 3u);
    EXPECT_NE(dynamic_cast<MallTypeCell*>(table().cellAtIndex(0)), nullptr);
    EXPECT_EQ(requestsTo("/shop/product"), 2u);   // a reselect always asks again
}

TEST_F(MallWorld, ADiamondTenDrawRevealsTheAwardAndTakesTheNewBadges)
{
    openMall();
    auto* diamond = drawCell(0);
    ASSERT_NE(diamond, nullptr);
    ASSERT_NE(diamond->badge(2), nullptr);
    // Taken after drawCell, which may have moved the table, and before the draw, so that it is the
    // position the reload has to restore.
    const float offset = table().getContentOffset().y;
    tapAndWait(diamond->drawButton(2), "/shop/luckly_card");
    EXPECT_EQ(lastParam("/shop/luckly_card", "type"), "2");
    ASSERT_TRUE(app.runUntil([this] { return modalOf<AwardShowCtrl>() != nullptr; }, kBound));
    EXPECT_EQ(MallDrawRecord::badge(*mall().drawRecord(), "v_money3_10"), 0);
    EXPECT_EQ(readInt(*mall().drawRecord(), "gold_luckled_nums"), 6);
    EXPECT_FLOAT_EQ(table().getContentOffset().y, offset);   // reloaded where it was
    // Looked up again because the reload may have put another cell at this index, which makes the
    // earlier pointer useless for checking badges.
    auto* reloaded = dynamic_cast<MallDrawCell*>(table().cellAtIndex(0));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->badge(2), nullptr);

    // An answer without remind keeps the badges.
    main->dismissAllModelViewCtrl();
    app.advance(0.1);
    // A copy, so that the comparison after the second draw is against the old badges and not
    // against the record itself.
    const Json before = (*mall().drawRecord())["remind"];
    tapAndWait(drawCell(1)->drawButton(1), "/shop/luckly_card");
    EXPECT_EQ(lastParam("/shop/luckly_card", "type"), "11");
    EXPECT_EQ((*mall().drawRecord())["remind"], before);
}

TEST_F(MallWorld, TheFragmentPopupDrawsAndRefreshesWhileItIsOpen)
{
    openMall();
    auto* fragments = drawCell(2);
    ASSERT_NE(fragments, nullptr);
    // Here the button opens a popup instead of sending a draw. The request leaves only when a kind
    // is tapped inside it, which the count of two requests for two kinds further down confirms.
    tapButton(fragments->drawButton(2));
    auto* popup = modalOf<LuckDrawView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->curSort(), 2);
    EXPECT_EQ(countText(popup->countLine(), "v_money_p2"), "x4");
    ASSERT_NE(popup->badge(), nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*popup->badge(), "2"), nullptr);
    // The panel's bottom 165 above the tapped box's centre.
    const engine::Rect box = fragments->drawButton(2)->getBoundingBox();
    const engine::Vec2 centre = fragments->drawButton(2)->getParent()->convertToWorldSpace({box.midX(), box.midY()});
    EXPECT_NEAR(popup->panel()->getPositionY(), centre.y + LuckDrawView::kPanelRaise, 0.5);
    // The kinds stand in four equal columns between margins of 20: (750 - 40) / 4 is 177.5 per
    // column, and half of that plus the margin puts the first centre at 108.75.
    EXPECT_FLOAT_EQ(popup->kindButton(1)->getPositionX(), 20 + (750.0f - 40) / 4 * 0.5f);

    tapAndWait(popup->kindButton(3), "/shop/luckly_card");
    EXPECT_EQ(lastParam("/shop/luckly_card", "equip_type"), "3");
    EXPECT_EQ(lastParam("/shop/luckly_card", "type"), "22");
    ASSERT_TRUE(app.runUntil([this] { return modalOf<AwardShowCtrl>() != nullptr; }, kBound));
    EXPECT_EQ(topModal(), modalOf<AwardShowCtrl>());   // the reveal above the popup
    // The popup refreshes while it lies under the reveal. Each draw takes 2, so the line goes from
    // 4 to 2 to 0, while the badge goes from 2 to 1 and then disappears.
    EXPECT_EQ(countText(popup->countLine(), "v_money_p2"), "x2");
    ASSERT_NE(popup->badge(), nullptr);
    EXPECT_NE(engine::NodeQuery::findByText(*popup->badge(), "1"), nullptr);

    // A second draw rebuilds the count line again from the player record.
    main->dismissModelViewCtrl();   // the reveal
    app.advance(0.1);
    tapAndWait(popup->kindButton(3), "/shop/luckly_card");
    EXPECT_EQ(countText(popup->countLine(), "v_money_p2"), "x0");
    EXPECT_EQ(popup->badge(), nullptr);   // a count of 0 hides the badge
    EXPECT_EQ(requestsTo("/shop/luckly_card"), 2u);

    // A tap on the panel closes nothing; a tap outside it closes the popup.
    main->dismissAllModelViewCtrl();
    app.advance(0.1);
    tapButton(drawCell(2)->drawButton(1));
    popup = modalOf<LuckDrawView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->badge(), nullptr);   // the record has no badge for tier 1
    // A point just inside the panel's own corner, converted to world coordinates because taps are
    // given in those.
    app.tap(popup->panel()->convertToWorldSpace({5, 5}));
    app.advance(0.3);
    EXPECT_EQ(modalOf<LuckDrawView>(), popup);
    // The middle of the 750 wide screen and close to its bottom edge, which is below the raised
    // panel.
    app.tap({375, 20});
    app.advance(0.3);
    EXPECT_EQ(modalOf<LuckDrawView>(), nullptr);
}

TEST_F(MallWorld, APopupClosedDuringADrawLeavesTheAnswerToTheMall)
{
    openMall();
    tapButton(drawCell(2)->drawButton(2));
    auto* popup = modalOf<LuckDrawView>();
    ASSERT_NE(popup, nullptr);
    // Shares ownership of the popup, so that its state can still be read after the modal stack has
    // let go of it. The plain pointer alone would not keep it alive.
    auto kept = std::static_pointer_cast<LuckDrawView>(popup->shared_from_this());
    const std::string before = countText(popup->countLine(), "v_money_p2");
    // The answer comes in the next frame: the popup closes in this one.
    popup->kindClicked(3);
    main->dismissModelViewCtrl();
    ASSERT_TRUE(waitForRequests("/shop/luckly_card", 1));
    app.advance(0.3);
    EXPECT_TRUE(kept->isFreed());
    EXPECT_EQ(countText(kept->countLine(), "v_money_p2"), before);
    // The badge was 2 before the draw, so 1 shows that the answer reached the mall's record even
    // though the popup ignored it.
    EXPECT_EQ(MallDrawRecord::badge(*mall().drawRecord(), "v_money_p2"), 1);   // the mall took it
}

TEST_F(MallWorld, AProductPurchaseReplacesItsRowInPlace)
{
    openMall(Json{{"index", 2}});
    auto* row = dynamic_cast<MallTypeCell*>(showCell(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->limitLabel()->getString(), "Today 3/3");
    tapAndWait(row->rightButton(), "/shop/buy");
    EXPECT_EQ(lastParam("/shop/buy", "from"), "1");
    EXPECT_EQ(lastParam("/shop/buy", "num"), "1");
    EXPECT_EQ(lastParam("/shop/buy", "shop_id"), "101");
    auto* redrawn = dynamic_cast<MallTypeCell*>(table().cellAtIndex(0));
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(redrawn->limitLabel()->getString(), "Today 2/3");
    // The stored row has to change along with the visible cell, because a cell drawn again later
    // takes its text from the stored rows.
    EXPECT_EQ((*mall().products())[0]["limit"], "Today 2/3");

    // A refused purchase and a payload that is no row change nothing.
    main->dismissAllModelViewCtrl();
    app.advance(0.1);
    // The whole list is copied, so the comparison would also notice a change to a row other than
    // the one tapped.
    const Json rows = *mall().products();
    tapAndWait(dynamic_cast<MallTypeCell*>(showCell(1))->rightButton(), "/shop/buy");
    EXPECT_EQ(*mall().products(), rows);
}

TEST_F(MallWorld, TheRechargeButtonPushesThePaymentScreen)
{
    openMall();
    tapButton(mall().payButton());
    auto* pay = dynamic_cast<PayCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(pay, nullptr);
    // The payment screen is pushed onto the tab's own stack, not presented as a modal, which makes
    // that stack two deep.
    EXPECT_FALSE(pay->isPersent());
    EXPECT_EQ(TabBarController::popCount(), 2);
}

TEST_F(MallWorld, LeavingTheMallClearsItsState)
{
    openMall();
    ASSERT_TRUE(mall().drawRecord().has_value());
    TabBarController::setSelectedIndex(1);
    app.advance(0.2);
    // Back on the tab, the new mall keeps nothing of the old one: it waits for its own record.
    TabBarController::setSelectedIndex(6);
    // Checked with no frame in between, so the new mall's request cannot have been answered yet.
    // Any record found here would be left over from the old mall. The mall is also looked up anew,
    // as the one opened first is gone.
    EXPECT_FALSE(mall().drawRecord().has_value());
    EXPECT_EQ(mall().segment(), 1);
    EXPECT_TRUE(app.runUntil([&] { return mall().drawRecord().has_value(); }, kBound));
    EXPECT_EQ(requestsTo("/shop/luckly"), 2u);
}

class BuyTips : public MallWorld {
protected:
    // Opens the popup the way a player meets it: the third button of the special cell is refused
    // by the demo server, and the refusal brings the content to show. It checks with EXPECT
    // because ASSERT needs a function that returns void. The result can therefore be null, and
    // callers have to test it.
    BuyPropTips* refuseADraw()
    {
        openMall();
        tapAndWait(drawCell(3)->drawButton(3), "/shop/luckly_card");
        EXPECT_EQ(lastParam("/shop/luckly_card", "type"), "32");
        EXPECT_TRUE(app.runUntil([this] { return modalOf<BuyPropTips>() != nullptr; }, kBound));
        return modalOf<BuyPropTips>();
    }
};

TEST(BuyPropTipsArrow, ShowsOnlyForABeginnerWhoOwnsNoneAndCanBuy)
{
    // The first row meets all three conditions, and the next three each break one: stage 5 is too
    // high, one is already owned, or none is left to buy. The last row shows that stage 0 still
    // counts as a beginner.
    const struct {
        int stage, owned, left;
        bool shown;
    } cases[] = {{4, 0, 3, true}, {5, 0, 3, false}, {4, 1, 3, false}, {4, 0, 0, false}, {0, 0, 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(BuyPropTips::showsArrow(c.stage, c.owned, c.left), c.shown)
            << c.stage << " " << c.owned << " " << c.left;
}

TEST_F(BuyTips, BuyAndUseUpdateTheCountsAndALateReplyChangesNothing)
{
    BuyPropTips* tips = refuseADraw();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->leftLabel()->getString(), "3");
    EXPECT_EQ(tips->ownedLabel()->getString(), "0");
    EXPECT_TRUE(tips->arrow()->isVisible());   // normal_current 2, none owned, 3 left
    ASSERT_NE(tips->priceNode(), nullptr);

    tapAndWait(tips->buyButton(), "/shop/buy_item");
    EXPECT_EQ(lastParam("/shop/buy_item", "item_id"), "1004");
    // One purchase changes everything at once: the price becomes that of the next one, the number
    // left goes from 3 to 2 and the number owned from 0 to 1. Owning one also hides the arrow.
    EXPECT_EQ(tips->priceNode()->valueLabel->getString(), "40");
    EXPECT_EQ(tips->leftLabel()->getString(), "2");
    EXPECT_EQ(tips->ownedLabel()->getString(), "1");
    EXPECT_FALSE(tips->arrow()->isVisible());

    // Lets the 0.3 s hold after the reply run out, since a tap during it would send nothing.
    app.advance(0.4);
    tapAndWait(tips->useButton(), "/bag/use_item");
    EXPECT_EQ(tips->ownedLabel()->getString(), "0");
    // None are owned and 2 are left, so the conditions of showsArrow hold again, yet the arrow
    // must stay hidden once it has gone.
    EXPECT_FALSE(tips->arrow()->isVisible());   // never shown again

    // Closed while a buy is on its way: the answer changes nothing.
    app.advance(0.4);
    auto kept = std::static_pointer_cast<BuyPropTips>(tips->shared_from_this());
    // The answer comes in the next frame: the popup closes in this one.
    tips->buyClicked();
    main->dismissModelViewCtrl();
    EXPECT_EQ(modalOf<BuyPropTips>(), nullptr);
    ASSERT_TRUE(waitForRequests("/shop/buy_item", 2));
    app.advance(0.3);
    // Had the popup taken the late reply, these would read 1 left and 1 owned.
    EXPECT_EQ(kept->leftLabel()->getString(), "2");
    EXPECT_EQ(kept->ownedLabel()->getString(), "0");
}

TEST_F(BuyTips, TwoQuickTapsSendOneRequestAndATapAfterTheHoldSends)
{
    BuyPropTips* tips = refuseADraw();
    ASSERT_NE(tips, nullptr);
    app.tap(*tips->buyButton());
    app.advance(0.12);
    app.tap(*tips->buyButton());
    ASSERT_TRUE(waitForRequests("/shop/buy_item", 1));
    // Gives a second request time to show up before the count is taken; otherwise a late one would
    // go unnoticed.
    app.advance(0.05);
    EXPECT_EQ(requestsTo("/shop/buy_item"), 1u);
    app.advance(0.4);   // past the 0.3 s hold after the reply
    tapAndWait(tips->buyButton(), "/shop/buy_item");
    EXPECT_EQ(requestsTo("/shop/buy_item"), 2u);
}

TEST_F(BuyTips, AContentWithoutButtonsShowsZerosAndSendsNothing)
{
    open();
    // Builds the popup directly, since the demo server's refusal brings content with buttons.
    main->presenModelViewCtrl(app.context().screens().create(screen::BuyPropTips, {std::nullopt, Json{{"title", "Empty"}}}));
    app.advance(0.1);
    auto* tips = modalOf<BuyPropTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->leftLabel()->getString(), "0");
    EXPECT_EQ(tips->ownedLabel()->getString(), "0");
    EXPECT_EQ(tips->priceNode(), nullptr);
    EXPECT_FALSE(tips->arrow()->isVisible());
    // Counts the requests to every path, because content without buttons names none that could be
    // counted by itself.
    const size_t before = app.requests().size();
    tapButton(tips->buyButton());
    tapButton(tips->useButton());
    app.advance(0.3);
    EXPECT_EQ(app.requests().size(), before);
}

}  // namespace

namespace {

TEST_F(BuyTips, AButtonsPathIsALiteralPathOrAKnownNameAndAnythingElseFailsAtOnce)
{
    openMall();
    // The first button has a name that stands for no request. The second has the known name
    // shopbuy, which leads to /shop/buy, and limit 0 means none are owned.
    const Json content = Json::parse(R"({"title": "Paths", "button": [
        {"money": {"type": 3, "num": 5}, "limit": 1, "url": "no_such_request", "parm": {"a": 1}},
        {"limit": 0, "url": "shopbuy", "parm": {"from": 1, "shop_id": 101}}]})");
    // An alert of type 5 opens the same popup as a refused draw, so the content can be chosen
    // freely here.
    mall().showAlert(Json{{"type", 5}, {"content", content}});
    app.advance(0.1);
    auto* tips = modalOf<BuyPropTips>();
    ASSERT_NE(tips, nullptr);
    const size_t before = app.requests().size();
    tapButton(tips->buyButton());
    EXPECT_EQ(app.requests().size(), before);   // nothing left for an unknown name
    app.advance(0.4);                            // the gate opens again after its hold
    tapAndWait(tips->useButton(), "/shop/buy");
    EXPECT_EQ(lastParam("/shop/buy", "shop_id"), "101");
}

}  // namespace

namespace {

// Replies of the wrong shapes: nothing crashes, and what cannot be read reads as absent.
class MallMalformed : public MallWorld {
protected:
    // Nearly every field has the wrong type, but mw_status as the text "1" can still be read. The
    // buy_item reply is cut off in the middle of its JSON, so it cannot be decoded at all.
    MallMalformed()
        : MallWorld(hometest::demoWith(fakeserver::Json::parse(R"({"routes": [
              {"path": "/shop/luckly", "reply": {"body": {"ok": 1, "data": {
                  "product_luckly": "none", "money_limit": [1, 2], "remind": 5, "gold_luckled_nums": "many",
                  "luckly_ad": "../../etc/passwd", "mw_status": "1", "mw_discount": "cheap"}}}},
              {"path": "/shop/luckly_card", "reply": {"body": {"ok": 1, "data": [1, 2, 3]}}},
              {"path": "/shop/product", "reply": {"body": {"ok": 1, "data": {"list": [7, "x", {"name": "Only name"}]}}}},
              {"path": "/shop/buy", "reply": {"body": {"ok": 1, "data": "bought"}}},
              {"path": "/shop/buy_item", "reply": {"raw": "{\"ok\": 1, \"data\":"}}]})")))
    {
    }
};

TEST_F(MallMalformed, DrawCellsAndRowsReadWhatTheyCan)
{
    openMall();
    ASSERT_EQ(table().numberOfCells(), 4u);   // mw_status as text
    auto* diamond = drawCell(0);
    ASSERT_NE(diamond, nullptr);
    EXPECT_EQ(engine::NodeQuery::findByName(*diamond, "advert"), nullptr);   // a path that leaves the resources is not loaded
    EXPECT_EQ(diamond->badge(2), nullptr);
    // Without a product entry the button has no parameters to take over, and an empty object
    // stands in for them.
    EXPECT_EQ(diamond->drawButton(1)->data["parmter"], Json::object());
    // The record supplies nothing here, so combo10 must come from the cell itself and only the
    // type from the server.
    EXPECT_EQ(drawCell(3)->drawButton(2)->data["parmter"], Json::parse(R"({"combo10": 1})"));
    EXPECT_NE(engine::NodeQuery::findByText(*drawCell(3), "x100"), nullptr);   // no discount read: 1

    const Json record = *mall().drawRecord();
    tapAndWait(drawCell(1)->drawButton(1), "/shop/luckly_card");
    EXPECT_EQ(*mall().drawRecord(), record);   // a payload that is no object changes nothing

    mall().selectSegment(2);
    ASSERT_TRUE(app.runUntil([&] { return mall().products().has_value(); }, kBound));
    app.advance(0.1);
    // Entries that are no objects still take up a row, so the named product stays at index 2.
    ASSERT_EQ(table().numberOfCells(), 3u);
    auto* named = dynamic_cast<MallTypeCell*>(showCell(2));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->nameLabel()->getString(), "Only name");
    const Json rows = *mall().products();
    tapAndWait(named->rightButton(), "/shop/buy");
    EXPECT_EQ(*mall().products(), rows);   // a payload that is no row changes no row
}

TEST_F(MallMalformed, AnUndecodableBuyReplyStillOpensTheGateAfterItsHold)
{
    openMall();
    const Json content = Json::parse(R"({"button": [{"limit": 2, "url": "/shop/buy_item"}, {"limit": 0}]})");
    mall().showAlert(Json{{"type", 5}, {"content", content}});
    app.advance(0.1);
    auto* tips = modalOf<BuyPropTips>();
    ASSERT_NE(tips, nullptr);
    tapAndWait(tips->buyButton(), "/shop/buy_item");
    // With no readable answer the count keeps the value the content gave it.
    EXPECT_EQ(tips->leftLabel()->getString(), "2");
    app.advance(0.4);
    // A gate that opened only after a readable reply would drop this tap, and the second request
    // would never be sent.
    tapAndWait(tips->buyButton(), "/shop/buy_item");
    EXPECT_EQ(requestsTo("/shop/buy_item"), 2u);
}

// The draw record without the special cell.
class MallWithoutSpecial : public MallWorld {
protected:
    // Status 2 leaves out the special cell even though the record brings a description for it.
    MallWithoutSpecial()
        : MallWorld(hometest::demoWith(fakeserver::Json::parse(R"({"routes": [
              {"path": "/shop/luckly", "reply": {"body": {"ok": 1, "data": {
                  "product_luckly": [{"price": 100, "type": 1}, {"price": 800, "type": 2}], "mw_status": 2,
                  "mw_desc": "not shown"}}}}]})")))
    {
    }
};

TEST_F(MallWithoutSpecial, ThreeCellsAndShopThreePutsTheFragmentCellOnTheBottomEdge)
{
    // Has to be set before the mall opens, because the starting position is taken from this
    // number.
    USER_DATA()["remind"]["shop"] = 3;
    openMall();
    ASSERT_EQ(table().numberOfCells(), 3u);
    // Offset 0 is the end of the list: the bottom of the content lies on the bottom of the view.
    EXPECT_FLOAT_EQ(table().getContentOffset().y, 0);
    auto* fragments = table().cellAtIndex(2);
    ASSERT_NE(fragments, nullptr);
    // The last cell's lower edge is also the end of the content. Both points are converted to
    // world coordinates because cell and table each measure from their own origin.
    EXPECT_FLOAT_EQ(fragments->convertToWorldSpace({0, 0}).y, table().convertToWorldSpace({0, 0}).y);
}

}  // namespace

