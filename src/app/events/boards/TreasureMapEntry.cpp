/*
 * Reads one tile from JSON; an award that is not an object leaves award null and taken false.
 */
#include "app/events/boards/TreasureMapEntry.h"

#include "data/JsonRead.h"

TreasureMapEntry TreasureMapEntry::read(const Json& entry)
{
    TreasureMapEntry tile;
    tile.x = readInt(entry, "x");
    tile.y = readInt(entry, "y");
    if (const Json& award = field(entry, "award"); award.is_object()) {
        tile.award = award;
        tile.taken = readInt(award, "status") == 1;
    }
    return tile;
}
