#pragma once

class ScreenRegistry;
class ResetTable;

// The card screens: the detail page and the level-up screen.
class CardsScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
