/*
 * Turns one guild record into the texts its list row draws, passing the face and `btn` on as JSON.
 */
#include "app/guild/joining/GuildListRow.h"

#include "data/JsonRead.h"
#include "quillkit/display/DisplayText.h"

GuildListRow GuildListRow::from(const Json& row)
{
    GuildListRow out;
    out.level = toText(field(row, "level"));
    out.guildName = display::nameText(field(row, "guild_name"));   // names cut for their slots
    out.ownerName = display::nameText(field(row, "owner_name"));
    // The slash is added unconditionally, so a missing `num` beside a total of 50 reads "/50".
    out.members = toText(field(row, "num")) + "/" + toText(field(row, "total_num"));
    out.power = toText(field(row, "t_atk"));
    out.slogan = display::nameText(field(row, "kouhao"));
    out.face = readObject(row, "face");
    out.btn = field(row, "btn");
    return out;
}
