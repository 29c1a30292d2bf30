#pragma once

#include "engine/core/Node.h"

// What the reveal and the drawing screen share.
namespace rewardBackdrop {

// "fight/get_bg.png" at the screen's centre, scaled to the screen's width.
void addBackground(engine::Node& parent);
// "chImage/goontext.png" 50 units above the bottom, fading in and out over 1 s forever.
void addGoOnText(engine::Node& parent, int z = 0);

}  // namespace rewardBackdrop
