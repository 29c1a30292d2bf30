/*
 * Reads the war index reply into a GuildWarIndex, whose parts fall back to defaults.
 */
#include "app/guild/war/GuildWarIndex.h"

#include "data/JsonRead.h"

GuildWarIndex GuildWarIndex::read(const Json& reply)
{
    GuildWarIndex index;
    // Anything but an object leaves data as the empty object.
    if (reply.is_object())
        index.data = reply;
    index.state = readInt(index.data, "state");
    index.downtime = readInt(index.data, "downtime");
    index.step = readString(index.data, "step");
    if (const Json& guild = readObject(index.data, "my_guild"); guild.is_object())
        index.myGuild = guild;
    if (const Json& current = readObject(index.data, "current"); current.is_object())
        index.current = current;
    // Without a current entry this is 9, which signedUp() counts as signed up.
    index.rptState = readInt(index.current, "rpt_state", kNeverBidding);
    index.showBtn = readInt(index.current, "show_btn");
    return index;
}
