/*
 * Copies one JSON record into a plain star-box value, taking its status as given.
 */
#include "app/stages/StarAwardEntry.h"

#include "data/JsonRead.h"

StarAwardEntry StarAwardEntry::from(const Json& entry)
{
    StarAwardEntry box;
    box.aid = field(entry, "aid");
    box.status = readInt(entry, "status");
    box.tStar = readInt(entry, "t_star");
    return box;
}
