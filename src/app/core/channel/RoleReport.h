#pragma once

#include "data/Json.h"

// The player's role as the channel is told of it: `dataType` 1 (login
// screen shown or server list received), 2 (role created), 3 (main scene
// built or back in the foreground) or 4 (level changed), with the server,
// the role, the premium currency, the login token and the role's creation time.
class RoleReport {
public:
    [[nodiscard]] static Json build(int dataType);
};
