#pragma once

#include "app/core/FrameServices.h"

#include <memory>

class CustomPopView;

// Puts the reward views into the screen registry under their class names, as the
// server popups open them: "AwardShowCtrl" (args: the entry list, or {list,
// replaceScene} for a reveal in a scene of its own), "AwardPopView"
// (the award), "DrawingView" (the drawing) and "CustomPopView" (args: {popup, readOnly}).
class RewardScreens {
public:
    static void registerRewardScreens();

    // The pick dialog for a popup whose confirm goes through `request`; done
    // closes it once the request succeeded. Read-only previews take no request.
    [[nodiscard]] static std::shared_ptr<CustomPopView> makeCustomPopView(const Json& popup, bool readOnly,
                                                                          FrameServices::ViewRequest request);
};
