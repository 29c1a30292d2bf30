/*
 * Turns the loose progress JSON into typed optionals, so that the map can tell a missing key from
 * a real value.
 */
#include "app/stages/StageProgressRecord.h"

#include "data/JsonRead.h"

StageProgressRecord StageProgressRecord::from(const Json& record)
{
    StageProgressRecord progress;
    // An empty object counts as no record, and `set` stays false.
    if (!record.is_object() || record.empty())
        return progress;
    progress.set = true;
    progress.close = readInt(record, "close") == 1;
    if (has(record, "star_total"))
        progress.starTotal = field(record, "star_total");
    // A value that is not an object leaves the optional empty rather than giving a pair of
    // defaults.
    if (const Json& star = field(record, "star"); star.is_object())
        progress.star = std::pair{readInt(star, "no"), readInt(star, "num")};
    if (const Json& opened = field(record, "new"); opened.is_object())
        progress.newNo = readInt(opened, "no");
    progress.next = has(record, "next");
    if (has(record, "next_stage"))
        progress.nextStage = readString(record, "next_stage");
    if (const Json& boxes = field(record, "star_award"); boxes.is_array())
        progress.starAward = boxes;
    return progress;
}
