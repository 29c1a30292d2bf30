#pragma once

#include "app/core/Json.h"

#include <memory>
#include <string>

class BaseCtrl;

// What the core needs of the main frame: the tutorial's notice of answered
// requests and named hooks, the chat channel list, and the live main scene.
class FrameServices {
public:
    virtual ~FrameServices() = default;

    virtual void netDataRequestFinish(const std::string& pathOrHook) = 0;
    virtual void setLeftListData(const Json& channels) = 0;
    [[nodiscard]] virtual std::shared_ptr<BaseCtrl> liveMainScene() = 0;
};
