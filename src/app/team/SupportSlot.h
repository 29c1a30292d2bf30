#pragma once

#include "data/Json.h"

#include <string>

// One of USER_DATA.team_support, read leniently: a further team place from the
// support level on, with its member places, its block of rows and its grid face.
// Support slot i (1 upwards) is grid face i + 8. The list is the server's:
// nothing here edits it.
class SupportSlot {
public:
    static constexpr int kActive = 0;
    static constexpr int kOpen = 1;
    static constexpr int kLocked = 2;
    static constexpr int kFirstFace = 9;          // the grid face of support slot 1
    static constexpr int kEmptyPlace = 100;       // `type` of a member place without a card
    static constexpr int kDefaultLimit = 30;

    [[nodiscard]] static const Json& list();                    // USER_DATA.team_support, an empty array when none
    [[nodiscard]] static const Json& slot(int number);          // support slot 1 upwards; null when there is none
    [[nodiscard]] static int status(const Json& slot);          // absent counts as active
    // Whether the player has a level and it reaches team_support_limit (30 when absent).
    [[nodiscard]] static bool atSupportLevel();
    // The page title: `title`, else the default one with the slot's `position`.
    [[nodiscard]] static std::string title(const Json& slot);
    // A member place as drawn: one without `type` is the open empty place.
    [[nodiscard]] static Json member(const Json& place);
    [[nodiscard]] static bool isCard(const Json& member);
    [[nodiscard]] static std::string note();                    // team_support_ps, empty when absent
};
