/*
 * Converts one JSON row into a typed chapter record. The id stays raw JSON, keeping the type it
 * arrived with, and becomes text only when idText() is called.
 */
#include "app/stages/ChapterRecord.h"

#include "data/JsonRead.h"

ChapterRecord ChapterRecord::from(const Json& row)
{
    ChapterRecord record;
    record.id = field(row, "id");
    record.name = readString(row, "name");
    record.sname = readString(row, "sname");
    record.map = readInt(row, "map", 1);
    record.sort = readInt(row, "sort", 1);
    record.tStar = readInt(row, "t_star");
    record.ico = readInt(row, "ico");
    record.partSort = readInt(row, "part_sort", 1);
    return record;
}

std::string ChapterRecord::idText() const
{
    return toText(id);
}
