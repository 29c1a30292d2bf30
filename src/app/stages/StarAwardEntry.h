#pragma once

#include "data/Json.h"

// One star box of a chapter.
struct StarAwardEntry {
    Json aid;                     // sent to the star-box requests
    int status = 0;               // 1 not yet reached, 2 claimable, 3 claimed; other values draw no box
    int tStar = 0;                // stars needed

    [[nodiscard]] static StarAwardEntry from(const Json& entry);
    [[nodiscard]] bool drawn() const { return status >= 1 && status <= 3; }
};
