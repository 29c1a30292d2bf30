#pragma once

class ScreenRegistry;

// The team tab's screens.
class TeamScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
