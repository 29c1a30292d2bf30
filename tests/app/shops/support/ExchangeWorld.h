#pragma once

#include "app/frame/HomeCtrl.h"
#include "app/shops/exchange/GetCollectCtrl.h"
#include "app/shops/exchange/PurpleGoldCtrl.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"

#include "app/shops/support/PayWorld.h"

#include <gtest/gtest.h>

namespace exchangetest {

// The demo world's main scene with the exchange shop opened from the home
// tab's feature 9 and its first page in.
class ExchangeWorld : public paytest::PayWorld {
protected:
    explicit ExchangeWorld(AppHarness::Options options = AppHarness::demoWorld()) : PayWorld(std::move(options)) {}

    PurpleGoldCtrl& openShop()
    {
        if (!HomeCtrl::live())
            open();
        const size_t before = requestsTo("/shop/topcard");
        app.tap(*HomeCtrl::live()->deskButton(9));
        EXPECT_TRUE(waitForRequests("/shop/topcard", before + 1));
        auto* shop = topModal<PurpleGoldCtrl>();
        EXPECT_NE(shop, nullptr);
        EXPECT_TRUE(app.runUntil([&] { return shop && shop->moneyLabel(); }, hometest::kBound));
        app.advance(0.1);
        return *shop;
    }
    [[nodiscard]] static std::string money(const PurpleGoldCtrl& shop)
    {
        return shop.moneyLabel() ? shop.moneyLabel()->getString() : "";
    }
    // Taps a node and waits until the request it sends has been answered and handled.
    void tapAndSettle(const engine::Node& node, const std::string& path)
    {
        const size_t before = requestsTo(path);
        app.tap(node);
        ASSERT_TRUE(waitForRequests(path, before + 1)) << path;
        app.advance(0.2);
    }
    GetCollectCtrl& openCollections(PurpleGoldCtrl& shop)
    {
        tapAndSettle(*shop.collectButton(), "/shop/topcard_part");
        auto* collect = topModal<GetCollectCtrl>();
        EXPECT_NE(collect, nullptr);
        return *collect;
    }
};

}  // namespace exchangetest
