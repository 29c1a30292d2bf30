/*
 * Turns JSON rows into title/value rows, with texts going through valueText and colours through
 * ccColor.
 */
#include "quillkit/display/TitleValueRow.h"

#include "data/JsonRead.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

TitleValueRow TitleValueRow::fromJson(const Json& row)
{
    TitleValueRow out;
    // An absent title or content becomes "", so a row is kept even when both are missing.
    out.title = display::valueText(field(row, "title"));
    out.content = display::valueText(field(row, "content"));
    out.title_color = display::ccColor(field(row, "title_color"));
    out.content_color = display::ccColor(field(row, "content_color"));
    return out;
}

std::vector<TitleValueRow> TitleValueRow::listFromJson(const Json& rows)
{
    std::vector<TitleValueRow> out;
    if (rows.is_array())
        for (const Json& row : rows)
            out.push_back(fromJson(row));
    return out;
}
