#pragma once

#include "app/core/screens/ScreenName.h"

// One navigation code: what opens, and whether every modal view closes first.
struct NavigationRow {
    enum class Kind {
        Nothing,
        Tab,            // setSelectedIndex(tab, argument)
        HomeFeature,    // tab 1, then selectTab(feature, argument)
        ListSale,       // tab 1, selectTab(feature), then the list's sale button
        BagSale,        // tab 5, then the bag's sale button
        Modal,          // the named screen as a modal view
        Market,         // the market as a modal view, returned to the caller
        Pushed,         // the named screen pushed on the current tab's stack
        Recharge,
        ChannelPay,
        Collect,        // the collection screen on page `page`
        GuildDonate,
        SkinUse,
        Logout,
    };
    // The destination's argument.
    enum class Arg {
        None,
        Index,          // {index: page}
        MarketArgs,     // {index: page, args: parm}
        ParmOrEmpty,    // parm, or an empty table
        TeamPosition,   // position of parm (1 when absent) minus 1
        RankingType,    // {type: type of parm, 1 when absent}
    };
    enum class Size { None, Visible, Content1, Content3 };

    int code;
    bool modalsFirst;
    Kind kind;
    int tab = 0;
    int feature = 0;
    ScreenName screen{};
    Size size = Size::None;
    Arg arg = Arg::None;
    int page = 0;
};
