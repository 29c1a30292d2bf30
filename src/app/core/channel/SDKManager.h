#pragma once

#include "app/core/channel/ChannelService.h"
#include "data/Json.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

class BaseCtrl;
class ChannelNative;
class LogoutSteps;

// The bridge to the channel that distributed the build: its ids, its login
// and logout, exit page and forum, the role report, and a purchase from the
// game server's order to the channel's payment. A build without a native
// channel layer (the desktop) is the development channel "vkdev": its login
// always counts as done and its payment reports "" at once. The makers' own
// platform ("vka", "vkas") needs its own login and payment screens, which
// this build does not carry.
class SDKManager : public ChannelService, public std::enable_shared_from_this<SDKManager> {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using LoginCallback = std::function<void(const Json& userInfo)>;   // null: nothing decoded

    static constexpr const char* kDevPfid = "vkdev";
    inline static const std::set<std::string> CONST_PFIDVKAS{"vka", "vkas"};

    // The one instance, built at first use; the host is kept for the own
    // platform's dialogs.
    static const std::shared_ptr<SDKManager>& getInstance(BaseCtrl* host = nullptr);
    static void dealloc();
    // A phone build gives its native layer before the first getInstance().
    static void setNativeBridge(std::shared_ptr<ChannelNative> native);

    SDKManager();

    [[nodiscard]] std::string pfid() const override { return m_pfid; }
    [[nodiscard]] std::string chid() const override { return m_chid; }
    [[nodiscard]] bool isLoginSuccess() const;

    void login(BaseCtrl* host, LoginCallback done);
    void logout(TextCallback done);
    [[nodiscard]] bool customExitAlert() const;
    void showCustomExitGameUI(std::function<void()> done);
    void openForum(TextCallback done);
    void enterForeground();
    void enterBackground() {}
    // Makes the order on the game server, then pays on the platform. One
    // payment at a time: a call is ignored from another call until its result
    // is reported or its order fails.
    void payProduct(const Json& product, TextCallback onResult, std::function<void()> onOrder);
    void submitUserInfo(int dataType) override;
    void SDKManagerSdklogout() override;
    [[nodiscard]] bool enableForum() const { return false; }

    void setLogoutSteps(std::shared_ptr<LogoutSteps> steps);
    [[nodiscard]] LogoutSteps& logoutSteps() { return *m_logoutSteps; }
    [[nodiscard]] const Json& sdkUserinfo() const { return m_sdkUserinfo; }
    [[nodiscard]] const std::string& targetOrderID() const { return m_targetOrderID; }
    [[nodiscard]] bool isPaying() const { return m_paying; }
    void clearPaying()
    {
        m_paying = false;
        ++m_payAttempt;
    }

private:
    void init(BaseCtrl* host);
    [[nodiscard]] bool isOwnPlatform() const { return CONST_PFIDVKAS.count(m_pfid) != 0; }
    void onNativeLogin(const std::string& text, const LoginCallback& done);
    void payOnPlatform(const Json& order, const TextCallback& onResult);

    std::shared_ptr<ChannelNative> m_native;
    std::shared_ptr<LogoutSteps> m_logoutSteps;
    std::weak_ptr<BaseCtrl> m_dialogHost;
    std::string m_pfid;
    std::string m_chid;
    Json m_sdkUserinfo = Json::object();
    std::string m_targetOrderID;
    bool m_paying = false;
    int m_payAttempt = 0;
};

// The way back to start-up: the logout frame, the state reset, the main
// scene's data, the socket, the music, then a new scene with a new start-up layer.
void SDKManagerSdklogout();
