#pragma once

#include "data/Json.h"

#include <vector>

// The reply to a throw of the treasure board: the number thrown, the tiles the
// token walks, the money spent and what the last step brings.
struct TreasureThrowResult {
    struct Step {
        int x = 0;
        int y = 0;
    };

    Json randNum;                                  // shown as "register/dice" + n + ".png"
    std::vector<Step> line;                        // walked in order; the last is where the token stops
    Json constMoney3;                              // the currency spent, as given; shown above 0
    bool hasMsg = false;
    Json msgRows = Json::array();                  // the banner rows of `msg`
    bool taken = false;                            // `status` 1: the last tile's award was taken
    Json stageClear;                               // the cleared stage's panel record, or null
    Json payload;                                  // with the header fields

    [[nodiscard]] static TreasureThrowResult read(const Json& payload);
    [[nodiscard]] bool spent() const;              // `const_money3` above 0
};
