#pragma once

#include "app/core/FrameServices.h"

#include <memory>

class CustomPopView;

// How the reward views are built where they need more than the screen registry gives.
class RewardScreens {
public:
    // The pick dialog for a popup whose confirm goes through `request`; done
    // closes it once the request succeeded. Read-only previews take no request.
    [[nodiscard]] static std::shared_ptr<CustomPopView> makeCustomPopView(const Json& popup, bool readOnly,
                                                                          FrameServices::ViewRequest request);
};
