/*
 * Reads the optional fields of raid records, answering with nothing or false where a field is
 * missing or unfit.
 */
#include "app/raids/scene/BossStateRecord.h"

#include "data/JsonRead.h"

#include <cmath>

namespace {

// A whole number, or text that is one; a fraction or anything else is not a running number.
std::optional<std::int64_t> wholeNumber(const Json& value)
{
    // 12 passes here, while 12.5 and infinity are turned away.
    const auto number = asNumber(value);
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number)
        return std::nullopt;
    // Converted from the JSON value again and not from the double, which cannot hold every whole
    // number beyond 2^53.
    return asInt64(value);
}

}  // namespace

std::optional<std::string> BossStateRecord::stateText(const Json& record)
{
    const Json& state = field(record, "wbb_state");
    if (isAbsent(state))
        return std::nullopt;
    return asText(state);
}

bool BossStateRecord::hasBoss(const Json& record)
{
    return field(record, "boss").is_object();
}

bool BossStateRecord::hasKiller(const Json& record)
{
    return has(field(record, "boss"), "killer");
}

std::optional<BossStateRecord::AttackNumbers> BossStateRecord::attackNumbers(const Json& data)
{
    const auto number = wholeNumber(field(data, "atk_num"));
    const auto step = wholeNumber(field(data, "atk_len"));
    if (!number || !step)
        return std::nullopt;
    return AttackNumbers{*number, *step};
}
