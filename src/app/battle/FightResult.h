#pragma once

#include "app/battle/FightLineup.h"
#include "data/Json.h"

#include <optional>
#include <string>

// A fight's outcome: the fight scene reads `team` and `round`, the result board the rest.
struct FightResult {
    std::optional<FightLineup> team;
    std::optional<int> round;

    bool win = false;                           // `win` is 1
    std::string title;                          // win: under the stars; lose: above the buttons
    int star = 0;                               // 1 to 3: the star row
    bool t_star = false;                        // present: the star row may show
    int star_anim = 0;                          // 1: the stars fly in
    int exp_begin = 0;                          // percent
    int exp_end = 0;
    std::string level;                          // "" hides the bar
    Json money = Json::array();                 // MoneyValue entries with `name`
    Json award;                                 // null: nothing to claim
    Json button = Json::array();                // ActionRecord entries with `title` (lose board)
};
