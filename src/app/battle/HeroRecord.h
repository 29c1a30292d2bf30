#pragma once

#include "data/Json.h"

#include <optional>
#include <string>

// One combatant of a fight record (an entry of team_l, team_r or result.team),
// with the defaults of the combatant model.
struct HeroRecord {
    std::optional<std::string> no;              // slot id; without one the record is not placed
    std::string name;
    int level = 0;
    int ico = 0;
    int skin = -1;
    int star = 0;
    int sort = 0;
    int super = 0;
    int rage = 0;
    int fx = 0;
    double scale = 0;                           // above 0: the drawing scale
    Json skill = Json::array();                 // CardRecord entries, drawn by the tips panel
    std::string attack_name;
    int attack_sort = 1;
    std::optional<bool> blood_hidden;           // the record's own flag, when it has one; the scene may override it
};
