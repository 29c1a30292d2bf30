#pragma once

#include "data/Json.h"

#include <string>

// A player as a raid shows him: the rows of `top_record`, `atk_user`, the
// killer and the room's players. The readers here never throw.
struct BossRoleRecord {
    // `uid` as text; empty names no player.
    [[nodiscard]] static std::string uid(const Json& record);
    // True for the local player's own record (a non-empty `uid` equal to his).
    [[nodiscard]] static bool isLocalPlayer(const Json& record);
    // A team slot's card as an avatar record: its face and name, no `uid`.
    [[nodiscard]] static Json fromTeamCard(const Json& card);
};
