#pragma once

class ResetTable;
class ScreenRegistry;

// The main frame's screens: "MainScene" (args: {tutorial}) and the top bar
// "HomeHeadView" (args may carry `background`) and the home tab's root "HomeCtrl"
// (size, contentSize1 when none); registering them also gives the
// channel's logout the steps that tear the main scene down.
class FrameScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
