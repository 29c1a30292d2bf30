#pragma once

class ScreenRegistry;

// The screens of the shops, payment and VIP: the mall (the root of tab 6) and
// the buy-or-use popup.
class ShopsScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
