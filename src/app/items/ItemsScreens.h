#pragma once

class ScreenRegistry;
class ResetTable;

// The owned-item screens: the owned lists, equipment strengthening and the slot pickers.
class ItemsScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
