#pragma once

#include <cstdint>
#include <vector>

namespace fightgen {

// What a generated fight is made of. The skill ids come from the caller; the
// skill registry's table feeds them once it exists.
struct FightOptions {
    std::uint32_t seed = 1;
    int teamSize = 8;                           // per side, 1 to 8
    int roundMax = 5;
    std::vector<int> skills{1, 2, 3, 7, 8};
    std::vector<int> rowRams{11, 21, 31, 2010};   // rams that fly along the actor's row
    std::vector<int> columnRams{12, 22, 32};      // rams that fly down a column
    std::vector<int> emptyTargets;               // showcase: ids that also get a step with no target
    std::vector<int> icons{205, 312, 401, 325, 326, 327, 305, 307};   // card pictures of the stand-in set
};

}  // namespace fightgen
