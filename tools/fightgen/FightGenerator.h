#pragma once

#include "FightOptions.h"
#include "GeneratedFight.h"

#include <random>
#include <vector>

namespace fightgen {

// Seeded fight records for tests: one seed gives one record.
//   realistic: a battle as a server would send it (see FightValidator for its rules);
//   robustness: the malformed and hostile records a client must survive;
//   showcase: every skill id of the options in turn, by both sides, with target counts
//   running from 0 to 8, a revolted actor now and then, and nobody dying.
class FightGenerator {
public:
    explicit FightGenerator(FightOptions options);

    [[nodiscard]] GeneratedFight realistic();
    [[nodiscard]] std::vector<GeneratedFight> robustness();
    [[nodiscard]] GeneratedFight showcase();

private:
    int pick(int low, int high);                // inclusive
    [[nodiscard]] Json hero(const std::string& no, int index);

    FightOptions m_options;
    std::mt19937 m_random;
};

}  // namespace fightgen
