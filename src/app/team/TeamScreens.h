#pragma once

class ScreenRegistry;
class ResetTable;

// The team tab's screens.
class TeamScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
