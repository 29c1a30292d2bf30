/*
 * Holds the fixed table of navigation codes and finds a row by scanning it from the top.
 * ActionRunner::navigate takes its row from here and follows it. The table is constant and lives
 * for the whole run, so the span from rows stays valid.
 */
#include "app/core/navigation/NavigationTable.h"

#include "app/core/screens/ScreenNames.h"

#include <array>

namespace {

using K = NavigationRow::Kind;
using A = NavigationRow::Arg;
using S = NavigationRow::Size;

// Fields are given by position: code, modalsFirst, kind, tab, feature, screen, size, arg, page.
// Trailing ones may be left out, but a row that needs a late field must fill those before it: code
// 63 writes an empty screen and S::None to reach A::Index and page 2, which gives tab 1, feature 8
// and the argument {index: 2}. Codes have gaps and include -1, so they cannot serve as array
// indexes.
constexpr std::array kRows{
    NavigationRow{0, true, K::Tab, 6, 0, {}, S::None, A::Index, 1},
    NavigationRow{1, true, K::Tab, 6, 0, {}, S::None, A::Index, 2},
    NavigationRow{2, false, K::Market, 0, 0, screen::MarketCtrl, S::None, A::MarketArgs, 1},
    NavigationRow{3, false, K::Market, 0, 0, screen::MarketCtrl, S::None, A::MarketArgs, 2},
    NavigationRow{4, false, K::Market, 0, 0, screen::MarketCtrl, S::None, A::MarketArgs, 3},
    NavigationRow{8, false, K::Nothing},
    NavigationRow{10, true, K::Recharge},
    NavigationRow{11, false, K::ChannelPay},
    NavigationRow{15, false, K::Modal, 0, 0, screen::SanctuaryTreasureCtrl, S::Visible},
    NavigationRow{16, true, K::Pushed, 0, 0, screen::WordBossCtrl},
    NavigationRow{20, true, K::Tab, 1},
    NavigationRow{30, true, K::Tab, 2, 0, {}, S::None, A::TeamPosition},
    NavigationRow{40, true, K::Tab, 3},
    NavigationRow{41, true, K::Tab, 3, 0, {}, S::None, A::Index, 2},
    NavigationRow{42, false, K::Nothing},
    NavigationRow{47, true, K::Pushed, 0, 0, screen::ArenaCtrl, S::Visible},
    NavigationRow{48, false, K::Modal, 0, 0, screen::TeamPositionCtrl},
    NavigationRow{49, true, K::Pushed, 0, 0, screen::RankingCtrl, S::Visible, A::RankingType},
    NavigationRow{51, true, K::ListSale, 1, 1},
    NavigationRow{53, true, K::ListSale, 1, 2},
    NavigationRow{59, true, K::BagSale, 5},
    NavigationRow{60, true, K::HomeFeature, 1, 7},
    NavigationRow{61, true, K::HomeFeature, 1, 8},
    NavigationRow{63, true, K::HomeFeature, 1, 8, {}, S::None, A::Index, 2},
    NavigationRow{68, false, K::Collect, 0, 0, screen::GetCollectCtrl, S::Content1, A::None, 1},
    NavigationRow{69, false, K::Collect, 0, 0, screen::GetCollectCtrl, S::Content1, A::None, 2},
    NavigationRow{71, true, K::HomeFeature, 1, 1},
    NavigationRow{72, true, K::HomeFeature, 1, 2},
    NavigationRow{73, true, K::HomeFeature, 1, 3},
    NavigationRow{74, true, K::Pushed, 0, 0, screen::ComposeStoneCtrl, S::Content3},
    NavigationRow{80, true, K::HomeFeature, 1, 10, {}, S::None, A::ParmOrEmpty},
    NavigationRow{81, false, K::GuildDonate, 0, 0, screen::GuiDonateCtrl},
    NavigationRow{90, false, K::SkinUse, 0, 0, screen::ActChristmasUseCtrl},
    NavigationRow{421, false, K::Modal, 0, 0, screen::FBactivitiesCtrl, S::Content3, A::ParmOrEmpty},
    NavigationRow{-1, false, K::Logout},
};

}  // namespace

std::span<const NavigationRow> NavigationTable::rows()
{
    return kRows;
}

NavigationRow NavigationTable::find(int code)
{
    // The first match wins, so a second row with the same code would never be reached.
    for (const auto& row : kRows)
        if (row.code == code)
            return row;
    // An unknown code, say 5, gives a row that keeps the code, closes no modal views and opens
    // nothing, just like the listed code 42.
    return NavigationRow{code, false, K::Nothing};
}
