#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/socket/SocketService.h"

#include <algorithm>
#include <string>
#include <vector>

namespace raidtest {

// The push socket as the screens see it, recording what they send (with the
// sender) and who subscribes; deliver() hands a frame to every subscriber as
// the socket client does.
class RecordingSocket : public SocketService {
public:
    struct Sent {
        int type;
        Json body;
        BaseCtrl* sender;
    };

    void exeSocketSend(int type, const Json& body) override { sent.push_back({type, body, nullptr}); }
    void exeSocketSendFrom(BaseCtrl* sender, int type, const Json& body) override
    {
        sent.push_back({type, body, sender});
    }
    void addSocketController(BaseCtrl* ctrl) override
    {
        events.push_back(std::string("+") + ctrl->className());
        if (!isSubscribed(ctrl))
            subscribers.push_back(ctrl);
    }
    void removeSocketController(BaseCtrl* ctrl) override
    {
        events.push_back(std::string("-") + ctrl->className());
        std::erase(subscribers, ctrl);
    }

    void deliver(int type, const Json& body)
    {
        const auto snapshot = subscribers;
        for (BaseCtrl* ctrl : snapshot)
            if (isSubscribed(ctrl))
                ctrl->socketReceiveCallback(type, body);
    }
    [[nodiscard]] bool isSubscribed(const BaseCtrl* ctrl) const
    {
        return std::find(subscribers.begin(), subscribers.end(), ctrl) != subscribers.end();
    }
    // The types sent, in order, leaving out the socket's own logout (3).
    [[nodiscard]] std::vector<int> types() const
    {
        std::vector<int> out;
        for (const auto& packet : sent)
            if (packet.type != PK_ClientLogout)
                out.push_back(packet.type);
        return out;
    }

    std::vector<Sent> sent;
    std::vector<BaseCtrl*> subscribers;
    std::vector<std::string> events;   // "+Class" subscribed, "-Class" unsubscribed, in order
};

}  // namespace raidtest
