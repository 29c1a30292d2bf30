#pragma once

class ScreenRegistry;
class ResetTable;

// The guild's screens: the hall, and its donation and level-up dialogs.
class GuildScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
