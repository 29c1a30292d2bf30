#pragma once

#include "app/core/AppContext.h"
#include "app/core/BaseCtrl.h"
#include "app/core/socket/SocketService.h"

#include <functional>
#include <utility>
#include <vector>

namespace sockettest {

// A screen that follows the pushes: it subscribes through its socket hooks,
// keeps every frame it is handed and may act on one.
class RecordingCtrl : public BaseCtrl {
public:
    [[nodiscard]] const char* className() const override { return "RecordingCtrl"; }
    void addSocket() override { AppContext::get().socket().addSocketController(this); }
    void removeSocket() override { AppContext::get().socket().removeSocketController(this); }
    void socketReceiveCallback(int packetType, const Json& body) override
    {
        frames.emplace_back(packetType, body);
        if (onFrame)
            onFrame(packetType, body);
    }

    [[nodiscard]] std::vector<int> types() const
    {
        std::vector<int> out;
        for (const auto& frame : frames)
            out.push_back(frame.first);
        return out;
    }

    std::vector<std::pair<int, Json>> frames;
    std::function<void(int, const Json&)> onFrame;
};

}  // namespace sockettest
