/*
 * Copies one row's tier, title and drafts out of its JSON into fields.
 */
#include "app/items/DraftRow.h"

#include "data/JsonRead.h"

DraftRow DraftRow::fromJson(const Json& row)
{
    DraftRow draftRow;
    draftRow.sort = readInt(row, "sort", 1);
    draftRow.title = field(row, "title");
    draftRow.list = readArray(row, "list");
    return draftRow;
}
