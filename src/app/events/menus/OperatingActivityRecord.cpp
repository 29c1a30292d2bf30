/*
 * Decides which activity icons a player sees: filter() reads each `act_list` entry into a record,
 * tests it against one weekday shared by the whole list, and keeps the codes that pass.
 */
#include "app/events/menus/OperatingActivityRecord.h"

#include "data/JsonRead.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int kSundayEntry = 7;   // `time_w` names Sunday 7; the calendar counts it 0

}  // namespace

OperatingActivityRecord OperatingActivityRecord::from(const Json& entry)
{
    OperatingActivityRecord record;
    record.ico = readInt(entry, "ico");
    record.level = asNumber(field(entry, "level"));
    const Json& days = field(entry, "time_w");
    if (days.is_array()) {
        std::vector<int> weekdays;
        for (const Json& day : days)
            if (const auto number = asNumber(day)) {
                const int value = static_cast<int>(*number);
                // A list of 1 and 7 is stored as 1 and 0, which lets Sunday match tm_wday.
                weekdays.push_back(value == kSundayEntry ? 0 : value);
            }
        // Set even when no day could be read: an empty list then fails passes() on every weekday,
        // unlike an absent one.
        record.time_w = std::move(weekdays);
    }
    return record;
}

bool OperatingActivityRecord::passes(double vLevel, int weekday) const
{
    // The level is inclusive: an entry of level 3 shows to a player at 3.
    if (level && *level > vLevel)
        return false;
    if (time_w && std::find(time_w->begin(), time_w->end(), weekday) == time_w->end())
        return false;
    return true;
}

int OperatingActivityRecord::weekdayOf(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time that cannot be converted counts as Sunday.
    if (!localtime_r(&time, &local))
        return 0;
    return local.tm_wday;
}

std::vector<int> OperatingActivityRecord::filter(const Json& reply, double vLevel, std::int64_t now)
{
    const auto lastTime = asNumber(field(reply, "last_time"));
    const int weekday = weekdayOf(lastTime ? static_cast<std::int64_t>(*lastTime) : now);
    std::vector<int> codes;
    for (const Json& entry : readArray(reply, "act_list")) {
        const OperatingActivityRecord record = from(entry);
        if (record.passes(vLevel, weekday))
            codes.push_back(record.ico);
    }
    return codes;
}
