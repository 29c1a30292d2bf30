#pragma once

// A modal view that the markets refresh when they close over it: the market
// tests the bottom-most modal view for this with a cast and calls it first.
class MarketRefreshView {
public:
    virtual ~MarketRefreshView() = default;
    virtual void skillDetailCtrlUpdatByBuy() = 0;
};
