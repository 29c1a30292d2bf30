/*
 * Compares shop ids and picks the shown texts of a goods row, without state of its own.
 */
#include "app/widgets/shop/ShopRow.h"

#include "data/JsonRead.h"

bool ShopRow::sameShopId(const Json& a, const Json& b)
{
    const auto left = asText(a);
    const auto right = asText(b);
    return left && right && *left == *right;
}

std::string ShopRow::description(const Json& row, bool withTips)
{
    // The first key that has() accepts decides, whatever text it then reads; later keys are not
    // tried.
    for (const char* key : {"desc", "info"})
        if (has(row, key))
            return readString(row, key);
    return withTips ? readString(row, "tips") : std::string();
}

std::string ShopRow::limitText(const Json& row, bool withLevelText)
{
    if (withLevelText && has(row, "limit_level_txt"))
        return readString(row, "limit_level_txt");
    return readString(row, "limit");
}
