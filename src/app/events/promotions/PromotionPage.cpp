/*
 * Splits a payload into menu, head and body; hasMenu tells a missing menu from one sent empty.
 */
#include "app/events/promotions/PromotionPage.h"

#include "data/JsonRead.h"

PromotionPage PromotionPage::from(const Json& payload)
{
    PromotionPage page;
    page.hasMenu = field(payload, "menu").is_array();
    page.menu = readArray(payload, "menu");
    if (const Json& head = field(payload, "head"); head.is_object())
        page.head = head;
    page.body = readArray(payload, "body");
    return page;
}
