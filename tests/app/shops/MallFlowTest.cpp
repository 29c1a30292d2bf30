// The demo world through the real login to tab 6: a diamond ten-draw with its
// reveal and badge, a fragment draw through the popup, code 1 to the products
// and a purchase, the recharge screen, and a refused draw's buy-or-use popup.
#include "app/core/AppContext.h"
#include "app/core/screens/PlaceholderScreen.h"
#include "app/core/state/AppGlobals.h"
#include "app/frame/MainScene.h"
#include "app/frame/TabBar.h"
#include "app/frame/TabBarController.h"
#include "app/shops/mall/LuckDrawView.h"
#include "app/shops/mall/MallCtrl.h"
#include "app/shops/mall/MallDrawCell.h"
#include "app/shops/mall/MallDrawRecord.h"
#include "app/shops/market/BuyPropTips.h"
#include "app/widgets/reward/AwardShowCtrl.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include "app/core/login/LoginWorld.h"
#include "app/frame/support/SignedClient.h"
#include "app/shops/support/MallWorld.h"
#include "harness/LoggedInWorld.h"

#include "app/shops/recharge/PayCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using logintest::kBound;

class MallFlow : public apptest::LoggedInWorld<> {
protected:
    void tapAndWait(UIButton* button, const std::string& path)
    {
        ASSERT_NE(button, nullptr) << path;
        const size_t before = requestCount(path);
        app.tap(*button);
        ASSERT_TRUE(app.runUntil([&] { return requestCount(path) > before; }, kBound)) << path;
        app.advance(0.5);
    }
    [[nodiscard]] MallCtrl* mall() const { return dynamic_cast<MallCtrl*>(TabBarController::getTopCtrl().get()); }
    engine::TableViewCell* showCell(size_t index) { return malltest::showCell(app, *mall(), index); }
    template <class T>
    [[nodiscard]] T* modal() const
    {
        return malltest::modalOf<T>(*main);
    }

    // Logs in and opens the mall's draws on tab 6.
    bool openMallTab()
    {
        if (!logIn())
            return false;
        app.tap(*main->tabBarController()->tabbar().button(6));
        const bool shown = app.runUntil([&] { return mall() && mall()->getTable()->numberOfCells() == 4; }, kBound);
        app.advance(0.2);
        return shown;
    }
};

