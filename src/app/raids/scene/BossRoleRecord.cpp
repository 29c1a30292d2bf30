/*
 * Compares players by `uid` and reshapes a team card into a player record, copying just the keys
 * the card has.
 */
#include "app/raids/scene/BossRoleRecord.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

std::string BossRoleRecord::uid(const Json& record)
{
    return toText(field(record, "uid"));
}

bool BossRoleRecord::isLocalPlayer(const Json& record)
{
    const std::string own = uid(USER_DATA());
    // Without the first test, two records lacking a `uid` would count as the same player.
    return !own.empty() && uid(record) == own;
}

Json BossRoleRecord::fromTeamCard(const Json& card)
{
    Json face = Json::object();
    for (const char* key : {"ico", "sort", "type", "star", "super"})
        if (has(card, key))
            face[key] = field(card, key);
    Json record{{"face", face}};
    if (has(card, "name"))
        record["nickname"] = field(card, "name");
    return record;
}
