#pragma once

class ScreenRegistry;

// The battle subsystem's screens: the sweep board that the stage screens present
// and the lineup popup of the player lists.
class BattleScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
