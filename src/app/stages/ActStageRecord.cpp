/*
 * Turns one JSON row into a typed record; `open` becomes true only for exactly 1, so 0 and 2 both
 * mean closed.
 */
#include "app/stages/ActStageRecord.h"

#include "data/JsonRead.h"

ActStageRecord ActStageRecord::from(const Json& row)
{
    ActStageRecord record;
    record.id = field(row, "id");
    record.name = readString(row, "name");
    record.ico = readInt(row, "ico");
    record.type = readInt(row, "type", 1);
    record.sort = readInt(row, "sort", 1);
    record.open = readInt(row, "open") == 1;
    return record;
}
