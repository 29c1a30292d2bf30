#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Titles, options and limits of one battle (the record's `info`).
struct FightInfo {
    std::string name_l;
    std::string name_r;
    int round_max = 1;
    bool firstLeft = false;                     // `first` is "l"; anything else: the right side
    int bg = 1;                                 // a whole number 0 or above
    int boss = 1;                               // 0: the second battle theme
    bool hidden_l = false;                      // `hidden_l` is 1
    bool hidden_r = false;
    std::optional<int> stage;
    std::optional<std::int64_t> stage_id;
    int skip_show = 0;
    int skip_enable = 0;
    int skip_num = 0;
    std::string skip_info;
    int speed_show = 0;
    int speed_limit = 1;
    std::string speed_info;
};
