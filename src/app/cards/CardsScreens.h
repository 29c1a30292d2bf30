#pragma once

class ScreenRegistry;

// The card screens: the detail page, the level-up screen, the directory and skill training.
class CardsScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
