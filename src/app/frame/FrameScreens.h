#pragma once

class ScreenRegistry;

// The main frame's screens: the top bar "HomeHeadView" (args may carry
// `background`), the home tab's root "HomeCtrl" (size, contentSize1 when none),
// settings, mail and the tutorial overlay. "MainScene" itself, with the frame
// services it installs and the logout steps that tear it down, is wired by the
// composition root (registerAllScreens).
class FrameScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
