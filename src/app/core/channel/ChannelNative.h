#pragma once

#include <functional>
#include <string>

// The channel's native layer, as a phone build provides it: the channel ids,
// its login, logout, exit page and forum, the foreground notice, its payment
// and the role report. Callbacks receive the one text the native side hands
// back. The desktop build has none.
class ChannelNative {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    virtual ~ChannelNative() = default;

    [[nodiscard]] virtual std::string getChannelPfid() = 0;
    [[nodiscard]] virtual std::string getChannelChid() = 0;
    virtual void initSdk() = 0;
    virtual void startLogin(TextCallback done) = 0;     // the channel's user info as JSON text
    virtual void startLogout(TextCallback done) = 0;
    [[nodiscard]] virtual bool hasExitPage() = 0;
    virtual void showSdkExitUI(TextCallback answer) = 0;  // "1": the player chose to quit
    virtual void openForum() = 0;
    virtual void enterForeground() = 0;
    virtual void startGamePay(const std::string& orderJson, TextCallback result) = 0;
    virtual void submitUserInfo(int dataType, const std::string& reportJson) = 0;
};
