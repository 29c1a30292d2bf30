#pragma once

#include "FightOptions.h"
#include "GeneratedFight.h"

#include <string>
#include <vector>

namespace fightgen {

// Checks the rules of a realistic record: unique slots; actions by live
// combatants on live targets, at least one each; `blood` after every damage,
// `death` exactly at 0 and nothing done by or to the dead; statuses set 1 then 0;
// round markers ascending from 1 up to round_max; ram targets on the flown row or
// column; `result.team` the final state. Returns one line per broken rule.
class FightValidator {
public:
    explicit FightValidator(FightOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] std::vector<std::string> check(const Json& fight) const;

private:
    [[nodiscard]] std::vector<std::string> checkRules(const Json& fight) const;

    FightOptions m_options;
};

}  // namespace fightgen
