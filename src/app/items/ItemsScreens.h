#pragma once

class ScreenRegistry;

// The owned-item screens: the owned lists, equipment strengthening and the slot pickers.
class ItemsScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
