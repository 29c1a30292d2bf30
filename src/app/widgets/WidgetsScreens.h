#pragma once

class ScreenRegistry;

// The reward views under their class names, as the server popups open them:
// "AwardShowCtrl" (args: the entry list, or {list, replaceScene} for a reveal
// in a scene of its own), "AwardPopView" (the award),
// "DrawingView" (the drawing) and "CustomPopView" (args: {popup, readOnly});
// the rules list "RuleTipsCtrl" (size, args: {kind}) and its module reset.
class WidgetsScreens {
public:
    static void registerScreens(ScreenRegistry& registry);
};
