/*
 * Builds the role report afresh from the player record and the global state on each call; a
 * missing level becomes the text "0", a missing server id or money the number 0.
 */
#include "app/core/channel/RoleReport.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

#include <cmath>
#include <cstdint>

namespace {

Json valueOr(const Json& record, const char* key, Json fallback)
{
    return has(record, key) ? field(record, key) : fallback;
}

Json numberOf(const Json& value)
{
    const double number = toNumber(value);
    // Below 9e15 a double holds whole numbers exactly, so 1700000000.0 goes out as the integer
    // 1700000000; fractions, larger values, infinity and NaN stay doubles.
    if (std::floor(number) == number && std::fabs(number) < 9e15)
        return static_cast<std::int64_t>(number);
    return number;
}

}  // namespace

Json RoleReport::build(int dataType)
{
    const Json& user = USER_DATA();
    const Json& server = readObject(user, "server");
    return {{"dataType", dataType},
            {"serverId", valueOr(server, "real_id", 0)},
            {"serverName", readString(server, "name")},
            {"roleId", readString(user, "uid")},
            {"roleName", readString(user, "nickname")},
            {"roleLevel", valueOr(user, "v_level", "0")},
            {"moneyNum", valueOr(user, "v_money3", 0)},
            {"token", gameSys().token},
            {"roleCTime", numberOf(field(user, "roleCTime"))}};
}
