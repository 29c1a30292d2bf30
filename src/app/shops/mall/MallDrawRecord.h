#pragma once

#include "data/Json.h"

#include <string>
#include <string_view>

// The mall's lucky-draw record, the `shopluckly` payload, and what the draw
// cells read of it: badges, draw parameters and the special prices. The
// record stays the server's JSON; draws change only its `remind` and
// `gold_luckled_nums`.
class MallDrawRecord {
public:
    static constexpr double kSpecialLimit = 10;   // the special draws' cost when the server gives none

    // A badge count of `remind`, numbers or numeric text; 0 when absent.
    [[nodiscard]] static int badge(const Json& record, std::string_view key);
    [[nodiscard]] static bool showsSpecial(const Json& record);   // `mw_status` 1

    // The parameters of each draw button.
    [[nodiscard]] static Json diamondParams(const Json& record, int box);   // box 1 single, 2 ten
    [[nodiscard]] static Json soulParams(const Json& record, int tier);
    // Special buttons 1 and 2 the soul pair, 3 and 4 the fragment pair; 2 and 4 are ten-draws.
    [[nodiscard]] static Json specialParams(const Json& record, int button);
    [[nodiscard]] static Json fragmentParams(int kind, int tier);            // the fragment popup's draws

    // The special price of a button without its "x": L for a single draw,
    // L x 10 x `mw_discount` for a ten-draw, printed without trailing zeros.
    [[nodiscard]] static std::string specialPrice(const Json& record, int button);

    // A draw's success: a present `remind` replaces the record's, a present
    // `gold_luckled_nums` likewise.
    static void takeDraw(Json& record, const Json& payload);
};
