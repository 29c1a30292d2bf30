#pragma once

class ScreenRegistry;

// The boss raids' screens: the world raid by name (navigation code 16, the
// activity hall, the daily list). The guild raid and the room list take a reopen
// function, so the guild hall builds them directly.
class RaidsScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
