/*
 * Splits a list payload into typed fields and keeps the full original beside them for storing.
 */
#include "app/stages/ChapterListReply.h"

#include "data/JsonRead.h"

ChapterListReply ChapterListReply::from(const Json& payload)
{
    ChapterListReply reply;
    // A payload that isn't an object yields the default reply, which storable() rejects.
    if (!payload.is_object())
        return reply;
    reply.whole = payload;
    const Json& list = field(payload, "list");
    // Taken from the raw field, because an empty list and a missing one both leave `list` without
    // rows.
    reply.hasList = list.is_array();
    for (const Json& row : readArray(payload, "list"))
        reply.list.push_back(ChapterRecord::from(row));
    if (const Json& tips = field(payload, "part_tips"); tips.is_object())
        reply.partTips = tips;
    reply.info = readString(payload, "info");
    if (const Json& version = field(payload, "ser_ver"); !isAbsent(version))
        reply.serVer = version;
    return reply;
}
