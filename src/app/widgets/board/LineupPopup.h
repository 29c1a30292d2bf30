#pragma once

#include "data/Json.h"

// Opens a ranked player's lineup popup over the frame, for any ladder or board row.
class LineupPopup {
public:
    // The popup at contentSize2 with {`target`: the record}, on the modal stack.
    static void open(const Json& target);
};
