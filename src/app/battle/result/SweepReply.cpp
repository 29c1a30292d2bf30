/*
 * Copies a sweep reply field by field, dropping money and award entries that are not objects, so
 * the board can read each entry without checking its type.
 */
#include "app/battle/result/SweepReply.h"

#include "data/JsonRead.h"

#include <algorithm>

SweepReply SweepReply::fromJson(const Json& data)
{
    SweepReply reply;
    const Json& result = field(data, "result");
    for (const Json& entry : readArray(result, "money"))
        if (entry.is_object())
            reply.money.push_back(entry);
    reply.level = readString(result, "level");
    // Kept within the bar's range: 130 becomes 100 and -5 becomes 0.
    reply.exp_begin = std::clamp(readInt(result, "exp_begin"), 0, 100);
    reply.exp_end = std::clamp(readInt(result, "exp_end"), 0, 100);
    for (const Json& entry : readArray(data, "award"))
        if (entry.is_object())
            reply.award.push_back(entry);
    const Json& draft = field(data, "award_draft");
    if (draft.is_object())
        reply.award_draft = draft;
    return reply;
}
