#pragma once

class ScreenRegistry;

// The main frame's screens: "MainScene" (args: {tutorial}) and the top bar
// "HomeHeadView" (args may carry `background`); registering them also gives the
// channel's logout the steps that tear the main scene down.
class FrameScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
