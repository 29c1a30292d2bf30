#pragma once

class ResetTable;
class ScreenRegistry;

// The stages subsystem's screens: the stage-map tab ("FBCtrl", tab 3's root)
// and the chapter map ("StageCtrl", opened with a chapter's stage list), with
// their module resets and that of the star-box dialog ("FBAwardCtrl").
class StageScreens {
public:
    static void registerScreens(ScreenRegistry& registry, ResetTable& resets);
};
