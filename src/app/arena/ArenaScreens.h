#pragma once

class ScreenRegistry;

// The arena's screens: the server arena, its reward tiers and the leaderboards;
// it also gives the lineup popup its tier digits.
class ArenaScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
