#pragma once

class ScreenRegistry;

// The guild's screens: the hall, and its donation and level-up dialogs.
class GuildScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
