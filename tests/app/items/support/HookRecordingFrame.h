#pragma once

#include "app/frame/MainFrameServices.h"

#include <string>
#include <vector>

namespace itemstest {

// The real frame, remembering the tutorial hooks and paths it is told of.
class HookRecordingFrame : public MainFrameServices {
public:
    void netDataRequestFinish(const std::string& pathOrHook) override
    {
        notices.push_back(pathOrHook);
        MainFrameServices::netDataRequestFinish(pathOrHook);
    }
    [[nodiscard]] size_t count(const std::string& name) const
    {
        size_t n = 0;
        for (const auto& notice : notices)
            n += notice == name;
        return n;
    }
    std::vector<std::string> notices;
};

}  // namespace itemstest
