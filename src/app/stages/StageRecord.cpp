/*
 * Copies one stage row into plain fields; a flag is true only for exactly 1, so a 2 reads as
 * false.
 */
#include "app/stages/StageRecord.h"

#include "data/JsonRead.h"

StageRecord StageRecord::from(const Json& row)
{
    StageRecord record;
    record.stageName = readString(row, "stage_name");
    record.star = readInt(row, "star");
    record.tStar = readInt(row, "t_star");
    record.show = readInt(row, "show") == 1;
    record.boss = readInt(row, "boss") == 1;
    record.light = readInt(row, "light") == 1;
    return record;
}
