/*
 * Finds the row a market was opened for, marks it in a copy for drawing and works out the scroll
 * offset that centres it. `scrollToLit` chains the steps: `targetRow` gives a row number from 1,
 * `offsetFor` turns it into an offset with the help of `raiseFor`, and the table receives the
 * result.
 */
#include "app/shops/market/ShopRowLight.h"

#include "app/widgets/shop/ShopRow.h"
#include "data/JsonRead.h"
#include "engine/views/TableView.h"

#include <algorithm>

Json ShopRowLight::drawingCopy(const Json& row, const Json& targetShopId)
{
    Json copy = row;
    // A row whose `face` is not an object is returned unchanged, so no `face` is made up for it.
    if (copy.is_object() && ShopRow::sameShopId(field(row, "shop_id"), targetShopId) && field(row, "face").is_object())
        copy["face"]["light"] = 1;
    return copy;
}

std::optional<std::size_t> ShopRowLight::targetRow(const Json& rows, const Json& targetShopId)
{
    if (!rows.is_array())
        return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ShopRow::sameShopId(field(rows[i], "shop_id"), targetShopId))
            return i + 1;
    return std::nullopt;
}

float ShopRowLight::raiseFor(float viewHeight, std::size_t row)
{
    // In a view 700 high, row 1 has its centre at 609.5 and needs no raise; row 4 has it at 66.5
    // and is raised by 283.5.
    const float centre = viewHeight - kRowHeight * static_cast<float>(row) + kRowHeight / 2;
    return centre >= viewHeight / 2 ? 0 : viewHeight / 2 - centre;
}

float ShopRowLight::offsetFor(float viewHeight, float contentHeight, std::size_t row)
{
    // Ten rows are 1810 high, so in a view of 700 the top offset is -1110. Row 4 gives -826.5; row
    // 10 would give 259.5 and is capped at 0. Content shorter than the view starts from 0.
    const float top = std::min(0.0f, viewHeight - contentHeight);
    return std::min(0.0f, top + raiseFor(viewHeight, row));
}

void ShopRowLight::scrollToLit(engine::TableView& table, const Json& rows, const Json& targetShopId)
{
    const auto row = targetRow(rows, targetShopId);
    if (!row)
        return;
    const float viewHeight = table.getViewSize().height;
    const float contentHeight = kRowHeight * static_cast<float>(rows.size());
    table.setContentOffset({0, offsetFor(viewHeight, contentHeight, *row)});
}
