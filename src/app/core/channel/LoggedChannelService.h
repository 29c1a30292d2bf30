#pragma once

#include "app/core/channel/ChannelService.h"

#include <string>
#include <vector>

// The channel service of a context that no platform channel is installed in (a
// test's, or before start-up installs one): no ids, and each call is logged and
// remembered.
class LoggedChannelService : public ChannelService {
public:
    [[nodiscard]] std::string pfid() const override { return m_pfid; }
    [[nodiscard]] std::string chid() const override { return m_chid; }
    void submitUserInfo(int dataType) override;
    void SDKManagerSdklogout() override;

    void setIds(std::string pfid, std::string chid);
    [[nodiscard]] const std::vector<int>& reports() const { return m_reports; }
    [[nodiscard]] int logouts() const { return m_logouts; }

private:
    std::string m_pfid;
    std::string m_chid;
    std::vector<int> m_reports;
    int m_logouts = 0;
};
