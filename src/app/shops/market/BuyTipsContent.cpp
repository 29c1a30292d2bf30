/*
 * Splits a popup message into the title, item and two button records.
 */
#include "app/shops/market/BuyTipsContent.h"

#include "data/JsonRead.h"

BuyTipsContent BuyTipsContent::from(const Json& content)
{
    const Json& buttons = field(content, "button");
    return {field(content, "title"), field(content, "face"), element(buttons, 0), element(buttons, 1)};
}
