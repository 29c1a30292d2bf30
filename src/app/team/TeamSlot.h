#pragma once

#include "data/Json.h"

#include <string>
#include <vector>

// One of the eight slots of USER_DATA.team, read leniently, and the map of the
// team pages to the slots they show. The array is the server's: nothing here
// edits it.
class TeamSlot {
public:
    static constexpr int kFilled = 0;
    static constexpr int kOpen = 1;
    static constexpr int kLocked = 2;
    static constexpr int kSlotCount = 8;

    [[nodiscard]] static const Json& team();                          // USER_DATA.team, an empty array when none
    [[nodiscard]] static const Json& slot(int number);                // slot 1-8; null when there is none
    [[nodiscard]] static int status(const Json& slot);                // absent counts as filled
    [[nodiscard]] static std::string bidKey(const Json& slot);        // `bid` as text, "null" when absent
    // The slots (1-8) that have a page, in team order: every slot that is not locked.
    // Page p shows pageSlots()[p], so a locked slot between open ones moves no page.
    [[nodiscard]] static std::vector<int> pageSlots(const Json& team);
    // "level/cap": the cap is the smaller of the player's and the card's `level_max`, each 0 when absent.
    [[nodiscard]] static std::string levelText(const Json& slot);
};
