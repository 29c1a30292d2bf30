#pragma once

#include "app/core/state/GameTheme.h"
#include "app/core/support/TestApp.h"

namespace apptest {

// A toolkit test world with a fresh application context installed under it.
// The context comes first, so it outlives the world's nodes; the game's theme
// then replaces the world's stand-in, as the game's widgets read the game's
// fonts, colours and texts.
template <class World>
class WithTestApp : private TestApp, public World {
protected:
    WithTestApp() { installGameTheme(); }
};

}  // namespace apptest
