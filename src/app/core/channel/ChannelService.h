#pragma once

#include <string>

// What the core needs of the channel's account service: its platform id and
// channel id, the player report, and the logout that restarts start-up.
class ChannelService {
public:
    virtual ~ChannelService() = default;

    [[nodiscard]] virtual std::string pfid() const = 0;
    [[nodiscard]] virtual std::string chid() const = 0;
    virtual void submitUserInfo(int dataType) = 0;
    virtual void SDKManagerSdklogout() = 0;
};
