#pragma once

#include "data/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

// One candidate icon of the operating-activities menu (an entry of the
// `activity_index` reply's `act_list`) and the rule that shows it: `level`, the
// lowest player level (`v_level`) that sees it, and `time_w`, the weekdays
// (1 Monday ... 7 Sunday) on which it shows. An entry without either always shows.
struct OperatingActivityRecord {
    int ico = 0;
    std::optional<double> level;                  // a value that reads as no number counts as absent
    std::optional<std::vector<int>> time_w;       // as weekdays 0 (Sunday) to 6; a non-list counts as absent

    [[nodiscard]] static OperatingActivityRecord from(const Json& entry);

    // Whether the entry shows for a player of `vLevel` on `weekday` (0 Sunday to 6 Saturday).
    [[nodiscard]] bool passes(double vLevel, int weekday) const;

    // The weekday of a Unix time in the device's local time zone, 0 (Sunday) to 6.
    [[nodiscard]] static int weekdayOf(std::int64_t unixSeconds);

    // The codes of the reply's `act_list` that pass, in list order; the weekday is
    // that of `last_time`, or of `now` when the reply has none.
    [[nodiscard]] static std::vector<int> filter(const Json& reply, double vLevel, std::int64_t now);
};
