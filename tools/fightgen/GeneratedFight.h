#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fightgen {

using Json = nlohmann::json;

// A generated `fight` record, and for each of its `process` steps the effect
// lists that the step must apply: [{"no": slot id, "ef": list}, ...].
struct GeneratedFight {
    std::string name;                           // the case, in robustness mode
    Json fight;
    Json effects = Json::array();
};

}  // namespace fightgen
