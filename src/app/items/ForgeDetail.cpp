/*
 * Fills a ForgeDetail from the JSON of a draft by reading its three keys.
 */
#include "app/items/ForgeDetail.h"

#include "data/JsonRead.h"

ForgeDetail ForgeDetail::fromJson(const Json& detail)
{
    ForgeDetail forge;
    forge.stuffList = readArray(detail, "stuff_list");
    forge.requiredStuff = readInt(detail, "required_stuff");
    forge.equipInfo = field(detail, "equip_info");
    return forge;
}
