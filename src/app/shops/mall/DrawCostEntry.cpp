/*
 * Picks one named cost entry out of a record's `money_limit` and turns its type into the draw
 * request's parameters.
 */
#include "app/shops/mall/DrawCostEntry.h"

#include "data/JsonRead.h"

DrawCostEntry DrawCostEntry::of(const Json& record, std::string_view key)
{
    const Json& entry = field(field(record, "money_limit"), key);
    return {field(entry, "limit"), field(entry, "type")};
}

Json DrawCostEntry::params() const
{
    Json params = Json::object();
    // Without a type the result stays an empty object instead of gaining a null entry.
    if (!isAbsent(type))
        params["type"] = type;
    return params;
}
