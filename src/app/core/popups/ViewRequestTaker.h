#pragma once

#include "app/core/FrameServices.h"

// A popup view of a later subsystem that takes its button requests after it is
// built by name: the frame creates it through the screen registry and hands it
// the request of the screen that showed the popup.
class ViewRequestTaker {
public:
    virtual ~ViewRequestTaker() = default;
    virtual void setViewRequest(FrameServices::ViewRequest request) = 0;
};
