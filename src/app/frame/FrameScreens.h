#pragma once

class ScreenRegistry;

// The main frame's screens: "MainScene" (args: {tutorial}) and the top bar
// "HomeHeadView" (args may carry `background`).
class FrameScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
