#pragma once

#include "engine/math/Color3B.h"

// The game's named colours, defined once: the game's settings (GameSys) carry them
// and the toolkit's Theme takes them from there.
struct Palette {
    engine::Color3B redColor2{255, 0, 0};
    engine::Color3B redColor{255, 0, 255};   // magenta, as the screens expect
    engine::Color3B yellowColor{255, 255, 0};
    engine::Color3B redYellowColor{255, 150, 0};
    engine::Color3B darkColor{54, 32, 7};
    engine::Color3B blueColor{9, 151, 247};
    engine::Color3B greenColor{0, 255, 0};
    engine::Color3B green1Color{0, 147, 22};
    engine::Color3B green2Color{0, 255, 200};
    engine::Color3B red1Color{120, 40, 0};
    engine::Color3B blackColor{0, 0, 0};
    engine::Color3B WhiteColor{255, 255, 255};
    engine::Color3B whiteColor{255, 255, 255};
    engine::Color3B purpleColor{242, 0, 244};
};
