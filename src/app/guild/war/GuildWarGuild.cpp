/*
 * Reads one guild record into a GuildWarGuild, with a fallback for most fields the record lacks,
 * and compares guilds by gid.
 */
#include "app/guild/war/GuildWarGuild.h"

#include "data/JsonRead.h"
#include "quillkit/display/DisplayText.h"

GuildWarGuild GuildWarGuild::read(const Json& record)
{
    GuildWarGuild guild;
    guild.gid = field(record, "gid");
    guild.guildName = display::nameText(field(record, "guild_name"));   // cut for its plate
    if (const Json& face = readObject(record, "face"); face.is_object())
        guild.face = face;
    guild.scale = static_cast<float>(readDouble(record, "scale", 0.4));
    guild.title = readString(record, "title");
    guild.moneyType = readInt(record, "moneyType", 3);
    guild.vMoney3 = toText(field(record, "v_money3"), "0");
    // Left unset when the record has no status, so that a missing status can be told from a 0.
    if (has(record, "atk_status"))
        guild.atkStatus = readInt(record, "atk_status");
    guild.setType = readInt(record, "setType", kChallenger);
    guild.warState = readInt(record, "war_state");
    return guild;
}

bool GuildWarGuild::sameGuild(const Json& otherGid) const
{
    // An absent gid matches nothing, not even another absent one.
    return !isAbsent(gid) && sameIdAsNumber(gid, otherGid);
}