TEST_F(MallFlow, DrawsPurchaseRechargeAndTheBuyOrUsePopup)
{
    ASSERT_TRUE(openMallTab());

    // A diamond ten-draw: the body holds its type, the reveal shows, the badge goes.
    auto* diamond = dynamic_cast<MallDrawCell*>(showCell(0));
    ASSERT_NE(diamond, nullptr);
    ASSERT_NE(diamond->badge(2), nullptr);
    tapAndWait(diamond->drawButton(2), "/shop/luckly_card");
    EXPECT_EQ(apptest::param(requestsTo("/shop/luckly_card").back(), "type"), "2");
    ASSERT_TRUE(app.runUntil([&] { return modal<AwardShowCtrl>() != nullptr; }, kBound));
    EXPECT_EQ(dynamic_cast<MallDrawCell*>(mall()->getTable()->cellAtIndex(0))->badge(2), nullptr);
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // A fragment draw through the popup.
    auto* fragments = dynamic_cast<MallDrawCell*>(showCell(2));
    ASSERT_NE(fragments, nullptr);
    app.tap(*fragments->drawButton(2));
    app.advance(0.3);
    auto* popup = modal<LuckDrawView>();
    ASSERT_NE(popup, nullptr);
    tapAndWait(popup->kindButton(3), "/shop/luckly_card");
    const auto body = requestsTo("/shop/luckly_card").back();
    EXPECT_EQ(apptest::param(body, "equip_type"), "3");
    EXPECT_EQ(apptest::param(body, "type"), "22");
    ASSERT_TRUE(app.runUntil([&] { return modal<AwardShowCtrl>() != nullptr; }, kBound));
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // The refused special fragment draw offers the buy-or-use popup.
    auto* special = dynamic_cast<MallDrawCell*>(showCell(3));
    ASSERT_NE(special, nullptr);
    tapAndWait(special->drawButton(3), "/shop/luckly_card");
    ASSERT_TRUE(app.runUntil([&] { return modal<BuyPropTips>() != nullptr; }, kBound));
    BuyPropTips* tips = modal<BuyPropTips>();
    tapAndWait(tips->buyButton(), "/shop/buy_item");
    EXPECT_EQ(tips->leftLabel()->getString(), "2");
    EXPECT_EQ(tips->ownedLabel()->getString(), "1");
    app.advance(0.4);
    tapAndWait(tips->useButton(), "/bag/use_item");
    EXPECT_EQ(tips->ownedLabel()->getString(), "0");
    app.advance(0.4);
    auto kept = std::static_pointer_cast<BuyPropTips>(tips->shared_from_this());
    tips->buyClicked();   // its answer comes in the next frame, after the close
    main->dismissModelViewCtrl();
    ASSERT_TRUE(app.runUntil([&] { return requestsTo("/shop/buy_item").size() == 2; }, kBound));
    app.advance(0.5);
    EXPECT_EQ(modal<BuyPropTips>(), nullptr);
    EXPECT_EQ(kept->ownedLabel()->getString(), "0");   // the late reply changed nothing

    // Code 1 opens the product segment; a purchase shows the row's new limit.
    main->dismissAllModelViewCtrl();
    main->executeAction(Json{{"action", 2}, {"url", "1"}});
    ASSERT_TRUE(app.runUntil([&] { return mall() && mall()->segment() == 2 && mall()->products(); }, kBound));
    app.advance(0.2);
    auto* row = dynamic_cast<MallTypeCell*>(showCell(0));
    ASSERT_NE(row, nullptr);
    tapAndWait(row->rightButton(), "/shop/buy");
    EXPECT_EQ(apptest::param(requestsTo("/shop/buy").back(), "from"), "1");
    EXPECT_EQ(dynamic_cast<MallTypeCell*>(mall()->getTable()->cellAtIndex(0))->limitLabel()->getString(), "Today 2/3");
    main->dismissAllModelViewCtrl();
    app.advance(0.2);

    // The recharge button pushes the payment screen.
    app.tap(*mall()->payButton());
    app.advance(0.5);
    auto* pay = dynamic_cast<PayCtrl*>(TabBarController::getTopCtrl().get());
    ASSERT_NE(pay, nullptr);
    EXPECT_FALSE(pay->isPersent());
}

// Every mall control that spends the player's currency, tapped twice while its reply is
// pending, as a player on a slow network does: one request goes out.
TEST_F(MallFlow, EachControlThatSpendsSendsOneRequestForADoubleTap)
{
    ASSERT_TRUE(openMallTab());
    struct Row {
        const char* control;
        const char* path;
        std::function<UIButton*()> reach;   // opens what the player opens and returns the control
    };
    const Row rows[] = {
        {"the diamond draw", "/shop/luckly_card",
         [&]() -> UIButton* {
             auto* cell = dynamic_cast<MallDrawCell*>(showCell(0));
             return cell ? cell->drawButton(2) : nullptr;
         }},
        {"the special fragment draw", "/shop/luckly_card",
         [&]() -> UIButton* {
             auto* cell = dynamic_cast<MallDrawCell*>(showCell(3));
             return cell ? cell->drawButton(3) : nullptr;
         }},
        {"the buy-or-use popup's purchase", "/shop/buy_item",
         [&]() -> UIButton* {
             auto* tips = modal<BuyPropTips>();
             return tips ? tips->buyButton() : nullptr;
         }},
        {"a product purchase", "/shop/buy",
         [&]() -> UIButton* {
             main->dismissAllModelViewCtrl();
             main->executeAction(Json{{"action", 2}, {"url", "1"}});
             if (!app.runUntil([&] { return mall() && mall()->segment() == 2 && mall()->products(); }, kBound))
                 return nullptr;
             app.advance(0.2);
             auto* cell = dynamic_cast<MallTypeCell*>(showCell(0));
             return cell ? cell->rightButton() : nullptr;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        UIButton* control = row.reach();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(app.tapTwiceWhileHeld(*control, row.path), 1u);
        app.advance(0.2);
        if (modal<AwardShowCtrl>()) {
            main->dismissAllModelViewCtrl();   // a draw's reveal
            app.advance(0.2);
        }
    }
    EXPECT_TRUE(app.errors().empty());
}

}  // namespace
