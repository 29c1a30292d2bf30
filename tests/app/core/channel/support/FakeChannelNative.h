#pragma once

#include "app/core/channel/ChannelNative.h"

#include <string>
#include <utility>
#include <vector>

namespace sdktest {

// A phone's channel layer: fixed ids, a login that answers with the given
// text, a logout that answers at once, and every call written to a log.
class FakeChannelNative : public ChannelNative {
public:
    std::string getChannelPfid() override { return "hw"; }
    std::string getChannelChid() override { return "c1"; }
    void initSdk() override { calls.push_back("initSdk"); }
    void startLogin(TextCallback done) override { done(loginAnswer); }
    void startLogout(TextCallback done) override
    {
        calls.push_back("startLogout");
        done("");
    }
    bool hasExitPage() override { return false; }
    void showSdkExitUI(TextCallback /*answer*/) override {}
    void openForum() override { calls.push_back("openForum"); }
    void enterForeground() override { calls.push_back("enterForeground"); }
    void startGamePay(const std::string& orderJson, TextCallback result) override
    {
        calls.push_back(orderJson);
        payResult = std::move(result);   // the test answers for the channel
    }
    void submitUserInfo(int dataType, const std::string& reportJson) override
    {
        calls.push_back("submitUserInfo " + std::to_string(dataType) + " " + reportJson);
    }

    std::string loginAnswer;
    std::vector<std::string> calls;
    TextCallback payResult;
};

}  // namespace sdktest
