#pragma once

class ScreenRegistry;

// The stages subsystem's screens: the stage-map tab ("FBCtrl", tab 3's root)
// and the chapter map ("StageCtrl", opened with a chapter's stage list), and
// the modals they open.
class StageScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
