/*
 * Reads a table's offset, reloads it and restores the offset, limited by the new content height.
 */
#include "app/items/ListReload.h"

#include "engine/views/TableView.h"

void ListReload::keepingOffset(engine::TableView& table)
{
    engine::Vec2 offset = table.getContentOffset();
    table.reloadData();
    const float contentHeight = table.getContainerSize().height;
    const float viewHeight = table.getViewSize().height;
    // With a view of 600 and content of 400, offset 0 becomes 200.
    if (offset.y + contentHeight < viewHeight)
        offset.y = viewHeight - contentHeight;   // no gap above the first row
    table.setContentOffset(offset);
}
